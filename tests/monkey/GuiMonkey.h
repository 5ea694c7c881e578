#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>

class QAbstractButton;
class QAction;
class QWidget;

namespace korvalen {

class TForm1;

namespace testing {

// A seeded random walk through the program's real windows: clicks, drags and keys on the
// drawing and the controls, the menu commands, junk and numbers typed into every text box
// (the value dialog, the practice answers, the worksheet dialog), and an answer to every
// modal window from the event loop it runs (the print dialog is always cancelled, a file
// dialog only ever names a file in the walk's own folder). It ends after the time given with
// every modal window closed; a modal window that does not close is a failure.
class GuiMonkey : public QObject {
  public:
    GuiMonkey(TForm1& main, std::uint32_t seed, int seconds, const QDir& folder);

    // Walks until the time is up and every modal window is closed; false on a failure, which
    // has been printed.
    bool Run();
    long long Actions() const { return actions_; }
    // What the walk did last, for a report when it does not come back from it; may be asked
    // from another thread.
    std::string LastAction() const;

  private:
    void Step();
    void ActOnModal(QWidget* modal);
    void ActOnWindows();
    void ActOnWidget(QWidget* widget);
    void PressKeys(QWidget* widget);
    void ActOnDrawing();
    void TriggerCommand();
    void AnswerFileDialog(QWidget* dialog);
    bool CloseModals();

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }
    QString Junk();
    void Note(const QString& action);

    TForm1& main_;
    std::mt19937 random_;
    int seconds_;
    QDir folder_;
    QElapsedTimer clock_;
    long long actions_ = 0;
    int sameModalActions_ = 0;
    const QWidget* lastModal_ = nullptr;
    bool stopping_ = false;
    int baseLoopLevel_ = 0;
    mutable std::mutex lastActionLock_;
    std::string lastAction_;  // the event loops running when the walk has no modal window open
};

}  // namespace testing
}  // namespace korvalen
