#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need
# and the machine lacks. Run as root.
set -euo pipefail

# The printing tests run a print server of their own (cups-daemon,
# cups-client) and read the jobs it gets with poppler-utils; a few tests run
# on an X server of their own (xvfb, xauth), with xdotool as the user's hands.
packages=(cmake make g++ clang qt6-base-dev qt6-base-private-dev qt6-translations-l10n libcups2-dev
          fonts-dejavu-core fonts-dejavu-extra libgtest-dev libbenchmark-dev locales
          cups-daemon cups-client poppler-utils
          xvfb xauth xdotool libxcb1-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
