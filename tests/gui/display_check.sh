#!/usr/bin/env bash
# Both programs, given a display that cannot be reached, say which and why in
# one line instead of Qt's abort: kinetara ends with status 1, kinetara-page
# writes the page and warns. A dead Wayland socket beside a live X server is
# no failure: the wizard opens on X11, as Qt falls back to it.
# Usage: display_check.sh KINETARA KINETARA_PAGE
# lib.sh starts the live X display and puts the xdg-open stub in $WORK/bin.
source "$(dirname "$0")/lib.sh"
PAGE_PROGRAM=$(realpath "$2")
LIVE=$DISPLAY

# An X server that refuses us: it takes one cookie, the client holds another.
: >"$WORK/server.auth"
: >"$WORK/client.auth"
xauth -q -f "$WORK/server.auth" add :0 . 00112233445566778899aabbccddeeff
mkfifo "$WORK/refusingfd"
Xvfb -displayfd 3 -auth "$WORK/server.auth" -nolisten tcp -noreset 3>"$WORK/refusingfd" \
    >"$WORK/xvfb-refusing.log" 2>&1 &
REFUSING_PID=$!
read -r number <"$WORK/refusingfd" || true
[[ $number =~ ^[0-9]+$ ]] || fail "the refusing Xvfb did not start"
REFUSING=":$number"
xauth -q -f "$WORK/client.auth" add "$REFUSING" . ffeeddccbbaa99887766554433221100

# A display whose server is gone: its lock names this live shell, so no X
# server told to start there takes the number (the tests' own choose the first
# free ones, far below), and no socket answers there.
for ((number = 200; ; number++)); do
    if (set -o noclobber && printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null; then
        DEAD_LOCK=/tmp/.X$number-lock
        break
    fi
done
DEAD=":$number"
# shellcheck disable=SC2317 # run by the trap
stop_servers() {
    local status=$?
    kill "$REFUSING_PID" 2>/dev/null || true
    rm -f "$DEAD_LOCK"
    (exit "$status")
    cleanup
}
trap stop_servers EXIT

# A Wayland socket its compositor left behind, in lib.sh's runtime folder.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$WORK/runtime/wayland-gone"
GONE="no Wayland compositor answers at $WORK/runtime/wayland-gone (Connection refused)"

# Runs a program in the environment given as NAME=VALUE words, and no other display.
in_environment() {
    local variables=$1
    shift
    # shellcheck disable=SC2086 # the words are the variables
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM -u XAUTHORITY \
        XDG_RUNTIME_DIR="$WORK/runtime" PATH="$WORK/bin:$PATH" $variables "$@"
}

# case name|environment|the line both programs give
cases=(
    "nothing set||cannot open a window: no display found (DISPLAY and WAYLAND_DISPLAY are unset)"
    "dead X server|DISPLAY=$DEAD|cannot open a window on $DEAD: no X server answers there"
    "refused authorisation|DISPLAY=$REFUSING XAUTHORITY=$WORK/client.auth|cannot open a window on $REFUSING: the X server refused the authorisation"
    "dead Wayland socket|WAYLAND_DISPLAY=wayland-gone|cannot open a window on wayland-gone: $GONE; nor on X11: DISPLAY is unset"
    "dead Wayland socket, dead X server|WAYLAND_DISPLAY=wayland-gone DISPLAY=$DEAD|cannot open a window on wayland-gone: $GONE; nor on $DEAD: no X server answers there"
    "Wayland chosen, socket dead|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-gone DISPLAY=$LIVE|cannot open a window on wayland-gone: $GONE"
    "no such platform|QT_QPA_PLATFORM=nosuch DISPLAY=$LIVE|cannot open a window on nosuch: Qt's \"nosuch\" platform plugin is not installed"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name variables line <<<"$case"
    status=0
    in_environment "$variables" "$KINETARA" >"$WORK/app.log" 2>&1 || status=$?
    [[ $status == 1 && $(cat "$WORK/app.log") == "kinetara: $line" ]] ||
        fail "$name: kinetara ended with $status, saying: $(cat "$WORK/app.log")"

    rm -f "$WORK/page.htm"
    status=0
    in_environment "$variables" "$PAGE_PROGRAM" -o "$WORK/page.htm" --open \
        --address http://example.org/a.gif --address http://example.org/b.gif >"$WORK/app.log" 2>&1 || status=$?
    [[ $status == 0 && -s $WORK/page.htm ]] || fail "$name: kinetara-page ended with $status"
    [[ $(cat "$WORK/app.log") == "kinetara-page: warning: $line" ]] ||
        fail "$name: kinetara-page said: $(cat "$WORK/app.log")"
    echo "PASS: $name"
done

# Qt's own -platform and -display choose the display over the environment, for
# the check as for Qt.
qt_cases=(
    "-display names a dead X server|DISPLAY=$LIVE|-display $DEAD|cannot open a window on $DEAD: no X server answers there"
    "-platform chooses Wayland|WAYLAND_DISPLAY=wayland-gone DISPLAY=$LIVE|-platform wayland|cannot open a window on wayland-gone: $GONE"
)
for case in "${qt_cases[@]}"; do
    IFS='|' read -r name variables options line <<<"$case"
    status=0
    # shellcheck disable=SC2086 # the words are the options
    in_environment "$variables" "$KINETARA" $options >"$WORK/app.log" 2>&1 || status=$?
    [[ $status == 1 && $(cat "$WORK/app.log") == "kinetara: $line" ]] ||
        fail "$name: kinetara ended with $status, saying: $(cat "$WORK/app.log")"
    echo "PASS: $name"
done
mkdir -p "$WORK/run"
(cd "$WORK/run" && in_environment "QT_QPA_PLATFORM=nosuch" "$KINETARA" -platform xcb \
    -display "$LIVE" -style Fusion -reverse >"$WORK/app.log" 2>&1) &
APP_PID=$!
wait_for_window "Kinetara - Image setting"
press Escape
wait_for_exit
echo "PASS: -platform, -display, -style and -reverse open the wizard where they say"

# Past the dead Wayland socket, Qt opens the live X display, and so may we.
in_environment "WAYLAND_DISPLAY=wayland-gone DISPLAY=$LIVE" "$PAGE_PROGRAM" -o "$WORK/page.htm" \
    --open --address http://example.org/a.gif --address http://example.org/b.gif >"$WORK/app.log" 2>&1 || fail "kinetara-page failed"
grep -q '^kinetara-page:' "$WORK/app.log" && fail "kinetara-page said: $(cat "$WORK/app.log")"
(cd "$WORK/run" && in_environment "WAYLAND_DISPLAY=wayland-gone DISPLAY=$LIVE" "$KINETARA" \
    >"$WORK/app.log" 2>&1) &
APP_PID=$!
wait_for_window "Kinetara - Image setting"
press Escape
wait_for_exit
echo "PASS: a dead Wayland socket beside a live X server"
