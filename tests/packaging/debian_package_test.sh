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
desktop_file=$(ls "$scratch"/root/usr/share/applications/*.desktop)
desktop-file-validate "$desktop_file" || status=1
appstreamcli validate --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml || status=1
# The menu entry starts a program the package holds, shows an icon it holds, and is the one the
# metadata names.
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop_file")
icon=$(sed -n 's/^Icon=//p' "$desktop_file")
if [[ -z $program || ! -x $scratch/root/usr/games/$program ]]; then
  echo "the menu entry starts $program, which the package does not hold in /usr/games" >&2
  status=1
fi
if [[ ! -f $scratch/root/usr/share/icons/hicolor/48x48/apps/$icon.png ]]; then
  echo "the menu entry shows the icon $icon, which the package does not hold" >&2
  status=1
fi
if ! grep -q "<launchable type=\"desktop-id\">$(basename "$desktop_file")</launchable>" \
    "$scratch"/root/usr/share/metainfo/*.metainfo.xml; then
  echo "the AppStream metadata does not name the menu entry $(basename "$desktop_file")" >&2
  status=1
fi
exit $status
