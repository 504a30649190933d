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

. "$(dirname "${BASH_SOURCE[0]}")/start_server.sh"
start_server --clock-offset-file "$work/clock"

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
