#!/usr/bin/env bash
# Starts the installed program from the installation folder, as its
# shortcut would. When the virtual drive holds no installation of the
# payload given, the payload's own installer runs first and the user
# presses Start in it.
#   bash scripts/start.sh PAYLOAD_FOLDER [--install]
# --install runs the installer even when this payload is installed.
#
# The drive holds an installation of the payload when the installation
# folder's dulo3.exe, dulo3.hlp and dulo3.cnt and the system folder's
# cfx32.ocx are byte for byte the payload's.
set -euo pipefail
payload=$(realpath -- "${1:?usage: start.sh PAYLOAD_FOLDER [--install]}")
force=${2:-}
[ -z "$force" ] || [ "$force" = --install ] || { echo "start.sh: unknown option $force" >&2; exit 2; }
for f in setup dulo3.exe dulo3.hlp dulo3.cnt cfx32.ocx readme.1st; do
  [ -f "$payload/$f" ] || { echo "start.sh: no $f in $payload" >&2; exit 1; }
done

# The drive's root as the programs find it.
if [ -n "${DULO3_ROOT:-}" ]; then root=$DULO3_ROOT
elif [ -n "${XDG_DATA_HOME:-}" ]; then root=$XDG_DATA_HOME/dulo3
else root=${HOME:-/tmp}/.local/share/dulo3
fi
root=$(realpath -m -- "$root")
export DULO3_ROOT=$root

# DIR/NAME, matched without regard to case as the programs match it.
nocase() {
  local found=""
  [ -d "$1" ] && found=$(find "$1" -mindepth 1 -maxdepth 1 -iname "$2" -print -quit 2>/dev/null)
  echo "${found:-$1/$2}"
}
inst() { nocase "$(nocase "$root" dulo3vrt)" "$1"; }
sys() { nocase "$(nocase "$(nocase "$root" windows)" system32)" "$1"; }

installed() {
  local f
  for f in dulo3.exe dulo3.hlp dulo3.cnt; do cmp -s "$payload/$f" "$(inst "$f")" || return 1; done
  cmp -s "$payload/cfx32.ocx" "$(sys cfx32.ocx)"
}

if [ -n "$force" ] || ! installed; then
  echo "Installing Dulo 3 into $root: press Start in the \"Dulo 3 Setup\" window."
  (cd "$payload" && exec ./setup)
  if ! installed; then
    [ -x "$(inst dulo3.exe)" ] || { echo "Dulo 3 is not installed in $root." >&2; exit 1; }
    echo "Note: the program installed in $root is not this build." >&2
  fi
fi

cd "$(dirname "$(inst dulo3.exe)")"
exec ./"$(basename "$(inst dulo3.exe)")"
