#pragma once

#include <QElapsedTimer>

namespace korvalen {

// "korvalen-render: figure 40 of 200" on a terminal's standard error, rewritten in place,
// once the work has run long enough for a wait to be noticed; nothing when standard error
// is not a terminal. The line goes again before a message and at the end.
class TerminalProgress {
  public:
    // Item names what is counted: "figure", "problem".
    TerminalProgress(const char* item, int total);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Item number `item` (from 1) begins.
    void Starting(int item);
    // Takes the line away before a message or at the end.
    void Clear();

  private:
    static constexpr qint64 kQuietMs = 500;
    static constexpr qint64 kEveryMs = 100;

    bool Due() const { return clock_.elapsed() - lastShown_ >= kEveryMs; }

    const char* item_;
    int total_;
    bool shown_;
    bool visible_ = false;
    qint64 lastShown_ = 0;
    QElapsedTimer clock_;
};

}  // namespace korvalen
