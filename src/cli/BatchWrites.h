#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "cli/FigureRender.h"
#include "cli/RenderOptions.h"

namespace korvalen {

// The files of a batch's figures, written on other threads while the next lines are drawn.
// Each line is reported once its file has been written, and in the order of the lines: its
// state printed on standard output, or its problem handed to the report. A file name that an
// earlier line is still writing, and anything that is not a plain file (a device, a pipe, a
// link), waits until the earlier writing has ended, so every target receives its figures in
// the order of their lines.
class BatchWrites {
  public:
    using Report = std::function<void(long long line, const std::string& problem)>;

    explicit BatchWrites(Report report);
    ~BatchWrites();
    BatchWrites(const BatchWrites&) = delete;
    BatchWrites& operator=(const BatchWrites&) = delete;

    // Starts writing the figure of `line` to the options' output file and its map to their map
    // file; a line without either only prints, in its turn.
    void Start(long long line, DrawnFigure figure, const RenderOptions& options);
    // Waits for every file started and reports their lines.
    void FinishAll();
    // How many figures wait in memory at most, their files being written.
    static std::size_t MostWaiting();

  private:
    struct Writing {
        long long Line;
        QStringList FileNames;  // without their folders; none for a line that writes no file
        std::string Json;
        bool Prints;
        std::future<std::optional<QString>> Result;
    };

    void FinishOldest();

    Report report_;
    std::deque<Writing> writing_;
};

}  // namespace korvalen
