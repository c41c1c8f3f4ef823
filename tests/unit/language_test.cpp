#include "installer/core/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "installer/core/InstallFlow.h"
#include "installer/core/Unpack.h"
#include "tests/fuzz/MemoryFileSystem.h"

namespace pellix {
namespace {

TEST(Language, ChosenFromWindowsLikeThePeers) {
    const struct {
        std::uint16_t LangId;
        const char* Tag;
    } cases[] = {
        {0x0409, "en"},    {0x0809, "en"}, // en-GB: English by its primary language
        {0x0419, "ru"},    {0x0819, "ru"}, // ru-MD
        {0x0422, "uk"},    {0x0415, "pl"},    {0x0407, "de"}, {0x0C07, "de"}, // de-AT
        {0x0C0A, "es"},    {0x080A, "es"},                                    // es-MX
        {0x0416, "pt-BR"}, {0x0816, "pt-BR"},                 // pt-PT has no table of its own
        {0x0410, "it"},    {0x040C, "fr"},    {0x0C0C, "fr"}, // fr-CA
        {0x0411, "en"},    {0x0405, "en"},    {0x0000, "en"}, // Japanese, Czech, none: English
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageTag(LanguageForWindows(c.LangId)), c.Tag) << std::hex << c.LangId;
}

TEST(Language, ChosenByTag) {
    const struct {
        const char* Given;
        const char* Tag;
    } cases[] = {
        {"ru", "ru"},       {"RU", "ru"},       {"ru-RU", "ru"}, {"ru_RU", "ru"},
        {"pt-BR", "pt-BR"}, {"pt_br", "pt-BR"}, {"pt", "pt-BR"}, {"pt-PT", "pt-BR"},
        {"de-AT", "de"},    {"uk", "uk"},       {"en-US", "en"}, {"fr", "fr"},
        {"xx", "en"},       {"", "en"},         {"ukr", "en"},   {"-", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageTag(LanguageForTag(c.Given)), c.Tag) << c.Given;
}

// The English texts are the installer's words as they have always been.
TEST(Language, EnglishAsEver) {
    const Texts en;
    EXPECT_EQ(en[TextId::WindowTitle], "Pellix Installer");
    EXPECT_EQ(en[TextId::InstallButton], "&Install");
    EXPECT_EQ(en[TextId::QuitButton], "&Quit");
    EXPECT_EQ(en[TextId::GameDirLabel], "Where is GTA VC installed?");
    EXPECT_EQ(en[TextId::BrowsePrompt], "Select your GTA directory:");
    EXPECT_EQ(en[TextId::InvalidFormat], "INVALID FORMAT");
    EXPECT_EQ(en[TextId::InstallingMod], "Installing mod..");
    EXPECT_EQ(en[TextId::WrongGameDir], "Wrong GTA directory.");
    EXPECT_EQ(en[TextId::InstallationDone], "Installation done.");
    EXPECT_EQ(en[TextId::InterruptedRunUndone], kInterruptedRunUndone);
    EXPECT_EQ(en[TextId::AnotherInstallation], std::string_view(kAnotherInstallation));
    EXPECT_EQ(FormatText(en[TextId::AlreadyInstalled], {"Sunshine Autos"}),
              "\"Sunshine Autos\" is already installed in this game directory.\r\n\r\nReinstall: "
              "install it again.\r\nRemove: take it out of the game.\r\nCancel: leave it as it is.");
    EXPECT_EQ(FormatText(en[TextId::InstallingProgress], {"45"}), "Installing mod.. 45%");
}

bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

std::vector<std::string> Placeholders(std::string_view s) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '%' && s[i + 1] >= '1' && s[i + 1] <= '9')
            found.emplace_back(s.substr(i, 2));
    std::sort(found.begin(), found.end());
    return found;
}

// The letter after "&", a whole UTF-8 sequence, in lower case when it is ASCII.
std::string AltKey(std::string_view Button) {
    std::size_t at = Button.find('&') + 1, end = at + 1;
    while (end < Button.size() && (static_cast<unsigned char>(Button[end]) >> 6) == 2)
        ++end;
    std::string key(Button.substr(at, end - at));
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
    return key;
}

// What the packed tables give back for every language: a text for every id, with English's
// placeholders, and buttons whose Alt keys differ.
TEST(Language, EveryLanguageHasEveryText) {
    const Texts en;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const Texts t(lang);
        SCOPED_TRACE(std::string(LanguageTag(lang)));
        for (int id = 0; id < kTextCount; ++id) {
            const std::string_view text = t[static_cast<TextId>(id)];
            EXPECT_FALSE(text.empty()) << "text " << id;
            EXPECT_TRUE(ValidUtf8(text)) << text;
            EXPECT_EQ(Placeholders(text), Placeholders(en[static_cast<TextId>(id)])) << text;
        }
        const std::string_view install = t[TextId::InstallButton], quit = t[TextId::QuitButton];
        ASSERT_EQ(std::count(install.begin(), install.end(), '&'), 1) << install;
        ASSERT_EQ(std::count(quit.begin(), quit.end(), '&'), 1) << quit;
        EXPECT_NE(AltKey(install), AltKey(quit)) << install << " " << quit;
        if (lang != kEnglish) {
            EXPECT_NE(t[TextId::InstallationDone], en[TextId::InstallationDone]);
        }
    }
}

