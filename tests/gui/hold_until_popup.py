"""Presses keys that open a popup (a menu, a dropped list) and holds them down
until the accessibility bus says the popup shows. A Wayland compositor grants
a popup only for a key still held when the program asks for it, and a program
under load may ask later than a quick press lasts. The test session's
compositor repeats no key, so holding is harmless. Fails once the program has
ended. Usage: hold_until_popup.py KEYS PID"""

import subprocess
import sys
import time

import pyatspi

from wizard_process import alive, wait_for_every_answer
from gi.repository import GLib

POPUP_ROLES = {pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_LIST}
SHOWN = []


def on_showing(event):
    if event.detail1 and event.source is not None and event.source.getRole() in POPUP_ROLES:
        SHOWN.append(event.source)


def main():
    keys, pid = sys.argv[1], int(sys.argv[2])
    wait_for_every_answer()
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    subprocess.run(["xdotool", "keydown", keys], check=True)
    try:
        context = GLib.MainContext.default()
        while not SHOWN:
            if not alive(pid):
                print(f"FAIL: the wizard ended before {keys} opened a popup", file=sys.stderr)
                return 1
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)
    finally:
        subprocess.run(["xdotool", "keyup", keys], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
