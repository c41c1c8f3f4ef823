// pellixc inspect: an installer's package as the installer itself would load it.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "authoring/core/PeResourceSource.h"
#include "cli/Cli.h"
#include "cli/FileIo.h"
#include "common/Encoding.h"
#include "common/GameVersion.h"
#include "common/HostPath.h"
#include "common/Package.h"
#include "common/pe/Pe.h"
#include "installer/core/PackageLoader.h"

namespace pellix::cli {
namespace {

// Views the bytes as characters without copying, so the view is valid only while the span's
// storage lives.
std::string_view AsText(std::span<const std::uint8_t> B) {
    return {reinterpret_cast<const char*>(B.data()), B.size()};
}

// One image listed in the icon group. A width or height byte of 0 in the group stands for 256
// pixels.
struct IconImage {
    std::uint16_t id = 0;
    unsigned width = 0, height = 0, colors = 0, bitCount = 0;
    std::uint32_t bytes = 0;
    bool found = false; // the RT_ICON the group names is there
};

// present is false when the installer has no icon group resource, and then images stays empty.
struct IconInfo {
    bool present = false;
    std::uint16_t language = 0;
    std::vector<IconImage> images;
};

// The group data holds a 16-bit count at offset 4 and then 14-byte entries from offset 6, so entry
// 2 starts at 6 + 28 = 34. A truncated entry ends the loop, so images can hold fewer than count.
IconInfo ReadIcon(const pe::Image& Image) {
    IconInfo info;
    const pe::Resource* group = Image.Find(pe::ResName(kRtGroupIcon), pe::ResName(kResIcon));
    if (!group) return info;
    info.present = true;
    info.language = group->language;
    ByteView g(group->data);
    // Group data shorter than 6 bytes gives a count of 0 and no images.
    const unsigned count = g.U16(4).value_or(0);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t at = 6 + 14 * static_cast<std::size_t>(i);
        // The unchecked dereferences below rely on this check covering all 14 bytes of the entry.
        if (!g.Has(at, 14)) break;
        IconImage img;
        img.width = *g.U8(at) ? *g.U8(at) : 256;
        img.height = *g.U8(at + 1) ? *g.U8(at + 1) : 256;
        img.colors = *g.U8(at + 2);
        img.bitCount = *g.U16(at + 6);
        img.bytes = *g.U32(at + 8);
        img.id = *g.U16(at + 12);
        // The icon image is looked up under the group's own language, so an image stored only
        // under another language shows as missing.
        img.found = Image.Find(pe::ResName(kRtIcon), pe::ResName(img.id), group->language) != nullptr;
        info.images.push_back(img);
    }
    return info;
}


// Form, integrity, signature and icon are worked out before LoadPackage, so they are printed even
// when the package itself fails to load. For form 2 and 3, every file is then read through to test
// its sum.
int RunInspect(const std::vector<std::string>& args) {
    ArgParser p("pellixc inspect SETUP.exe [--json]",
                "Shows the package of an installer as the installer loads it: mod name, author,\n"
                "information, the releases of the game it supports, files, compiled script, title\n"
                "picture, icon and integrity.");
    p.Flag("json", "print one JSON object");
    if (!p.Parse(args)) return kExitUsage;
    if (p.helpShown()) return kExitOk;
    if (p.Positionals().size() != 1) return p.UsageError("expected one installer");
    const std::string& path = p.Positionals()[0];

    auto source = PeResourceSource::FromFile(HostPath(path));
    if (!source) {
        // I/O errors are shown as they are. Any other failure means the file opened but is not an
        // installer.
        PrintError(source.error().kind == ErrorKind::Io ? source.error().message
                                                        : path + ": not an installer: " + source.error().message);
        return kExitFailure;
    }
    const pe::Image& image = (*source)->Image();

    // Integrity on its own, so a damaged package still says why it does not load.
    const bool packed = (*source)->Find(kRtRcData, kResPacked).has_value();
    const bool overlay = packed || (*source)->Find(kRtRcData, kResLocator).has_value();
    // A packed resource gives form 3, otherwise a locator gives form 2, otherwise form 1. Packed
    // implies overlay, so form 3 also takes the overlay checksum parts below.
    const int formNumber = packed ? 3 : overlay ? 2 : 1;
    const char* form = packed    ? "3 (compressed contents after the image)"
                       : overlay ? "2 (contents after the image)"
                                 : "1 (contents in DATA03)";
    std::string integrity = "absent";
    if (auto stored = (*source)->Find(kRtRcData, kResChecksum)) {
        std::uint32_t crc = 0;
        bool complete = true;
        // Which resources the stored checksum covers depends on the form. The CRC is chained over
        // them in this order, so the order must not change.
        const auto parts = overlay ? std::vector<std::string_view>{kResScript, kResModInfo, kResNames, packed ? kResPacked : kResLocator}
                                   : std::vector<std::string_view>{kResScript, kResSizes, kResContents, kResModInfo, kResNames};
        std::vector<std::string_view> checked = parts;
        // The code page and game version resources are optional and count only when present. Any
        // listed part that is missing makes the result "mismatch".
        if ((*source)->Find(kRtRcData, kResCodePage)) checked.push_back(kResCodePage);
        if ((*source)->Find(kRtRcData, kResGameVersions))
            checked.push_back(kResGameVersions);
        for (auto name : checked) {
            auto part = (*source)->Find(kRtRcData, name);
            if (!part) complete = false;
            else crc = Crc32(AsText(*part), crc);
        }
        // The stored resource is compared as text against Crc32Text of the chained CRC.
        integrity = complete && AsText(*stored) == Crc32Text(crc) ? "ok" : "mismatch";
    }
    // Authors sign installers after building them: the certificate table follows everything.
    std::optional<CertificateTable> signature;
    if (const ContentReader* file = (*source)->File()) {
        // Reads at most kPeHeadBytes from the start of the file. A shorter file is read whole.
        std::vector<std::uint8_t> head(static_cast<std::size_t>(std::min<std::uint64_t>(file->Size(), kPeHeadBytes)));
        // A failed read leaves signature empty, which is then shown as "no".
        if (file->ReadAt(0, head))
            signature = FindCertificateTable(head);
    }
    const std::string signedText =
        signature ? "yes (a certificate table of " + std::to_string(signature->Size) + " bytes)" : "no";
    IconInfo icon = ReadIcon(image);
    // An error here does not stop the command: it is reported in the INVALID branch together with
    // the form and integrity.
    Result<PackageState> package = LoadPackage(**source);
    const bool json = p.Has("json");
    // The second and compressed forms' files carry their own sums: read (and unpack) every one, in
    // blocks, as the installer will.
    if (package && overlay && integrity == "ok") {
        struct Discard final : BlockSink {
            Status Put(std::span<const std::uint8_t>) override { return Success(); }
        } discard;
        std::vector<std::uint8_t> block(std::size_t(1) << 20);
        for (const auto& f : package->FileTable) {
            if (auto s = ReadPackagedFile(*package, f, block, discard); !s) {
                // The first bad file turns integrity into "mismatch" and replaces the package with
                // its error, so the invalid branch below reports it.
                integrity = "mismatch";
                package = s.error();
                break;
            }
        }
    }

    if (!package) {
        if (json) {
            Printf(stdout, "{\"valid\": false, \"error\": %s, \"form\": %d, \"integrity\": \"%s\"}\n",
                        Json(package.error().message).c_str(), formNumber, integrity.c_str());
        } else {
            Printf(stdout, "Package: INVALID FORMAT (%s)\nForm: %s\nIntegrity: %s\n",
                        package.error().message.c_str(), form, integrity.c_str());
        }
        return kExitFailure;
    }
    const PackageState& s = *package;
    // Both lambdas take the package's code page: Readable converts to UTF-8 for text output, and
    // this local Json hides cli::Json and passes the code page to it.
    const auto Readable = [&](std::string_view Ansi) { return CodePageToUtf8(Ansi, s.CodePage); };
    const auto Json = [&](std::string_view Ansi) { return cli::Json(Ansi, s.CodePage); };

    if (json) {
        std::string out = "{\n  \"valid\": true,\n";
        out += "  \"modName\": " + Json(s.ModName) + ",\n";
        out += "  \"author\": " + Json(s.AuthorName) + ",\n";
        out += "  \"codePage\": " + std::to_string(s.CodePage) + ",\n";
        // The releases the mod supports; none listed: any release.
        out += "  \"gameVersions\": [";
        // listed counts the names already written, so only the second and later names get a
        // leading comma. An empty set prints [], which means any release.
        for (int n = 0, listed = 0; n < kGameVersionCount; ++n)
            if (s.GameVersions.Has(static_cast<GameVersion>(n)))
                out += std::string(listed++ ? ", " : "") + "\"" +
                       std::string(GameVersionName(static_cast<GameVersion>(n))) + "\"";
        out += "],\n";
        out += "  \"information\": [";
        for (std::size_t i = 0; i < s.ModInfoLines.size(); ++i)
            out += (i ? ", " : "") + Json(s.ModInfoLines[i]);
        out += "],\n  \"files\": [";
        for (std::size_t i = 0; i < s.FileTable.size(); ++i) {
            const auto& f = s.FileTable[i];
            out += std::string(i ? "," : "") + "\n    {\"index\": " + std::to_string(f.FileIndex) +
                   ", \"size\": " + std::to_string(f.FileSize) + ", \"name\": " + Json(f.FileName) + "}";
        }
        out += "\n  ],\n  \"script\": [";
        for (std::size_t i = 0; i < s.CommandList.size(); ++i) {
            CompiledLineParts parts = SplitCompiledLine(s.CommandList[i]);
            out += std::string(i ? "," : "") + "\n    {\"opcode\": " + Json(parts.opcode) +
                   ", \"fields\": [";
            for (std::size_t k = 0; k < parts.fields.size(); ++k)
                out += (k ? ", " : "") + Json(parts.fields[k]);
            out += "], \"readable\": " + Json(ReadableCompiledLine(s.CommandList[i])) + "}";
        }
        out += "\n  ],\n  \"titleImage\": ";
        // Only the size of the title picture is reported, never its bytes.
        out += s.TitleImage.empty() ? "null" : "{\"bytes\": " + std::to_string(s.TitleImage.size()) + "}";
        out += ",\n  \"icon\": ";
        if (!icon.present) {
            out += "null";
        } else {
            // The group label is printed as the fixed text MAINICON, whatever the resource is
            // named.
            out += "{\"group\": \"MAINICON\", \"language\": " + std::to_string(icon.language) +
                   ", \"images\": [";
            for (std::size_t i = 0; i < icon.images.size(); ++i) {
                const auto& im = icon.images[i];
                out += std::string(i ? ", " : "") + "{\"id\": " + std::to_string(im.id) +
                       ", \"width\": " + std::to_string(im.width) + ", \"height\": " +
                       std::to_string(im.height) + ", \"colors\": " + std::to_string(im.colors) +
                       ", \"bitCount\": " + std::to_string(im.bitCount) + ", \"bytes\": " +
                       std::to_string(im.bytes) + ", \"present\": " + (im.found ? "true" : "false") + "}";
            }
            out += "]}";
        }
        out += ",\n  \"form\": " + std::to_string(formNumber);
        if (packed) {
            out += ",\n  \"packedBytes\": " + std::to_string(s.ContentsSize);
            // When Blocks is empty, the stream count is shown instead of the block count.
            out += s.Blocks.empty() ? ", \"streams\": " + std::to_string(s.Streams.size())
                                    : ", \"blocks\": " + std::to_string(s.Blocks.size());
        }
        out += ",\n  \"signed\": " + std::string(signature ? "true" : "false");
        out += ",\n  \"integrity\": \"" + integrity + "\"\n}\n";
        Print(stdout, out);
    } else {
        Printf(stdout, "Mod name:    %s\n", Readable(s.ModName).c_str());
        Printf(stdout, "Author:      %s\n", Readable(s.AuthorName).c_str());
        Printf(stdout, "Code page:   %s\n", CodePageName(s.CodePage).c_str());
        Printf(stdout, "Game releases: %s\n",
               s.GameVersions.Empty() ? "any (not checked)"
                                      : GameVersionSetText(s.GameVersions).c_str());
        Printf(stdout, "Information:\n");
        for (const auto& line : s.ModInfoLines) Printf(stdout, "  %s\n", Readable(line).c_str());
        Printf(stdout, "Files (%zu):\n", s.FileTable.size());
        for (const auto& f : s.FileTable)
            Printf(stdout, "  %3d  %10u  %s\n", f.FileIndex, static_cast<unsigned>(f.FileSize), Readable(f.FileName).c_str());
        Printf(stdout, "Script (%zu compiled lines):\n", s.CommandList.size());
        for (const auto& line : s.CommandList)
            Printf(stdout, "  %s\n", Readable(ReadableCompiledLine(line)).c_str());
        if (s.TitleImage.empty()) Printf(stdout, "Title picture: none\n");
        else Printf(stdout, "Title picture: present (%zu bytes)\n", s.TitleImage.size());
        if (!icon.present) {
            Printf(stdout, "Icon: none\n");
        } else {
            Printf(stdout, "Icon: MAINICON, language %u, %zu image(s)\n", icon.language, icon.images.size());
            for (const auto& im : icon.images)
                Printf(stdout, "  id %u: %ux%u, %u bpp, %u colours, %u bytes%s\n", im.id, im.width,
                            im.height, im.bitCount, im.colors, im.bytes,
                            im.found ? "" : " (image missing)");
        }
        Printf(stdout, "Form: %s\n", form);
        if (packed) {
            std::uint64_t unpacked = 0;
            for (const auto& f : s.FileTable) unpacked += f.FileSize;
            // The percentage is packed size over unpacked size, so 1000 bytes packed into 250
            // prints 25.0 %. With no unpacked bytes it prints 100.0 instead of dividing by zero.
            Printf(stdout, "Packed: %llu bytes into %llu (%.1f %%), %zu %s\n", static_cast<unsigned long long>(unpacked),
                   static_cast<unsigned long long>(s.ContentsSize),
                   unpacked ? 100.0 * double(s.ContentsSize) / double(unpacked) : 100.0,
                   s.Blocks.empty() ? s.Streams.size() : s.Blocks.size(), s.Blocks.empty() ? "streams" : "blocks");
        }
        Printf(stdout, "Signed: %s\n", signedText.c_str());
        Printf(stdout, "Integrity: %s\n", integrity.c_str());
    }
    // A failed flush of stdout turns an otherwise successful run into a failure.
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}

const Registration reg({"inspect", "Show the package inside an installer", RunInspect});

} // namespace
} // namespace pellix::cli
