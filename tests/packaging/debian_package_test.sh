#!/usr/bin/env bash
# Builds the Debian package with the package preset (a release build in build/package, kept,
# so later runs only rebuild what changed, and only what the package holds), then checks it as
# Debian would: lintian reports no error, the desktop entry and the AppStream metadata it
# installs pass their validators (pedantic), the data sits where Debian's games keep theirs, the
# copyright file names the licences, and the menu entry's Exec line opens the game on its main
# menu.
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
metainfo=$(ls "$scratch"/root/usr/share/metainfo/*.metainfo.xml)
# Every issue counts, of any severity. Only Debian 12's AppStream (0.16) does not know the
# <developer> element yet, which AppStream 1.0 brought; the metadata has it for the software
# centres that read it, and keeps <developer_name> for the older ones.
appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/appstream" 2>&1 || true
cat "$scratch/appstream"
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
issues=$(grep -E '^[EWIP]: ' "$scratch/appstream" || true)
if dpkg --compare-versions "$appstream_version" lt 1.0; then
  issues=$(grep -vE '^I: [^ ]+ unknown-tag developer$' <<<"$issues" || true)
fi
if [[ -n $issues ]] || ! grep -q 'Validation was successful' "$scratch/appstream"; then
  echo "appstreamcli reports issues in the metadata" >&2
  status=1
fi
for element in '<project_license>GPL-3.0-or-later</project_license>' '<content_attribute id="violence-cartoon">mild</content_attribute>' \
               '<developer id=' '<branding>' '<release version='; do
  if ! grep -qF "$element" "$metainfo"; then
    echo "the metadata lacks $element" >&2
    status=1
  fi
done
if ! grep -q '^Categories=Game;ArcadeGame;LogicGame;$' "$desktop_file"; then
  echo "the menu entry's categories are not Game;ArcadeGame;LogicGame;" >&2
  status=1
fi

# Debian's games layout: the programs in /usr/games, their data in /usr/share/games/hotfix.
for file in usr/share/games/hotfix/Levels/Level1.grid usr/share/games/hotfix/Textures/Misc/main_screen.png \
            usr/share/games/hotfix/Music/Musik/AmbientMenu.wav; do
  if [[ ! -f $scratch/root/$file ]]; then
    echo "the package lacks /$file" >&2
    status=1
  fi
done
if [[ -e $scratch/root/usr/share/hotfix ]]; then
  echo "the package still puts data in /usr/share/hotfix" >&2
  status=1
fi

# One list of releases makes the package's version, its changelog and the metadata's notes.
version=$(dpkg-deb -f "$package" Version)
zcat "$scratch/root/usr/share/doc/hotfix/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
metainfo_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [[ $changelog_version != "$version" || $metainfo_version != "$version" ]]; then
  echo "the package is $version, its changelog's newest entry $changelog_version, the metadata's newest release $metainfo_version" >&2
  status=1
fi

# The licences, in Debian's machine-readable form.
copyright=$scratch/root/usr/share/doc/hotfix/copyright
for field in '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' '^License: GPL-3\+$' \
             '^License: CC0-1.0$' '^Upstream-Contact: https?://'; do
  if ! grep -qE "$field" "$copyright"; then
    echo "the copyright file lacks a line matching $field" >&2
    status=1
  fi
done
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

# The menu entry as a desktop starts it: the window opens on the main menu.
/usr/bin/python3 "$1/tests/packaging/menu_window.py" "$scratch/root" "$desktop_file" || status=1
exit $status
