#!/usr/bin/python3
"""Keeps the catalogues of translations/ complete.

check.py [--lupdate PATH] [--source DIR] [--update] LANGUAGE...

Reads the texts of the code with lupdate into a copy of each catalogue halvoret_LANGUAGE.ts
and fails (exit 1) when any text is missing or unfinished there, or when a translation
drops or adds a placeholder (%1, %s ...) or a markup tag of its English text. With
--update the catalogues themselves are brought up to date instead (new texts arrive
unfinished, texts the code no longer has are dropped), and nothing is checked.
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
PLACEHOLDER = re.compile(r"%(?:\d|s|d|n|L\d)")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)")


def run_lupdate(lupdate, source, ts):
    subprocess.run(
        [lupdate, "-silent", "-no-obsolete", "-locations", "none",
         "-extensions", "cpp,h", "-tr-function-alias", "QT_TRANSLATE_NOOP+=HV_TEXT",
         os.path.join(source, "src"), "-ts", ts],
        check=True)


def marks(pattern, text):
    return collections.Counter(pattern.findall(text or ""))


def full_text(element):
    """An element's text, with the characters lupdate writes as <byte value="xd"/> put back."""
    if element is None:
        return None
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def problems_of(ts):
    """Lines naming every text of a catalogue that is not completely translated."""
    found = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = full_text(message.find("source")) or ""
            translation = message.find("translation")
            text = full_text(translation)
            where = "%s: %r" % (name, source[:70])
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                 "obsolete") or not text:
                found.append("missing or unfinished: " + where)
                continue
            if marks(PLACEHOLDER, source) != marks(PLACEHOLDER, text):
                found.append("placeholders differ: " + where)
            if marks(TAG, source) != marks(TAG, text):
                found.append("markup differs: " + where)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--source", default=os.path.dirname(HERE))
    parser.add_argument("--update", action="store_true")
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()

    failed = False
    with tempfile.TemporaryDirectory() as work:
        for language in args.languages:
            ts = os.path.join(HERE, "halvoret_%s.ts" % language)
            if args.update:
                run_lupdate(args.lupdate, args.source, ts)
                continue
            if not os.path.exists(ts):
                print("%s: the catalogue is missing" % ts)
                failed = True
                continue
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run_lupdate(args.lupdate, args.source, copy)
            problems = problems_of(copy)
            for line in problems:
                print("halvoret_%s.ts: %s" % (language, line))
            print("halvoret_%s.ts: %s" % (
                language, "%d problem(s)" % len(problems) if problems else "complete"))
            failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
