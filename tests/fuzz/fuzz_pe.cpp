// The PE reader on any file, and a resource update round trip on every image it accepts: the
// rewritten image must parse and hold exactly what was put in. The game's release is told from
// any file's head as well, accepted or not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/GameVersion.h"
#include "common/pe/Pe.h"

using namespace pellix;
using namespace pellix::pe;

namespace {

bool SameBytes(std::span<const std::uint8_t> a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](std::uint8_t x, char y) { return x == std::uint8_t(y); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    // Installers of a few MB are real; far larger inputs only slow the search down.
    if (Size > (1u << 20))
        return 0;
    std::span<const std::uint8_t> bytes(Data, Size);
    (void)DetectGameVersion(bytes.first(std::min(Size, kGameVersionHeadBytes)));
    auto image = Image::Parse(bytes);
    if (!image)
        return 0;
    for (const auto& r : image->Resources()) {
        (void)image->Find(r.type, r.name);
        (void)image->Languages(r.type, r.name);
        (void)TypeName(r.type);
        (void)r.name.ToString();
    }

    auto update = ResourceUpdate::Begin(Bytes(bytes.begin(), bytes.end()));
    if (!update)
        return 0;
    static constexpr std::string_view kNew = "the package's script";
    static constexpr std::string_view kIcon = "icon bytes";
    const auto asBytes = [](std::string_view s) {
        return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    if (!update->Update(kRtRcData, ResName("DATA01"), 0, asBytes(kNew)))
        std::abort();
    if (!update->Update(kRtIcon, ResName(1), 1033, asBytes(kIcon)))
        std::abort();
    // Deleting whatever came first exercises removal from an existing tree.
    if (!image->Resources().empty()) {
        const auto& first = image->Resources().front();
        if (!(first.type.Matches(ResName(kRtRcData)) && first.name.Matches(ResName("DATA01"))) &&
            !(first.type.Matches(ResName(kRtIcon)) && first.name.Matches(ResName(1))))
            (void)update->Delete(first.type, first.name, first.language);
    }
    auto out = update->End();
    if (!out)
        return 0; // e.g. no room for a section header: a clear error is fine
    auto reread = Image::Parse(*out);
    if (!reread) {
        std::fprintf(stderr, "the rewritten image does not parse: %s\n",
                     reread.error().message.c_str());
        std::abort();
    }
    const Resource* data01 = reread->Find(kRtRcData, ResName("DATA01"), 0);
    const Resource* icon = reread->Find(kRtIcon, ResName(1), 1033);
    if (!data01 || !SameBytes(data01->data, kNew))
        std::abort();
    if (!icon || !SameBytes(icon->data, kIcon))
        std::abort();
    return 0;
}
