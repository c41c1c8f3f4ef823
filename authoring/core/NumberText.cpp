#include "authoring/core/NumberText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pellix {

namespace {

constexpr int kDigits = 15;
constexpr std::uint64_t kLow = 100'000'000'000'000ULL;    // 10^14
constexpr std::uint64_t kHigh = 1'000'000'000'000'000ULL; // 10^15

constexpr std::array<std::uint64_t, 20> MakePow10U64() {
    std::array<std::uint64_t, 20> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}
constexpr auto kPow10U64 = MakePow10U64();

// Powers of ten up to 10^27 are exact in a 64-bit mantissa (5^27 < 2^64), so one multiply or
// divide by them is correctly rounded.
constexpr int kExactPow10 = 27;
constexpr std::array<long double, kExactPow10 + 1> MakePow10Ld() {
    std::array<long double, kExactPow10 + 1> t{};
    t[0] = 1.0L;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10.0L;
    return t;
}
constexpr auto kPow10Ld = MakePow10Ld();

__extension__ typedef unsigned __int128 U128;

// The 15 significant digits of A > 0, rounded half away from zero from A's exact binary value,
// and the decimal exponent of the first digit. Exact integer arithmetic; gives up (false) outside
// the range the codec lives in, where the slow path takes over.
bool RoundFast(long double A, char* Digits, int& Exponent) {
    int binExp = 0;
    long double f = std::frexp(A, &binExp); // A = f * 2^binExp, f in [0.5, 1)
    const auto mant = static_cast<std::uint64_t>(std::ldexp(f, 64));
    const int q = binExp - 64; // A = mant * 2^q exactly
    if (q >= 0 || q < -127) return false;
    const int shift = -q;

    int e = 0;
    if (A >= 1.0L) {
        while (e < kExactPow10 && A >= kPow10Ld[e + 1]) ++e;
    } else {
        e = static_cast<int>(std::floor(std::log10(A)));
    }
    // The guess may be one off, and rounding may carry into a new digit (9.99...96 -> 10): move
    // the exponent until the rounded value has exactly 15 digits.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int s = kDigits - 1 - e;
        if (s < 0 || s >= static_cast<int>(kPow10U64.size())) return false;
        const U128 num = static_cast<U128>(mant) * kPow10U64[s];
        U128 n = num >> shift;
        const U128 rem = num - (n << shift);
        if (rem >= (static_cast<U128>(1) << (shift - 1))) ++n;
        if (n >= kHigh) {
            ++e;
            continue;
        }
        if (n < kLow) {
            --e;
            continue;
        }
        auto v = static_cast<std::uint64_t>(n);
        for (int i = kDigits - 1; i >= 0; --i, v /= 10) Digits[i] = static_cast<char>('0' + v % 10);
        Exponent = e;
        return true;
    }
    return false;
}

// Very small or very large magnitudes: the C library's correctly rounded scientific form. Only
// the digits and the exponent are taken, so the locale's decimal point does not matter.
void RoundSlow(long double A, char* Digits, int& Exponent) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.14Le", A);
    int n = 0;
    const char* p = buf;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '0' && *p <= '9' && n < kDigits) Digits[n++] = *p;
    while (n < kDigits) Digits[n++] = '0';
    Exponent = (*p) ? static_cast<int>(std::strtol(p + 1, nullptr, 10)) : 0;
}

} // namespace

std::string FormatNumberText(long double V) {
    if (std::isnan(V)) return "NAN";
    if (std::isinf(V)) return V < 0 ? "-INF" : "INF";
    if (V == 0) return "0";
    const bool negative = std::signbit(V);
    const long double a = std::fabs(V);
    char digits[kDigits];
    int e = 0;
    if (!RoundFast(a, digits, e)) RoundSlow(a, digits, e);

    int last = kDigits - 1; // last significant digit to keep in a fraction
    std::string out;
    out.reserve(24);
    if (negative) out += '-';
    if (e >= kDigits - 1) {
        out.append(digits, kDigits);
        out.append(static_cast<std::size_t>(e - (kDigits - 1)), '0');
        return out;
    }
    if (e >= 0) {
        out.append(digits, static_cast<std::size_t>(e + 1));
        while (last > e && digits[last] == '0') --last;
        if (last > e) {
            out += ',';
            out.append(digits + e + 1, static_cast<std::size_t>(last - e));
        }
        return out;
    }
    while (last > 0 && digits[last] == '0') --last;
    out += "0,";
    out.append(static_cast<std::size_t>(-e - 1), '0');
    out.append(digits, static_cast<std::size_t>(last + 1));
    return out;
}

bool ReadNumberText(std::string_view Text, long double& Value) {
    std::size_t i = 0;
    const bool negative = !Text.empty() && Text[0] == '-';
    if (negative) i = 1;
    std::uint64_t mant = 0;
    int significant = 0;
    long long exp10 = 0;
    bool comma = false, anyDigit = false;
    for (; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == ',') {
            if (comma) return false;
            comma = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        anyDigit = true;
        if (mant == 0 && c == '0') {
            if (comma) --exp10;
            continue;
        }
        // Nineteen digits fit the mantissa exactly; later ones only move the exponent.
        if (significant < 19) {
            mant = mant * 10 + static_cast<std::uint64_t>(c - '0');
            ++significant;
            if (comma) --exp10;
        } else if (!comma) {
            ++exp10;
        }
    }
    if (!anyDigit) return false;
    long double v = static_cast<long double>(mant);
    if (mant != 0) {
        if (exp10 > 0) {
            v *= exp10 <= kExactPow10 ? kPow10Ld[static_cast<std::size_t>(exp10)]
                                      : std::pow(10.0L, static_cast<long double>(exp10));
        } else if (exp10 < 0) {
            if (-exp10 <= kExactPow10) {
                v /= kPow10Ld[static_cast<std::size_t>(-exp10)];
            } else {
                v /= kPow10Ld[kExactPow10];
                v /= std::pow(10.0L, static_cast<long double>(-exp10 - kExactPow10));
            }
        }
    }
    Value = negative ? -v : v;
    return true;
}

std::optional<std::int32_t> ReadInt32(std::string_view Text) {
    std::size_t i = 0;
    const bool negative = !Text.empty() && Text[0] == '-';
    if (negative) i = 1;
    if (i == Text.size()) return std::nullopt;
    long long v = 0;
    for (; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > 2'147'483'648LL) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > 2'147'483'647LL) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace pellix
