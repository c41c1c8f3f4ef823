#!/usr/bin/env python3
"""Fails unless every DLL the given Windows programs import is part of Windows itself: a program
that needs a MinGW or Qt DLL beside it does not run from a single file.

usage: system_imports.py EXE...
"""
import sys

import pefile

# DLLs Windows itself has (the C runtime msvcrt.dll included), and the API sets (api-ms-win-*)
# its loader resolves since Windows 8. Qt 6 imports some of those and shcore.dll, so pellix.exe
# needs Windows 10 or 11, as Qt 6 does; pellixc.exe imports only kernel32 and msvcrt.
SYSTEM = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "d2d1.dll", "d3d11.dll", "d3d9.dll",
    "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll",
    "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll", "setupapi.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll",
    "ws2_32.dll", "wtsapi32.dll", "authz.dll", "mpr.dll", "winspool.drv", "crypt32.dll",
    "bcrypt.dll", "secur32.dll", "iphlpapi.dll", "dnsapi.dll", "ntdll.dll", "shcore.dll",
}


def main():
    bad = []
    for path in sys.argv[1:]:
        pe = pefile.PE(path, fast_load=True)
        pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
        dlls = sorted(entry.dll.decode().lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []))
        print(f"{path}: {' '.join(dlls)}")
        if pe.FILE_HEADER.Machine != pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]:
            bad.append(f"{path}: not a 64-bit program")
        bad += [f"{path}: imports {dll}, which Windows does not have" for dll in dlls
                if dll not in SYSTEM and not dll.startswith("api-ms-win-")]
    if bad:
        sys.exit("\n".join(bad))


main()
