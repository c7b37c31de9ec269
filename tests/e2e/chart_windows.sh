#!/usr/bin/env bash
# The windows that draw a chart or print, opened from the real program's
# menus: the program loads them when the first opens, so each must come up
# from its own menu item, without an error box, and close again.
#   $1  the built dulo3 program
#   $2  this folder
set -uo pipefail

dulo3=$(realpath "${1:?usage: chart_windows.sh DULO3 E2E_FOLDER}")
here=$(realpath "${2:?usage: chart_windows.sh DULO3 E2E_FOLDER}")
source "$here/xsession.bash"
source "$here/windows.bash"

require_tools
[ -x "$dulo3" ] || fail "no program at $dulo3"
start_xsession dulo3-chart-windows
mkdir -p "$DULO3_ROOT/dulo3vrt"
cd "$DULO3_ROOT/dulo3vrt"
"$dulo3" >"$tmp/app.log" 2>&1 &
app_pid=$!
wait_window 60 "Dulo 3"
main=$found

new_database "$main" charts.d3d
add_draw "$main"

# menu key, item key, the window's title
while read -r key item title; do
  menu "$main" "$key" "$item" "$title"
  sleep 0.5
  no_error_box "Dulo 3"
  close_window "$found" alt+c
done <<'WINDOWS'
n g Totals Bar Graph
n s Sums Graph
n e Graph Sets
c c Computer Choices
WINDOWS

no_error_box "Dulo 3"
exit_program "$main"
echo "PASS: every chart and print window opened from its menu"
