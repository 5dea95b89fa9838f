#!/usr/bin/python3
"""Reads Orlix's window as a screen reader does, over AT-SPI, and compares
it with the tables below. Usage: read_orlix.py PID. Keys go to the program
through xdotool on $DISPLAY. Prints what differs and exits 1; exits 2 when
a precondition is missing."""

import subprocess
import sys
import time

sys.stderr = sys.stdout  # the test shows only what the client prints

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is not installed (scripts/setup.sh installs it)")
    sys.exit(2)

MENUS = [  # each item's name and the accelerator it reports
    ("File", [("New", "Ctrl+N"), ("Open...", "Ctrl+O"), ("Save", "Ctrl+S"), ("Save As...", "Alt+A"),
              ("Print...", "Ctrl+P"), ("Print Preview", "Alt+V"), ("Print Setup...", "Alt+R"),
              ("-Recent File", ""), ("Exit", "Alt+X")]),
    ("Edit", [("-Undo", "Ctrl+Z"), ("-Cut", "Ctrl+X"), ("-Copy", "Ctrl+C"), ("-Paste", "Ctrl+V")]),
    ("View", [("+Toolbar", "Alt+T"), ("+Status Bar", "Alt+S")]),
    ("Help", [("Help Topics", "Alt+H"), ("About Orlix...", "Alt+A")]),
]  # a leading "-" marks a command reported disabled, a "+" one reported checked

BUTTONS = [  # name, description; main toolbar, then the movement toolbar
    ("New", "Create a new document"),
    ("Open", "Open an existing document"),
    ("Save", "Save the active document"),
    ("-Cut", "Cut the selection and put it on the Clipboard"),
    ("-Copy", "Copy the selection and put it on the Clipboard"),
    ("-Paste", "Insert Clipboard contents"),
    ("Print", "Print the active document"),
    ("About", "Display program information, version number and copyright"),
    ("Help", "Display help for clicked on buttons, menus and windows"),
    ("Move selected item Down", "Move selected item Down"),
    ("Move selected item Up", "Move selected item Up"),
    ("Move selected item to the Left", "Move selected item to the Left"),
    ("Move selected item to the Right", "Move selected item to the Right"),
    ("Move selected item to the Forward", "Move selected item to the Forward"),
    ("Move selected item to the Back", "Move selected item to the Back"),
]

# Keys pressed in the view, a toolbar button or menu item pressed through
# AT-SPI (as a screen reader's user does) or the pointer moved onto a button
# or the view, and what the view and the status bar then say.
STEPS = [  # keys, button:NAME, menu:NAME or hover:NAME; view description, message pane, lock panes
    ("", "Eye at 0, 0, 0; scale 10", "For Help, press F1", ["", "", ""]),
    ("r", "Eye at 0, 0, 1; scale 10", "For Help, press F1", ["", "", ""]),
    ("a l", "Eye at -1, 0, 1; scale 9", "For Help, press F1", ["", "", ""]),
    ("button:Move selected item Down", "Eye at -1, -1, 1; scale 9", "For Help, press F1", ["", "", ""]),
    ("Caps_Lock", "Eye at -1, -1, 1; scale 9", "For Help, press F1", ["CAP", "", ""]),
    ("Caps_Lock Num_Lock", "Eye at -1, -1, 1; scale 9", "For Help, press F1", ["", "NUM", ""]),
    ("Num_Lock Scroll_Lock", "Eye at -1, -1, 1; scale 9", "For Help, press F1", ["", "", "SCRL"]),
    ("Scroll_Lock", "Eye at -1, -1, 1; scale 9", "For Help, press F1", ["", "", ""]),
    ("hover:Print", "Eye at -1, -1, 1; scale 9", "Print the active document", ["", "", ""]),
    ("hover:Picture", "Eye at -1, -1, 1; scale 9", "For Help, press F1", ["", "", ""]),
    ("ctrl+n", "Eye at 0, 0, 0; scale 10", "For Help, press F1", ["", "", ""]),
    ("r", "Eye at 0, 0, 1; scale 10", "For Help, press F1", ["", "", ""]),
    ("menu:New", "Eye at 0, 0, 0; scale 10", "For Help, press F1", ["", "", ""]),
]

ABOUT = ("About Orlix", ["Orlix Version 1.0", "Copyright (C) 2026 Quorvel"], "OK")
DEADLINE = 10.0  # seconds for the program to reach a state


def children(acc, role=None):
    kids = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    return [k for k in kids if k is not None and (role is None or k.getRole() == role)]


