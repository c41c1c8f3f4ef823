/*
 * Holds the command registry that each command's static Registration fills, the text output every
 * command uses, and ArgParser. Parse walks the arguments once: option values go into values_ under
 * their long name, and everything else goes into positionals_. Has, Get and Positionals then read
 * those. Print writes UTF-8 either as UTF-16 to a Windows console or as raw bytes. Printf and
 * PrintError format their text and pass it to Print, so the parser's help and errors take the same
 * path.
 */
#include "cli/Cli.h"

#include <cstdarg>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "installer/win32/WideText.h"
#endif

namespace pellix::cli {

namespace {
// A function-local static is built on its first call, so Registration objects in other files can
// push into it during static initialisation, whatever order those files are initialised in.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
} // namespace

Registration::Registration(Command c) { Registry().push_back(std::move(c)); }

const std::vector<Command>& Commands() { return Registry(); }

void Print(std::FILE* To, std::string_view Utf8) {
#ifdef _WIN32
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(To)));
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, so redirected output falls through to
    // fwrite. The stream is flushed first so that bytes already buffered by stdio come out before
    // the WriteConsoleW text.
    if (console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode)) {
        std::fflush(To);
        const WideText text = Wide(Utf8);
        DWORD written = 0;
        WriteConsoleW(console, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
#endif
    std::fwrite(Utf8.data(), 1, Utf8.size(), To);
}

void Printf(std::FILE* To, const char* Format, ...) {
    std::va_list args, again;
    va_start(args, Format);
    va_copy(again, args);
    // The first vsnprintf, with a null buffer, only measures, and it uses up args; that is why the
    // copy 'again' exists for the second pass. size+1 leaves room for the terminator written at
    // text[size]. A size of 0, or a negative error result, prints nothing.
    const int size = std::vsnprintf(nullptr, 0, Format, args);
    va_end(args);
    if (size > 0) {
        std::string text(static_cast<std::size_t>(size), '\0');
        std::vsnprintf(text.data(), text.size() + 1, Format, again);
        Print(To, text);
    }
    va_end(again);
}

void PrintError(const std::string& message) { Printf(stderr, "pellixc: %s\n", message.c_str()); }

ArgParser::ArgParser(std::string usage, std::string description)
    : usage_(std::move(usage)), description_(std::move(description)) {}

ArgParser& ArgParser::Flag(std::string name, std::string help, char shortName) {
    // Flags and options share options_, and takesValue tells them apart in Parse and Help.
    options_.push_back({std::move(name), {}, std::move(help), shortName, false});
    return *this;
}

ArgParser& ArgParser::Option(std::string name, std::string valueName, std::string help,
                             char shortName) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), shortName, true});
    return *this;
}

const ArgParser::OptionInfo* ArgParser::Find(const std::string& name) const {
    for (const auto& s : options_)
        if (s.name == name) return &s;
    return nullptr;
}

const ArgParser::OptionInfo* ArgParser::FindShort(char c) const {
    for (const auto& s : options_)
        if (s.shortName == c) return &s;
    return nullptr;
}

bool ArgParser::Parse(const std::vector<std::string>& args) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An argument shorter than 2 characters, such as a lone "-", is positional, and so is
        // everything after "--".
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            positionals_.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Help stops parsing at once and returns true, so the arguments after it, even invalid
        // ones, are never checked.
        if (a == "--help" || a == "-h") {
            Print(stdout, Help());
            helpShown_ = true;
            return true;
        }
        const OptionInfo* option = nullptr;
        std::optional<std::string> inlineValue;
        // For --name=value the value is the text after the first '=': --output=a=b gives the name
        // output and the value a=b.
        if (a.rfind("--", 0) == 0) {
            std::string name = a.substr(2);
            if (auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
            option = Find(name);
        } else if (a.size() == 2) {
            option = FindShort(a[1]);
        }
        if (!option) {
            UsageError("unknown option '" + a + "'");
            return false;
        }
        if (!option->takesValue) {
            if (inlineValue) {
                UsageError("option '--" + option->name + "' takes no value");
                return false;
            }
            // A flag is stored with an empty value; only its presence matters to Has.
            values_[option->name] = "";
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                UsageError("option '" + a + "' needs a value (" + option->valueName + ")");
                return false;
            }
            // The next argument is taken as the value even if it starts with '-', so "-o --help"
            // sets output to "--help".
            inlineValue = args[++i];
        }
        // A repeated option overwrites the earlier value, so the last one wins.
        values_[option->name] = *inlineValue;
    }
    return true;
}

bool ArgParser::Has(const std::string& name) const { return values_.count(name) != 0; }

std::optional<std::string> ArgParser::Get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string ArgParser::Help() const {
    std::string h = "usage: " + usage_ + "\n\n" + description_ + "\n";
    h += "\noptions:\n";
    for (const auto& s : options_) {
        std::string left = "  ";
        if (s.shortName) left += std::string("-") + s.shortName + ", ";
        left += "--" + s.name;
        if (s.takesValue) left += " " + s.valueName;
        // The left column is padded to 26 characters; a longer one gets two spaces instead, so the
        // help text never touches the option.
        if (left.size() < 26) left.resize(26, ' ');
        else left += "  ";
        h += left + s.help + "\n";
    }
    h += "  -h, --help              show this help\n";
    return h;
}

int ArgParser::UsageError(const std::string& message) const {
    PrintError(message);
    Printf(stderr, "usage: %s\n(try --help)\n", usage_.c_str());
    return kExitUsage;
}

} // namespace pellix::cli
