#pragma once
// Where the installer meets Windows: its texts and paths are UTF-8 inside, UTF-16 to the "W"
// functions. Every conversion goes through here.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pellix {

// A zero-terminated UTF-16 text. Not std::wstring: the installer would carry a second string
// class for the few things it does with these.
class WideText {
public:
    // Length characters, all zero, and the terminating zero.
    explicit WideText(std::size_t Length) : text_(new wchar_t[Length + 1]()), size_(Length) {}
    wchar_t* data() { return text_.get(); }
    const wchar_t* c_str() const { return text_.get(); }
    std::size_t size() const { return size_; }
    // Cuts the text to Length characters, no more than it has.
    void Cut(std::size_t Length) {
        size_ = Length;
        text_[Length] = L'\0';
    }

private:
    std::unique_ptr<wchar_t[]> text_;
    std::size_t size_;
};

WideText Wide(std::string_view Utf8);
// Length -1: up to the terminating zero.
std::string Utf8(const wchar_t* Text, int Length = -1);

// Path as the file functions want it: UTF-16, and in the \\?\ form when it is too long for the
// plain one (which is made full and given backslashes only, as that form needs).
WideText SystemPath(const std::string& Path);

} // namespace pellix
