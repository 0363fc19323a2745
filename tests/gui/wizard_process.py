"""What the real-window helpers ask of the wizard's process."""

import os


def alive(pid):
    """Whether the process is still there."""
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def wait_for_every_answer():
    """Lets each call over the accessibility bus wait for the wizard's answer:
    libatspi gives up after 0.8 s, which a busy machine outlasts. A wizard
    that never answers is ended by the test's watchdog."""
    from gi.repository import Atspi  # loaded by pyatspi

    Atspi.set_timeout(2**31 - 1, -1)
