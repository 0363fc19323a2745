"""What the real-window helpers ask of the wizard's process."""

import os


def alive(pid):
    """Whether the process is still there."""
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True
