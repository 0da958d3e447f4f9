#!/usr/bin/env bash
# Save keeps the letter case typed: with last season's ABC.GLF and
# spring.glf in the folder, a tournament saved as "abc" or "Spring.dat" is a
# file of its own, and the old files stay as they were. Accepting the offered
# name of the tournament's own file still saves over that file.
source "$(dirname "$0")/lib.sh" "$@"

[ -n "$FIXTURES" ] || fail "usage: test_save_case.sh PROGRAM FIXTURES"
WORK="$E2E_DIR/work"
mkdir -p "$WORK"
printf 'last season\r\n' > "$WORK/ABC.GLF"
printf 'spring\r\n' > "$WORK/spring.glf"
cp "$FIXTURES/two_golfers.GLF" "$WORK/own.GLF"

open_tournament "$WORK/own.GLF"
save_typed "$WORK/abc"
wait_file "$WORK/abc.GLF"
save_typed "$WORK/Spring.dat"
wait_file "$WORK/Spring.glf"
expect_eq "ABC.GLF" "last season" "$(tr -d '\r' < "$WORK/ABC.GLF")"
expect_eq "spring.glf" "spring" "$(tr -d '\r' < "$WORK/spring.glf")"
cmp -s "$WORK/abc.GLF" "$FIXTURES/two_golfers.GLF" || fail "abc.GLF is not the tournament"

# The tournament's file is Spring.glf now: its offer, SPRING.GLF, accepted
# unchanged, saves over Spring.glf and nothing else.
# (Changed behind the program's back, it is asked about first.)
rm "$WORK/Spring.glf"
cp "$FIXTURES/empty.GLF" "$WORK/Spring.glf"
save_typed ""
wait_for "Spring.glf has changed on disk since it was opened. Replace it?"
send_key M-y
start=$SECONDS
while cmp -s "$WORK/Spring.glf" "$FIXTURES/empty.GLF"; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "the offered name did not save over Spring.glf"
    sleep 0.05
done
[ -e "$WORK/SPRING.glf" ] && fail "the offered name made a second file"
expect_eq "spring.glf at the end" "spring" "$(tr -d '\r' < "$WORK/spring.glf")"
exit_by_menu
pass
