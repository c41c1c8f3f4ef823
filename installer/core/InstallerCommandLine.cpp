/*
 * Splits the installer's argument string into words and sorts them into an InstallerCommandLine.
 * Each pass skips blanks and takes one word by one of four rules: a quoted word, a quoted "/D="
 * value, an unquoted "/D=" value that runs to the next blank followed by a slash, or a run of
 * non-blanks. The word is then matched against the known switches. A later "/D=" or "/LANG="
 * overwrites an earlier one, and any word that is neither known nor ignored is kept in Unknown.
 */
#include "installer/core/InstallerCommandLine.h"

#include <algorithm>

namespace pellix {
namespace {

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

// Word starts with Switch, ASCII letters compared without regard to case.
bool StartsWithSwitch(std::string_view Word, std::string_view Switch) {
    // Only Switch's length is compared, so "/Sfoo" starts with "/S"; IsSwitch adds the test for
    // equal length.
    if (Word.size() < Switch.size())
        return false;
    for (std::size_t i = 0; i < Switch.size(); ++i) {
        char a = Word[i], b = Switch[i];
        if (a >= 'a' && a <= 'z')
            a = static_cast<char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = static_cast<char>(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

bool IsSwitch(std::string_view Word, std::string_view Switch) {
    return Word.size() == Switch.size() && StartsWithSwitch(Word, Switch);
}

// The text from From up to the next quote, or to the end when there is none; Rest loses it and
// the quote.
std::string TakeUpToQuote(std::string_view& Rest, std::size_t From) {
    // With no closing quote, find gives npos and min clamps it to the end. Worked example: Rest
    // "\"a b\" /S" with From 1 gives close 4, text "a b", and leaves Rest as " /S".
    const std::size_t close = std::min(Rest.find('"', From), Rest.size());
    const std::string text(Rest.substr(From, close - From));
    Rest.remove_prefix(std::min(close + 1, Rest.size()));
    return text;
}

} // namespace

InstallerCommandLine ReadCommandLine(std::string_view Arguments) {
    InstallerCommandLine line;
    std::string_view rest = Arguments;
    for (;;) {
        while (!rest.empty() && IsBlank(rest.front()))
            rest.remove_prefix(1);
        if (rest.empty())
            break;
        std::string word;
        if (rest.front() == '"') {
            // The quotes are dropped, so a quoted "/D=..." word is still matched as "/D=" below.
            word = TakeUpToQuote(rest, 1);
        } else if (StartsWithSwitch(rest, "/D=\"")) { // /D="C:\Games\Vice City"
            word = "/D=" + TakeUpToQuote(rest, 4);
        } else if (StartsWithSwitch(rest, "/D=")) {
            std::size_t end = rest.size();
            // For "/D=C:\Vice City /S", the blank before "/S" ends the word at "/D=C:\Vice City".
            // The blank before "City" is followed by 'C', so it stays part of the directory.
            for (std::size_t i = 0; i < rest.size(); ++i) {
                const std::size_t next = rest.find_first_not_of(" \t", i);
                if (IsBlank(rest[i]) && next != std::string_view::npos && rest[next] == '/') {
                    end = i;
                    break;
                }
            }
            word = rest.substr(0, end);
            rest.remove_prefix(end);
            // A trailing blank is what a script leaves behind, never part of a directory name.
            while (!word.empty() && IsBlank(word.back()))
                word.pop_back();
        } else {
            std::size_t end = 0;
            while (end < rest.size() && !IsBlank(rest[end]))
                ++end;
            word = rest.substr(0, end);
            rest.remove_prefix(end);
        }
        // An exact match is needed here, so "/Silent" lands in Unknown. "/D=" and "/LANG=" are
        // matched by prefix because a value follows them; a bare "/D=" sets DirGiven with an empty
        // GameDir.
        if (IsSwitch(word, "/S")) {
            line.Silent = true;
        } else if (IsSwitch(word, "/uninstall")) {
            line.Removal = true;
        } else if (IsSwitch(word, kAnyVersionSwitch)) {
            line.AnyVersion = true;
        } else if (StartsWithSwitch(word, "/D=")) {
            line.DirGiven = true;
            // Only the three switch characters are dropped, whatever their case.
            line.GameDir = word.substr(3);
        } else if (StartsWithSwitch(word, "/LANG=")) {
            line.Language = word.substr(6);
        } else {
            bool ignored = false;
            // Ignored switches must match whole words, without regard to case.
            for (std::string_view known : kIgnoredSwitches)
                ignored = ignored || IsSwitch(word, known);
            if (!ignored)
                line.Unknown.push_back(word);
        }
    }
    return line;
}

} // namespace pellix
