#!/usr/bin/env bash
# Runs a test program on books kept on a throwaway PostgreSQL server: starts a cluster of its
# own in a temporary folder (scripts/test-server.sh), runs "$@" with SALDIRO_TEST_SERVER set to
# its connection string, and stops and removes the cluster, whatever the test did.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/saldiro-pg.XXXXXX")
cleanup() { "$here/../../scripts/test-server.sh" stop "$dir"; rm -rf "$dir"; }
trap cleanup EXIT
conninfo=$("$here/../../scripts/test-server.sh" start "$dir") || exit 1
SALDIRO_TEST_SERVER="$conninfo" "$@"
