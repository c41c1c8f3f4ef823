#!/usr/bin/env python3
"""The installer's language files pass the build's check, and the check names the file and the
text when a translation lacks a text or a placeholder.

  language_files_test.py make_texts.py LANGUAGE_FILE...   (English first)
"""
import os
import subprocess
import sys
import tempfile

make_texts, files = sys.argv[1], sys.argv[2:]


def check(paths):
    r = subprocess.run([sys.executable, make_texts, "--check", *paths], capture_output=True, text=True)
    return r.returncode, r.stderr


code, err = check(files)
assert code == 0, err

english = files[0]
with open(english, encoding="utf-8") as f:
    lines = f.read().splitlines()
german = [l.replace("language = en", "language = de").replace("windows = 0x0409", "windows = 0x0407")
          for l in lines]
faults = [
    ("without Installation done", [l for l in german if not l.startswith("InstallationDone ")],
     "InstallationDone is missing"),
    ("without the mod's name", [l.replace('"%1"', '"Mod"') if l.startswith("AlreadyInstalled") else l
                                for l in german], "AlreadyInstalled must hold the placeholders %1"),
    ("with a name English lacks", german + ["ExtraText = Zusatz"], "ExtraText is not a text"),
    ("with a letter its code page lacks",
     [l if not l.startswith("QuitButton") else "QuitButton = &Выход" for l in german],
     "is not in code page 1252"),
    ("with an empty text", [l if not l.startswith("ErrorCaption") else "ErrorCaption =" for l in german],
     "ErrorCaption has no text"),
]
with tempfile.TemporaryDirectory() as tmp:
    for what, content, want in faults:
        path = os.path.join(tmp, "de.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(content) + "\n")
        code, err = check([english, path])
        assert code == 1 and "de.txt" in err and want in err, f"a file {what}: {code} {err!r}"
print("ok")
