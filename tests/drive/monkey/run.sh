#!/usr/bin/env bash
# Runs the monkey from each start here on a range of seeds and prints one line a run; fails when a run did.
# usage: run.sh DRIVER STEPS FIRST_SEED LAST_SEED [START ...]; extra driver flags in $DRIVE_FLAGS, and
# `back`, `exit` or `trace` for the monkey in $MONKEY_WORDS. With $MONKEY_MIN_SHARE (0.5, say) a run also fails
# when fewer than that share of the uses that landed went to distinct objects: a monkey that goes round in
# circles tests little.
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
        summary=$(grep -m1 '^monkey:' <<<"$out")
        problem=$(grep -m1 -A1 '^line ' <<<"$out" | tr '\n' ' ')
        share=$(sed -n 's/.* \([0-9]*\) landed on \([0-9]*\) distinct.*/\1 \2/p' <<<"$summary" |
            awk '{ printf "%.2f", ($1 > 0 ? $2 / $1 : 0) }')
        if [ $rc -eq 0 ] && [ -n "${MONKEY_MIN_SHARE:-}" ] &&
            awk -v s="${share:-0}" -v m="$MONKEY_MIN_SHARE" 'BEGIN { exit !(s < m) }'; then
            rc=1
            problem="only ${share:-0} of the uses landed on distinct objects, under $MONKEY_MIN_SHARE"
        fi
        [ $rc -ne 0 ] && failed=1
        echo "$start seed $seed rc $rc | ${summary:-no summary} | share ${share:-none} | ${problem}"
    done
done
exit $failed
