#!/usr/bin/env bash
# A copy of the programs started under other names names itself so in its
# messages, while the desktop still knows the application as kinetara.
# Usage: renamed_copy.sh KINETARA KINETARA_PAGE
source "$(dirname "$0")/lib.sh"

cp "$KINETARA" "$WORK/bin/slides.bin"
cp "$(realpath "$2")" "$WORK/bin/slides-page"

status=0
"$WORK/bin/slides-page" --no-such-option >"$WORK/app.log" 2>&1 || status=$?
[[ $status == 2 ]] || fail "slides-page --no-such-option ended with $status"
grep -q '^slides-page: ' "$WORK/app.log" || fail "slides-page said: $(cat "$WORK/app.log")"

KINETARA="$WORK/bin/slides.bin"
start_wizard
wait_for_window "Kinetara - Image setting"
wm_class=$(xprop -id "$CURRENT_WINDOW" WM_CLASS)
[[ $wm_class == *'"kinetara"' ]] || fail "the page's class is not kinetara: $wm_class"
press alt+n # with no image: a message box
wait_for_window "slides"
press Return
wait_for_window "Kinetara - Image setting"
press Escape
wait_for_exit
echo "renamed copy: 1 passed, 0 failed"
