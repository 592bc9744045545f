#!/usr/bin/python3
"""The demo screen walked by keyboard with the Orca screen reader listening, asserting on what
Orca speaks: a table of keys, the words that must be heard after each, and words that must not
be heard twice (or at all) in that step.

Runs inside scripts/a11y-session.sh scripts/orca-session.sh:  orca_walk.py path/to/ryx-demo
Each step waits until its words are spoken, bounded only for a screen that never answers; a step
heard wrong prints what was spoken. RYX_EXPLORE=1 prints every step's speech and fails nothing;
RYX_STEPS="Tab=End date;space=picked" walks those steps instead of the table.
"""
import os
import re
import subprocess
import sys
import time

BOUND = float(os.environ.get("RYX_BOUND", "120"))  # a whole step never waits longer than this
STEP_BOUND = float(os.environ.get("RYX_STEP_BOUND", "90"))  # a step heard late under load
EXPLORE = bool(os.environ.get("RYX_EXPLORE"))
SPEECH = os.environ["RYX_SPEECH_FILE"]

# (keys, words that must be heard, words that must not be heard twice, words never heard).
# Keys: "type:TEXT" types TEXT; anything else is an xdotool key sequence, space-separated. A
# word written "=x" is a whole utterance (a key's echo: "2", "slash") and such words are heard
# in their order; any other word is found within an utterance, in any order.
AGENCY_ONE = "AH2944"
STEPS = [
    # The dates: typing help, the rule heard as the clerk leaves the box it changed.
    ("type:15/05/2001", ["=1", "=5", "=slash", "=0", "=5", "=slash", "=2", "=0", "=0", "=1"], [], []),
    ("Tab", ["End date", "Date Range: the last day"], ["End date"], []),
    ("type:10/02/2003", ["=1", "=0", "=slash", "=0", "=2", "=slash", "=2", "=0", "=0", "=3"], [], []),
    # Orca drops notifications while more than 100 events wait for it, and a typed date leaves
    # it that busy for a moment: Left, heard as the digit it moves onto, says it has caught up.
    ("Left", ["=3"], [], []),
    # The rule's words are sent as the focus settles in the next control (the Qt tests check
    # their order); Orca 43 leaves them unsaid in about one run of three, and never asks the
    # notice for its text, so this step waits for the focus only. Back in the box, they are
    # heard every time.
    ("Tab", ["Start of range of policies"], ["moved to"], []),
    ("shift+Tab", ["End date", "10/02/2002", "moved to 10/02/2002"], [], []),
    # The calendar: the day in focus with its weekday, month and year.
    ("F4", ["Sunday, 10 February 2002"], [], []),
    ("Right", ["Monday, 11 February 2002"], [], []),
    ("Down", ["Monday, 18 February 2002"], [], []),
    ("Escape", ["End date", "10/02/2002"], [], []),
    # Tab and Shift+Tab walk the same stops.
    ("Tab", ["Start of range of policies"], [], ["List for the range"]),
    ("Tab", ["End of range of policies"], [], []),
    ("shift+Tab", ["Start of range of policies"], [], []),
    ("shift+Tab", ["End date"], [], ["List for the range"]),
    ("Tab", ["Start of range of policies"], [], []),
    ("Tab", ["End of range of policies"], [], []),
    # A chooser is heard with its value, and a value chosen with the arrows as it changes.
    ("Tab", ["Financial year starts in April combo box"], [], []),
    ("Tab", ["Range kind Policy numbers combo box"], [], []),
    ("Down", ["Clients"], [], []),
    ("Up", ["Policy numbers"], [], []),
    ("Tab", ["What the report receives"], [], []),
    ("Tab", ["Run report push button"], [], []),
    ("Tab", ["Report rows"], [], []),
    # The statuses: every pick and unpick heard, the count told once.
    ("Tab", ["Types Of Policies To Include", "0 of 8 picked"], ["0 of 8 picked"], []),
    ("space", ["In - Force", "checked"], ["In - Force"], []),
    ("Down", ["Lapsed"], [], []),
    ("space", ["Lapsed picked"], [], []),
    ("space", ["Lapsed not picked"], [], []),
    ("space", ["Lapsed picked"], [], []),
    ("Up", ["In - Force"], [], []),
    ("space", ["In - Force not picked"], [], []),
    # A check box is heard as itself, never as a row of the list.
    ("Tab", ["All Policies check box"], [], []),
    ("space", ["checked"], [], ["In - Force"]),
    ("space", ["not checked"], [], ["In - Force"]),
    # The agencies: a search heard with what the list now shows, picks with the count line.
    ("Tab", ["Search agencies"], [], []),
    ("type:AH29", ["=A", "=H", "=2", "=9", "0 of 4,520 picked, 1 shown"], [], []),
    # The picks the list tells are the count line's: "* Others" is a row and no agency.
    ("Tab", ["Agency Selection", "List with 1 item", "(0 of 4,520 picked)"], [], []),
    ("space", [AGENCY_ONE, "checked"], [], []),
    ("space", [AGENCY_ONE, "not picked", "0 of 4,520 picked, 1 shown"], [], []),
    ("space", [AGENCY_ONE, "1 of 4,520 picked, 1 shown"], [], []),
    ("Tab", ["Pick all shown push button"], [], []),
    ("Tab", ["Unpick all shown push button"], [], []),
    ("space", ["0 of 4,520 picked, 1 shown"], [], []),
    ("shift+Tab", ["Pick all shown push button"], [], []),
    ("space", ["1 of 4,520 picked, 1 shown"], [], []),
    ("Tab", ["Unpick all shown push button"], [], []),
    ("Tab", ["Show picked only check box"], [], []),
    ("space", ["checked"], [], []),
    ("space", ["not checked"], [], []),
    ("alt+d", ["Start date", "15/05/2001"], [], []),
    # The report's result is heard wherever the focus is; a menu says it is one, and Escape
    # takes the focus back where it was.
    ("ctrl+r", ["policies, premium total"], [], []),
    ("alt+o", ["Report menu", "Run report"], [], []),
    ("Escape", ["Start date"], [], []),
]


