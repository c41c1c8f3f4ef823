// Run under Wine after pellixc has edited it: finds its new resources through the Windows loader
// and exits 0 only when every one is as written.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// Counts failed checks; the exit code is 1 when any failed.
int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

// FindResourceA takes the name before the type and lets the loader choose the language, while
// FindResourceExA takes the type first and matches lang exactly.
const unsigned char* Load(LPCSTR type, LPCSTR name, WORD lang, DWORD* size, bool anyLanguage = false) {
    HRSRC r = anyLanguage ? FindResourceA(nullptr, name, type) : FindResourceExA(nullptr, type, name, lang);
    if (!r) return nullptr;
    HGLOBAL g = LoadResource(nullptr, r);
    *size = SizeofResource(nullptr, r);
    return g ? static_cast<const unsigned char*>(LockResource(g)) : nullptr;
}

} // namespace

int main() {
    DWORD size = 0;
    const unsigned char* data = Load(RT_RCDATA, "DATA01", 0, &size, true);
    Check(data && size == 100000, "DATA01 found, 100000 bytes");
    bool same = data != nullptr;
    // Expected byte i is i * 31 + 7 cut to 8 bits: byte 1 is 38, and byte 9 is 286 - 256 = 30.
    for (DWORD i = 0; same && i < size; ++i) same = data[i] == static_cast<unsigned char>(i * 31 + 7);
    Check(same, "DATA01 bytes");

    data = Load(MAKEINTRESOURCEA(300), "Extra", 1031, &size);
    Check(data && size == 17 && std::memcmp(data, "hello from pellix", 17) == 0, "type 300 'extra' in language 1031");

    data = Load(RT_RCDATA, "OLDDATA", 0, &size, true);
    // Five bytes are compared, so the stored resource must hold the terminating zero after "kept".
    Check(data && size == 5 && std::memcmp(data, "kept", 5) == 0, "the linked-in resource is kept");

    // The new group replaced the old one in its language (1033) and lists images 0, 1, 2.
    const unsigned char* group = Load(RT_GROUP_ICON, "MAINICON", 1033, &size);
    // A group is a 6-byte header followed by 14 bytes per image, and byte 4 is the low byte of the
    // image count: 6 + 14 * 3 = 48.
    Check(group && size == 6 + 14 * 3 && group[4] == 3, "MAINICON group of three images in 1033");
    for (int i = 0; group && size == 48 && i < 3; ++i) {
        const unsigned char* e = group + 6 + 14 * i;
        // Within an entry, bytes 8 to 11 hold the image's size and bytes 12 and 13 its RT_ICON id,
        // both little-endian.
        WORD id = static_cast<WORD>(e[12] | (e[13] << 8));
        DWORD bytes = static_cast<DWORD>(e[8] | (e[9] << 8) | (e[10] << 16) | (e[11] << 24));
        DWORD iconSize = 0;
        Check(id == i, "group entry ids are 0, 1, 2");
        Check(Load(RT_ICON, MAKEINTRESOURCEA(id), 1033, &iconSize) && iconSize == bytes, "RT_ICON of each entry");
    }
    DWORD ignored = 0;
    // With three images listed, an id of 3 in 1033 would be an image the new group no longer
    // names.
    Check(!Load(RT_ICON, MAKEINTRESOURCEA(3), 1033, &ignored), "no image 3 is left");

    HICON icon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    Check(icon != nullptr, "LoadIconA(MAINICON)");
    ICONINFO info{};
    BITMAP bm{};
    if (icon && GetIconInfo(icon, &info)) {
        // A monochrome icon has no colour bitmap, so its width is taken from the mask.
        GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
        Check(bm.bmWidth == GetSystemMetrics(SM_CXICON), "the icon has the system icon size");
    } else {
        Check(false, "GetIconInfo");
    }

    std::printf(failures ? "%d failure(s)\n" : "all resources found\n", failures);
    return failures ? 1 : 0;
}
