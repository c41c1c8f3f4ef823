#!/usr/bin/env python3
"""Fails when a translation's placeholders (%1, %2, ... and the build's %s) differ from its English source text.

A translation that drops or renumbers one would show the wrong value, or none, without any error
at run time. Usage: check_placeholders.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(L?\d{1,2}|s)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def check(path):
    faults = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            for text in forms:
                if text and placeholders(text) != placeholders(source):
                    faults.append(f"{path}: {name}: \"{source}\" has {' '.join('%' + p for p in placeholders(source)) or 'no placeholders'}"
                                  f", its translation \"{text}\" has {' '.join('%' + p for p in placeholders(text)) or 'none'}")
    return faults


def main(paths):
    faults = [fault for path in paths for fault in check(path)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
