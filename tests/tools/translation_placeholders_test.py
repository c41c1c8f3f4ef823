#!/usr/bin/env python3
"""The authoring tool's translation check: every .ts file passes, and a translation that drops,
renumbers or adds a placeholder fails the build.

Usage: translation_placeholders_test.py CHECK_SCRIPT FILE.ts...
"""
import subprocess
import sys
import tempfile
import os

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>{source}</source>
        <translation>{translation}</translation>
    </message>
</context>
</TS>
"""

CASES = [
    # (source, translation, passes)
    ("File %1 is %2.", "Datei %1 ist %2.", True),
    ("File %1 is %2.", "%2: Datei %1.", True),           # order may change
    ("File %1 is %2.", "Datei %1.", False),              # one dropped
    ("File %1 is %2.", "Datei %1 ist %3.", False),       # renumbered
    ("Compiled to: %s", "Kompiliert nach: %s", True),
    ("Compiled to: %s", "Kompiliert.", False),
    ("No project active.", "Kein Projekt %1.", False),   # one added
]


def run(check, paths):
    return subprocess.run([sys.executable, check, *paths], capture_output=True, text=True).returncode


def main(check, ts_files):
    faults = []
    if run(check, ts_files) != 0:
        faults.append("the program's own translations do not pass")
    with tempfile.TemporaryDirectory() as tmp:
        for n, (source, translation, passes) in enumerate(CASES):
            path = os.path.join(tmp, f"case{n}.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(TS.format(source=source, translation=translation))
            if (run(check, [path]) == 0) != passes:
                faults.append(f"\"{source}\" -> \"{translation}\" should {'pass' if passes else 'fail'}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
