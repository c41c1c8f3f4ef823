#!/usr/bin/env python3
"""Signs a PE file the way signing tools lay it out: zeros up to an 8-byte boundary, then a
certificate table (one WIN_CERTIFICATE of PKCS#7 type holding Size dummy bytes) at the end of the
file, named by the security data directory (entry 4; a file offset, not an address). The
signature itself is no real one: what is tested is that the file's layout still works.
    append_certificate.py FILE [SIZE]"""
import struct
import sys

path = sys.argv[1]
size = int(sys.argv[2]) if len(sys.argv) > 2 else 1500
data = bytearray(open(path, 'rb').read())
pe = struct.unpack_from('<I', data, 0x3C)[0]
assert data[pe:pe + 4] == b'PE\0\0', 'not a PE file'
optional = pe + 24
magic = struct.unpack_from('<H', data, optional)[0]
dirs = optional + (112 if magic == 0x20B else 96)
assert struct.unpack_from('<I', data, dirs - 4)[0] > 4, 'no security directory'
data += b'\0' * (-len(data) % 8)
offset = len(data)
certificate = struct.pack('<IHH', 8 + size, 0x0200, 0x0002) + bytes((i * 7) & 0xFF for i in range(size))
certificate += b'\0' * (-len(certificate) % 8)
data += certificate
struct.pack_into('<II', data, dirs + 4 * 8, offset, len(certificate))
open(path, 'wb').write(data)
