#!/usr/bin/env python3
"""Fails on any text of the Qt widgets that a clerk could meet untranslated.

Reads the translation files themselves, not lrelease's exit status (lrelease ships only the
finished texts and falls back to English for the rest without failing):
  - every language the library carries has its file, and no other file is there;
  - every message is finished: translated, not unfinished, vanished or obsolete, not empty,
    with one form for each plural form of its language;
  - a translation keeps the source's placeholders, its blanks at either end and its one
    accelerator "&", on the same letter for a caption of the controls' designs (the controls
    and the clerk's habits know their captions by those letters);
  - lupdate, run on the library's sources, finds exactly the texts each file holds: a text in
    the code that no file holds, or a file's text the code no longer has, fails.

  check_translations.py --lupdate <lupdate> --sources <dir>... --translations <dir> <language>...
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The plural forms of each language, as Qt counts them.
PLURAL_FORMS = {"ar": 6, "de": 2, "fr": 2, "hi": 2, "pl": 3}
# Qt's %1 and %n, and the {name} of the patterns the widgets fill in themselves.
PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)|\{\w+\}")


def accelerators(text):
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def accelerator_letters(text):
    return re.findall(r"&(?!&)(\S)", text.replace("&&", "").lower())


def messages(path):
    """The (context, source) pairs of a translation file with their translation elements."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def problems_of(language, message, context, source):
    translation = message.find("translation")
    if translation is None:
        return ["no translation"]
    kind = translation.get("type")
    if kind:
        return [kind]
    forms = [f.text or "" for f in translation.iter("numerusform")]
    if message.get("numerus") == "yes":
        expected = PLURAL_FORMS.get(language, 2)
        if len(forms) != expected:
            return ["%d plural forms, %s has %d" % (len(forms), language, expected)]
    else:
        forms = [translation.text or ""]
    found = []
    for text in forms:
        if not text.strip():
            found.append("empty")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            found.append("placeholders %s, not %s" % (PLACEHOLDER.findall(text),
                                                      PLACEHOLDER.findall(source)))
        if (text[:1].isspace(), text[-1:].isspace()) != (source[:1].isspace(),
                                                          source[-1:].isspace()):
            found.append("blanks at its ends differ from the source's")
        if accelerators(source) != accelerators(text):
            found.append("%d accelerators, the source has %d" % (accelerators(text),
                                                                accelerators(source)))
        elif context.endswith("DesignWords") and (accelerator_letters(text) !=
                                                  accelerator_letters(source)):
            found.append("access letter %s, the design's is %s" % (accelerator_letters(text),
                                                                  accelerator_letters(source)))
    return found


def texts_in_code(lupdate, sources):
    with tempfile.TemporaryDirectory() as folder:
        ts = os.path.join(folder, "code.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", *sources, "-ts", ts],
                       check=True)
        return set(messages(ts))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--translations", required=True)
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()

    failures = []
    files = {f for f in os.listdir(args.translations) if f.endswith(".ts")}
    expected_files = {"ryxreport_%s.ts" % language for language in args.languages}
    for extra in sorted(files - expected_files):
        failures.append("%s: a language the library does not carry" % extra)
    in_code = texts_in_code(args.lupdate, args.sources)
    for language in args.languages:
        name = "ryxreport_%s.ts" % language
        path = os.path.join(args.translations, name)
        if name not in files:
            failures.append("%s: missing" % name)
            continue
        held = messages(path)
        for context, source in sorted(in_code - set(held)):
            failures.append("%s: %s \"%s\" is in the code but not translated" % (name, context,
                                                                                source))
        for context, source in sorted(set(held) - in_code):
            failures.append("%s: %s \"%s\" is no longer in the code" % (name, context, source))
        for (context, source), message in sorted(held.items()):
            for problem in problems_of(language, message, context, source):
                failures.append("%s: %s \"%s\": %s" % (name, context, source, problem))
    for failure in failures:
        print(failure)
    if failures:
        print("%d texts are not ready in every language" % len(failures))
        return 1
    print("%d texts, each finished in %s" % (len(in_code), ", ".join(args.languages)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
