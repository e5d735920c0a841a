#!/usr/bin/env bash
# Load runs of the leaderboard service on this machine, loopback only, each bounded in time:
#   1. 64 connections, 90% ranking reads and 10% score updates over 1,000 players, on SQLite
#   2. the same on PostgreSQL (a cluster of its own in a temporary folder)
#   3. 10,000 connections open at once, all used, on SQLite
#   4. ranking reads beside nginx serving a file of the same size, at 64 and 256 connections,
#      and score updates alone, on SQLite; the ratio of their rates (nginx is installed for
#      this run if missing)
# Usage: bench/service/run.sh [SECONDS]   (default 10 s per run)
# Needs a Release build: cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release &&
#                        cmake --build build/release --target lettertrain-leaderboard
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
service=${SERVICE:-$root/build/release/service/src/lettertrain-leaderboard}
seconds=${1:-10}
players=1000
wrk_threads=4

[ -x "$service" ] || { echo "no service program at $service (build it first)" >&2; exit 1; }
command -v wrk > /dev/null || { echo "wrk is missing: sudo bash scripts/install-deps.sh --test" >&2; exit 1; }

# 10,000 client sockets in wrk and as many in the service.
ulimit -n "$(ulimit -Hn)"
[ "$(ulimit -n)" -ge 20000 ] || echo "warning: ulimit -n is $(ulimit -n); 10,000 connections need 20,000" >&2