def find_all(acc, role):
    found = [acc] if acc.getRole() == role else []
    for kid in children(acc):
        found += find_all(kid, role)
    return found


def enabled_name(acc):
    return ("" if acc.getState().contains(pyatspi.STATE_SENSITIVE) else "-") + acc.name


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def item_name(acc):
    return ("+" if acc.getState().contains(pyatspi.STATE_CHECKED) else "") + enabled_name(acc)


def key_binding(acc):
    action = acc.queryAction()
    return action.getKeyBinding(0) if action.nActions > 0 else None


def read_menus(frame):
    bar = find_all(frame, pyatspi.ROLE_MENU_BAR)[0]
    return [(menu.name, [(item_name(item), key_binding(item)) for popup in children(menu)
                         for item in children(popup, pyatspi.ROLE_MENU_ITEM)])
            for menu in children(bar)]


def read_buttons(frame):
    return [(enabled_name(b), b.description) for bar in find_all(frame, pyatspi.ROLE_TOOL_BAR)
            for b in children(bar, pyatspi.ROLE_PUSH_BUTTON) if showing(b)]


def read_state(frame):
    views = [v for v in find_all(frame, pyatspi.ROLE_IMAGE) if v.name == "Picture"]
    bar = find_all(frame, pyatspi.ROLE_STATUS_BAR)[0]
    panes = [p for p in children(bar) if p.getRole() in (pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_LABEL)]
    message = [p.name for p in panes if p.getRole() == pyatspi.ROLE_STATUS_BAR]
    locks = [p.name for p in panes if p.getRole() == pyatspi.ROLE_LABEL]
    return ([v.description for v in views], message, locks)


def read_about(app):
    for box in children(app, pyatspi.ROLE_DIALOG):
        return (box.name, [t.name for t in find_all(box, pyatspi.ROLE_LABEL)],
                [b.name for b in find_all(box, pyatspi.ROLE_PUSH_BUTTON)])
    return None


def wait_for(what, read, expected, problems):
    """Reads until the program shows what is expected or the deadline passes."""
    end = time.monotonic() + DEADLINE
    while True:
        try:
            seen = read()
        except Exception as e:  # the tree changes while it is read
            seen = "unreadable: %s" % e
        if seen == expected or time.monotonic() > end:
            break
        time.sleep(0.1)
    if seen != expected:
        problems.append("%s:\n  expected %r\n  read     %r" % (what, expected, seen))
    return seen == expected


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True, timeout=10)


def press(keys):
    xdotool("key", "--delay", "50", *keys.split())


def find_named(frame, name):
    """The showing button or image of that name."""
    for role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_IMAGE):
        for acc in find_all(frame, role):
            if acc.name == name and showing(acc):
                return acc
    raise LookupError("nothing showing is named " + name)


def find_item(frame, name):
    for item in find_all(frame, pyatspi.ROLE_MENU_ITEM):
        if item.name == name:
            return item
    raise LookupError("no menu item is named " + name)


def act(frame, step):
    """Does one step of STEPS."""
    kind, _, name = step.partition(":")
    if kind == "button":
        find_named(frame, name).queryAction().doAction(0)
    elif kind == "menu":
        find_item(frame, name).queryAction().doAction(0)
    elif kind == "hover":
        x, y, w, h = find_named(frame, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    elif step:
        press(step)


def find_app(pid):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == pid and children(app, pyatspi.ROLE_FRAME):
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def main():
    pid = int(sys.argv[1])
    app = find_app(pid)
    if app is None:
        print("no application of process %d on the accessibility bus" % pid)
        return 1
    frame = children(app, pyatspi.ROLE_FRAME)[0]
    problems = []
    wait_for("menus", lambda: read_menus(frame), MENUS, problems)
    wait_for("toolbar buttons", lambda: read_buttons(frame), BUTTONS, problems)
    for keys, view, message, locks in STEPS:
        try:
            act(frame, keys)
        except Exception as e:
            problems.append("'%s' cannot be done: %s" % (keys, e))
        wait_for("after '%s': view, message pane, lock panes" % keys, lambda: read_state(frame),
                 ([view], [message], locks), problems)
    for close in ["Escape", "Return"]:
        press("alt+h a")
        title, texts, button = ABOUT
        if wait_for("About box", lambda: read_about(app), (title, texts, [button]), problems):
            press(close)
            wait_for("About box after " + close, lambda: read_about(app), None, problems)
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
