"""Walks the running wizard through the accessibility bus, as a screen reader
sees it: every page, both menus, the About box, the colour picker and each
list a box drops. Every control the keyboard reaches must be announced by a
name (its own or its label's) that is not punctuation alone nor its value,
in the role the user sees. Keys go in through xdotool, as a user's would.
Usage: accessibility_walk.py; the wizard is already starting on $DISPLAY."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from wizard_process import wait_for_every_answer

PROBLEMS = []
# These two are radio buttons; the check boxes are the responsive page's and the copies'.
RADIO_BUTTONS = {"Automatic", "Custom"}
CHECK_BOXES = {"Responsive page", "Web-sized copies"}


def wait_for(what, find):
    """Polls the bus until find() gives something; the test's watchdog ends a hang."""
    print(f"waiting for {what}", file=sys.stderr)
    while True:
        found = find()
        if found is not None:
            return found
        time.sleep(0.05)


def find_program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "kinetara":
            return application
    return None


PROGRAM = None


def program():
    global PROGRAM
    if PROGRAM is None:
        PROGRAM = wait_for("the program on the bus", find_program)
    return PROGRAM


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def window(title):
    def find():
        for top in program():
            if top is not None and top.name == title and showing(top):
                return top
        return None

    top = wait_for(title, find)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True, check=False).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=False)
    return top


# Menus are windows of their own that the program's tree leaves out: a screen
# reader meets them through the focus moving onto their items.
FOCUSED = []


def on_focus(event):
    if event.detail1:
        FOCUSED.append(event.source)


wait_for_every_answer()
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def focus_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    return FOCUSED


def open_menu(open_it):
    """Opens a menu, moves onto its first item and gives the menu."""
    focus_events().clear()
    open_it()
    key("Down")

    def find():
        items = [a for a in focus_events() if a.getRole() == pyatspi.ROLE_MENU_ITEM]
        return items[0].parent if items else None

    return wait_for("a menu", find)


def gone(accessible):
    wait_for("it to close", lambda: None if showing(accessible) else True)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labels(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return " ".join(name for name in names if name)


def announced(accessible):
    """What a screen reader says the control is: its label, else its name."""
    return labels(accessible) or accessible.name or ""


def values(accessible):
    """The texts a control shows as its value: a box's rows, an edit's text."""
    role = accessible.getRole()
    if role == pyatspi.ROLE_COMBO_BOX:
        return {row.name for row in descendants(accessible)
                if row.getRole() == pyatspi.ROLE_LIST_ITEM} | {accessible.name}
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        text = accessible.queryText()
        return {text.getText(0, text.characterCount)} - {""}
    return set()


def check(where, accessible):
    name = announced(accessible)
    role = accessible.getRole()
    what = f"{where}: {accessible.getRoleName()} {name!r}"
    if not name.strip():
        PROBLEMS.append(f"{what} has no name")
    elif not any(character.isalnum() for character in name):
        PROBLEMS.append(f"{what} is named by punctuation alone")
    elif role != pyatspi.ROLE_LIST_ITEM and name in values(accessible):
        PROBLEMS.append(f"{what} is named by its value alone")
    if (role == pyatspi.ROLE_CHECK_BOX) != (name in CHECK_BOXES) or (
            name in RADIO_BUTTONS and role != pyatspi.ROLE_RADIO_BUTTON):
        PROBLEMS.append(f"{what} is not announced as the kind of button it is")


def check_tree(where, top):
    """Every control the keyboard reaches in this window or menu."""
    print(f"walking {where}", file=sys.stderr)
    if top.getRole() == pyatspi.ROLE_DIALOG and not top.name:
        PROBLEMS.append(f"{where}: the window has no name")
    reached = 0
    for accessible in descendants(top):
        state = accessible.getState()
        role = accessible.getRole()
        if role == pyatspi.ROLE_MENU_ITEM or (state.contains(pyatspi.STATE_FOCUSABLE)
                                              and state.contains(pyatspi.STATE_SHOWING)):
            check(where, accessible)
            reached += 1
    if not reached:
        PROBLEMS.append(f"{where}: nothing to reach")


def check_dropped_lists(where, top):
    """Drops each box's list and checks that it carries the box's name."""
    for box in [a for a in descendants(top) if a.getRole() == pyatspi.ROLE_COMBO_BOX]:
        dropped = next(a for a in box if a.getRole() == pyatspi.ROLE_LIST)
        action = box.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("ShowMenu") if "ShowMenu" in names else 0)
        wait_for("the dropped list", lambda: True if showing(dropped) else None)
        if dropped.name != announced(box):
            PROBLEMS.append(f"{where}: the list dropped by {announced(box)!r} is named "
                            f"{dropped.name!r}")
        check_tree(f"{where}, list of {announced(box)!r}", dropped)
        key("Escape")
        gone(dropped)


def control(top, role, name):
    return next(a for a in descendants(top) if a.getRole() == role and announced(a) == name)


def right_click(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "3"], check=True)


def main():
    page = window("Kinetara - Image setting")
    check_tree("image list page", page)

    menu = open_menu(lambda: key("alt+space"))
    check_tree("window menu", menu)
    key("Escape")
    gone(menu)

    menu = open_menu(lambda: right_click(control(page, pyatspi.ROLE_TREE,
                                                 "Images of the slideshow")))
    check_tree("image list menu", menu)
    key("Escape")
    gone(menu)

    open_menu(lambda: key("alt+space"))
    key("a")
    about = window("About Kinetara")
    check_tree("About box", about)
    key("Escape")
    gone(about)

    page = window("Kinetara - Image setting")
    images = control(page, pyatspi.ROLE_TREE, "Images of the slideshow").queryTable()
    for count, image in enumerate(["myimage.gif", "../../myimage.gif"], start=1):
        control(page, pyatspi.ROLE_TEXT, "Image address").queryEditableText().setTextContents(image)
        key("alt+a")
        wait_for(f"{count} rows", lambda count=count: True if images.nRows == count else None)
    key("alt+n")

    mode = window("Automatic or Custom setting")
    check_tree("mode page", mode)
    key("alt+u", "alt+n")

    speed = window("Kinetara - Speed setting")
    check_tree("speed page", speed)
    check_dropped_lists("speed page", speed)
    key("alt+n")

    border = window("Border setting")
    check_tree("border page", border)
    check_dropped_lists("border page", border)
    pick = next(a for a in descendants(border) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and a.name.startswith("Choose a named color"))
    pick.queryAction().doAction(0)
    picker = window("Color")
    check_tree("colour picker", picker)
    key("Escape")
    gone(picker)
    border = window("Border setting")
    for box in descendants(border):
        if box.getRole() == pyatspi.ROLE_TEXT and box.getState().contains(pyatspi.STATE_EDITABLE):
            box.queryEditableText().setTextContents("red")
    key("alt+n")

    save = window("The place where you save the file")
    check_tree("save page", save)
    key("Escape")

    for problem in PROBLEMS:
        print(f"FAIL: {problem}", file=sys.stderr)
    return 1 if PROBLEMS else 0


if __name__ == "__main__":
    sys.exit(main())
