// Makes an installer from the runtime and a fixed test package, the way the builder will:
// DATA01 to DATA06 and a title picture added as resources of a copy of the runtime.
//
//   make_test_installer RUNTIME.exe OUT.exe [--no-title] [--payload DIR] [--files DIR]
//
// --payload writes the packaged files' bytes to DIR so the test can compare what was installed.
// --files packages every file of DIR instead, copied into "bench\" of the game; only as much as
// the first package form holds (files below 10,000,000 bytes, 32 MiB in all).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/Package.h"
#include "common/pe/Pe.h"

using namespace pellix;

namespace {

struct PackagedFile {
    std::string name;
    std::string bytes;
};

std::vector<PackagedFile> Files() {
    std::string model(3000, '\0');
    for (std::size_t i = 0; i < model.size(); ++i)
        model[i] = static_cast<char>(i * 7 + 3);
    return {{"car.dff", model}, {"readme.txt", "Sunshine Autos\r\nDrive safely.\r\n"}};
}

LineList Script() {
    return {MakeCompiledLine(opcode::CreateDir, {"mods\\sunshine\\"}),
            MakeCompiledLine(opcode::AddFileDirReplace, {"mods\\sunshine\\", "1"}),
            MakeCompiledLine(opcode::AddFileImgReplace, {"models\\gta3.img", "0"}),
            MakeCompiledLine(opcode::AddTextEnd,
                             {"data\\default.dat", "IDE DATA\\MAPS\\SUNSHINE.IDE"})};
}

// A 314 x 71 24-bit DIB without its file header: a blue-to-orange band with a white stripe.
Bytes TitlePicture() {
    const int w = 314, h = 71, stride = (w * 3 + 3) & ~3;
    Bytes dib;
    auto u32 = [&](std::uint32_t v) { AppendU32(dib, v); };
    auto u16 = [&](std::uint16_t v) { AppendU16(dib, v); };
    u32(40), u32(w), u32(h), u16(1), u16(24), u32(0), u32(stride * h), u32(2835), u32(2835), u32(0),
        u32(0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool stripe = y >= 30 && y < 40;
            std::uint8_t r = stripe ? 255 : static_cast<std::uint8_t>(40 + x * 200 / w);
            std::uint8_t g = stripe ? 255 : static_cast<std::uint8_t>(80 + y);
            std::uint8_t b = stripe ? 255 : static_cast<std::uint8_t>(220 - x * 200 / w);
            dib.push_back(b), dib.push_back(g), dib.push_back(r);
        }
        for (int pad = w * 3; pad < stride; ++pad)
            dib.push_back(0);
    }
    return dib;
}

Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: make_test_installer RUNTIME.exe OUT.exe [--no-title] [--payload DIR]\n");
        return 2;
    }
    bool title = true;
    std::string payload, filesDir;
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--no-title"))
            title = false;
        else if (!std::strcmp(argv[i], "--payload") && i + 1 < argc)
            payload = argv[++i];
        else if (!std::strcmp(argv[i], "--files") && i + 1 < argc)
            filesDir = argv[++i];
    }

    std::vector<PackagedFile> files = Files();
    LineList script = Script();
    if (!filesDir.empty()) {
        files.clear();
        script = {MakeCompiledLine(opcode::CreateDir, {"bench\\"})};
        std::vector<std::filesystem::path> paths;
        for (const auto& e : std::filesystem::directory_iterator(filesDir))
            if (e.is_regular_file())
                paths.push_back(e.path());
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) {
            std::ifstream in(path, std::ios::binary);
            script.push_back(MakeCompiledLine(opcode::AddFileDirReplace,
                                              {"bench\\", std::to_string(files.size())}));
            files.push_back(
                {path.filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
        }
    }

    std::string sizes, contents;
    LineList names;
    for (const auto& f : files) {
        // Only the first package form is written here: its size list has seven digits a file,
        // and its contents are a resource. pellixc builds the second form beyond either line.
        if (f.bytes.size() > kMaxPackagedFileSize ||
            contents.size() + f.bytes.size() > kMaxResourceContents) {
            std::fprintf(stderr,
                         "make_test_installer: %s goes beyond the first package form (files up to "
                         "%u bytes, %llu bytes in all); build it with pellixc\n",
                         f.name.c_str(), static_cast<unsigned>(kMaxPackagedFileSize),
                         static_cast<unsigned long long>(kMaxResourceContents));
            return 1;
        }
        std::string digits = std::to_string(f.bytes.size());
        sizes += std::string(kSizeDigits - digits.size(), '0') + digits;
        contents += f.bytes;
        names.push_back(f.name);
        if (!payload.empty()) {
            std::filesystem::create_directories(payload);
            std::ofstream(std::filesystem::path(payload) / f.name, std::ios::binary) << f.bytes;
        }
    }
    std::string info = "A test mod.\r\nIt installs two files.\r\nSunshine Autos\r\nPellix Tests";
    std::vector<std::pair<std::string_view, Bytes>> parts = {
        {kResScript, ToBytes(MakeTextResource(script, PackageKey))},
        {kResSizes, ToBytes(MakeTextResource({sizes}, PackageKey))},
        {kResContents, ToBytes(contents)},
        {kResModInfo, ToBytes(MakeTextResourceFromText(info, PackageKey))},
        {kResNames, ToBytes(MakeTextResource(names, PackageKey))},
    };
    std::uint32_t crc = 0;
    for (const auto& [name, bytes] : parts)
        crc = Crc32(AsText(bytes), crc);
    parts.emplace_back(kResChecksum, ToBytes(Crc32Text(crc)));
    Bytes picture = TitlePicture();

    std::filesystem::copy_file(argv[1], argv[2], std::filesystem::copy_options::overwrite_existing);
    std::vector<pe::ResourceEdit> edits;
    for (const auto& [name, bytes] : parts)
        edits.push_back({pe::ResName(pe::kRtRcData), pe::ResName(name), kLangNeutral, bytes});
    if (title)
        edits.push_back(
            {pe::ResName(pe::kRtBitmap), pe::ResName(kResTitle), kLangNeutral, picture});
    if (auto s = pe::UpdateResourcesInFile(argv[2], edits); !s) {
        std::fprintf(stderr, "make_test_installer: %s\n", s.error().message.c_str());
        return 1;
    }
    return 0;
}
