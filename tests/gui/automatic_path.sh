#!/usr/bin/env bash
# The automatic look from start to finished page, with the keyboard only.
# Usage: automatic_path.sh KINETARA EXPECTED_PAGE
source "$(dirname "$0")/lib.sh"
EXPECTED=$(realpath "$2")

start_at_the_image_page
# The About box, from the window menu, and back.
press alt+space
press "$(menu_key "&About Kinetara...")"
wait_for_window "$(said "About Kinetara")"
screenshot about-box
press Escape
wait_for_window "$(said "Kinetara - Image setting")"
add_two_images_and_go_on

wait_for_window "$(said "Automatic or Custom setting")"
on_wayland || is_transient "$CURRENT_WINDOW" || fail "the mode page is not a dialog of the program"
screenshot mode-page
press "$(command_key "&Next")"

wait_for_window "$(said "The place where you save the file")"
type_text "$WORK/run/slides.htm"
screenshot save-page
press Return

# Neither image is there: the question comes, Escape answers No and the page
# stays, and Finish asks again.
wait_for_window "kinetara"
screenshot images-lead-nowhere
press Escape
wait_for_window "$(said "The place where you save the file")"
[[ ! -e $WORK/run/slides.htm ]] || fail "No wrote the page"
press Return
wait_for_window "kinetara"
press "$(yes_key)"
wait_for_exit

cmp "$WORK/run/slides.htm" "$EXPECTED" || fail "the page differs from the expected one"
[[ ! -e $WORK/run/listitems ]] || fail "listitems was left behind"
[[ $(cat "$WORK/opened" 2>/dev/null) == "file://$WORK/run/slides.htm" ]] ||
    fail "the browser was asked to open: $(cat "$WORK/opened" 2>/dev/null || echo nothing)"
echo "automatic path: 1 passed, 0 failed"
