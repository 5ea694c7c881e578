// The deflate decoder the glyph table is unpacked with: streams made by zlib (through the
// toolkit's qCompress) at every kind of block come back byte for byte; malformed streams and
// wrong sizes give nothing.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "render/Inflate.h"

namespace korvalen {
namespace {

// zlib's raw deflate stream of the data: qCompress's length and zlib's header and check sum
// taken off.
std::vector<std::uint8_t> Deflate(const QByteArray& data, int level) {
    const QByteArray zlib = qCompress(data, level);
    const QByteArray raw = zlib.mid(6, zlib.size() - 10);
    return {raw.begin(), raw.end()};
}

std::vector<std::uint8_t> Bytes(const QByteArray& data) {
    return {data.begin(), data.end()};
}

QByteArray Noise(int size) {
    QByteArray out;
    std::uint32_t state = 12345;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        out += static_cast<char>(state >> 24);
    }
    return out;
}

QByteArray Words(int size) {
    QByteArray out;
    std::uint32_t state = 7;
    const char* words[] = {"dip ", "strike ", "outcrop ", "bed ", "slope ", "thickness ", "\n"};
    while (out.size() < size) {
        state = state * 1664525u + 1013904223u;
        out += words[(state >> 24) % 7];
    }
    return out.left(size);
}

struct RoundTrip {
    std::string Name;
    QByteArray Data;
    int Level;
};

void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.Name << ", " << c.Data.size() << " bytes at level " << c.Level;
}

class InflateRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(InflateRoundTrip, GivesTheBytesBack) {
    const RoundTrip& c = GetParam();
    const auto unpacked =
        Inflate(Deflate(c.Data, c.Level), static_cast<std::size_t>(c.Data.size()));
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, Bytes(c.Data));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, InflateRoundTrip,
    ::testing::Values(RoundTrip{"ShortFixedCodes", QByteArray("outcrop width"), 9},
                      RoundTrip{"StoredBlocks", Noise(150000), 0},
                      RoundTrip{"IncompressibleNoise", Noise(70000), 9},
                      RoundTrip{"OverlappingCopies", QByteArray(100000, 'x') + "ab" + "ab", 9},
                      RoundTrip{"DynamicCodesOverManyBlocks", Words(400000), 9},
                      RoundTrip{"FastestLevel", Words(50000), 1}),
    [](const ::testing::TestParamInfo<RoundTrip>& each) { return each.param.Name; });

TEST(Inflate, EmptyStreamGivesNoBytes) {
    // zlib's stream of nothing: one final fixed-code block holding only its end.
    const auto unpacked = Inflate(std::vector<std::uint8_t>{0x03, 0x00}, 0);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_TRUE(unpacked->empty());
}

struct Malformed {
    std::string Name;
    std::vector<std::uint8_t> Stream;
    std::size_t Size;
};

void PrintTo(const Malformed& c, std::ostream* out) {
    *out << c.Name << ", " << c.Stream.size() << " bytes for " << c.Size;
}

class InflateMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(InflateMalformed, GivesNothing) {
    EXPECT_FALSE(Inflate(GetParam().Stream, GetParam().Size).has_value());
}

std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> stream) {
    stream.resize(stream.size() / 2);
    return stream;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, InflateMalformed,
    ::testing::Values(Malformed{"NoStream", {}, 0}, Malformed{"ReservedBlockType", {0x07}, 0},
                      Malformed{
                          "StoredLengthWithoutItsComplement", {0x01, 0x05, 0x00, 0x00, 0x00}, 5},
                      // A fixed-code block whose first symbol copies from before the start.
                      Malformed{"CopyFromBeforeTheStart", {0x03, 0x02, 0x00}, 3},
                      Malformed{"CutShort", Truncated(Deflate(Words(20000), 9)), 20000},
                      Malformed{"MoreThanExpected", Deflate(Words(20000), 9), 19999},
                      Malformed{"LessThanExpected", Deflate(Words(20000), 9), 20001}),
    [](const ::testing::TestParamInfo<Malformed>& each) { return each.param.Name; });

}  // namespace
}  // namespace korvalen
