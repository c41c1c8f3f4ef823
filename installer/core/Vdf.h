#pragma once
// Steam's own text files (libraryfolders.vdf, appmanifest_NNN.acf): "key" "value" pairs and
// "key" { ... } blocks inside one another. They are outside input, so the reader is strict: it
// takes quoted keys and values with the escapes Steam writes (\\ \" \n \t), braces and blanks,
// and refuses anything else (comments, bare words, conditions, includes) rather than guess.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Result.h"

namespace pellix {

struct VdfEntry {
    std::string Key;
    std::string Value; // empty for a block
    bool IsBlock = false;
    // One past the last entry inside this one: entries are kept in file order, so a block's
    // contents are the entries between it and End.
    std::size_t End = 0;
};

class VdfDocument {
public:
    static constexpr std::size_t kTop = static_cast<std::size_t>(-1); // the file's top level
    static constexpr std::size_t kNone = static_cast<std::size_t>(-2);

    std::vector<VdfEntry> Entries;

    // The entries directly inside Block, by index.
    template <typename F> void ForEachChild(std::size_t Block, F Visit) const {
        std::size_t i = Block == kTop ? 0 : Block + 1;
        const std::size_t end = Block == kTop ? Entries.size() : Entries[Block].End;
        for (; i < end; i = Entries[i].End)
            Visit(i);
    }
    // The entry named Key directly inside Block, ignoring the case of ASCII letters as Steam
    // does; kNone when there is none, and when there are several (which one Steam means is
    // not ours to guess).
    std::size_t Find(std::size_t Block, std::string_view Key) const;
    // The value of that entry; empty when it is missing, repeated or a block.
    std::string ValueOf(std::size_t Block, std::string_view Key) const;
};

// Files larger than this are refused unread: Steam's are a few kilobytes.
inline constexpr std::size_t kMaxVdfSize = 1u << 20;
Status CheckVdfSize(std::uint64_t Size);

// Parses a whole file. Errors name the line.
Result<VdfDocument> ParseVdf(std::string_view Text);

} // namespace pellix
