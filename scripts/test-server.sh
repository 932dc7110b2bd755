#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests: `start DIR` makes a cluster in DIR (initdb),
# listening only on a Unix socket in DIR (no TCP port), and prints the connection string of its
# database `books`; `stop DIR` stops it. `start` on a folder that holds a cluster already starts
# that one again, its books as they were. Run as root (CI), the cluster runs as `nobody`.
set -euo pipefail

bin=${SALDIRO_PG_BIN:-/usr/lib/postgresql/15/bin}
cmd=${1:-}
dir=${2:-}
[[ -n "$cmd" && -n "$dir" ]] || { echo "usage: test-server.sh start|stop DIR" >&2; exit 2; }

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u nobody -- "$@"; else "$@"; fi
}

case "$cmd" in
  start)
    fresh=1
    [[ -f "$dir/data/PG_VERSION" ]] && fresh=0
    mkdir -p "$dir"
    [[ $(id -u) -eq 0 ]] && chown nobody "$dir"
    if [[ $fresh -eq 1 ]]; then
      as_owner "$bin/initdb" -D "$dir/data" -U saldiro --auth=trust --encoding=UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
        || { cat "$dir/initdb.log" >&2; exit 1; }
      # The cluster's owner needs no password; every other user, as on a household's server, does.
      printf 'local all saldiro trust\nlocal all all scram-sha-256\n' >"$dir/data/pg_hba.conf"
    fi
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c fsync=off -c max_connections=40" start >/dev/null \
      || { cat "$dir/server.log" >&2; exit 1; }
    [[ $fresh -eq 1 ]] && as_owner "$bin/psql" -h "$dir" -U saldiro -d postgres -qAt -c "CREATE DATABASE books" >/dev/null
    echo "host=$dir user=saldiro dbname=books"
    ;;
  stop)
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    ;;
  *) echo "usage: test-server.sh start|stop DIR" >&2; exit 2 ;;
esac
