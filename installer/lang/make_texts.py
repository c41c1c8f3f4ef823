#!/usr/bin/env python3
"""Compiles the installer's language files into C++ for the installer runtime.

  make_texts.py OUTDIR en.txt OTHER.txt...   writes OUTDIR/TextIds.h and OUTDIR/LanguageData.inc
  make_texts.py --check en.txt OTHER.txt...  only checks the files

English comes first: its names, in its order, are the text ids, and every other file must give
each of them a text with the same placeholders. A file that breaks a rule stops the build with
its name, line and the reason, so a translator sees at once what to fix.
"""
import lzma
import re
import sys

HEADER = ("language", "windows", "codepage")
NAME = re.compile(r"[A-Z][A-Za-z0-9]*$")
PLACEHOLDER = re.compile(r"%[1-9]")


class Bad(Exception):
    pass


def unescape(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1:i + 2]
            if nxt == "n":
                out.append("\r\n")  # message boxes and multi-line edit boxes both want CR LF
            elif nxt == "\\":
                out.append("\\")
            else:
                raise Bad(f"{where}: a backslash must be followed by n (new line) or \\")
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read(path):
    try:
        with open(path, "rb") as f:
            raw = f.read().decode("utf-8")
    except UnicodeDecodeError as e:
        raise Bad(f"{path}: not UTF-8 text ({e})")
    if raw.startswith("\ufeff"):
        raw = raw[1:]
    header, texts = {}, {}
    for number, line in enumerate(raw.splitlines(), 1):
        where = f"{path}:{number}"
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if "=" not in line:
            raise Bad(f"{where}: expected NAME = text")
        name, text = line.split("=", 1)
        name, text = name.strip(), text.strip(" \t")
        if name in HEADER:
            header[name] = text
            continue
        if not NAME.match(name):
            raise Bad(f"{where}: '{name}' is not a text name")
        if name in texts:
            raise Bad(f"{where}: {name} is given twice")
        if not text:
            raise Bad(f"{where}: {name} has no text")
        texts[name] = (unescape(text, where), where)
    for key in HEADER:
        if key not in header:
            raise Bad(f"{path}: the line '{key} = ...' is missing")
    if not re.fullmatch(r"[a-z]{2,3}(-[A-Z]{2})?", header["language"]):
        raise Bad(f"{path}: language '{header['language']}' is not a tag like 'de' or 'pt-BR'")
    try:
        windows = int(header["windows"], 16)
    except ValueError:
        windows = -1
    if not 0 < windows <= 0xFFFF:
        raise Bad(f"{path}: windows '{header['windows']}' is not a Windows language ID like 0x0407")
    codepage = header["codepage"]
    try:
        for text, where in texts.values():
            text.encode(f"cp{codepage}")
    except LookupError:
        raise Bad(f"{path}: codepage '{codepage}' is not a Windows code page like 1252")
    except UnicodeEncodeError as e:
        raise Bad(f"{where}: '{e.object[e.start:e.end]}' is not in code page {codepage}, whose fonts"
                  " show this language")
    return header["language"], (windows, int(codepage)), texts


def check(files):
    languages = [read(p) for p in files]
    english = languages[0][2]
    tags = set()
    for path, (tag, _, texts) in zip(files, languages):
        if tag.lower() in tags:
            raise Bad(f"{path}: a second file for language {tag}")
        tags.add(tag.lower())
        for name in english:
            if name not in texts:
                raise Bad(f"{path}: {name} is missing (English: {english[name][0]!r})")
        for name, (text, where) in texts.items():
            if name not in english:
                raise Bad(f"{where}: {name} is not a text of the installer (see en.txt)")
            want = sorted(PLACEHOLDER.findall(english[name][0]))
            have = sorted(PLACEHOLDER.findall(text))
            if want != have:
                raise Bad(f"{where}: {name} must hold the placeholders {' '.join(want) or 'none'}"
                          f", not {' '.join(have) or 'none'}")
    return languages


# Texts are small and mostly letters: few literal context bits, no position bits. The dictionary
# only needs to reach back over all the texts; the decoder unpacks straight into the result.
LZMA_LC, LZMA_LP, LZMA_PB, LZMA_DICT = 1, 0, 0, 1 << 16


def pack(data):
    """LZMA as the installer unpacks it: five bytes of properties, then the stream."""
    filters = [{"id": lzma.FILTER_LZMA1, "preset": 9 | lzma.PRESET_EXTREME, "lc": LZMA_LC,
                "lp": LZMA_LP, "pb": LZMA_PB, "dict_size": LZMA_DICT}]
    stream = lzma.compress(data, format=lzma.FORMAT_RAW, filters=filters)
    assert lzma.decompress(stream, format=lzma.FORMAT_RAW, filters=filters) == data, \
        "the packed texts do not unpack to the texts"
    props = bytes([(LZMA_PB * 5 + LZMA_LP) * 9 + LZMA_LC]) + LZMA_DICT.to_bytes(4, "little")
    return props + stream


def write(outdir, languages):
    names = list(languages[0][2])
    with open(f"{outdir}/TextIds.h", "w", encoding="ascii", newline="\n") as f:
        f.write("// Made by installer/lang/make_texts.py from installer/lang/en.txt.\n#pragma once\n\n"
                "namespace pellix {\n\nenum class TextId : unsigned char {\n")
        for n in names:
            f.write(f"    {n},\n")
        f.write(f"}};\n\ninline constexpr int kTextCount = {len(names)};\n"
                f"inline constexpr int kLanguageCount = {len(languages)};\n\n"
                "// The names of the texts in their files, for tools and tests.\n"
                "inline constexpr const char* kTextNames[kTextCount] = {\n")
        for n in names:
            f.write(f'    "{n}",\n')
        f.write("};\n\n} // namespace pellix\n")
    blob = bytearray()
    with open(f"{outdir}/LanguageData.inc", "w", encoding="ascii", newline="\n") as f:
        f.write("// Made by installer/lang/make_texts.py from installer/lang/*.txt.\n"
                "constexpr LanguageInfo kLanguages[kLanguageCount] = {\n")
        for tag, (windows, codepage), _ in languages:
            f.write(f'    {{0x{windows:04X}, {codepage}, "{tag}"}},\n')
        f.write("};\n\n")
        for tag, _, texts in languages:
            blob += b"".join(texts[n][0].encode("utf-8") + b"\0" for n in names)
        packed = pack(bytes(blob))
        f.write(f"// The texts of every language in UTF-8, in the order of TextId, each ended by a"
                f" zero byte,\n// packed: {len(blob)} bytes in {len(packed)}.\n"
                f"constexpr std::size_t kTextsSize = {len(blob)};\n"
                "constexpr std::uint8_t kPackedTexts[] = {\n")
        for i in range(0, len(packed), 16):
            f.write("    " + " ".join(f"{b},"for b in packed[i:i + 16]) + "\n")
        f.write("};\n")
    return len(blob), len(packed)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        languages = check(argv[2:])
        if argv[1] != "--check":
            size, packed = write(argv[1], languages)
            print(f"{len(languages)} languages, {len(languages[0][2])} texts each:"
                  f" {size} bytes, packed in {packed}")
    except Bad as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
