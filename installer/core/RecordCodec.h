#pragma once
// The byte layout of the files the installer keeps in a game directory (its journal and its
// records of installed mods): little-endian numbers and length-prefixed texts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellix {

inline void PutNumber(std::string& Out, std::uint64_t Value, int Width) {
    for (int i = 0; i < Width; ++i)
        Out += static_cast<char>((Value >> (8 * i)) & 0xFF);
}

inline void PutText(std::string& Out, const std::string& Text) {
    PutNumber(Out, Text.size(), 4);
    Out += Text;
}

class RecordReader {
public:
    explicit RecordReader(std::string_view Text) : FText(Text) {}
    bool AtEnd() const { return FAt >= FText.size(); }
    std::size_t At() const { return FAt; }
    std::optional<std::uint64_t> Number(int Width) {
        if (FText.size() - FAt < std::size_t(Width))
            return std::nullopt;
        std::uint64_t v = 0;
        for (int i = Width; i-- > 0;)
            v = (v << 8) | static_cast<std::uint8_t>(FText[FAt + i]);
        FAt += std::size_t(Width);
        return v;
    }
    std::optional<std::string> Text() {
        auto n = Number(4);
        if (!n || FText.size() - FAt < *n)
            return std::nullopt;
        std::string s(FText.substr(FAt, *n));
        FAt += *n;
        return s;
    }

protected:
    std::string_view FText;
    std::size_t FAt = 0;
};

} // namespace pellix
