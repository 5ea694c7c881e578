#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QString>

class QMainWindow;
class QScrollArea;

namespace korvalen {

class ProgramSettings;

// A panel of the main window beside the drawing, on its right or below it, or floating: the
// side the user docks it to is kept in the settings and taken again at the next start. The
// panel shows one content widget, scrolled where the screen is too small for it, and follows
// the content: showing the content shows the panel (and brings its tab forward), hiding or
// closing it hides the panel, and closing the panel closes the content first (which may
// refuse). The title is the content's window title. A footer, where the content has one
// (practice's score and Close), stays below the scrolled part, always in view.
class PanelDock : public QDockWidget {
    Q_OBJECT
  public:
    // `key` names the panel in the settings (none: the side is not kept); the panel starts
    // hidden.
    PanelDock(QWidget& content, const QString& key, ProgramSettings* settings, QMainWindow* parent,
              QWidget* footer = nullptr);
    ~PanelDock() override;
    PanelDock(const PanelDock&) = delete;
    PanelDock& operator=(const PanelDock&) = delete;

    QWidget* Content() const { return content_; }
    QScrollArea* Scroller() const { return scroller_; }

    // The side the panel was last docked to (the right one unless the user chose the bottom).
    Qt::DockWidgetArea RememberedArea() const;

  signals:
    // The content was shown: the panel opened or came forward.
    void Opened();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void RememberArea(Qt::DockWidgetArea area) const;

    QPointer<QWidget> content_;
    QScrollArea* scroller_ = nullptr;
    QString key_;
    ProgramSettings* settings_ = nullptr;
};

// Gives every control of a panel docked in a main window a mnemonic (Alt+letter) of its own:
// the menu keeps its letters, a button or a label's caption whose letter the menu or an earlier
// control already has takes the first letter of its text that is still free, or none (it is
// still reached with Tab).
void KeepMnemonicsApart(QWidget& panel, const QMainWindow& window);

}  // namespace korvalen
