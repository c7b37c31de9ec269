# The X session of the end-to-end scripts, sourced by each of them (not a
# test of its own: only *.sh files run as tests).
#
# start_xsession NAME makes $tmp, a fresh folder removed on exit; starts
# Xvfb on a free display with openbox managing it and exports DISPLAY; then
# points HOME, the XDG folders and DULO3_ROOT ($tmp/root, not created) inside
# $tmp. A script keeps the pid of the program it drives in app_pid, so that
# the clean-up ends it too.

fail() { echo "FAIL: $*" >&2; exit 1; }

# require_tools TOOL...: the session's tools and the script's own.
require_tools() {
  local tool
  for tool in Xvfb openbox xdotool xprop "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
  done
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls until the command succeeds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out after ${seconds}s waiting for $what"
    sleep 0.2
  done
}

# find_window PATTERN: the first visible window whose name matches.
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

tmp="" xvfb_pid="" wm_pid="" app_pid=""
cleanup() {
  local pid
  for pid in $app_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null
  done
  for pid in $app_pid $wm_pid $xvfb_pid; do
    wait "$pid" 2>/dev/null
  done
  if [ -n "$tmp" ]; then rm -rf "$tmp"; fi
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_xsession() {
  tmp=$(mktemp -d "/tmp/$1.XXXXXX") || fail "cannot make a temporary folder"
  trap cleanup EXIT

  # ---- the display and a window manager in it ----
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb_pid=$!
  wait_for 30 "Xvfb to start" test -s "$tmp/display"
  export DISPLAY=":$(head -n1 "$tmp/display")"

  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 30 "openbox to manage the display" wm_running

  # ---- a home and a virtual drive of the session's own ----
  export DULO3_ROOT="$tmp/root"
  export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
  export XDG_RUNTIME_DIR="$tmp/run"
  export QT_QPA_PLATFORM=xcb
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}
