#!/usr/bin/env bash
# Runs the benchmarks and prints their figures.
set -euo pipefail
build=${1:-build/bench}
"$build/bench/courier_bench" --benchmark_counters_tabular=true
