// The installer's command line as players, mod packs and batch files write it.
#include <gtest/gtest.h>

#include "installer/core/InstallerCommandLine.h"

namespace pellix {
namespace {

TEST(ReadCommandLine, SwitchesInAnyCaseAndOrder) {
    const struct {
        const char* Line;
        bool Silent, Removal, DirGiven;
        const char* Dir;
        const char* Language;
        const char* Unknown; // the words not known, each followed by "|"
    } cases[] = {
        {"", false, false, false, "", "", ""},
        {"/S", true, false, false, "", "", ""},
        {" /S\t ", true, false, false, "", "", ""},
        {"/s", true, false, false, "", "", ""},
        {"/S /uninstall", true, true, false, "", "", ""},
        {"/uninstall /S", true, true, false, "", "", ""},
        {"/S /UNINSTALL /D=C:\\g", true, true, true, "C:\\g", "", ""},
        // "/D=" takes the rest of the line, spaces in names included, up to the next switch.
        {"/S /D=C:\\Program Files\\Rockstar Games\\GTA Vice City", true, false, true,
         "C:\\Program Files\\Rockstar Games\\GTA Vice City", "", ""},
        {"  /S   /D=D:\\Games\\VC\\ ", true, false, true, "D:\\Games\\VC\\", "", ""},
        {"/S /D=", true, false, true, "", "", ""},
        {"/s /d=C:\\Games", true, false, true, "C:\\Games", "", ""},
        {"/D=C:\\Games /S", true, false, true, "C:\\Games", "", ""},
        {"/S /D=C:\\mods /LANG=ru", true, false, true, "C:\\mods", "ru", ""},
        {"/S /D=Z:/home/me/vice city", true, false, true, "Z:/home/me/vice city", "", ""},
        // Quoted, as launchers that build the line from a list of arguments write it.
        {"/S \"/D=C:\\Vice City\"", true, false, true, "C:\\Vice City", "", ""},
        {"/S \"/D=C:\\a /LANG=ru\"", true, false, true, "C:\\a /LANG=ru", "", ""},
        {"/S \"/D=C:\\Vice City\" /LANG=ru", true, false, true, "C:\\Vice City", "ru", ""},
        {"/S /D=\"C:\\Vice City\" /uninstall", true, true, true, "C:\\Vice City", "", ""},
        {"\"/S\" \"/uninstall\"", true, true, false, "", "", ""},
        {"/S \"/D=C:\\unclosed", true, false, true, "C:\\unclosed", "", ""},
        // The last language counts.
        {"/LANG=ru /S /LANG=pl /D=C:\\g", true, false, true, "C:\\g", "pl", ""},
        {"  /lang=pt-BR  ", false, false, false, "", "pt-BR", ""},
        // Other installers' switches are passed over; anything else is not known.
        {"/S /NCRC /D=C:\\g", true, false, true, "C:\\g", "", ""},
        {"/S /ncrc /NoRestart /SUPPRESSMSGBOXES", true, false, false, "", "", ""},
        {"/S /X", true, false, false, "", "", "/X|"},
        {"/S /uninstallx /D=C:\\g", true, false, true, "C:\\g", "", "/uninstallx|"},
        {"/SILENT /D=C:\\Games", false, false, true, "C:\\Games", "", "/SILENT|"},
        {"/LANGUAGE=ru extra", false, false, false, "", "", "/LANGUAGE=ru|extra|"},
    };
    for (const auto& c : cases) {
        const InstallerCommandLine line = ReadCommandLine(c.Line);
        std::string unknown;
        for (const std::string& word : line.Unknown)
            unknown += word + "|";
        EXPECT_EQ(line.Silent, c.Silent) << c.Line;
        EXPECT_EQ(line.Removal, c.Removal) << c.Line;
        EXPECT_EQ(line.DirGiven, c.DirGiven) << c.Line;
        EXPECT_EQ(line.GameDir, c.Dir) << c.Line;
        EXPECT_EQ(line.Language, c.Language) << c.Line;
        EXPECT_EQ(unknown, c.Unknown) << c.Line;
    }
}

TEST(ReadCommandLine, AnyVersionInAnyCaseAndPlace) {
    const struct {
        const char* Line;
        bool AnyVersion;
        const char* Dir;
    } cases[] = {
        {"/S /ANYVERSION /D=C:\\Vice City", true, "C:\\Vice City"},
        {"/anyversion /S /D=C:\\Games", true, "C:\\Games"},
        {"/S /D=C:\\Games /ANYVERSION", true, "C:\\Games"},
        {"/S /D=C:\\Games", false, "C:\\Games"},
    };
    for (const auto& c : cases) {
        const InstallerCommandLine line = ReadCommandLine(c.Line);
        EXPECT_EQ(line.AnyVersion, c.AnyVersion) << c.Line;
        EXPECT_EQ(line.GameDir, c.Dir) << c.Line;
        EXPECT_TRUE(line.Unknown.empty()) << c.Line;
    }
    // A longer word is not the switch.
    EXPECT_EQ(ReadCommandLine("/S /ANYVERSIONS").Unknown, std::vector<std::string>{"/ANYVERSIONS"});
}

} // namespace
} // namespace pellix
