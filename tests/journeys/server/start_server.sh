# Sourced by the server journeys: starts "$server" with its data in "$work/server" on a free port, with any
# further arguments, and sets $port and $pid; exits when it does not start. The caller's cleanup stops $pid.
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

start_server() {
    for attempt in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 20000))
        listening "$port" && continue
        "$server" --data-dir "$work/server" --port "$port" "$@" >"$work/server.log" 2>&1 &
        pid=$!
        for _ in $(seq 100); do
            listening "$port" && return 0
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=""
    done
    echo "the server did not start" >&2
    cat "$work/server.log" >&2
    exit 1
}
