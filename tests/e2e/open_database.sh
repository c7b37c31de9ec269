#!/usr/bin/env bash
# Starts the real program in its own X display, opens a database through
# File > Open Database and the real open dialog, and checks that the window
# took the database's name and that the statistics were written beside it.
#   $1  the built dulo3 program
#   $2  this folder
# E2E_SCREENSHOT=file.png keeps a picture of the screen once the database is
# open (needs ImageMagick's import).
set -uo pipefail

dulo3=$(realpath "${1:?usage: open_database.sh DULO3 E2E_FOLDER}")
source "$(dirname "${BASH_SOURCE[0]}")/xsession.bash"

require_tools perl
[ -x "$dulo3" ] || fail "no program at $dulo3"

# ---- a virtual drive, a fixture database and a folder to start in ----
start_xsession dulo3-e2e
mkdir -p "$DULO3_ROOT/dulo3vrt" "$tmp/start"

db="$DULO3_ROOT/dulo3vrt/fixture.d3d"
# Five draws, one day apart from 1 January 2003 (day 37622): the 24-byte
# records of the database, little-endian.
perl -e 'my @d = ([3,3,7], [1,2,3], [3,4,5], [9,9,9], [0,5,7]);
         for my $i (0 .. $#d) { print pack("d<l<l<l<l<", 37622 + $i, @{$d[$i]}, 0) }' >"$db"
[ "$(stat -c %s "$db")" -eq 120 ] || fail "fixture database not written"

cd "$tmp/start"
"$dulo3" >"$tmp/dulo3.log" 2>&1 &
app_pid=$!

app_alive() { kill -0 "$app_pid" 2>/dev/null || { cat "$tmp/dulo3.log" >&2; fail "dulo3 ended early"; }; }
main_shown() { app_alive; main=$(find_window '^Dulo 3$'); [ -n "$main" ]; }
wait_for 60 "the main window \"Dulo 3\"" main_shown
timeout 20 xdotool windowactivate --sync "$main" || fail "cannot activate the main window"

# ---- File > Open Database ----
dialog_shown() { dialog=$(find_window '^Open/Create a Database$'); [ -n "$dialog" ]; }
dialog=""
for attempt in 1 2 3; do
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key o
  deadline=$((SECONDS + 10))
  until dialog_shown || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
  [ -n "$dialog" ] && break
  xdotool key Escape Escape  # close a menu left open, then try again
done
[ -n "$dialog" ] || fail "File > Open Database did not show \"Open/Create a Database\""
timeout 20 xdotool windowactivate --sync "$dialog" || fail "cannot activate the open dialog"

# The file name field has the focus; type the full path and confirm.
xdotool key ctrl+a
xdotool type --delay 20 "$db"
for attempt in 1 2 3; do
  xdotool key Return
  deadline=$((SECONDS + 10))
  while dialog_shown && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
  dialog_shown || break  # a first Return may only close the completer's list
done
dialog_shown && fail "the open dialog did not accept $db"

# ---- what Open did ----
captioned() { app_alive; [ "$(xdotool getwindowname "$main" 2>/dev/null)" = "fixture.d3d" ]; }
wait_for 30 "the caption \"fixture.d3d\" (now \"$(xdotool getwindowname "$main" 2>/dev/null)\")" captioned

files=(freq.dat hottest.dat warm.dat wm.dat hot.dat cold.dat oddeven.dat
       order.dat ordinal.dat pair.dat pr.dat repeat.dat repeats.dat)
all_written() { for f in "${files[@]}"; do [ -f "$DULO3_ROOT/dulo3vrt/$f" ] || return 1; done; }
wait_for 30 "the thirteen statistics files beside the database" all_written
# The rebuild has run to its end once "repeats.dat", the last file, is whole.
last_written() { [ "$(wc -l <"$DULO3_ROOT/dulo3vrt/repeats.dat")" -eq 5 ]; }
wait_for 30 "\"repeats.dat\" to be complete" last_written

# Five draws give five frequency records of 40 bytes; the hottest digit of
# the fixture is 3 (four times), then 5, 7 and 9 (three times each).
[ "$(stat -c %s "$DULO3_ROOT/dulo3vrt/freq.dat")" -eq 200 ] || fail "freq.dat does not hold five records"
[ "$(head -n1 "$DULO3_ROOT/dulo3vrt/hottest.dat" | tr -d '\r')" = "3" ] || fail "hottest.dat does not begin with 3"
for f in "${files[@]}"; do
  [ -e "$tmp/start/$f" ] && fail "$f was written into the start folder instead of beside the database"
done

if [ -n "${E2E_SCREENSHOT:-}" ]; then
  import -window root "$E2E_SCREENSHOT" || echo "no screenshot taken" >&2
fi

# ---- File > Exit ends the program cleanly ----
timeout 20 xdotool windowactivate --sync "$main" || fail "cannot activate the main window again"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 30 "dulo3 to end after File > Exit" ended
wait "$app_pid"
rc=$?
app_pid=""
[ "$rc" -eq 0 ] || { cat "$tmp/dulo3.log" >&2; fail "dulo3 ended with status $rc"; }

echo "PASS: opened $db through the real dialog; caption and statistics files are right"
