// The rich-text reader's cost against the size of its input: it should grow in proportion,
// for ordinary documents as for hostile ones (deep nesting, long escapes, many tiny runs).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTextDocument>

#include "richtext/RtfReader.h"

namespace korvalen {
namespace {

QByteArray Document(const QByteArray& body) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red51\\green102\\blue255;}" +
           body + "}";
}

void Load(benchmark::State& state, const QByteArray& rtf) {
    for (auto _ : state) {
        QTextDocument doc;
        LoadRtf(doc, rtf);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

// Paragraphs of formatted text, like the terms document repeated.
void BM_LoadFormattedParagraphs(benchmark::State& state) {
    const QByteArray paragraph =
        "\\pard\\fs28\\b\\cf1 True Thickness\\b0\\cf0  - Distance measured perpendicular to the "
        "upper and lower contact of a bed.\\par\\pard\\fi720\\cf2\\b\\fs24 x =sin(a) * (b)\\par\n";
    Load(state, Document(paragraph.repeated(state.range(0))));
}
BENCHMARK(BM_LoadFormattedParagraphs)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

// A new character format every character: as many runs as characters.
void BM_LoadAlternatingRuns(benchmark::State& state) {
    Load(state, Document(QByteArray("\\b a\\b0 b").repeated(state.range(0))));
}
BENCHMARK(BM_LoadAlternatingRuns)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

// Groups nested far past the tracked depth, then closed.
void BM_LoadDeepNesting(benchmark::State& state) {
    const int depth = int(state.range(0));
    Load(state, Document(QByteArray(depth, '{') + "x" + QByteArray(depth, '}')));
}
BENCHMARK(BM_LoadDeepNesting)->RangeMultiplier(4)->Range(1024, 1 << 20)->Complexity();

// Unicode escapes with their fallbacks.
void BM_LoadUnicodeEscapes(benchmark::State& state) {
    Load(state, Document(QByteArray("\\u8364?\\'e9").repeated(state.range(0))));
}
BENCHMARK(BM_LoadUnicodeEscapes)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

}  // namespace
}  // namespace korvalen
