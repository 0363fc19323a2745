#!/usr/bin/env bash
# Runs a command as a Wayland client of its own weston, so that it meets a real
# compositor: weston's X11 backend inside a private Xvfb gives it a seat, so
# keys sent with xdotool to weston's window reach the client that has the
# focus. Its desktop shell gives the keyboard back to a window when its dialog
# closes, as desktops do (weston 10's kiosk shell does not). The command gets
# WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, DISPLAY (the Xvfb, for xdotool)
# and SESSION_COMPOSITOR_PID (ending it ends the session's clients at once).
# Usage: wayland-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

WAYLAND_WORK=$(mktemp -d)
stop() {
    local status=$?
    kill "${WESTON_PID:-}" 2>/dev/null || true
    wait "${WESTON_PID:-}" 2>/dev/null || true
    kill "${XVFB_PID:-}" 2>/dev/null || true
    wait "${XVFB_PID:-}" 2>/dev/null || true
    if ((status != 0)) && [[ -s $WAYLAND_WORK/weston.log ]]; then
        echo "--- weston.log:" >&2
        cat "$WAYLAND_WORK/weston.log" >&2
    fi
    rm -rf "$WAYLAND_WORK"
}
trap stop EXIT

# -noreset, as in tests/gui/lib.sh: a client never meets the server starting anew.
mkfifo "$WAYLAND_WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WAYLAND_WORK/displayfd" \
    >"$WAYLAND_WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r number <"$WAYLAND_WORK/displayfd" || true
[[ $number =~ ^[0-9]+$ ]] || { echo "wayland-session: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

export XDG_RUNTIME_DIR=$WAYLAND_WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A key held while the client acts is not repeated, however slow the client;
# no on-screen keyboard rises over the windows when a text box takes the focus.
cat >"$WAYLAND_WORK/weston.ini" <<'INI'
[keyboard]
repeat-rate=0

[input-method]
path=
INI
weston --config="$WAYLAND_WORK/weston.ini" --backend=x11-backend.so --shell=desktop-shell.so \
    --socket=wayland-test --idle-time=0 --width=1280 --height=1024 >"$WAYLAND_WORK/weston.log" 2>&1 &
WESTON_PID=$!
# weston's window on the Xvfb is its seat: it has to be there, and have the
# keyboard. weston listens on its socket only after making the window, and a
# client started in between finds no compositor.
listening() {
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).connect(sys.argv[1])' \
        "$XDG_RUNTIME_DIR/wayland-test" 2>/dev/null
}
until listening &&
    window=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -1) &&
    [[ -n $window ]]; do
    kill -0 "$WESTON_PID" 2>/dev/null || { echo "wayland-session: weston ended" >&2; exit 1; }
    sleep 0.05
done
xdotool windowfocus --sync "$window"
export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland SESSION_COMPOSITOR_PID=$WESTON_PID
"$@"
