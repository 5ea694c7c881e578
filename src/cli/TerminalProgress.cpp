/*
 * Keeps one counter line on standard error, where visible_ records whether there is a line for
 * Clear to erase.
 */
#include "cli/TerminalProgress.h"

#include <unistd.h>
#include <cstdio>

namespace korvalen {

TerminalProgress::TerminalProgress(const char* item, int total)
    : item_(item), total_(total), shown_(isatty(STDERR_FILENO) == 1) {
    clock_.start();
}

TerminalProgress::~TerminalProgress() {
    Clear();
}

void TerminalProgress::Starting(int item) {
    // The 100 ms spacing applies just while a line is visible, so after Clear the next item
    // redraws at once.
    if (!shown_ || clock_.elapsed() < kQuietMs || (visible_ && !Due())) {
        return;
    }
    std::fprintf(stderr, "\rkorvalen-render: %s %d of %d\033[K", item_, item, total_);
    std::fflush(stderr);
    visible_ = true;
    lastShown_ = clock_.elapsed();
}

void TerminalProgress::Clear() {
    if (visible_) {
        std::fputs("\r\033[K", stderr);
        visible_ = false;
    }
}

}  // namespace korvalen
