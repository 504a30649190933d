#!/bin/bash
# Plays several scripts at once, each in its own game with its own data folder, against one tavorin-server. The
# games meet through a shared folder (`signal` and `await`); the first script's `clock` also moves the server's
# clock. Screenshots go to $TAVORIN_SHOTS when set.
# Usage: run_together.sh SERVER DRIVE SCRIPT...
set -u
server=$(realpath "$1")
drive=$(realpath "$2")
shift 2
scripts=()
for script in "$@"; do scripts+=("$(realpath "$script")"); done
set -- "${scripts[@]}"
work=$(mktemp -d)
pid=""
games=()
cleanup() {
    for game in "${games[@]}"; do kill "$game" 2>/dev/null; done
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
export TAVORIN_SIGN_IN_KEY=journey-sign-in-key
echo 0 >"$work/clock"

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    listening "$port" && continue
    "$server" --data-dir "$work/server" --port "$port" --clock-offset-file "$work/clock" >"$work/server.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        listening "$port" && break 2
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
done
if [ -z "$pid" ]; then
    echo "the server did not start" >&2
    cat "$work/server.log" >&2
    exit 1
fi

shots=${TAVORIN_SHOTS:-$work}
mkdir -p "$shots"
cd "$shots" || exit 1
first=1
for script in "$@"; do
    name=$(basename "$script" .txt)
    clock=()
    [ $first -eq 1 ] && clock=(--server-clock "$work/clock")
    first=0
    args=$(head -1 "$script" | sed -n 's/^# drive://p')
    # shellcheck disable=SC2086
    "$drive" $args --server "http://127.0.0.1:$port" --data-dir "$work/$name" --meet "$work/meet" "${clock[@]}" \
        "$script" >"$work/$name.log" 2>&1 &
    games+=($!)
done
# The first game to fail ends the others, which would only wait for it.
failed=0
for _ in "${games[@]}"; do
    if ! wait -n; then
        failed=1
        break
    fi
done
if [ $failed -eq 1 ]; then
    for script in "$@"; do
        echo "--- $(basename "$script")" >&2
        tail -40 "$work/$(basename "$script" .txt).log" >&2
    done
    exit 1
fi
games=()
exit 0
