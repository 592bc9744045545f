#!/usr/bin/python3
"""The demo screen as a screen reader meets it: through AT-SPI, the accessibility bus that Orca
reads, with real X key events. Walks the accessible tree (every focusable part has a role and a
name, every row of the two lists says whether it is picked) and drives the screen by keyboard:
a date a rule changes is told, the calendar is used from F4 to Enter, every focus move names the
part that has the focus, picks are heard as checked states, and the report's count and total are
told when it runs.

Runs inside scripts/a11y-session.sh:  demo_screen_reader.py path/to/ryx-demo
Every wait is for an event or a state of the demo, bounded only for a demo that never answers.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BOUND = int(os.environ.get('RYX_BOUND', '120'))  # seconds: only a demo that never answers waits this long
S = Atspi.StateType
failures = []


heard = []  # the events of the step that failed, to tell what came instead


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)
    for kind, source, detail, _ in heard[-12:]:
        try:
            role = source.get_role_name()
        except GLib.Error:
            role = "?"
        print("  heard: %s %d on %s %r" % (kind, detail, role, name(source)), flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what):
    deadline = time.monotonic() + BOUND
    while time.monotonic() < deadline:
        pump()
        result = condition()
        if result:
            return result
        GLib.MainContext.default().iteration(False)
        time.sleep(0.01)  # the loop's own pace: the condition, not this, decides
    fail("never happened: " + what)
    return None


def state(node, s):
    try:
        return node.get_state_set().contains(s)
    except GLib.Error:
        return False


def name(node):
    try:
        return node.get_name() or ""
    except GLib.Error:
        return ""


def children(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return []
    kids = []
    for i in range(count):
        try:
            kid = node.get_child_at_index(i)
        except GLib.Error:
            continue
        if kid is not None:
            kids.append(kid)
    return kids


def walk(node, visit, depth=0, rows_per_list=40):
    visit(node)
    kids = children(node)
    if node.get_role() in (Atspi.Role.LIST, Atspi.Role.TABLE, Atspi.Role.LIST_BOX):
        kids = kids[:rows_per_list]  # a list of thousands: its first rows stand for the rest
    for kid in kids:
        walk(kid, visit, depth + 1, rows_per_list)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


class Events:
    """The events the demo sends, kept in order."""

    def __init__(self, kinds):
        self.seen = heard
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in kinds:
            self.listener.register(kind)

    def heard(self, event):
        self.seen.append((event.type, event.source, event.detail1, str(event.any_data)))

    def clear(self):
        pump()
        self.seen.clear()

    def last_focus(self):
        for kind, source, detail, _ in reversed(self.seen):
            if kind.startswith("object:state-changed:focused") and detail == 1:
                return source
        return None


def find_app():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if "ryx-demo" in name(app):
            return app
    return None


def focused(app):
    found = []
    walk(app, lambda n: found.append(n) if state(n, S.FOCUSED) and state(n, S.FOCUSABLE) else None,
         rows_per_list=0)
    return found[-1] if found else None


def check_tree(app):
    rows = {"Types Of Policies To Include": 0, "Agency Selection": 0}
    problems = []

    def visit(node):
        if not (state(node, S.FOCUSABLE) and state(node, S.SHOWING)):
            return
        role = node.get_role()
        if role in (Atspi.Role.INVALID, Atspi.Role.UNKNOWN) or not name(node):
            problems.append("%s named %r" % (node.get_role_name(), name(node)))
        if role != Atspi.Role.LIST_ITEM:
            return
        parent = name(node.get_parent())
        owner = [list_name for list_name in rows if parent.startswith(list_name)]
        if not owner:
            return  # a chooser's rows, not the controls' lists
        rows[owner[0]] += 1
        # The bridge of this Qt passes a row's checked state on (not yet "checkable"): a
        # picked row is checked, and its description agrees; rows are many to pick among.
        picked = (node.get_description() or "") == "Picked"
        if state(node, S.CHECKED) != picked or not state(node, S.MULTISELECTABLE):
            problems.append("row %r of %r: checked %s, described %r" % (
                name(node), parent, state(node, S.CHECKED), node.get_description()))

    walk(app, visit)
    for problem in problems:
        fail("accessible tree: " + problem)
    for list_name, count in rows.items():
        if count == 0:
            fail("no rows found in the list %r" % list_name)


def main():
    demo = sys.argv[1]
    process = subprocess.Popen([demo], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        Atspi.init()
        events = Events(["object:state-changed:focused", "object:state-changed:checked",
                         "object:property-change:accessible-description",
                         "object:property-change:accessible-name"])
        app = wait_for(find_app, "the demo on the accessibility bus")
        if not app:
            return 1
        # No window manager runs here: the window is given the keyboard as e2e.sh does.
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "RYXReport demo"],
                                capture_output=True, text=True, timeout=BOUND).stdout.split()[0]
        if subprocess.run(["xdotool", "windowactivate", "--sync", window],
                          capture_output=True).returncode != 0:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        start = wait_for(lambda: (lambda f: f if f and name(f) == "Start date" else None)(focused(app)),
                         "the focus in the start date")
        if not start:
            return 1
        check_tree(app)

        # A rule moves the end into the start's financial year: the end box says so.
        events.clear()
        type_text("15/05/2001")
        key("Down")
        type_text("10/02/2003")
        key("Tab")
        told = wait_for(lambda: [d for k, s, _, d in events.seen
                                 if k.startswith("object:property-change:accessible-description")
                                 and "moved to 10/02/2002" in (s.get_description() or "")],
                        "the end date's rule told in its description")
        if told:
            print("rule told")

        # The calendar by keyboard: Alt+D into the start date, F4 opens the library's calendar
        # with the focus on the box's day, Right moves it, Enter puts the day into the box.
        def focus_named(text):
            return lambda: (lambda s: s if s is not None and name(s) == text else None)(
                events.last_focus())

        events.clear()
        key("alt+d")
        wait_for(focus_named("Start date"), "Alt+D: the focus in the start date")
        events.clear()
        key("F4")
        day = wait_for(focus_named("15"), "F4: the calendar's focus on the 15th")
        if day and day.get_role() != Atspi.Role.TABLE_CELL:
            fail("the calendar's day is a %s" % day.get_role_name())
        events.clear()
        key("Right")
        wait_for(focus_named("16"), "Right: the focus on the 16th")
        key("Return")

        def start_box_reads(text):
            box = focused(app)
            if box is None or name(box) != "Start date":
                return None
            return Atspi.Text.get_text(box, 0, -1) == text

        wait_for(lambda: start_box_reads("16/05/2001"), "Enter: 16/05/2001 in the start date")

        # Every focus move names the part that has the focus, last.
        for step in range(12):
            events.clear()
            key("Tab")
            wait_for(lambda: (lambda s: s is not None and state(s, S.FOCUSED))(events.last_focus()),
                     "Tab %d: the last focus event names the focused part" % step)

        # A pick is heard as the row's checked state: Alt+T into the statuses, Space.
        events.clear()
        key("alt+t")
        key("space")
        wait_for(lambda: [s for k, s, d, _ in events.seen
                          if k.startswith("object:state-changed:checked") and d == 1
                          and name(s) == "In - Force"], "the pick of \"In - Force\" heard")
        check_tree(app)  # the picked row now reads as checked, the others as not

        # The report's count and total are told as it runs.
        events.clear()
        key("ctrl+r")
        wait_for(lambda: [s for k, s, _, _ in events.seen
                          if k.startswith("object:property-change:accessible-name")
                          and "policies" in name(s)], "the report's count and total told")
        key("ctrl+q")
        if process.wait(timeout=BOUND) != 0:
            fail("the demo ended with status %d" % process.returncode)
    finally:
        if process.poll() is None:
            process.kill()
        output = process.communicate()[0].decode(errors="replace")
        if failures:
            print(output[-3000:])
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