def spoken():
    with open(SPEECH, encoding="utf-8", errors="replace") as f:
        return f.read()


def send(keys):
    if keys.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "40", keys[5:]], check=True)
    else:
        subprocess.run(["xdotool", "key", "--delay", "40", *keys.split()], check=True)


def heard(text, words):
    """The utterances each step waits for: True once every word is heard, the echoes in order."""
    low = text.lower()
    at = 0
    for word in words:
        if word.startswith("="):
            match = re.compile(r"^\s*%s\s*$" % re.escape(word[1:].lower()), re.M).search(low, at)
            if not match:
                return False
            at = match.end()
        elif word.lower() not in low:
            return False
    return True


def wait_for_words(since, words):
    deadline = time.monotonic() + (10 if EXPLORE else STEP_BOUND)
    while True:
        text = spoken()[since:]
        if heard(text, words):
            return text, True
        if time.monotonic() > deadline:
            return text, None
        time.sleep(0.05)  # polling the speech file: the words, not this, decide


def walk_with_orca(demo, window_name, first_words, steps):
    """Starts `demo`, waits for its window named `window_name` to be announced with
    `first_words` (where the focus starts), walks `steps` (or RYX_STEPS) and prints what was heard at each: 0 when all were heard
    as they must be."""
    if os.environ.get("RYX_STEPS"):
        steps = [(k, [w], [], [])
                 for k, w in (x.split("=") for x in os.environ["RYX_STEPS"].split(";"))]
    # The demo's own output goes to RYX_DEMO_LOG, or nowhere: a pipe nobody reads would fill.
    log = open(os.environ.get("RYX_DEMO_LOG", os.devnull), "w")
    process = subprocess.Popen([demo], stdout=log, stderr=subprocess.STDOUT)
    failures = []
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--name", window_name],
                                capture_output=True, text=True, timeout=BOUND).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=BOUND)
        text, end = wait_for_words(0, first_words)
        if end is None:
            failures.append("the demo's window was never announced: %r" % text)
        marks = []
        for keys, words, once, never in steps:
            since = len(spoken())
            send(keys)
            text, end = wait_for_words(since, words)
            marks.append((keys, since, words, once, never, end is not None))
        marks.append((None, len(spoken()), [], [], [], True))
        everything = spoken()
        for (keys, since, words, once, never, found), nxt in zip(marks, marks[1:]):
            segment = everything[since:nxt[1]]
            said = " | ".join(line for line in segment.splitlines() if line.strip())
            problems = []
            if not found:
                problems.append("not heard: %s" % words)
            for word in once:
                if segment.lower().count(word.lower()) > 1:
                    problems.append("heard more than once: %r" % word)
            for word in never:
                if word.lower() in segment.lower():
                    problems.append("heard: %r" % word)
            print("%-22s %s %s" % (keys, "ok  " if not problems else "FAIL", said), flush=True)
            for problem in problems:
                print("    " + problem, flush=True)
                failures.append("%s: %s" % (keys, problem))
    finally:
        process.terminate()
        try:
            process.wait(timeout=BOUND)
        except subprocess.TimeoutExpired:
            process.kill()
    if EXPLORE:
        print(everything)
    if failures and not EXPLORE:
        print("%d steps heard wrong" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    # The window's first words: the focus starts in the start date.
    sys.exit(walk_with_orca(sys.argv[1], "RYXReport demo", ["Start date"], STEPS))
