#!/usr/bin/env bash
# Runs a command on an X server of its own: a virtual one (Xvfb) on a free
# display, open only to holders of a fresh cookie, with a runtime folder and
# a temporary folder of its own, and stops the server when the command ends.
# Several runs at once never share a display. Where Xvfb is not installed it
# runs nothing and exits with 77, which the test runner counts as skipped.
set -euo pipefail

for tool in Xvfb xauth xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "Skipped: $tool is not installed; tools/install-dependencies.sh installs it."
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/trubomer-xserver.XXXXXX")
server=
stop() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server takes every cookie of its file whatever display it names; the
# clients look theirs up by the display the server chose.
touch "$work/server-cookie" "$work/Xauthority"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/server-cookie" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
mkfifo "$work/display"
# -terminate: the server also ends by itself once its last client has gone,
# should this script be killed before it can stop it.
Xvfb -displayfd 3 -auth "$work/server-cookie" -nolisten tcp -noreset -terminate \
    -screen 0 1280x1024x24 3>"$work/display" 2>"$work/server.log" &
server=$!
if ! read -r -t 30 display <"$work/display" || [[ -z $display ]]; then
    echo "The X server did not start:"
    cat "$work/server.log"
    exit 1
fi
xauth -q -f "$work/Xauthority" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"
mkdir -m 700 "$work/runtime" "$work/tmp"

env -u WAYLAND_DISPLAY DISPLAY=":$display" XAUTHORITY="$work/Xauthority" QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" "$@"
