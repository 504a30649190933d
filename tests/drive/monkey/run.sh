#!/usr/bin/env bash
# Runs the monkey from each start here on a range of seeds and prints one line a run; fails when a run did.
# usage: run.sh DRIVER STEPS FIRST_SEED LAST_SEED [START ...]; extra driver flags in $DRIVE_FLAGS, and
# `back` or `exit` for the monkey in $MONKEY_WORDS
set -u
driver=$1 steps=$2 first=$3 last=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
starts=("$@")
failed=0
[ ${#starts[@]} -eq 0 ] && starts=(main_menu base cards_tab hero_viewer campaign_map loadout battle settings)
for start in "${starts[@]}"; do
    flags=$(head -1 "$here/$start.txt" | sed -n 's/^# drive://p')
    for seed in $(seq "$first" "$last"); do
        out=$( { cat "$here/$start.txt"; echo "monkey $steps ${MONKEY_WORDS:-}"; } | "$driver" $flags ${DRIVE_FLAGS:-} --seed "$seed" 2>&1)
        rc=$?
        [ $rc -ne 0 ] && failed=1
        summary=$(grep -m1 '^monkey:' <<<"$out")
        problem=$(grep -m1 -A1 '^line ' <<<"$out" | tr '\n' ' ')
        echo "$start seed $seed rc $rc | ${summary:-no summary} | ${problem}"
    done
done
exit $failed
