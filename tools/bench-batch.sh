#!/usr/bin/env bash
# bench-batch.sh [korvalen-render] [figures] [rounds]: time per figure of one batch against
# separate runs, each figure 800 x 640 as PNG with its own settings (default: 200 figures with
# build/src/cli/korvalen-render, 3 rounds). The two ways take turns, round by round, and each
# keeps its fastest round, so a busy moment of the machine weighs on neither. Also checks that
# both ways give the same files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
render=${1:-$here/build/src/cli/korvalen-render}
figures=${2:-200}
rounds=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/batch" "$work/separate"

# Settings that differ from figure to figure: slope, dip, directions, thickness, a press.
settings() {
    local i=$1
    local dirs=(R L)
    echo "--size 800x640 --slope $((i % 60)) --dip $((30 + i % 61))" \
         "--slope-dir ${dirs[$((i % 2))]} --dip-dir ${dirs[$((i / 2 % 2))]}" \
         "--thickness $((20 + i % 50)) --press 215,300"
}

for ((i = 0; i < figures; i++)); do
    echo "$(settings "$i") --out $work/batch/figure$i.png"
done > "$work/lines"

# Runs the command; sets "took" to its wall-clock and "cpu" to its processor time (user +
# system, all threads), both in microseconds, measured by bash itself.
measure() {
    local times start
    TIMEFORMAT='%3U %3S'
    start=${EPOCHREALTIME/./}
    times=$({ time "$@" >/dev/null; } 2>&1 | tail -n 1)
    took=$((${EPOCHREALTIME/./} - start))
    local user=${times% *} system=${times#* }
    cpu=$((10#${user/./} * 1000 + 10#${system/./} * 1000))
}

separate_runs() {
    for ((i = 0; i < figures; i++)); do
        # shellcheck disable=SC2046 # the settings are words by design
        "$render" $(settings "$i") --out "$work/separate/figure$i.png"
    done
}

batch='' separate=''
for ((round = 0; round < rounds; round++)); do
    measure "$render" --batch "$work/lines"
    if [[ -z $batch ]] || ((took < batch)); then batch=$took batch_cpu=$cpu; fi
    measure separate_runs
    if [[ -z $separate ]] || ((took < separate)); then separate=$took separate_cpu=$cpu; fi
done

for ((i = 0; i < figures; i++)); do
    cmp -s "$work/batch/figure$i.png" "$work/separate/figure$i.png" ||
        { echo "figure $i differs between the batch and its separate run" >&2; exit 1; }
done

# Milliseconds with two decimals from microseconds.
ms() { printf '%d.%02d' $(($1 / 1000)) $(($1 % 1000 / 10)); }
echo "figures: $figures of 800 x 640 as PNG, identical both ways; fastest of $rounds rounds"
echo "batch:    $(ms $((batch / figures))) ms per figure wall-clock," \
     "$(ms $((batch_cpu / figures))) ms processor time"
echo "separate: $(ms $((separate / figures))) ms per run wall-clock," \
     "$(ms $((separate_cpu / figures))) ms processor time"
echo "batch per figure / separate run: 1/$((separate * 10 / batch / 10)).$((separate * 10 / batch % 10))" \
     "wall-clock, 1/$((separate_cpu * 10 / batch_cpu / 10)).$((separate_cpu * 10 / batch_cpu % 10))" \
     "processor time"
