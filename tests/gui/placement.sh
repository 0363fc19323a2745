#!/usr/bin/env bash
# Every page opens centred on the screen's available area, its frame
# included, and the About box centred over its page: with no window manager
# (no frame), then with one that frames the windows. Usage: placement.sh KINETARA
source "$(dirname "$0")/lib.sh"

read -r SCREEN_WIDTH SCREEN_HEIGHT < <(xdotool getdisplaygeometry)

# The centre of the window $1 with its frame, as "X Y". xwininfo, as xdotool
# adds the frame to a framed window's position.
frame_centre() {
    local x y width height left=0 right=0 top=0 bottom=0 extents
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')
    width=$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')
    height=$(xwininfo -id "$1" | awk '/Height:/ {print $NF}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ $extents == *=* ]]; then
        IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    fi
    echo "$((x - left + (width + left + right) / 2)) $((y - top + (height + top + bottom) / 2))"
}

# Waits until the current window's framed centre is within a pixel of "X Y"
# ($2 $3): a window manager frames a window after it maps it, and the program
# places it again once it knows the frame. Fails with where it last was when
# the watchdog ends the display.
expect_centre() {
    local what=$1 x="" y="" centre
    while centre=$(frame_centre "$CURRENT_WINDOW" 2>/dev/null); do
        read -r x y <<<"$centre"
        ((x - $2 <= 1 && $2 - x <= 1 && y - $3 <= 1 && $3 - y <= 1)) && return
        sleep 0.1
    done
    fail "$what is centred at $x,$y, not at $2,$3 ($WHERE)"
}

check_placement() {
    start_at_the_image_page
    add_two_images_and_go_on
    wait_for_window "Automatic or Custom setting"
    expect_centre "the mode page" $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
    press alt+n
    wait_for_window "The place where you save the file"
    expect_centre "the save page" $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
    press Escape
    wait_for_exit

    start_wizard
    wait_for_window "Kinetara - Image setting"
    local page=$CURRENT_WINDOW page_x page_y
    expect_centre "the image list page" $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
    read -r page_x page_y < <(frame_centre "$page")
    # The page's background opens its window menu (a window manager takes
    # Alt+Space for its own), a second window of the program's.
    xdotool mousemove --window "$page" 3 3 click 3
    until (($(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l) > 1)); do
        kill -0 "$APP_PID" 2>/dev/null || fail "the wizard ended before its window menu showed"
        sleep 0.1
    done
    press Up Return # the last command of the window menu: About
    wait_for_window "About Kinetara"
    expect_centre "the About box" "$page_x" "$page_y"
    press Return
    wait_for_window "Kinetara - Image setting"
    press Escape
    wait_for_exit
}

WHERE="no window manager"
check_placement
command -v openbox >/dev/null || fail "openbox is missing: run scripts/install-deps test"
openbox --config-file /dev/null >"$WORK/wm.log" 2>&1 &
WM_PID=$!
until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; do
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended: $(cat "$WORK/wm.log")"
    sleep 0.1
done
WHERE="under openbox"
check_placement
kill "$WM_PID"
echo "placement: 2 passed, 0 failed"
