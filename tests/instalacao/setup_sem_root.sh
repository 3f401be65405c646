#!/usr/bin/env bash
# scripts/setup.sh run by a user with no administrator rights (nobody, when
# this runs as root), with apt-get and sudo replaced by stand-ins that fail:
# on this machine, set up already, it exits 0 and calls neither.  Where the
# user cannot be changed, the test is skipped with a message (exit 77).
#
#   bash setup_sem_root.sh SETUP_SH
set -euo pipefail
setup="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
mkdir "$dir/bin"
: >"$dir/chamados"
chmod 666 "$dir/chamados"
for c in apt-get apt sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/chamados"\nexit 1\n' "$c" "$dir" >"$dir/bin/$c"
  chmod 755 "$dir/bin/$c"
done
cp "$setup" "$dir/setup.sh"
chmod 644 "$dir/setup.sh"

como=()
if [ "$(id -u)" -eq 0 ]; then
  ninguem="$(id -u nobody 2>/dev/null || true)"
  if [ -z "$ninguem" ] || ! command -v setpriv >/dev/null ||
    ! setpriv --reuid="$ninguem" --regid="$(id -g nobody)" --clear-groups true 2>/dev/null; then
    echo "Skipped: cannot run as another user (setpriv and the user nobody are needed)"
    exit 77
  fi
  como=(setpriv --reuid="$ninguem" --regid="$(id -g nobody)" --clear-groups)
fi
if ! "${como[@]}" env -i HOME="$dir" PATH="$dir/bin:/usr/bin:/bin" bash "$dir/setup.sh"; then
  echo "scripts/setup.sh failed as $("${como[@]}" id -un) on a set-up machine; it called:" >&2
  cat "$dir/chamados" >&2
  exit 1
fi
if [ -s "$dir/chamados" ]; then
  echo "scripts/setup.sh called, on a set-up machine:" >&2
  cat "$dir/chamados" >&2
  exit 1
fi
echo "scripts/setup.sh as $("${como[@]}" id -un): exit 0, no apt-get, no sudo"
