#!/usr/bin/env bash
# Runs every test function of a Qt Test program but the ones named (those run as a test of
# their own, beside it):
#     run_functions_but.sh PROGRAM FUNCTION...
set -euo pipefail
program=$1
shift
mapfile -t all < <("$program" -functions | sed -n 's/()$//p')
run=()
for function in "${all[@]}"; do
  apart=0
  for named in "$@"; do
    [[ $function == "$named" ]] && apart=1
  done
  ((apart)) || run+=("$function")
done
exec "$program" "${run[@]}"
