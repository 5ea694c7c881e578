#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets with clang and runs each for a bounded
# time (default 60 s). Fails when a fuzzer finds a crash, a hang or a sanitizer report.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$here/tools/install-deps.sh"
dir="$here/build-fuzz"
CXX=clang++ CC=clang "$here/tools/build.sh" "$dir" -DKORVALEN_BUILD_TESTS=OFF \
    -DKORVALEN_BUILD_FUZZERS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
export QT_QPA_PLATFORM=offscreen
for fuzzer in "$dir"/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus="$dir/corpus/$name"
    mkdir -p "$corpus"
    seeds="$here/fuzz/seeds/${name#fuzz_}"
    echo "== $name for ${seconds}s"
    if [ -d "$seeds" ]; then
        "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" "$seeds"
    else
        "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus"
    fi
done
