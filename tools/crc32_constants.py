#!/usr/bin/env python3
"""Derives the folding constants of the carry-less CRC-32 in common/Package.cpp.

CRC-32 with P = 0x104C11DB7, bit-reflected. A folding constant for a distance of d bits is
x^d mod P, reflected over 32 bits and shifted left by one (the product of two reflected
operands comes out one bit low). mu is floor(x^64 / P) and P itself, both reflected over
33 bits, for the final Barrett reduction.
"""
P = 0x104C11DB7


def xpow_mod(n):
    r = 1
    for _ in range(n):
        r <<= 1
        if r & (1 << 32):
            r ^= P
    return r


def reflect(v, bits):
    return int(format(v, f"0{bits}b")[::-1], 2)


def fold(n):
    return reflect(xpow_mod(n), 32) << 1


def polydiv(a, b):
    q, db = 0, b.bit_length() - 1
    while a and a.bit_length() - 1 >= db:
        s = a.bit_length() - 1 - db
        q |= 1 << s
        a ^= b << s
    return q


for name, n in [("kFold512Lo", 4 * 128 + 32), ("kFold512Hi", 4 * 128 - 32),
                ("kFold128Lo", 128 + 32), ("kFold128Hi", 128 - 32), ("kFold64", 64)]:
    print(f"{name} = {fold(n):#011x}")
print(f"kPoly = {reflect(P, 33):#011x}")
print(f"kMu = {reflect(polydiv(1 << 64, P), 33):#011x}")
