/*
 * Parses Steam's VDF text into a flat VdfDocument whose entries keep file order, where a block's
 * End is the index just past its last descendant. Read pulls tokens from Next and keeps a stack of
 * open block indices to set each End when its brace closes. Find and ValueOf search one block's
 * children without regard to ASCII case, and treat a key that appears twice as absent. ParseVdf
 * refuses oversized text before reading.
 */
#include "installer/core/Vdf.h"

#include "common/Text.h"

namespace pellix {
namespace {

// Deep enough for any file Steam writes (libraryfolders.vdf nests three levels), shallow
// enough that no input can make a caller that walks the tree recursively run out of stack.
constexpr std::size_t kMaxDepth = 32;

// Folds only a to z; any other byte, UTF-8 included, must match exactly.
bool SameKey(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        char a = A[i], b = B[i];
        if (a >= 'a' && a <= 'z')
            a = static_cast<char>(a - 32);
        if (b >= 'a' && b <= 'z')
            b = static_cast<char>(b - 32);
        if (a != b)
            return false;
    }
    return true;
}

class Reader {
public:
    explicit Reader(std::string_view Text) : text_(Text) {}

    Result<VdfDocument> Read() {
        // An editor's byte-order mark is the one thing allowed before the first token.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            at_ = 3;
        VdfDocument doc;
        std::vector<std::size_t> open; // the blocks not closed yet
        for (;;) {
            const char token = Next();
            if (token == 0) {
                // Next returns 0 both at the end and on an error, and error_ tells the two apart.
                if (!error_.empty())
                    return Fail();
                if (!open.empty())
                    return Fail("the block \"" + doc.Entries[open.back()].Key + "\" is not closed");
                return doc;
            }
            if (token == '}') {
                if (open.empty())
                    return Fail("'}' without a block to close");
                // End becomes the index the next entry would take. For "a" { "b" "1" }, a is entry
                // 0, b is entry 1, and a.End is 2.
                doc.Entries[open.back()].End = doc.Entries.size();
                open.pop_back();
                continue;
            }
            if (token != '"')
                return Fail("expected a quoted key");
            VdfEntry entry;
            entry.Key = std::move(string_);
            const char what = Next();
            if (what == '"') {
                entry.Value = std::move(string_);
            } else if (what == '{') {
                // Checked before pushing, so at most kMaxDepth blocks are ever open.
                if (open.size() == kMaxDepth)
                    return Fail("blocks nested too deep");
                entry.IsBlock = true;
                open.push_back(doc.Entries.size());
            } else {
                if (!error_.empty())
                    return Fail();
                return Fail("expected a quoted value or '{' after \"" + entry.Key + "\"");
            }
            // A value ends just past itself. A block's End is provisional until its closing brace
            // overwrites it.
            entry.End = doc.Entries.size() + 1;
            doc.Entries.push_back(std::move(entry));
        }
    }

private:
    // line_ is the line where reading stopped, so an unclosed block is reported at the last line.
    Error Fail(std::string Why = {}) {
        return MakeError(ErrorKind::Format, "line " + DecimalText(line_) + ": " +
                                                (Why.empty() ? error_ : Why));
    }

    // The next token: '"' (its text in string_), '{', '}', 0 at the end or on an error (in
    // error_), or the unexpected character itself.
    char Next() {
        // Newlines are counted only here, because a string that holds one is an error.
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                break;
            ++at_;
        }
        if (at_ == text_.size())
            return 0;
        const char c = text_[at_++];
        if (c != '"')
            return c == 0 ? '?' : c;
        string_.clear();
        while (at_ < text_.size()) {
            char ch = text_[at_++];
            if (ch == '"')
                return '"';
            if (ch == '\n' || ch == '\r' || ch == 0) {
                error_ = ch == 0 ? "a zero byte in a string" : "a string runs past the end of its line";
                return 0;
            }
            if (ch == '\\') {
                const char e = at_ < text_.size() ? text_[at_++] : 0;
                // Only \\, \", \n and \t are known; \x, or a backslash at the text's end, maps to
                // 0 and fails.
                ch = e == '\\' || e == '"' ? e : e == 'n' ? '\n' : e == 't' ? '\t' : 0;
                if (ch == 0) {
                    error_ = "an unknown escape in a string";
                    return 0;
                }
            }
            string_ += ch;
        }
        error_ = "a string is not closed";
        return 0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::string string_;
    std::string error_;
};

} // namespace

// Found twice among Block's children, as when two "path" keys sit side by side, gives kNone, just
// as a missing key does.
std::size_t VdfDocument::Find(std::size_t Block, std::string_view Key) const {
    std::size_t found = kNone;
    bool repeated = false;
    ForEachChild(Block, [&](std::size_t i) {
        if (SameKey(Entries[i].Key, Key)) {
            repeated = found != kNone;
            found = i;
        }
    });
    return repeated ? kNone : found;
}

std::string VdfDocument::ValueOf(std::size_t Block, std::string_view Key) const {
    const std::size_t i = Find(Block, Key);
    // A block or a missing key gives the empty string, which an empty value also gives.
    return i == kNone || Entries[i].IsBlock ? std::string() : Entries[i].Value;
}

// Ties the limit to the number written in the message, so changing one without the other fails to
// compile.
static_assert(kMaxVdfSize == 1048576, "the message below names the limit");
Status CheckVdfSize(std::uint64_t Size) {
    if (Size > kMaxVdfSize)
        return MakeError(ErrorKind::Format, "larger than 1048576 bytes");
    return Success();
}

Result<VdfDocument> ParseVdf(std::string_view Text) {
    // The size is checked before any tokenising, so no more than kMaxVdfSize bytes are ever
    // scanned.
    if (Status fits = CheckVdfSize(Text.size()); !fits)
        return fits.error();
    return Reader(Text).Read();
}

} // namespace pellix
