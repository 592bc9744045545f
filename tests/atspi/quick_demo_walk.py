#!/usr/bin/python3
"""The Qt Quick demo screen as a screen reader meets it: through AT-SPI, with real X key events.
Every part Tab reaches has a name, the lists are named after their frames, their rows are check
boxes that say whether they are picked, and a pick by Space is heard as the row's checked
state.

Runs inside scripts/a11y-session.sh:  quick_demo_walk.py path/to/ryx-quick-demo
Every wait is for an event or a state of the demo, bounded only for a demo that never answers.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from demo_screen_reader import (Atspi, Events, S, children, fail, failures, key, name,  # noqa: E402
                                state, wait_for, walk)


def find_app():
    for app in children(Atspi.get_desktop(0)):
        if "ryx-quick-demo" in name(app):
            return app
    return None


def lists_of(app):
    found = {}
    walk(app, lambda n: found.setdefault(name(n), n) if n.get_role() == Atspi.Role.LIST else None)
    return found


def list_holding(app, row_name):
    for found in lists_of(app).values():
        if any(name(row) == row_name for row in children(found)):
            return found
    return None


def main():
    events = Events(["object:state-changed:focused", "object:state-changed:checked"])
    process = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        app = wait_for(find_app, "the Qt Quick demo on the accessibility bus")
        if app is None:
            return 1
        statuses = wait_for(lambda: list_holding(app, "In - Force"),
                            "the statuses' list, its rows named after the statuses")
        agencies = wait_for(lambda: lists_of(app).get("Agency Selection"),
                            "the agencies' list named after its frame, \"Agency Selection\"")
        if statuses is None or agencies is None:
            return 1
        rows = [row for row in children(statuses) if row.get_role() == Atspi.Role.CHECK_BOX]
        in_force = [row for row in rows if name(row) == "In - Force"]
        if len(rows) < 8:
            fail("the statuses' rows are not check boxes: %r"
                 % [(row.get_role_name(), name(row)) for row in children(statuses)])
            return 1
        if any(state(row, S.CHECKED) for row in rows):
            fail("a status reads as picked before any pick")

        # Tab walks every part that takes the focus, each with a name, until it comes round to
        # the first again; on the way it reaches the statuses' list.
        walked = []
        for _ in range(60):
            events.clear()
            key("Tab")
            now = wait_for(events.last_focus, "a focus move on Tab")
            if now is None:
                return 1
            part = (now.get_role_name(), name(now))
            if walked and part == walked[0]:
                break
            walked.append(part)
            if not name(now).strip():
                fail("Tab reaches a %s with no name" % now.get_role_name())
        print("Tab walks:", walked, flush=True)
        for part in [("list", name(statuses)), ("check box", "All Policies"),
                     ("text", "Search agencies"), ("text", "Start date"), ("text", "End date")]:
            if part not in walked:
                fail("Tab never reached the %s %r" % part)
        for _ in range(len(walked)):
            if state(statuses, S.FOCUSED):
                break
            events.clear()
            key("Tab")
            wait_for(events.last_focus, "a focus move on Tab")

        # Down makes "In - Force" current and Space picks it: heard as its checked state.
        events.clear()
        key("Down", "space")
        wait_for(lambda: [source for kind, source, detail, _ in events.seen
                          if kind.startswith("object:state-changed:checked") and detail == 1
                          and name(source) == "In - Force"] or state(in_force[0], S.CHECKED),
                 "the pick of \"In - Force\" heard")
        if not state(in_force[0], S.CHECKED):
            fail("\"In - Force\" does not read as picked after Space")
    finally:
        if process.poll() is None:
            process.terminate()
        output = process.communicate(timeout=60)[0].decode(errors="replace")
        if failures:
            print(output[-3000:])
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
