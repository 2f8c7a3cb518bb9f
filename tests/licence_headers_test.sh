#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in its first line, or right after its #! line: C++ files
# "// SPDX-License-Identifier: GPL-3.0-or-later", CMake, shell and Python files the same after
# "# ". A new file without it fails here, naming it.
#   licence_headers_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
header="SPDX-License-Identifier: GPL-3.0-or-later"
missing=0
checked=0

# The first line that is not a #! line.
first_line() {
  local line
  { IFS= read -r line || true
    if [[ $line == '#!'* ]]; then IFS= read -r line || true; fi
    printf '%s' "$line"; } <"$1"
}

while IFS= read -r -d '' file; do
  file=${file#./}
  [[ -f $file ]] || continue  # deleted but not yet committed
  case $file in
    *.cpp | *.hpp | *.cpp.in) comment="//" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) comment="#" ;;
    *)
      # Scripts without an extension are known by their #! line.
      IFS= read -r opening <"$file" || true
      [[ $opening == '#!'*sh* || $opening == '#!'*python* ]] || continue
      comment="#"
      ;;
  esac
  checked=$((checked + 1))
  if [[ $(first_line "$file") != "$comment $header" ]]; then
    echo "$file does not begin with \"$comment $header\"" >&2
    missing=1
  fi
done < <(
  # The repository's files, new ones not yet added included; without git, the tree but for its
  # build folders.
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . \( -path ./build -o -path ./.git \) -prune -o -type f -print0
  fi)

((checked > 0)) || { echo "no source file found in $PWD" >&2; exit 1; }
((missing == 0)) && echo "every source file begins with its licence header"
exit $missing
