#!/usr/bin/env bash
# Every page opens centred on the screen's available area (with no window
# manager there is no frame and no panel: the whole screen), and the About
# box centred over its page. Usage: placement.sh KINETARA
source "$(dirname "$0")/lib.sh"

read -r SCREEN_WIDTH SCREEN_HEIGHT < <(xdotool getdisplaygeometry)

# The centre of the window $1, as "X Y".
centre_of() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

# Fails unless the current window's centre is within a pixel of "X Y" ($2 $3).
expect_centre() {
    local what=$1 x y
    read -r x y < <(centre_of "$CURRENT_WINDOW")
    ((${x} - $2 <= 1 && $2 - ${x} <= 1 && ${y} - $3 <= 1 && $3 - ${y} <= 1)) ||
        fail "$what is centred at $x,$y, not at $2,$3"
}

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
page=$CURRENT_WINDOW
expect_centre "the image list page" $((SCREEN_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
read -r page_x page_y < <(centre_of "$page")
press alt+space
# The window menu is a second window of the program's.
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
echo "placement: 1 passed, 0 failed"
