#!/usr/bin/python3
"""The Qt Quick demo screen walked by keyboard with the Orca screen reader listening, asserting
on what Orca speaks, as orca_walk.py does for the widgets' demo: each part is heard by its name
as the focus reaches it, the rows of the lists as the arrows reach them, every pick and unpick.

Runs inside scripts/a11y-session.sh scripts/orca-session.sh:
    orca_quick_walk.py path/to/ryx-quick-demo
RYX_EXPLORE=1 and RYX_STEPS work as in orca_walk.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_walk import AGENCY_ONE, walk_with_orca  # noqa: E402

# (keys, words that must be heard, words that must not be heard twice, words never heard), as
# in orca_walk.py. The focus starts on the window; Tab reaches the statuses first.
STEPS = [
    # The statuses: each row as the arrows reach it, each pick and unpick.
    ("Tab", ["Types Of Policies To Include", "list"], [], []),
    ("Down", ["In - Force", "not checked"], [], []),
    ("space", ["checked"], [], ["not checked"]),
    ("space", ["not checked"], [], []),
    ("Down", ["Lapsed", "not checked"], [], ["In - Force"]),
    ("space", ["checked"], [], ["not checked"]),
    # A check box is heard as itself, never as a row of the list.
    ("Tab", ["All Policies check box"], [], ["Lapsed"]),
    # The agencies: the search box by its name, a row found and picked.
    ("Tab", ["Agency Selection", "Search agencies"], [], []),
    # Orca drops a typed key's echo now and then while it is busy: what was typed is heard in
    # the steps after it, the row the search found and the boxes' texts.
    ("type:AH29", [], [], []),
    ("Tab", ["Agency Selection", "list"], [], []),
    ("space", [AGENCY_ONE, "checked"], [], []),
    ("space", ["not checked"], [], []),
    ("Tab", ["Pick all shown push button"], [], []),
    ("Tab", ["Unpick all shown push button"], [], []),
    ("Tab", ["Show picked only check box"], [], []),
    ("Tab", ["Your Agencies check box"], [], []),
    ("Tab", ["All Agencies check box"], [], []),
    ("Tab", ["Deselect All push button"], [], []),
    # The dates: each box by its name before what it holds.
    ("Tab", ["Date Range", "Start date"], [], []),
    ("type:15/05/2001", [], [], []),
    ("Tab", ["End date"], ["End date"], []),
    ("type:10/02/2003", [], [], []),
    # Tab into the range lands in its first box; the pop-up button comes before it backwards.
    ("Tab", ["Start of range of policies"], [], ["List for the range"]),
    ("shift+Tab", ["List for the range of policies push button"], [], []),
    # Back in the end date, the rule's note is heard with the box.
    ("shift+Tab", ["End date", "moved to 10/02/2002"], [], []),
    # The calendar: the day in focus with its weekday, month and year.
    ("F4", ["Sunday, 10 February 2002"], [], ["January"]),
    ("Right", ["Monday, 11 February 2002"], [], []),
    ("Down", ["Monday, 18 February 2002"], [], []),
    ("Escape", ["End date"], [], []),
    ("Tab", ["Start of range of policies"], [], ["List for the range"]),
    ("Tab", ["End of range of policies"], [], []),
    ("Tab", ["What the report receives"], [], []),
    ("Tab", ["Run report push button"], [], ["&"]),
]

if __name__ == "__main__":
    sys.exit(walk_with_orca(sys.argv[1], "report selection .Qt Quick.", ["report selection"],
                            STEPS))
