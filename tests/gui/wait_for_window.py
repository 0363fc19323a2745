"""Waits until the program shows the window with this title and it has the
keyboard, as the accessibility bus tells it: a Wayland client's windows are
not X windows that xdotool could find. Fails once the program has ended.
Usage: wait_for_window.py TITLE PID"""

import sys
import time

import pyatspi

from wizard_process import alive, wait_for_every_answer


def active_window(title):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name != "kinetara":
            continue
        for window in application:
            if window is None or window.name != title:
                continue
            state = window.getState()
            if state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_ACTIVE):
                return window
    return None


def main():
    title, pid = sys.argv[1], int(sys.argv[2])
    wait_for_every_answer()
    while active_window(title) is None:
        if not alive(pid):
            print(f"FAIL: the wizard ended before \"{title}\" showed", file=sys.stderr)
            return 1
        time.sleep(0.05)
    return 0


if __name__ == "__main__":
    sys.exit(main())
