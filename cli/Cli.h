#pragma once
// pellixc's command registry and argument parser. A command lives in its own file and registers
// itself with a static Registration, so adding one touches no other file:
//
//   static pellix::cli::Registration reg({"img list", "List the entries of an IMG archive",
//                                         RunImgList});
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct Command {
    std::string name;    // one or two words: "compile", "img list"
    std::string summary; // one line for the command list
    std::function<int(const std::vector<std::string>& args)> run; // args after the name
};

struct Registration {
    explicit Registration(Command c);
};

const std::vector<Command>& Commands();

// Conventional options: "--name value", "--name=value", "-o value", flags, "--" ends options,
// "--help"/"-h" anywhere. Errors are reported on stderr by the caller.
class ArgParser {
public:
    ArgParser(std::string usage, std::string description);

    ArgParser& Flag(std::string name, std::string help, char shortName = 0);
    ArgParser& Option(std::string name, std::string valueName, std::string help, char shortName = 0);

    // Parses args; on --help prints the help to stdout and sets helpShown. Returns false on a
    // usage error after printing it to stderr.
    bool Parse(const std::vector<std::string>& args);
    bool helpShown() const { return helpShown_; }

    bool Has(const std::string& name) const;
    std::optional<std::string> Get(const std::string& name) const;
    const std::vector<std::string>& Positionals() const { return positionals_; }

    std::string Help() const;
    // Prints "pellixc: message" and the usage line to stderr; returns kExitUsage.
    int UsageError(const std::string& message) const;

private:
    struct OptionInfo {
        std::string name, valueName, help;
        char shortName;
        bool takesValue;
    };
    const OptionInfo* Find(const std::string& name) const;
    const OptionInfo* FindShort(char c) const;

    std::string usage_, description_;
    std::vector<OptionInfo> options_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> positionals_;
    bool helpShown_ = false;
};

// "pellixc: message" on stderr.
void PrintError(const std::string& message);

// Text (UTF-8) for stdout or stderr: a Windows console gets it as UTF-16, which shows every
// character whatever the console's code page; a pipe or a file gets the UTF-8 bytes.
void Print(std::FILE* To, std::string_view Utf8);
#ifdef _WIN32
// MinGW's own printf (as std::printf is there), which knows %zu.
[[gnu::format(gnu_printf, 2, 3)]]
#else
[[gnu::format(printf, 2, 3)]]
#endif
void Printf(std::FILE* To, const char* Format, ...);

} // namespace pellix::cli
