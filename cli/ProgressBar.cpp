/*
 * Draws a one-line percentage bar on stderr, rewriting it in place with carriage returns, and
 * lifts it off while Line writes text to stdout above it. SetMaximum and SetProgress each store a
 * value and redraw. Nothing is drawn until a positive maximum is set.
 */
#include "cli/ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "cli/Cli.h"

namespace pellix::cli {

// Whether stderr is a terminal is checked once, here; a false answer turns every later draw and
// clear into nothing.
ProgressBar::ProgressBar() : shown_(isatty(fileno(stderr)) != 0) {}

// Wiping the bar on destruction keeps it from staying on the line after the command ends.
ProgressBar::~ProgressBar() { Clear(); }

void ProgressBar::SetMaximum(std::int64_t Max) {
    max_ = Max;
    Draw();
}

void ProgressBar::SetProgress(std::int64_t Position) {
    position_ = Position;
    Draw();
}

void ProgressBar::Line(std::string_view Text) {
    Clear();
    Printf(stdout, "%.*s\n", static_cast<int>(Text.size()), Text.data());
    std::fflush(stdout);
    // Forces Draw to repaint the bar below the new line, even at an unchanged percentage.
    percent_ = -1;
    Draw();
}

void ProgressBar::Clear() {
    if (!shown_ || !drawn_) return;
    // Sixty blanks cover the widest bar, which is 47 columns: 1 + 40 + 2 + 4.
    Printf(stderr, "\r%60s\r", "");
    std::fflush(stderr);
    drawn_ = false;
}

void ProgressBar::Draw() {
    if (!shown_ || max_ <= 0) return;
    // The position is capped at the maximum, so the bar never passes 100. Example: position 250 of
    // 1000 gives 25 percent, which is 10 of the 40 cells.
    const int percent = static_cast<int>(std::min<std::int64_t>(position_, max_) * 100 / max_);
    // A terminal redrawn for every block would slow the copy it reports on.
    if (percent == percent_ && drawn_) return;
    percent_ = percent;
    constexpr int kWidth = 40;
    const int filled = percent * kWidth / 100;
    Printf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), percent);
    std::fflush(stderr);
    drawn_ = true;
}

} // namespace pellix::cli
