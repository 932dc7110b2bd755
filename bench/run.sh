#!/usr/bin/env bash
# `make bench`: makes the large data files when missing, then prints the table of figures.
#   bash bench/run.sh BUILD_DIR
# Set BENCH_RUNS to change the number of runs behind each median (default 11).
set -euo pipefail

BUILD_DIR=${1:-build}
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
BIN="$BUILD_DIR/bin"
PRISTINE="$BUILD_DIR/pristine/sr.mdb"
DATA="$BUILD_DIR/bench-data"
WORK="$DATA/work"
RUNS=${BENCH_RUNS:-11}

cmake --build "$BUILD_DIR" --target saldiro_bench server_bench -j "$(nproc)" >/dev/null

for tool in make_bench_data saldiro_bench server_bench startup_probe minimal_window; do
  if [[ ! -x "$BIN/$tool" ]]; then
    echo "bench: $BIN/$tool is missing (configure with -DSALDIRO_BENCH=ON)" >&2
    exit 1
  fi
done

export QT_QPA_PLATFORM=offscreen
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

mkdir -p "$DATA"
# 100,000 expenses over 3 years and 1,000,000 over 30: the same rows per year, ten times the
# file, so that the growth figure shows whether cost follows the period or the file.
make_file() {
  local file=$1 expenses=$2 years=$3
  # A file older than the pristine one may lack a later index: made again.
  if [[ ! -f "$file" || "$file" -ot "$PRISTINE" ]]; then
    echo "bench: making $file ($expenses expenses over $years years)" >&2
    local started=$SECONDS
    "$BIN/make_bench_data" --expenses "$expenses" --years "$years" --pristine "$PRISTINE" --out "$file"
    echo "bench: made in $((SECONDS - started)) s" >&2
  fi
}
make_file "$DATA/expenses-100000.mdb" 100000 3
make_file "$DATA/expenses-1000000.mdb" 1000000 30

"$BIN/saldiro_bench" \
  --small "$DATA/expenses-100000.mdb" \
  --large "$DATA/expenses-1000000.mdb" \
  --pristine "$PRISTINE" \
  --work "$WORK" \
  --startup-probe "$BIN/startup_probe" \
  --minimal-window "$BIN/minimal_window" \
  --runs "$RUNS" \
  --markdown "$DATA/figures.md"

# The books on a server: a throwaway cluster of its own (initdb in a temporary folder, its Unix
# socket there, no TCP port), stopped and removed at the end; skipped when none can be started.
server_figures() {
  local here dir conninfo status=0
  here=$(cd "$(dirname "$0")" && pwd)
  dir=$(mktemp -d "${TMPDIR:-/tmp}/saldiro-bench-pg.XXXXXX")
  if ! conninfo=$("$here/../scripts/test-server.sh" start "$dir" 2>"$dir.log"); then
    echo "bench: the server figures are skipped: no PostgreSQL server could be started ($(head -c 300 "$dir.log"))" >&2
    rm -rf "$dir" "$dir.log"
    return 0
  fi
  mkdir -p "$WORK/server-file"
  cp "$DATA/expenses-1000000.mdb" "$WORK/server-file/sr.mdb"
  "$BIN/server_bench" --server "$conninfo" --file-dir "$WORK/server-file" --startup-probe "$BIN/startup_probe" \
    --runs "$RUNS" --markdown "$DATA/server-figures.md" || status=$?
  "$here/../scripts/test-server.sh" stop "$dir"
  rm -rf "$dir" "$dir.log"
  return $status
}
server_figures
rm -rf "$WORK"
