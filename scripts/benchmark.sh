#!/usr/bin/env bash
# Builds and runs the benchmarks; each prints its figures with the goal
# they are held against as label.
#
#   scripts/benchmark.sh [all|storing|queries|teams|startup|device] [benchmark options]
#
# storing  storing a run and refreshing every list, back to back and at the
#          operator's pace (a second between loading and Enter)
# queries  every main query beside indexed native SQLite tables
# teams    the team scoring in full, on a quiet and on a busy disk
# startup  start-up in the process and of the program binary to its main
#          window mapped (on a private X display), with peak memory
# device   timing device lines through a pseudo-terminal
#
# Options go to every benchmark run, e.g. --benchmark_filter=scale:5 or
# --benchmark_repetitions=5 for medians over repeats; QB_BENCH_ITERATIONS
# sets the runs of each benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
which="${1:-all}"
[ $# -gt 0 ] && shift
dir="${BUILD_DIR:-build}"
[ -f "$dir/build.ninja" ] || scripts/build.sh
export QT_QPA_PLATFORM=offscreen

run() {
  local target="$1" binary="$2"
  shift 2
  cmake --build "$dir" --target "$target" >/dev/null
  echo "== $target"
  "$@" "$dir/$binary" "${options[@]}"
}

options=("$@")
case "$which" in
  storing | all) run qb_storing_benchmark tests/core/runstate/qb_storing_benchmark ;;&
  queries | all) run qb_coredata_queries_benchmark tests/core/data/qb_coredata_queries_benchmark ;;&
  teams | all) run teams_benchmark tests/output/teams/teams_benchmark ;;&
  startup | all)
    run startup_benchmark tests/core/mainwindow/startup_benchmark
    cmake --build "$dir" --target quirlbahn quirl-setup >/dev/null
    run startup_process_benchmark tests/core/mainwindow/startup_process_benchmark tests/support/with-x11.sh
    ;;&
  device | all) run qb_deviceinput_latency_benchmark tests/windows/qb_deviceinput_latency_benchmark ;;&
  storing | queries | teams | startup | device | all) ;;
  *)
    echo "usage: scripts/benchmark.sh [all|storing|queries|teams|startup|device] [benchmark options]" >&2
    exit 2
    ;;
esac
