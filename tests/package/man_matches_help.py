#!/usr/bin/env python3
"""Checks that the man pages say what --help says: every command of pellixc and every option of
every command appears in pellixc(1), every option of pellix in pellix(1), and groff renders both
without a warning.

usage: man_matches_help.py PELLIXC PELLIXC_MAN [PELLIX PELLIX_MAN]
"""
import re
import subprocess
import sys


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def section(text, name):
    """The lines of one section ("commands:", "options:") of a help text."""
    lines, inside = [], False
    for line in text.splitlines():
        if re.fullmatch(r"[a-z]+:", line):
            inside = line == name + ":"
        elif not line.strip():
            inside = False
        elif inside:
            lines.append(line)
    return lines


def options(help_text):
    return {m for line in section(help_text, "options") for m in re.findall(r"--[a-z-]+", line)}


def man_text(path):
    """The page as plain text, hyphens and font changes undone."""
    groff = subprocess.run(["groff", "-man", "-ww", "-z", path], capture_output=True, text=True)
    if groff.stderr.strip():
        sys.exit(f"{path}: groff warns:\n{groff.stderr}")
    text = open(path, encoding="utf-8").read()
    text = text.replace("\\-", "-").replace("\\e", "\\")
    return re.sub(r"\\f[BIRP]", "", text)


def main():
    # Without the Qt tool the build passes its two arguments empty.
    sys.argv = [a for a in sys.argv if a]
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    missing = []
    pellixc, page = sys.argv[1], man_text(sys.argv[2])
    overview = run(pellixc, "--help")
    commands = [re.split(r"\s{2,}", line.strip())[0] for line in section(overview, "commands")]
    if len(commands) < 5:
        sys.exit(f"found only {commands} in pellixc --help")
    for option in options(overview):
        if option not in page:
            missing.append(f"pellixc(1) lacks {option}")
    for command in commands:
        if not re.search(r"^\.SS \"?" + re.escape(command) + r"\b", page, re.M):
            missing.append(f"pellixc(1) has no section for '{command}'")
        for option in options(run(pellixc, *command.split(), "--help")) - {"--help"}:
            if option not in page:
                missing.append(f"pellixc(1) lacks {option} of '{command}'")
    if len(sys.argv) == 5:
        pellix, page = sys.argv[3], man_text(sys.argv[4])
        for option in options(run(pellix, "--help")):
            if option not in page:
                missing.append(f"pellix(1) lacks {option}")
    if missing:
        sys.exit("\n".join(missing))


main()
