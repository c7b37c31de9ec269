#!/usr/bin/env bash
# A new user's first start, through the run command's start step: on an
# empty virtual drive it runs the real installer ("Start" pressed), then
# starts the installed program from the installation folder. There a new
# database is made through the open dialog, "Sets Configuration" is saved
# and the delete window opens, all without an error box. A second start
# goes straight to the installed program; one with --install shows the
# installer again, whose Abort leaves the installation as it was.
#   $1  the built dulo3 program (not used here)
#   $2  this folder
#   $3  the payload folder, laid out by the "payload" target
set -uo pipefail

here=$(realpath "${2:?usage: first_start.sh DULO3 E2E_FOLDER PAYLOAD_FOLDER}")
payload=$(realpath "${3:?usage: first_start.sh DULO3 E2E_FOLDER PAYLOAD_FOLDER}")
start="$here/../../scripts/start.sh"
source "$here/xsession.bash"
source "$here/windows.bash"

require_tools cmp
[ -f "$start" ] || fail "no start command at $start"

start_xsession dulo3-first-start
inst="$DULO3_ROOT/dulo3vrt"

# ---- first start: the installer, then the installed program ----
(cd "$tmp" && exec bash "$start" "$payload") >"$tmp/app.log" 2>&1 &
app_pid=$!
press_start
for f in dulo3.exe dulo3.hlp dulo3.cnt; do
  cmp -s "$payload/$f" "$inst/$f" || fail "$f was not installed"
done

wait_window 60 "Dulo 3"
main=$found
wait_for 10 "the program to run in the installation folder" cwd_is "$inst"
[ "$(readlink "/proc/$app_pid/exe")" = "$(realpath "$inst/dulo3.exe")" ] ||
  fail "the program running is not the installed one"

# A database named in the open dialog lies in the installation folder: the
# dialog starts there and the program follows it.
new_database "$main" first.d3d
wait_for 10 "the current directory to be the installation folder" cwd_is "$inst"
add_draw "$main"
[ "$(stat -c %s "$inst/first.d3d" 2>/dev/null)" = 24 ] || fail "the first draw did not make $inst/first.d3d"

save_sets "$main"
[ -f "$inst/setscfg.ini" ] || fail "\"Sets Configuration\" was not saved to $inst/setscfg.ini"
[ "$(wc -l <"$inst/setscfg.ini")" -eq 51 ] || fail "the saved sets configuration is not 51 lines"

menu "$main" f d "Delete Data File"
delete=$found
sleep 0.5
no_error_box "Dulo 3"
[ -n "${E2E_SCREENSHOT:-}" ] && import -window root "$E2E_SCREENSHOT"
close_window "$delete" Escape
no_error_box "Dulo 3"

exit_program "$main"
for f in freq.dat setscfg.ini first.d3d; do
  [ -e "$tmp/$f" ] && fail "$f was written into the folder the command was given in"
done

# ---- second start: the installed program at once ----
(cd "$tmp" && exec bash "$start" "$payload") >"$tmp/app.log" 2>&1 &
app_pid=$!
wait_window 60 "Dulo 3"
main=$found
[ -z "$(find_window '^Dulo 3 Setup$')" ] || fail "the second start ran the installer again"
[ -f "$inst/setscfg.ini" ] || fail "the second start reset the saved settings"
wait_for 10 "the program to run in the installation folder" cwd_is "$inst"
exit_program "$main"

# ---- --install runs the installer again; Abort there installs nothing ----
(cd "$tmp" && exec bash "$start" "$payload" --install) >"$tmp/app.log" 2>&1 &
app_pid=$!
wait_window 60 "Dulo 3 Setup"
activate "$found"
# "Abort" is the 75 x 49 button at 8, 464 of the window.
xdotool mousemove --window "$found" 45 488 click 1
wait_window 60 "Dulo 3"
main=$found
[ -f "$inst/setscfg.ini" ] || fail "Abort reset the saved settings"
wait_for 10 "the program to run in the installation folder" cwd_is "$inst"
exit_program "$main"

echo "PASS: first start installed the program, which then worked from the installation folder"
