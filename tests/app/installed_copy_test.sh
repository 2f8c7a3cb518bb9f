#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix elsewhere, and starts the game
# there: it must find its data and keep running, with nothing on standard error.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
cd /
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  timeout 3 "$scratch/moved/bin/hotfix" </dev/null >/dev/null 2>"$scratch/errors" || status=$?
if [[ $status -ne 124 || -s "$scratch/errors" ]]; then
  echo "the moved install stopped with status $status:" >&2
  cat "$scratch/errors" >&2
  exit 1
fi
echo "the moved install runs"
