#!/bin/bash
# Plays the account journey against one tavorin-server: a first device links a social identity, then a second
# device (its own data folder) loads that account. Screenshots go to $TAVORIN_SHOTS when set.
# Usage: run_with_server.sh SERVER DRIVE SCRIPTS_DIR
set -u
server=$1
drive=$2
scripts=$3
work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
# The server and both devices share the key the sign-in stand-ins sign with.
export TAVORIN_SIGN_IN_KEY=journey-sign-in-key

. "$(dirname "${BASH_SOURCE[0]}")/start_server.sh"
start_server

shots=${TAVORIN_SHOTS:-$work}
mkdir -p "$shots"
cd "$shots" || exit 1
for device in link_account load_account; do
    if ! "$drive" --server "http://127.0.0.1:$port" --data-dir "$work/$device" --scene AccountGallery \
        "$scripts/$device.txt"; then
        echo "journey step $device failed" >&2
        exit 1
    fi
done
