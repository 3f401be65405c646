#!/usr/bin/env bash
# An install killed at random moments: every program in the folder is, byte
# for byte, the old one or the new one, never cut; the next install then
# puts every new one in place.
#
#   bash morta.sh CMAKE INTEIROS_CMAKE
set -euo pipefail
cmake="$1"
inteiros="$2"
aqui="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
programas=(Zelmo2 Pravo2 libplatform_navegador.so)
mkdir -p "$dir/0" "$dir/1" "$dir/programa"
for p in "${programas[@]}"; do
  head -c 3M /dev/urandom >"$dir/0/$p"
  head -c 4M /dev/urandom >"$dir/1/$p"
  cp "$dir/0/$p" "$dir/programa/$p"
done

instala() {  # version; runs as this process (exec), so that a kill reaches CMake itself
  local arquivos=""
  for p in "${programas[@]}"; do arquivos+="$dir/$1/$p;"; done
  exec "$cmake" -DINTEIROS="$inteiros" -DDESTINO="$dir/programa" "-DARQUIVOS=${arquivos%;}" -P "$aqui/copia.cmake" \
    >/dev/null
}

mortes=30
misturas=0
for ((k = 0; k < mortes; k++)); do
  nova=$(((k + 1) % 2))
  (instala "$nova") &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 150)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  versoes=""
  for p in "${programas[@]}"; do
    if cmp -s "$dir/programa/$p" "$dir/0/$p"; then
      versoes+="0"
    elif cmp -s "$dir/programa/$p" "$dir/1/$p"; then
      versoes+="1"
    else
      echo "kill $k: $p is neither the old program nor the new one" >&2
      exit 1
    fi
  done
  [[ "$versoes" == 000 || "$versoes" == 111 ]] || misturas=$((misturas + 1))
  (instala "$nova")
  for p in "${programas[@]}"; do
    cmp -s "$dir/programa/$p" "$dir/$nova/$p" || { echo "after kill $k, the next install left $p old" >&2; exit 1; }
  done
  if [ -e "$dir/programa/.instalando-programas" ]; then
    echo "after kill $k, the next install left its passing folder" >&2
    exit 1
  fi
done
echo "$mortes kills: every program old or new, whole ($misturas left some old and some new)"
