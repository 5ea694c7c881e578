// Feeds arbitrary bytes to the rich-text parser alone, with a sink that only counts what it
// receives: the tokenizer, the group state, the tables and the routing of text, at the speed
// of the parser itself. The whole reader with its document and layout has its own target.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "richtext/RtfParser.h"

namespace {

// Counts characters and paragraphs and checks the parser's promise of linear work: every
// character and every paragraph end takes at least one byte of markup.
class CountingSink final : public korvalen::rtf::TextSink {
  public:
    void Begin() override { ++begun_; }
    void End() override { ++ended_; }
    void AddCharacter(char32_t ch, const korvalen::rtf::CharacterState& /*character*/) override {
        if (ch > 0x10FFFF) {
            Fail("a character beyond U+10FFFF");
        }
        ++sent_;
    }
    void EndParagraph(const korvalen::rtf::GroupState& /*state*/) override { ++sent_; }
    void Finish(const korvalen::rtf::GroupState& /*state*/) override { ++finished_; }

    void Check(std::size_t inputSize) const {
        if (begun_ != 1 || ended_ != 1 || finished_ != 1) {
            Fail("Begin, Finish and End must each come once");
        }
        if (sent_ > inputSize) {
            Fail("more text than bytes of markup");
        }
    }

  private:
    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "rich-text parser: %s\n", what);
        std::abort();
    }

    int begun_ = 0;
    int ended_ = 0;
    int finished_ = 0;
    std::size_t sent_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvalen::rtf::Tables tables;
    CountingSink sink;
    korvalen::rtf::Parser(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), tables,
        sink)
        .Run();
    sink.Check(size);
    return 0;
}
