// The little of a C and C++ runtime that the installer needs, on kernel32 alone. The MinGW
// start-up code, msvcrt and the C++ exception machinery would together be several times the size
// of the program; the runtime never throws, so every "throw" below is a fatal fault.
#include <windows.h>

#include <cstddef>
#include <new>
#include <string>

// The library's string members are compiled here, without exceptions, instead of being taken
// from libstdc++ where they come with its unwinder.
template class std::basic_string<char>;

namespace {

[[noreturn]] void Fatal() {
    ExitProcess(255);
}

} // namespace

extern "C" {

void* memcpy(void* dest, const void* src, std::size_t n) {
    void* d = dest;
    asm volatile("rep movsb" : "+D"(d), "+S"(src), "+c"(n) : : "memory");
    return dest;
}

void* memmove(void* dest, const void* src, std::size_t n) {
    auto* d = static_cast<unsigned char*>(dest);
    auto* s = static_cast<const unsigned char*>(src);
    if (d <= s || d >= s + n)
        return memcpy(dest, src, n);
    const unsigned char* from = s + n - 1;
    unsigned char* to = d + n - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(to), "+S"(from), "+c"(n) : : "memory");
    return dest;
}

void* memset(void* dest, int c, std::size_t n) {
    void* d = dest;
    asm volatile("rep stosb" : "+D"(d), "+c"(n) : "a"(c) : "memory");
    return dest;
}

int memcmp(const void* a, const void* b, std::size_t n) {
    auto* x = static_cast<const unsigned char*>(a);
    auto* y = static_cast<const unsigned char*>(b);
    for (; n; --n, ++x, ++y)
        if (*x != *y)
            return *x < *y ? -1 : 1;
    return 0;
}

void* memchr(const void* s, int c, std::size_t n) {
    auto* p = static_cast<const unsigned char*>(s);
    for (; n; --n, ++p)
        if (*p == static_cast<unsigned char>(c))
            return const_cast<unsigned char*>(p);
    return nullptr;
}

std::size_t strlen(const char* s) {
    const char* p = s;
    while (*p)
        ++p;
    return static_cast<std::size_t>(p - s);
}

std::size_t wcslen(const wchar_t* s) {
    const wchar_t* p = s;
    while (*p)
        ++p;
    return static_cast<std::size_t>(p - s);
}

void abort() {
    Fatal();
}

// Destructors of globals are never run: the process ends through ExitProcess.
int atexit(void (*)()) {
    return 0;
}

void __cxa_pure_virtual() {
    Fatal();
}

} // extern "C"

void* operator new(std::size_t n) {
    void* p = HeapAlloc(GetProcessHeap(), 0, n ? n : 1);
    if (!p)
        Fatal();
    return p;
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
// The executor asks for its big buffers this way, so that a 32-bit process short of memory
// fails that command (and undoes the run) instead of ending.
namespace std {
const nothrow_t nothrow{};
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return HeapAlloc(GetProcessHeap(), 0, n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p) noexcept {
    if (p)
        HeapFree(GetProcessHeap(), 0, p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace std {
void __throw_bad_alloc() {
    Fatal();
}
void __throw_bad_array_new_length() {
    Fatal();
}
void __throw_length_error(const char*) {
    Fatal();
}
void __throw_logic_error(const char*) {
    Fatal();
}
void __throw_out_of_range(const char*) {
    Fatal();
}
void __throw_out_of_range_fmt(const char*, ...) {
    Fatal();
}
void __throw_invalid_argument(const char*) {
    Fatal();
}
void __throw_bad_function_call() {
    Fatal();
}
} // namespace std
