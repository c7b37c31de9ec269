# Driving the two programs' windows in an X session of xsession.bash,
# sourced after it (not a test of its own: only *.sh files run as tests).
# The program driven is $app_pid; its log is $tmp/app.log.

alive() { kill -0 "$app_pid" 2>/dev/null || { cat "$tmp/app.log" >&2; fail "the program ended early"; }; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
shown() { alive; found=$(find_window "$1"); [ -n "$found" ]; }

# wait_window SECONDS TITLE: waits for a visible window of that exact title
# and leaves its id in $found.
wait_window() { found=""; wait_for "$1" "the window \"$2\"" shown "^$2\$"; }

activate() { timeout 20 xdotool windowactivate --sync "$1" || fail "cannot activate window $1"; }

# no_error_box CAPTION: fails when a box of that caption is up (the default
# error box carries the application title).
no_error_box() {
  local box
  box=$(find_window "^$1\$")
  [ -z "$box" ] || { import -window root "$tmp/error.png" 2>/dev/null; fail "an error box \"$1\" is shown"; }
}

# press_start: presses "Start" in "Dulo 3 Setup" and answers the message
# "Dulo 3 installation complete!" (a box captioned "Dulo 3 Install"); then
# the window goes away.
press_start() {
  local win box="" attempt deadline
  wait_window 60 "Dulo 3 Setup"
  win=$found
  activate "$win"
  # "Start" is the 75 x 49 button at 728, 464 of the window.
  for attempt in 1 2 3; do
    xdotool mousemove --window "$win" 765 488 click 1
    deadline=$((SECONDS + 15))
    until box=$(find_window '^Dulo 3 Install$'); [ -n "$box" ] || [ "$SECONDS" -ge "$deadline" ]; do alive; sleep 0.2; done
    [ -n "$box" ] && break
  done
  [ -n "$box" ] || fail "pressing Start showed no \"Dulo 3 Install\" message"
  gone() { [ -z "$(find_window '^Dulo 3 Setup$')" ]; }
  for attempt in 1 2 3; do
    timeout 20 xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool key Return
    deadline=$((SECONDS + 10))
    until gone || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
    gone && break
  done
  gone || fail "the setup window stayed after its message"
}

# menu WINDOW MENU_KEY ITEM_KEY TITLE: picks a menu item of the window with
# its keys and waits for the window it opens (id left in $found).
menu() {
  local win=$1 key=$2 item=$3 title=$4 attempt deadline
  for attempt in 1 2 3; do
    activate "$win"
    xdotool key --clearmodifiers "alt+$key"
    sleep 0.3
    xdotool key "$item"
    deadline=$((SECONDS + 10))
    found=""
    until found=$(find_window "^$title\$"); [ -n "$found" ] || [ "$SECONDS" -ge "$deadline" ]; do alive; sleep 0.2; done
    [ -n "$found" ] && return 0
    xdotool key Escape Escape  # a menu left open
  done
  fail "the menu did not open \"$title\""
}

# close_window ID KEYS...: sends the keys to the window until it is gone.
visible() { xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
close_window() {
  local win=$1 attempt deadline
  shift
  for attempt in 1 2 3; do
    timeout 20 xdotool windowactivate --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers "$@"
    deadline=$((SECONDS + 10))
    while visible "$win" && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
    visible "$win" || return 0
  done
  fail "window $win did not close"
}

# new_database MAIN NAME: File > Open Database, the bare NAME typed into the
# dialog (which starts in its initial folder), the create question answered
# Yes; waits for the main window to take the name.
new_database() {
  local main=$1 name=$2 dialog question="" attempt deadline
  menu "$main" f o "Open/Create a Database"
  dialog=$found
  activate "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$name"
  for attempt in 1 2 3; do
    xdotool key Return
    deadline=$((SECONDS + 10))
    until question=$(xdotool search --onlyvisible --name '^Open/Create a Database$' 2>/dev/null | grep -vx "$dialog" | head -n1)
      [ -n "$question" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
    [ -n "$question" ] && break
  done
  [ -n "$question" ] || fail "the open dialog asked nothing about the new database $name"
  activate "$question"
  xdotool key y
  captioned() { alive; [ "$(xdotool getwindowname "$main" 2>/dev/null)" = "$name" ]; }
  wait_for 30 "the caption \"$name\"" captioned
}

# add_draw MAIN: Add > Update Database, "Add More Entries", "Enter Entry"
# with the digits and date the entry window starts with, then "Close" of
# both windows. The first draw of a new database makes its file.
add_draw() {
  local main=$1 submenu entry
  menu "$main" a u "Update Database Sub-Menu"
  submenu=$found
  activate "$submenu"
  xdotool key --clearmodifiers alt+a
  wait_window 20 "Add Winning Entries"
  entry=$found
  activate "$entry"
  xdotool key --clearmodifiers alt+e
  sleep 1
  no_error_box "Dulo 3"
  close_window "$entry" alt+c
  close_window "$submenu" alt+c
}

# save_sets MAIN: Analysis > Sets Graph, "Customize", "Save & Close" in
# "Sets Configuration", then "Close" of the graph.
save_sets() {
  local main=$1 graph
  menu "$main" n e "Graph Sets"
  graph=$found
  activate "$graph"
  xdotool key --clearmodifiers alt+u
  wait_window 20 "Sets Configuration"
  activate "$found"
  xdotool key --clearmodifiers alt+s
  closed() { [ -z "$(find_window '^Sets Configuration$')" ]; }
  wait_for 20 "\"Sets Configuration\" to close" closed
  sleep 0.5
  no_error_box "Dulo 3"
  close_window "$graph" alt+c
}

# exit_program MAIN: File > Exit; the program must end with status 0.
exit_program() {
  local main=$1 rc
  activate "$main"
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key x
  wait_for 30 "the program to end after File > Exit" ended
  wait "$app_pid"
  rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || { cat "$tmp/app.log" >&2; fail "the program ended with status $rc"; }
}

# cwd_is FOLDER: the program's current directory.
cwd_is() { [ "$(readlink "/proc/$app_pid/cwd")" = "$(realpath "$1")" ]; }
