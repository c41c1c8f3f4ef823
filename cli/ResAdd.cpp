// pellixc res add: add or replace one resource of an executable from a file.
#include <charconv>

#include "cli/Cli.h"
#include "common/pe/Pe.h"
#include "common/HostPath.h"

namespace pellix::cli {
namespace {

int RunResAdd(const std::vector<std::string>& args) {
    ArgParser p("pellixc res add EXE TYPE NAME FILE [--lang N]",
                "Adds the bytes of FILE to the executable EXE as the resource TYPE/NAME, replacing\n"
                "one of the same type, name and language. TYPE and NAME are names, or ids written\n"
                "#N; the usual types may be given as RT_RCDATA, RT_BITMAP, RT_ICON, RT_GROUP_ICON.\n"
                "An empty FILE deletes the resource.");
    p.Option("lang", "N", "language id (default 0, neutral)");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 4) return p.UsageError("expected EXE TYPE NAME FILE");
    // The language defaults to 0 when --lang is absent.
    unsigned lang = 0;
    if (auto l = p.Get("lang")) {
        // from_chars must use up the whole text: "12x" stops at x and is refused. Values above
        // 0xFFFF are refused too, because the language is narrowed to 16 bits in the edit.
        auto [end, ec] = std::from_chars(l->data(), l->data() + l->size(), lang);
        if (ec != std::errc() || end != l->data() + l->size() || lang > 0xFFFF)
            return p.UsageError("--lang needs a number from 0 to 65535, not '" + *l + "'");
    }
    const auto& pos = p.Positionals();
    // TYPE is first read as a name or a #N id. An exact match with one of the four RT_ spellings
    // then replaces it with the numeric type, so "RT_ICON" never ends up stored as a name string.
    // NAME gets no such mapping.
    pe::ResName type = pe::ResName::Parse(pos[1]);
    static const std::pair<const char*, int> known[] = {
        {"RT_BITMAP", pe::kRtBitmap}, {"RT_ICON", pe::kRtIcon}, {"RT_RCDATA", pe::kRtRcData}, {"RT_GROUP_ICON", pe::kRtGroupIcon}};
    for (const auto& [text, id] : known)
        if (pos[1] == text) type = pe::ResName(id);
    // The data is read whole before the executable is touched, so an unreadable FILE leaves EXE as
    // it was.
    auto data = pe::ReadFileBytes(HostPath(pos[3]));
    if (!data) {
        PrintError(data.error().message);
        return kExitFailure;
    }
    pe::ResourceEdit edit{type, pe::ResName::Parse(pos[2]), static_cast<std::uint16_t>(lang), *data};
    // The single edit is passed as a span of one element.
    if (auto s = pe::UpdateResourcesInFile(HostPath(pos[0]), {&edit, 1}); !s) {
        PrintError(s.error().message);
        return kExitFailure;
    }
    return kExitOk;
}

Registration reg({"res add", "Add or replace a resource of an executable", RunResAdd});

} // namespace
} // namespace pellix::cli
