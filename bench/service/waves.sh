#!/usr/bin/env bash
# Memory of the leaderboard service over waves of connections, loopback only, bounded in time:
# ten waves of 10,000 connections, each used for 2 s of ranking reads and score updates, then
# closed; the service's resident memory is read after each wave, when all have gone.
# Usage: bench/service/waves.sh [WAVES]   (default 10)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
service=${SERVICE:-$root/build/release/service/src/lettertrain-leaderboard}
waves=${1:-10}
[ -x "$service" ] || { echo "no service program at $service (build it first)" >&2; exit 1; }
command -v wrk > /dev/null || { echo "wrk is missing: sudo bash scripts/install-deps.sh" >&2; exit 1; }
ulimit -n "$(ulimit -Hn)"

work=$(mktemp -d /tmp/leaderboard-waves-XXXXXX)
service_pid=""
cleanup() {
    if [ -n "$service_pid" ]; then kill "$service_pid" 2> /dev/null || true; wait "$service_pid" 2> /dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The load comes from one address: its rate limits are lifted (a service older than them has none).
unlimited=()
if [[ "$("$service" --help)" == *logins-per-minute* ]]; then
    unlimited=(--logins-per-minute 0 --updates-per-minute 0 --max-connections-per-address 20000)
fi
"$service" --listen 127.0.0.1:0 --db "sqlite:$work/lb.sqlite" "${unlimited[@]}" 2> "$work/service.log" &
service_pid=$!
port=""
for _ in $(seq 200); do
    port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$work/service.log" | cut -d: -f2 || true)
    [ -n "$port" ] && curl -sf "http://127.0.0.1:$port/healthz" > /dev/null && break
    sleep 0.05
done
[ -n "$port" ] || { cat "$work/service.log" >&2; exit 1; }
seq 100 | xargs -P 8 -I{} curl -sf --data "deviceId=wave-device-{}" "http://127.0.0.1:$port/user/login" |
    grep -o '"userId":"[0-9a-f]*"' | cut -d'"' -f4 > "$work/secrets"

rss() { awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$service_pid/status"; }
echo "== $waves waves of 10000 connections, 2 s each; resident memory (MB): highest in the wave, then after it"
echo "  before: $(rss)"
for wave in $(seq "$waves"); do
    MODE=mix THREADS=8 SECRETS="$work/secrets" wrk -t 8 -c 10000 -d 2s --timeout 10s \
        -s "$here/mix.lua" "http://127.0.0.1:$port" > "$work/wave.txt" &
    wrk_pid=$!
    highest=0
    while kill -0 "$wrk_pid" 2> /dev/null; do
        now=$(rss)
        [ "$now" -gt "$highest" ] && highest=$now
        sleep 0.1
    done
    wait "$wrk_pid"
    # wrk is gone; wait until the service has closed its side of every connection.
    for _ in $(seq 100); do
        [ "$(ss -Htn state established "( sport = :$port )" | wc -l)" -eq 0 ] && break
        sleep 0.1
    done
    sleep 0.5
    echo "  wave $wave: $highest, then $(rss) ($(grep -o '[0-9]* requests in' "$work/wave.txt"))"
done
