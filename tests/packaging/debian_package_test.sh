#!/usr/bin/env bash
# Builds the Debian package with the package preset (a release build in build/package, kept,
# so later runs only rebuild what changed, and only what the package holds), then checks it as
# Debian would: lintian reports no error, and the desktop entry and the AppStream metadata it
# installs pass their validators.
#   debian_package_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
release=build/package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --preset package >/dev/null
cmake --build --preset package --parallel 2 >/dev/null
rm -f "$release"/hotfix_*.deb
(cd "$release" && cpack -G DEB >/dev/null)
package=$(ls "$release"/hotfix_*.deb)
echo "built $(basename "$package")"

status=0
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
if [[ $depends != *libsdl2-2.0-0* || $depends != *fonts-lato* ]]; then
  echo "the package's dependencies lack SDL2 or the font: $depends" >&2
  status=1
fi

# Errors fail; warnings and notes are shown for the reader.
lintian --tag-display-limit 0 "$package" | tee "$scratch/lintian" || true
if grep -q '^E:' "$scratch/lintian"; then
  echo "lintian reports errors" >&2
  status=1
fi

dpkg-deb -x "$package" "$scratch/root"
desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop || status=1
appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml || status=1
exit $status
