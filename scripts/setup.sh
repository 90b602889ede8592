#!/usr/bin/env bash
# Installs what the build needs on Debian 12, only the packages that are missing.
# Usage: scripts/setup.sh [extra packages...]
set -euo pipefail
# fonts-wqy-microhei: a font with the Chinese glyphs (Apache-2.0), which a
# fresh Debian lacks; without it the Chinese interface and its printed pages
# show boxes.
# lld: the build links with it when it is there (much quicker than ld).
# xvfb and openbox: a test runs the program's dialogs on an X server of its
# own with a window manager, which frames windows as a user's desktop does.
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
      libgl-dev zlib1g-dev libisal-dev libxxhash-dev pkgconf qt6-translations-l10n ccache poppler-utils
      fonts-wqy-microhei xvfb openbox lld "$@")
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
