#!/usr/bin/env bash
# The virtual drive's root as both real programs settle it at start. A
# relative DULO3_ROOT names a folder below the one each program starts in,
# and stays there while the programs change their current directory. A root
# that cannot be used stops either program with one error box, before
# anything is written.
#   $1  the built dulo3 program (not used here)
#   $2  this folder
#   $3  the payload folder, laid out by the "payload" target
set -uo pipefail

here=$(realpath "${2:?usage: drive_root.sh DULO3 E2E_FOLDER PAYLOAD_FOLDER}")
payload=$(realpath "${3:?usage: drive_root.sh DULO3 E2E_FOLDER PAYLOAD_FOLDER}")
source "$here/xsession.bash"
source "$here/windows.bash"

require_tools
start_xsession dulo3-drive-root
# The payload in a folder of the session's own, where the relative root lies.
cp -r "$payload" "$tmp/payload" || fail "cannot copy the payload"
cd "$tmp/payload"
drive="$tmp/payload/drive"

# run PROGRAM ROOT: starts the program in the payload folder with that root.
run() { DULO3_ROOT=$2 "./$1" >"$tmp/app.log" 2>&1 & app_pid=$!; }
# reap: the ended program's status in $rc.
reap() { wait "$app_pid"; rc=$?; app_pid=""; }

# ---- the installer with a relative root ----
run setup drive
press_start
wait_for 30 "setup to end" ended
reap
[ "$rc" -eq 0 ] || fail "setup ended with status $rc"
cmp -s dulo3.exe "$drive/dulo3vrt/dulo3.exe" || fail "the program was not installed below drive/"
grep -qx "InprocServer32=$(realpath "$drive")/windows/system32/cfx32.ocx" <(tr -d '\r' <"$drive/windows/cfx32.reg") ||
  fail "the chart control was not registered in drive/windows"
found_nested=$(find "$drive" -mindepth 2 -name drive)
[ -z "$found_nested" ] || fail "a drive was made inside the drive: $found_nested"

# ---- the program with a relative root ----
run dulo3.exe drive
wait_window 60 "Dulo 3"
main=$found
new_database "$main" relative.d3d
wait_for 10 "the current directory to be the installation folder" cwd_is "$drive/dulo3vrt"
add_draw "$main"
[ -f "$drive/dulo3vrt/relative.d3d" ] || fail "the first draw did not make drive/dulo3vrt/relative.d3d"
save_sets "$main"
[ -f "$drive/dulo3vrt/setscfg.ini" ] || fail "the sets configuration is not in drive/dulo3vrt"
menu "$main" f d "Delete Data File"
sleep 0.5
no_error_box "Dulo 3"
close_window "$found" Escape
exit_program "$main"
found_nested=$(find "$drive" -mindepth 2 -name drive)
[ -z "$found_nested" ] || fail "a drive was made inside the drive: $found_nested"

# ---- roots that cannot be used ----
printf 'a file' >"$tmp/plain"
listing() { find "$tmp" -path "$tmp/run" -prune -o -path "$tmp/home" -prune -o ! -name app.log -print | sort; }
before=$(listing)
for program in setup dulo3.exe; do
  caption="Dulo 3"
  [ "$program" = setup ] && caption="Dulo 3 Install"
  for root in "$tmp/plain" "$tmp/plain/sub/drive"; do
    run "$program" "$root"
    wait_window 60 "$caption"
    [ -z "$(find_window '^Dulo 3 Setup$')" ] || fail "setup showed its window with the root $root"
    activate "$found"
    xdotool key Return
    wait_for 30 "$program to end after its message" ended
    reap
    [ "$rc" -eq 1 ] || fail "$program ended with status $rc for the root $root"
    [ "$(listing)" = "$before" ] || fail "$program wrote something with the root $root"
  done
done
[ "$(cat "$tmp/plain")" = "a file" ] || fail "the file named as the root was changed"

echo "PASS: a relative root stays put in both programs; an unusable root stops both before any write"
