#pragma once
// The languages the installer speaks: the texts of installer/lang/*.txt, packed into the program
// at build time, and the choice of one of them from Windows' user-interface language or the
// "/LANG=" switch. English is language 0, and the fallback whenever nothing else fits.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "installer/core/TextIds.h"

namespace pellix {

inline constexpr int kEnglish = 0;

// A language's tag as its file names it ("ru", "pt-BR").
std::string_view LanguageTag(int Language);

// The Windows code page of the language's script: a font for its character set shows every
// character of its texts.
unsigned LanguageCodePage(int Language);

// The language "/LANG=" names: the tag exactly (letter case, and "_" for "-", aside), else a
// language whose tag has the same first part ("pt" and "pt-PT" find "pt-BR", "de-AT" finds "de"),
// else English.
int LanguageForTag(std::string_view Tag);

// The language for a Windows language ID, as the peers choose: the same ID, else the same primary
// language (its low ten bits), else English.
int LanguageForWindows(std::uint16_t LangId);

// The installer's texts in one language, in UTF-8.
class Texts {
public:
    explicit Texts(int Language = kEnglish);
    int Language() const { return FLanguage; }
    std::string_view operator[](TextId Id) const;

private:
    int FLanguage;
    std::string FTexts;   // every language's texts, unpacked
    std::size_t FStart{}; // where this language's begin
};

// Puts the arguments in place of %1 to %9; any other "%" stays as it is.
template <class Char>
std::basic_string<Char>
FormatText(std::basic_string_view<Char> Pattern,
           std::type_identity_t<std::initializer_list<std::basic_string_view<Char>>> Args) {
    std::basic_string<Char> out;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        const Char c = Pattern[i];
        if (c == '%' && i + 1 < Pattern.size() && Pattern[i + 1] >= '1' && Pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(Pattern[++i] - '1');
            if (n < Args.size())
                out += Args.begin()[n];
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace pellix
