/*
 * Picks a language index from the built-in table by tag or Windows ID, falling back to English,
 * and serves that language's texts. Texts unpacks every language's NUL-separated texts once, then
 * finds this language's first text by skipping earlier languages' texts.
 */
#include "installer/core/Language.h"

#include <algorithm>

#include "installer/core/Unpack.h"

namespace pellix {
namespace {

struct LanguageInfo {
    std::uint16_t WindowsId;
    std::uint16_t CodePage;
    char Tag[8];
};

#include "installer/core/LanguageData.inc"

// Folds ASCII capitals and turns "_" into "-", so "PT_br" matches "pt-BR".
char Lower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C == '_' ? '-' : C;
}

bool SameTag(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (Lower(A[i]) != Lower(B[i]))
            return false;
    return true;
}

std::string_view Primary(std::string_view Tag) {
    // The part before the first "-" or "_", or the whole tag when there is neither.
    return Tag.substr(0, Tag.find_first_of("-_"));
}

// Where the text after the one at At begins.
std::size_t NextText(const std::string& Texts, std::size_t At) {
    const std::size_t end = Texts.find('\0', At);
    // A last text with no NUL after it ends at the string's end.
    return end == std::string::npos ? Texts.size() : end + 1;
}

template <class Same> int Find(Same SameLanguage) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (SameLanguage(kLanguages[i]))
            return i;
    return -1;
}

} // namespace

std::string_view LanguageTag(int Language) {
    return kLanguages[Language].Tag;
}

unsigned LanguageCodePage(int Language) {
    return kLanguages[Language].CodePage;
}

int LanguageForTag(std::string_view Tag) {
    int found = Find([&](const LanguageInfo& L) { return SameTag(Tag, L.Tag); });
    if (found < 0)
        found = Find([&](const LanguageInfo& L) { return SameTag(Primary(Tag), Primary(L.Tag)); });
    return found < 0 ? kEnglish : found;
}

int LanguageForWindows(std::uint16_t LangId) {
    int found = Find([&](const LanguageInfo& L) { return L.WindowsId == LangId; });
    if (found < 0)
        found =
            Find([&](const LanguageInfo& L) { return (L.WindowsId & 0x3FF) == (LangId & 0x3FF); });
    return found < 0 ? kEnglish : found;
}

Texts::Texts(int Language)
    : FLanguage(Language), FTexts(UnpackLzma(kPackedTexts, kTextsSize)) {
    // Languages hold kTextCount texts each, so language 2 skips 2 * kTextCount texts.
    for (int n = Language * kTextCount; n > 0; --n)
        FStart = NextText(FTexts, FStart);
}

std::string_view Texts::operator[](TextId Id) const {
    std::size_t at = FStart;
    // Each lookup walks Id texts from FStart.
    for (int n = static_cast<int>(Id); n > 0; --n)
        at = NextText(FTexts, at);
    // Reading stops at the next NUL; an Id past the end gives an empty view.
    return at < FTexts.size() ? std::string_view(FTexts.data() + at) : std::string_view();
}

} // namespace pellix
