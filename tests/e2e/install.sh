#!/usr/bin/env bash
# Runs the real setup program from the payload folder in its own X display,
# twice: a first installation into an empty virtual drive, then a
# re-installation over it that resets the saved settings and keeps the
# databases. Each run presses "Start" in the window and answers the
# completion message, after which the program must end by itself.
#   $1  the built dulo3 program (not used here)
#   $2  this folder
#   $3  the payload folder, laid out by the "payload" target
set -uo pipefail

payload=$(realpath "${3:?usage: install.sh DULO3 E2E_FOLDER PAYLOAD_FOLDER}")
source "$(dirname "${BASH_SOURCE[0]}")/xsession.bash"
source "$(dirname "${BASH_SOURCE[0]}")/windows.bash"

require_tools cmp
for f in setup dulo3.exe dulo3.hlp dulo3.cnt cfx32.ocx readme.1st; do
  [ -f "$payload/$f" ] || fail "no $f in $payload (build the payload target)"
done

# ---- an empty virtual drive: not even its root exists yet ----
start_xsession dulo3-install
inst="$DULO3_ROOT/dulo3vrt"
sys="$DULO3_ROOT/windows/system32"

# run_setup WHAT: starts setup in the payload folder, presses Start, answers
# the completion message and waits for the program to end with status 0.
run_setup() {
  local what=$1 rc
  (cd "$payload" && exec ./setup) >"$tmp/app.log" 2>&1 &
  app_pid=$!
  press_start
  wait_for 30 "setup to end after its message ($what)" ended
  wait "$app_pid"
  rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || { cat "$tmp/app.log" >&2; fail "setup ended with status $rc ($what)"; }
}

same() { cmp -s "$1" "$2" || fail "$2 is not a copy of $1"; }
registered() {
  grep -q "^InprocServer32=.*/windows/system32/cfx32.ocx" "$DULO3_ROOT/windows/cfx32.reg" 2>/dev/null ||
    fail "the chart control's registration is not recorded"
}

# ---- first installation ----
run_setup "first installation"
for f in dulo3.exe dulo3.hlp dulo3.cnt; do same "$payload/$f" "$inst/$f"; done
[ -x "$inst/dulo3.exe" ] || fail "the installed program is not executable"
same "$payload/cfx32.ocx" "$sys/cfx32.ocx"
registered
for f in readme.1st setup; do
  [ -e "$inst/$f" ] && fail "$f was copied into the installation folder"
done

# ---- re-installation over it ----
printf '[Config]\r\nQCheck=1\r\n' >"$DULO3_ROOT/windows/dulo3.ini"
printf '7\r\n' >"$inst/SetsCfg.ini"
printf 'draws' >"$inst/daily.d3d"
printf 'old help' >"$inst/dulo3.hlp"
rm -f "$DULO3_ROOT/windows/cfx32.reg"

run_setup "re-installation"
same "$payload/dulo3.hlp" "$inst/dulo3.hlp"
[ -e "$DULO3_ROOT/windows/dulo3.ini" ] && fail "the re-installation kept dulo3.ini"
[ -e "$inst/SetsCfg.ini" ] && fail "the re-installation kept the sets configuration"
[ "$(cat "$inst/daily.d3d")" = "draws" ] || fail "the re-installation changed a database"
registered

echo "PASS: installed into an empty drive and re-installed over it through the real window"
