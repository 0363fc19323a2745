#!/usr/bin/env bash
# The desktop's Save As dialog (GTK's, through Qt's platform theme) cannot be
# told that a name with a wildcard is a pattern: when it returns the preset
# "*.htm", the program opens it again listed by that pattern, and only a real
# name fills the path. Usage: save_as_desktop_dialog.sh KINETARA
source "$(dirname "$0")/lib.sh"
# Without the theme Qt would quietly show its own dialog.
dpkg -s qt6-gtk-platformtheme >/dev/null 2>&1 ||
    fail "Qt's GTK platform theme is missing: run scripts/install-deps test"
export QT_QPA_PLATFORMTHEME=gtk3 GSETTINGS_BACKEND=memory

# GTK's dialog is the program's one window without a title.
desktop_dialog() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        [[ -z $(xdotool getwindowname "$candidate" 2>/dev/null) ]] && echo "$candidate"
    done
    return 0
}

# Waits for a desktop dialog other than $1 and gives it the keyboard.
wait_for_desktop_dialog() {
    local before=$1 window=""
    until [[ -n $window && $window != "$before" ]]; do
        kill -0 "$APP_PID" 2>/dev/null || fail "the wizard ended before its Save As dialog showed"
        sleep 0.1
        window=$(desktop_dialog | tail -1)
    done
    xdotool windowfocus --sync "$window"
    CURRENT_WINDOW=$window
}

start_at_the_image_page
add_two_images_and_go_on
wait_for_window "Automatic or Custom setting"
press alt+n
wait_for_window "The place where you save the file"
press Tab space # the "..." button after the path box
wait_for_desktop_dialog ""
press Return # on the preset *.htm
wait_for_desktop_dialog "$CURRENT_WINDOW"
press ctrl+a
type_text "show"
press Return
until [[ -z $(desktop_dialog) ]]; do sleep 0.1; done
wait_for_window "The place where you save the file"
press Return # Finish; the images lead nowhere
wait_for_window "kinetara"
press alt+y
wait_for_exit

[[ -s $WORK/run/show.htm ]] || fail "no page at $WORK/run/show.htm: $(ls "$WORK/run")"
[[ ! -e "$WORK/run/*.htm" ]] || fail "a page named *.htm was written"
echo "save as with the desktop's dialog: 1 passed, 0 failed"
