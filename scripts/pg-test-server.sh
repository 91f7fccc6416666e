#!/usr/bin/env bash
# Starts or stops a private PostgreSQL server for the store tests, beside (never
# instead of) Debian's own cluster: a data folder and a Unix socket in a fresh
# temporary folder, a port nobody listens on, trust authentication for the role
# "vexa". initdb refuses to run as root, so as root the server runs as "postgres".
#
#   pg-test-server.sh start STATE_FILE   writes ARDELVEXA_DB_* lines to STATE_FILE
#   pg-test-server.sh stop STATE_FILE    stops that server and removes its folder
set -euo pipefail

command=${1:?start or stop}
state=${2:?state file}

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "pg-test-server: PostgreSQL is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

as_server_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_server_user=(runuser -u postgres --)
fi

stop() {
  [ -f "$state" ] || return 0
  local folder
  folder=$(sed -n 's/^VEXA_PG_FOLDER=//p' "$state")
  if [ -n "$folder" ] && [ -d "$folder/data" ]; then
    "${as_server_user[@]}" "$bindir/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  [ -n "$folder" ] && rm -rf "$folder"
  rm -f "$state"
}

unused_port() {
  python3 - <<'PY'
import socket
with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    print(s.getsockname()[1])
PY
}

case "$command" in
start)
  stop
  folder=$(mktemp -d /tmp/vexa-pg.XXXXXX)
  mkdir -p "$folder/data" "$folder/socket"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R postgres "$folder"
  fi
  "${as_server_user[@]}" "$bindir/initdb" -D "$folder/data" --auth=trust -U vexa >"$folder/initdb.log" 2>&1 || {
    cat "$folder/initdb.log" >&2
    exit 1
  }
  for attempt in 1 2 3; do
    port=$(unused_port)
    if "${as_server_user[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" \
      -o "-k $folder/socket -p $port -c listen_addresses=127.0.0.1 -c fsync=off" -w start >/dev/null; then
      break
    fi
    port=
  done
  if [ -z "$port" ]; then
    cat "$folder/server.log" >&2
    exit 1
  fi
  cat >"$state" <<STATE
VEXA_PG_FOLDER=$folder
ARDELVEXA_DB_DRIVER=QPSQL
ARDELVEXA_DB_SERVER=$folder/socket
ARDELVEXA_DB_PORT=$port
ARDELVEXA_DB_USER=vexa
ARDELVEXA_DB_DATABASE=postgres
STATE
  echo "pg-test-server: listening on $folder/socket port $port"
  ;;
stop)
  stop
  ;;
*)
  echo "pg-test-server: start or stop" >&2
  exit 2
  ;;
esac
