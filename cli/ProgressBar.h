#pragma once
// The progress bar of pellixc's long commands: on stderr, and only when stderr is a terminal, so
// scripts and logs never see it. Status lines printed meanwhile go above it.
#include <cstdint>
#include <string_view>

namespace pellix::cli {

class ProgressBar {
public:
    ProgressBar();
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void SetMaximum(std::int64_t Max);
    void SetProgress(std::int64_t Position);
    // Prints a line on stdout with the bar out of its way.
    void Line(std::string_view Text);
    // Takes the bar off the terminal.
    void Clear();

private:
    void Draw();
    bool shown_;
    bool drawn_ = false;
    int percent_ = -1;
    std::int64_t max_ = 0, position_ = 0;
};

} // namespace pellix::cli