work=$(mktemp -d /tmp/leaderboard-bench-XXXXXX)
chmod 755 "$work" # the PostgreSQL server, run as its own user, works in here
service_pid=""
pg_bin=""
pg_as=()
cleanup() {
    if [ -n "$service_pid" ]; then kill "$service_pid" 2> /dev/null || true; wait "$service_pid" 2> /dev/null || true; fi
    if [ -f "$work/nginx/nginx.pid" ]; then kill "$(cat "$work/nginx/nginx.pid")" 2> /dev/null || true; fi
    if [ -n "$pg_bin" ] && [ -f "$work/pg/data/postmaster.pid" ]; then
        "${pg_as[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -m fast -w stop > /dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The load comes from one address: the service's rate limits and per-address cap are lifted
# (a service older than them has none).
unlimited=()
if [[ "$("$service" --help)" == *logins-per-minute* ]]; then
    unlimited=(--logins-per-minute 0 --updates-per-minute 0 --max-connections-per-address 20000)
fi

# Starts the service on a free loopback port; sets $port.
start_service() {
    "$service" --listen 127.0.0.1:0 --db "$1" "${unlimited[@]}" 2> "$work/service.log" &
    service_pid=$!
    port=""
    for _ in $(seq 200); do
        port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$work/service.log" | cut -d: -f2 || true)
        [ -n "$port" ] && curl -sf "http://127.0.0.1:$port/healthz" > /dev/null && return 0
        sleep 0.05
    done
    cat "$work/service.log" >&2
    exit 1
}

stop_service() {
    kill -TERM "$service_pid"
    wait "$service_pid"
    service_pid=""
}

# Logs the players in and keeps their user ids in $work/secrets.
log_in_players() {
    seq "$players" | xargs -P 8 -I{} curl -sf --data "deviceId=bench-device-{}" \
        "http://127.0.0.1:$port/user/login" |
        grep -o '"userId":"[0-9a-f]*"' | cut -d'"' -f4 > "$work/secrets"
    [ "$(wc -l < "$work/secrets")" -eq "$players" ] || { echo "logins failed" >&2; exit 1; }
}

run_wrk() { # MODE CONNECTIONS THREADS SECONDS
    MODE=$1 THREADS=$3 SECRETS="$work/secrets" \
        wrk -t "$3" -c "$2" -d "${4}s" --timeout 10s --latency -s "$here/mix.lua" \
        "http://127.0.0.1:$port"
}

summary() { # the figures that matter from wrk's report, in FILE
    grep -E 'Requests/sec|^ +99%|^ +50%|Socket errors|Non-2xx|requests in' "$1" || true
    # wrk prints these lines only when there were such errors.
    grep -qE 'Socket errors|Non-2xx' "$1" || echo "  0 socket errors, 0 answers other than 2xx"
}

load() { echo "  machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"; }

mix_on() { # NAME URL
    echo "== $1: 64 connections, 90% reads / 10% updates, $players players, ${seconds} s"
    start_service "$2"
    log_in_players
    run_wrk fill 16 "$wrk_threads" 3 > /dev/null
    load
    run_wrk mix 64 "$wrk_threads" "$seconds" > "$work/mix.txt"
    summary "$work/mix.txt"
    stop_service
}

mix_on SQLite "sqlite:$work/leaderboard.sqlite"

# PostgreSQL with its default settings (fsync and synchronous_commit on), on a socket.
pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
mkdir "$work/pg"
if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$work/pg"
    pg_as=(runuser -u postgres --)
else
    pg_as=(env)
fi
"${pg_as[@]}" "$pg_bin/initdb" -D "$work/pg/data" --auth=trust -U postgres > /dev/null
"${pg_as[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/log" -w \
    -o "-c listen_addresses= -k $work/pg -p 5432 -c max_connections=200" start > /dev/null
mix_on PostgreSQL "postgresql:///postgres?host=$work/pg&port=5432&user=postgres"

echo "== SQLite: 10000 connections open at once, ${seconds} s"
start_service "sqlite:$work/many.sqlite"
log_in_players
load
run_wrk mix 10000 8 "$seconds" > "$work/many.txt" &
wrk_pid=$!
most=0 # connections the service held at once, looked at twice a second
while kill -0 "$wrk_pid" 2> /dev/null; do
    open=$(ss -Htn state established "( sport = :$port )" | wc -l)
    [ "$open" -gt "$most" ] && most=$open
    sleep 0.5
done
wait "$wrk_pid"
summary "$work/many.txt"
echo "  most connections open in the service at once: $most"
stop_service

echo "== SQLite beside nginx: the same reply, read from each in turn, ${seconds} s a run"
if ! command -v nginx > /dev/null && ! [ -x /usr/sbin/nginx ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends nginx-light > /dev/null
fi
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
start_service "sqlite:$work/side.sqlite"
log_in_players
run_wrk fill 16 "$wrk_threads" 3 > /dev/null
mkdir -p "$work/nginx/www"
curl -sf --data "level=3" "http://127.0.0.1:$port/user/leaderboard" > "$work/nginx/www/ranking.json"
nginx_port=$((port + 1))
cat > "$work/nginx/nginx.conf" << CONF
worker_processes $(nproc);
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http {
    access_log off;
    default_type application/json;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/nginx/www;
    }
}
CONF
"$nginx_bin" -c "$work/nginx/nginx.conf" -p "$work/nginx"
echo "  reply: $(wc -c < "$work/nginx/www/ranking.json") bytes; service threads: $(nproc), nginx workers: $(nproc)"
load
rate() { grep 'Requests/sec' "$1" | awk '{print $2}'; }
p99() { grep -E '^ +99%' "$1" | awk '{print $2}'; }
for connections in 64 256; do
    wrk -t "$wrk_threads" -c "$connections" -d "${seconds}s" --latency \
        "http://127.0.0.1:$nginx_port/ranking.json" > "$work/nginx.txt"
    run_wrk read "$connections" "$wrk_threads" "$seconds" > "$work/read.txt"
    echo "  $connections connections: service $(rate "$work/read.txt") requests/s (p99 $(p99 "$work/read.txt")), nginx $(rate "$work/nginx.txt") (p99 $(p99 "$work/nginx.txt")); ratio $(awk -v a="$(rate "$work/read.txt")" -v b="$(rate "$work/nginx.txt")" 'BEGIN {printf "%.2f", a / b}')"
done
run_wrk update 64 "$wrk_threads" "$seconds" > "$work/update.txt"
echo "  score updates alone, 64 connections: $(rate "$work/update.txt") requests/s, p99 $(p99 "$work/update.txt")"
stop_service
