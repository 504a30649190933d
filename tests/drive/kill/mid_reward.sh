#!/usr/bin/env bash
# The device dies after the backend committed the victory's reward and before the game heard of it. The next
# start finds the reward paid once, the same as a run that lived through it, and the device agrees with the
# backend.
# usage: mid_reward.sh DRIVER
set -u
driver=$1
here=$(cd "$(dirname "$0")" && pwd)
lived=$(mktemp -d) died=$(mktemp -d)
trap 'rm -rf "$lived" "$died"' EXIT

run() { # FOLDER SCRIPT [FIRST LINE]: runs a script on a data folder, prints its output; returns its status
    { [ -n "${3:-}" ] && echo "$3"; cat "$here/$2"; } | "$driver" --data-dir "$1" --size 540x960 2>&1
}
holding() { # OUTPUT NAME: the first amount the output printed for NAME
    local amount
    amount=$(grep -a -m1 "^$2: " <<<"$1" | sed "s/.*: //")
    [[ "$amount" =~ ^[0-9]+$ ]] || { echo "no amount of $2 in: $1" >&2; exit 1; }
    echo "$amount"
}
fail() {
    echo "$1"
    exit 1
}

for folder in "$lived" "$died"; do
    out=$(run "$folder" first_start.txt) || fail "the first start failed: $out"
done

lived_battle=$(run "$lived" battle.txt) || fail "the battle that lives failed: $lived_battle"
lived_after=$(run "$lived" after.txt) || fail "the start after the battle failed: $lived_after"

died_battle=$(run "$died" battle.txt "die-on-answer GrantPreviewReward")
status=$?
[ $status -eq 86 ] || fail "the run did not die at the reward (status $status): $died_battle"
died_after=$(run "$died" after.txt) || fail "the start after the death failed: $died_after"

for name in GO EM Material_PowerUpChip_S; do
    lived_before=$(holding "$lived_battle" $name) || exit 1
    lived_now=$(holding "$lived_after" $name) || exit 1
    died_before=$(holding "$died_battle" $name) || exit 1
    died_now=$(holding "$died_after" $name) || exit 1
    paid=$((lived_now - lived_before))
    kept=$((died_now - died_before))
    echo "$name: a run that lived was paid $paid, one that died at the reward $kept"
    [ "$paid" -gt 0 ] || fail "the victory paid no $name: the check proves nothing"
    [ "$kept" -eq "$paid" ] || fail "$name: the reward was lost or paid twice"
done
echo "the reward survived the death once"
