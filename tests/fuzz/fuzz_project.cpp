// Project files: the keyed number codec and the project text parser, on any bytes a user might
// open as a .tbx file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "authoring/core/ProjectFile.h"
#include "common/Package.h"

using namespace pellix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    auto decoded = DecodeProjectStream(ByteView(Data, Size), PackageKey);
    if (decoded && decoded->ok()) {
        const std::string& text = decoded->value();
        (void)HasProjectTrailer(text);
        if (auto parsed = ParseProjectText(text); parsed) {
            (void)LinesFromText(parsed->CodeText);
        }
        // Whatever decoded must encode back to something that decodes to the same text.
        auto again = EncodeProjectStream(text, PackageKey);
        if (!again)
            std::abort();
        auto back = DecodeProjectStream(ByteView(again->data(), again->size()), PackageKey);
        if (!back || !back->ok() || back->value() != text)
            std::abort();
    }
    // The parser also sees raw text, as a project text dumped and edited by hand would be.
    const std::string_view raw(reinterpret_cast<const char*>(Data), Size);
    (void)ParseProjectText(raw);
    (void)HexDecode(raw);
    (void)HexValue(raw.substr(0, 32));
    (void)KeyNumber(raw.substr(0, 64));
    return 0;
}
