#!/usr/bin/env python3
"""Reads each program's application manifest with pefile and checks what Windows will make of it:
the execution level, the supported systems, long paths, DPI awareness and the common controls.

usage: check_manifest.py ROLE=EXE...     ROLE: runtime, installer, pellix, pellixc

An installer is the runtime with a package added: its manifest must be the runtime's, byte for
byte, when both are given.
"""
import sys
import xml.etree.ElementTree as ET

import pefile

RT_MANIFEST = 24
ASM1, ASM2, ASM3 = ("urn:schemas-microsoft-com:asm.v%d" % n for n in (1, 2, 3))
COMPAT = "urn:schemas-microsoft-com:compatibility.v1"
WS2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
WS2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
SYSTEMS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "10 and 11",
}
# What each program declares beyond the common part (asInvoker, every system, long paths):
# dpiAware, the first dpiAwareness value, the version 6 common controls.
EXPECT = {
    "runtime": ("true", None, True),
    "installer": ("true", None, True),
    "pellix": ("true/pm", "PerMonitorV2", False),
    "pellixc": (None, None, False),
}
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def manifests(pe):
    found = []
    root = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for kind in root.entries if root else []:
        if kind.id != RT_MANIFEST:
            continue
        for name in kind.directory.entries:
            for lang in name.directory.entries:
                d = lang.data.struct
                found.append((name.id, pe.get_data(d.OffsetToData, d.Size)))
    return found


def text(node, path):
    el = node.find(path)
    return None if el is None else (el.text or "").strip()


def settings(root):
    """Every windowsSettings child, by (namespace, name)."""
    out = {}
    for ws in root.findall("{%s}application/{%s}windowsSettings" % (ASM3, ASM3)):
        for el in ws:
            out[el.tag] = (el.text or "").strip()
    return out


def check_program(role, path):
    pe = pefile.PE(path)
    found = manifests(pe)
    check(len(found) == 1 and found[0][0] == 1,
          f"{role}: one manifest resource with id 1 (found ids {[i for i, _ in found]})")
    if not found:
        return None
    data = found[0][1]
    check(data.startswith(b'<?xml version="1.0" encoding="UTF-8"'), f"{role}: declared as UTF-8")
    root = ET.fromstring(data)
    check(root.tag == "{%s}assembly" % ASM1 and root.get("manifestVersion") == "1.0",
          f"{role}: an asm.v1 assembly, manifest version 1.0")

    levels = [el.get("level") for ns in (ASM2, ASM3)
              for el in root.iterfind("{%s}trustInfo/{%s}security/{%s}requestedPrivileges/"
                                      "{%s}requestedExecutionLevel" % ((ns,) * 4))]
    check(levels == ["asInvoker"], f"{role}: execution level asInvoker (found {levels})")
    ids = {el.get("Id") for el in root.iterfind("{%s}compatibility/{%s}application/{%s}supportedOS"
                                                % ((COMPAT,) * 3))}
    missing = [SYSTEMS[i] for i in SYSTEMS if i not in ids]
    check(not missing, f"{role}: supported systems lack {missing}")

    ws = settings(root)
    check(ws.get("{%s}longPathAware" % WS2016) == "true", f"{role}: longPathAware true")
    aware, awareness, controls = EXPECT[role]
    got = ws.get("{%s}dpiAware" % WS2005)
    check(got == aware, f"{role}: dpiAware {aware!r} (found {got!r})")
    got = ws.get("{%s}dpiAwareness" % WS2016)
    got = got.split(",")[0].strip() if got else None
    check(got == awareness, f"{role}: first dpiAwareness {awareness!r} (found {got!r})")

    deps = [el.attrib for el in root.iterfind("{%s}dependency/{%s}dependentAssembly/{%s}assemblyIdentity"
                                              % ((ASM1,) * 3))]
    cc6 = {"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
           "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"}
    check((deps == [cc6]) == controls, f"{role}: common controls 6 dependency {controls} (found {deps})")
    if controls:
        # The version 6 controls are loaded before the window is made only when asked for.
        pe.parse_data_directories()
        imported = {imp.name for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])
                    if entry.dll.decode().lower() == "comctl32.dll" for imp in entry.imports}
        check(b"InitCommonControlsEx" in imported, f"{role}: calls InitCommonControlsEx")
    return data


def main():
    seen = {}
    for arg in sys.argv[1:]:
        role, _, path = arg.partition("=")
        if role not in EXPECT:
            sys.exit(f"unknown role {role!r}")
        seen[role] = check_program(role, path)
        print(f"{role}: {path}: {len(seen[role] or b'')} bytes of manifest")
    if seen.get("runtime") and "installer" in seen:
        check(seen["installer"] == seen["runtime"], "installer: the runtime's manifest, unchanged")
    sys.exit(1 if failures else 0)


main()
