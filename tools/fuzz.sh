#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets (and nothing else) with clang and runs each
# for a bounded time, in two processes at once: the rich-text parser alone for the whole time
# (default 60 s), the whole reader with its text layout, the value conversion and the
# construction of any setting (a strike at any azimuth) for half of
# it. Each starts from its committed corpus in fuzz/seeds/. Fails when a fuzzer finds a crash,
# a hang or a sanitizer report.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$here/tools/install-deps.sh"
dir="$here/build-fuzz"
targets="fuzz_rtf_parser fuzz_rtf_reader fuzz_value_conversion fuzz_turned_diagram"
CXX=clang++ CC=clang KORVALEN_TARGETS="$targets" "$here/tools/build.sh" "$dir" \
    -DKORVALEN_BUILD_TESTS=OFF -DKORVALEN_BUILD_FUZZERS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
export QT_QPA_PLATFORM=offscreen
for name in $targets; do
    fuzzer="$dir/fuzz/$name"
    time=$seconds
    [ "$name" = fuzz_rtf_parser ] || time=$(( (seconds + 1) / 2 ))
    corpus="$dir/corpus/$name"
    mkdir -p "$corpus"
    seeds="$here/fuzz/seeds/${name#fuzz_}"
    [ -d "$seeds" ] || seeds=
    echo "== $name for ${time}s"
    # Two processes at once, sharing the corpus; each writes its own log.
    status=0
    (cd "$dir" && rm -f fuzz-*.log &&
        "$fuzzer" -jobs=2 -workers=2 -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 "$corpus" $seeds >"$dir/$name.log" 2>&1) || status=$?
    for log in "$dir"/fuzz-*.log; do
        mv "$log" "$dir/$name-${log##*/fuzz-}"
    done
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$dir/$name"-*.log >&2
        echo "$name failed (status $status); its logs: $dir/$name-*.log" >&2
        exit "$status"
    fi
    # The executions of both processes together.
    cat "$dir/$name"-*.log | awk '/stat::number_of_executed_units/ { runs += $2 }
        END { printf "%s: %d executions\n", name, runs }' name="$name"
done