// The question about a mod installed already names its buttons, each with an Alt letter of its
// own: a translator who renames a button must rename it in the question too.
TEST(Language, QuestionNamesItsButtons) {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        const Texts t(lang);
        SCOPED_TRACE(std::string(LanguageTag(lang)));
        const std::string_view question = t[TextId::AlreadyInstalled];
        std::vector<std::string> keys;
        for (TextId id : {TextId::ReinstallButton, TextId::RemoveButton, TextId::CancelButton}) {
            std::string label(t[id]);
            ASSERT_EQ(std::count(label.begin(), label.end(), '&'), 1) << label;
            keys.push_back(AltKey(label));
            label.erase(label.find('&'), 1);
            EXPECT_NE(question.find("\n" + label), std::string_view::npos) << label;
        }
        EXPECT_TRUE(keys[0] != keys[1] && keys[1] != keys[2] && keys[0] != keys[2])
            << keys[0] << " " << keys[1] << " " << keys[2];
    }
}

// The outcome of a failed run in the player's language: the command's number and line, and the
// executor's reason as it is, except a second installation's, which is the language's own.
TEST(Language, FailureMessagesInTheLanguage) {
    const Texts ru(LanguageForTag("ru")), fr(LanguageForTag("fr"));
    ExecResult r;
    r.Ok = false;
    r.LineNumber = 3;
    r.CompiledLine = "4\bmods\\x\\";
    r.Reason = "cannot create \"mods\\x\": Access denied";
    EXPECT_EQ(InstallFailureMessage(r, ru),
              "Установка не удалась. Ничего не изменено.\r\n\r\nКоманда 3: createDir \"mods\\x\"\r\n"
              "cannot create \"mods\\x\": Access denied");
    r.LineNumber = 0;
    r.Reason = kAnotherInstallation;
    r.UndoProblems = "cannot rename \"a\"";
    EXPECT_EQ(RemovalFailureMessage(r, fr),
              "La désinstallation a échoué. Certaines modifications n'ont pas pu être "
              "annulées.\r\n\r\nUne autre installation est déjà en cours dans ce dossier du "
              "jeu.\r\n\r\ncannot rename \"a\"");
    r.Notes = {"The line \"x\" of \"y\" was no longer there."};
    EXPECT_EQ(RemovalDoneMessage(r, Texts(LanguageForTag("de"))),
              "Mod entfernt.\r\n\r\nThe line \"x\" of \"y\" was no longer there.");
}

// The silent outcomes an elevated copy shows in its window's language; pellixc's stay English.
TEST(Language, SilentOutcomesInTheLanguage) {
    fuzz::MemoryFileSystem fs;
    const Texts pl(LanguageForTag("pl"));
    EXPECT_EQ(RemoveByName("Mod", "C:\\nothing", fs, nullptr, pl).Message,
              "Nieprawidłowy folder GTA.");
    EXPECT_EQ(RemoveByName("Mod", "C:\\nothing", fs).Message, "Wrong GTA directory.");
}

TEST(Language, FormatText) {
    EXPECT_EQ(FormatText(std::string_view("Command %1: %2"), {"3", "createDir | x"}),
              "Command 3: createDir | x");
    EXPECT_EQ(FormatText(std::string_view("%2 %1 %3 100% %0"), {"a", "b"}), "b a  100% %0");
    EXPECT_EQ(FormatText(std::wstring_view(L"%1\u00a0%"), {L"7"}), L"7\u00a0%");
}

TEST(Language, UnpackTexts) {
    // "abababa!" as make_texts.py packs it: LZMA properties, then the stream.
    const std::uint8_t packed[] = {0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x30, 0x99, 0xc7, 0xae,
                                   0x62, 0x65, 0x73, 0x97, 0xff, 0xff, 0x6b, 0x44, 0x00, 0x00};
    const std::span<const std::uint8_t> all(packed);
    EXPECT_EQ(UnpackLzma(all, 8), "abababa!");
    // Cut short, asked for more or fewer bytes than it holds, or with properties no decoder
    // takes, it unpacks to nothing rather than to part of the texts.
    EXPECT_EQ(UnpackLzma(all.first(12), 8), "");
    EXPECT_EQ(UnpackLzma(all, 9), "");
    EXPECT_EQ(UnpackLzma(all, 7), "");
    EXPECT_EQ(UnpackLzma(all.first(3), 8), "");
    std::uint8_t bad[sizeof packed];
    std::copy(std::begin(packed), std::end(packed), bad);
    bad[0] = 0xFF;
    EXPECT_EQ(UnpackLzma(bad, 8), "");
}

} // namespace
} // namespace pellix
