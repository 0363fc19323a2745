#!/usr/bin/env bash
# The wizard as a screen reader meets it, over the accessibility bus: see
# accessibility_walk.py. Run inside its own D-Bus session (dbus-run-session),
# which starts the accessibility bus when the walk first asks for it.
# Usage: accessibility.sh KINETARA
source "$(dirname "$0")/lib.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus that the session bus starts puts its socket in the
# runtime folder, named by the display: without either it took one path that
# every such test on the machine shares.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
start_wizard
# Debian's own Python, which has the accessibility bus's module.
/usr/bin/python3 "$(dirname "$0")/accessibility_walk.py"
wait_for_exit
echo "PASS: every control is announced by a name, in its role"
