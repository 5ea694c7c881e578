#include "GuiMonkey.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPageSetupDialog>
#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <array>
#include <cstdio>
#include <map>

#include "ui/ClickableLabel.h"
#include "ui/MainWindow.h"

namespace korvalen::testing {

namespace {

// Actions on one modal window before the walk closes it itself.
constexpr int kMostActionsOnAModal = 12;
// Attempts to close a modal window at the end before it counts as stuck.
constexpr int kClosingAttempts = 20;

// Whether the walk may act on the widget: shown, enabled, and of a kind a user works.
bool Workable(const QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled()) {
        return false;
    }
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
           qobject_cast<const ClickableLabel*>(widget) != nullptr;
}

QList<QWidget*> WorkableIn(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // The combo boxes' own line edits and the spin boxes' are worked through their box. The
        // menu bar's button for the commands a narrow window leaves out opens the menu's own
        // popup, which the walk does not work (it reaches every command directly).
        if (Workable(child) && qobject_cast<QAbstractSpinBox*>(child->parentWidget()) == nullptr &&
            qobject_cast<QComboBox*>(child->parentWidget()) == nullptr &&
            child->objectName() != QLatin1String("qt_menubar_ext_button")) {
            found.append(child);
        }
    }
    return found;
}

// Types the text as key presses carrying it, one character at a time, whatever the
// characters are: the toolkit's test keys know only those on a keyboard.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The modal window the user faces: the toolkit's active one, or else a shown dialog that is
// modal (the value dialog, tied to the window it was opened from, is not always reported as
// the active one).
QWidget* ModalWindow() {
    if (QWidget* active = QApplication::activeModalWidget()) {
        return active;
    }
    QWidget* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowModality() != Qt::NonModal &&
            qobject_cast<QDialog*>(window) != nullptr) {
            found = window;
        }
    }
    return found;
}

QString Describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
}

}  // namespace

GuiMonkey::GuiMonkey(TForm1& main, std::uint32_t seed, int seconds, const QDir& folder)
    : main_(main), random_(seed), seconds_(seconds), folder_(folder) {}

bool GuiMonkey::Run() {
    clock_.start();
    QTimer::singleShot(0, this, [this] { Step(); });
    QEventLoop loop;
    bool stuck = false;
    // The end: once the time is up, every modal window is closed from the loop it runs in,
    // with Escape first, then by rejecting it.
    QTimer ending;
    ending.setInterval(10);
    std::map<const QWidget*, int> attempts;
    connect(&ending, &QTimer::timeout, &loop, [this, &loop, &attempts, &stuck, &ending] {
        if (!stopping_) {
            return;
        }
        // Long work (a worksheet's figures) is stopped as a user would, with its Cancel.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(window)) {
                progress->cancel();
            }
        }
        QWidget* modal = ModalWindow();
        if (modal == nullptr) {
            ending.stop();
            loop.quit();
            return;
        }
        const int tries = ++attempts[modal];
        if (tries > kClosingAttempts) {
            std::fprintf(stderr, "monkey: the modal window %s stays open\n",
                         qPrintable(Describe(modal)));
            stuck = true;
            modal->hide();
        } else if (tries <= kClosingAttempts / 2) {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    ending.start();
    loop.exec();
    return !stuck;
}

std::string GuiMonkey::LastAction() const {
    const std::lock_guard<std::mutex> lock(lastActionLock_);
    return lastAction_;
}

void GuiMonkey::Note(const QString& action) {
    const std::lock_guard<std::mutex> lock(lastActionLock_);
    lastAction_ = action.left(200).toStdString();
}

void GuiMonkey::Step() {
    if (clock_.elapsed() >= seconds_ * 1000LL) {
        stopping_ = true;
        return;
    }
    // The next step is due before this one acts: an action that opens a modal window runs
    // the walk on from the window's own event loop.
    QTimer::singleShot(Below(4), this, [this] { Step(); });
    if (baseLoopLevel_ == 0) {
        baseLoopLevel_ = QThread::currentThread()->loopLevel();
    }
    QWidget* modal = ModalWindow();
    if (modal == nullptr && QThread::currentThread()->loopLevel() > baseLoopLevel_) {
        // A modal window has just closed, but its event loop has not yet returned: what a
        // user does comes once it has.
        return;
    }
    ++actions_;
    if (modal != nullptr) {
        ActOnModal(modal);
    } else {
        lastModal_ = nullptr;
        ActOnWindows();
    }
}

void GuiMonkey::ActOnModal(QWidget* modal) {
    sameModalActions_ = modal == lastModal_ ? sameModalActions_ + 1 : 0;
    lastModal_ = modal;
    if (qobject_cast<QFileDialog*>(modal) != nullptr) {
        AnswerFileDialog(modal);
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    // The print and page dialogs are only ever cancelled: nothing reaches a printer.
    if (dialog != nullptr && (qobject_cast<QAbstractPrintDialog*>(modal) != nullptr ||
                              qobject_cast<QPageSetupDialog*>(modal) != nullptr)) {
        dialog->reject();
        return;
    }
    if (sameModalActions_ > kMostActionsOnAModal || Chance(10)) {
        QTest::keyClick(modal, Qt::Key_Escape);
        if (dialog != nullptr && dialog->isVisible() && Chance(50)) {
            dialog->reject();
        }
        return;
    }
    const QList<QWidget*> widgets = WorkableIn(modal);
    if (widgets.isEmpty() || Chance(10)) {
        PressKeys(modal->focusWidget() != nullptr ? modal->focusWidget() : modal);
        return;
    }
    ActOnWidget(widgets[Below(static_cast<int>(widgets.size()))]);
}

void GuiMonkey::AnswerFileDialog(QWidget* modal) {
    Note(QStringLiteral("answers the file dialog"));
    auto* dialog = static_cast<QFileDialog*>(modal);
    // Whatever the dialog was told, it looks in the walk's folder.
    dialog->setDirectory(folder_);
    if (Chance(30)) {
        dialog->reject();
        return;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
        dialog->reject();
        return;
    }
    static const std::array<QString, 5> kNames = {
        QStringLiteral("figure.bmp"), QStringLiteral("figure.png"), QStringLiteral("figure"),
        QStringLiteral("   "), QStringLiteral("sheet.pdf")};
    name->setText(Chance(60) ? kNames[Below(static_cast<int>(kNames.size()))] : Junk());
    static_cast<QDialog*>(dialog)->accept();
}

void GuiMonkey::ActOnWindows() {
    const int choice = Below(100);
    if (choice < 25) {
        ActOnDrawing();
        return;
    }
    if (choice < 40) {
        TriggerCommand();
        return;
    }
    QList<QWidget*> widgets;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow()) {
            widgets += WorkableIn(window);
        }
    }
    if (widgets.isEmpty() || Chance(10)) {
        QWidget* focus = QApplication::focusWidget();
        PressKeys(focus != nullptr ? focus : &main_);
        return;
    }
    ActOnWidget(widgets[Below(static_cast<int>(widgets.size()))]);
}

void GuiMonkey::ActOnWidget(QWidget* widget) {
    Note(QStringLiteral("acts on %1 \"%2\" in %3")
             .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                  Describe(widget->window())));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setFocus();
        edit->selectAll();
        const QString text = Junk();
        if (text.size() > 40) {
            edit->setText(text);
        } else {
            TypeText(edit, text);
        }
        if (Chance(70)) {
            QTest::keyClick(edit, Qt::Key_Return);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->count() > 0) {
            combo->setCurrentIndex(Below(combo->count()));
        }
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (Chance(30)) {
            slider->setValue(slider->minimum() + Below(slider->maximum() - slider->minimum() + 1));
        } else {
            PressKeys(slider);
        }
    } else if (qobject_cast<QAbstractSpinBox*>(widget) != nullptr) {
        if (Chance(50)) {
            PressKeys(widget);
        } else {
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
            TypeText(widget, Junk().left(12));
        }
    } else {
        // Buttons, radio buttons, check boxes and the clickable value lines.
        QTest::mouseClick(widget, Qt::LeftButton);
    }
}

void GuiMonkey::PressKeys(QWidget* widget) {
    Note(QStringLiteral("presses keys on %1 in %2")
             .arg(QString::fromLatin1(widget->metaObject()->className()),
                  Describe(widget->window())));
    // No Alt and no Ctrl+Q: the walk does not end the program.
    static const std::array<Qt::Key, 20> kKeys = {
        Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
        Qt::Key_Down,  Qt::Key_Home,    Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Space, Qt::Key_Return,  Qt::Key_Escape,    Qt::Key_5,      Qt::Key_0,
        Qt::Key_Minus, Qt::Key_Period,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1};
    const int presses = 1 + Below(4);
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(widget, kKeys[Below(static_cast<int>(kKeys.size()))]);
    }
}

void GuiMonkey::ActOnDrawing() {
    Note(QStringLiteral("drags on the drawing"));
    QWidget* image = main_.Image1;
    if (!image->isVisible()) {
        return;
    }
    const auto point = [this, image] {
        // A little beyond the drawing too, where a drag may end.
        return QPoint(Below(image->width() + 40) - 20, Below(image->height() + 40) - 20);
    };
    const Qt::MouseButton button = Chance(90) ? Qt::LeftButton : Qt::RightButton;
    QTest::mousePress(image, button, {}, point());
    const int moves = Below(6);
    for (int i = 0; i < moves; ++i) {
        QTest::mouseMove(image, point());
    }
    QTest::mouseRelease(image, button, {}, point());
}

void GuiMonkey::TriggerCommand() {
    // Every menu command but Exit.
    const std::array<QAction*, 10> commands = {
        main_.File1,    main_.ermsExplained1, main_.About1,  main_.CopyPicture1, main_.Print1,
        main_.Explain1, main_.Map1,           main_.Ground1, main_.Practice1,    main_.Worksheet1};
    QAction* command = commands[Below(static_cast<int>(commands.size()))];
    Note(QStringLiteral("menu command ") + command->objectName());
    if (command->isEnabled()) {
        command->trigger();
    }
}

QString GuiMonkey::Junk() {
    static const std::array<const char*, 18> kValues = {
        "50",          "-3",   "0",   "1e308", "4.9e-324", "nan", "inf", "99999999999999999999",
        "12.5",        "12,5", " 7 ", "0x1A",  "+",        "-",   ".",   "2147483648",
        "-2147483649", ""};
    const int kind = Below(10);
    if (kind < 5) {
        return QString::fromUtf8(kValues[Below(static_cast<int>(kValues.size()))]);
    }
    if (kind < 9) {
        // Letters, digits, signs, blanks, control characters and text of other scripts; no
        // '/' or '~', so that a name stays in the walk's folder.
        static const QString kCharacters = QStringLiteral(
            "abcXYZ0123456789 .,-+e\t\x01\x7f\u00e4\u00b0\u20ac\u05d0\u200b\ufffd\u4e2d");
        QString text;
        const int length = Below(30);
        for (int i = 0; i < length; ++i) {
            text += kCharacters[Below(static_cast<int>(kCharacters.size()))];
        }
        if (Chance(20)) {
            text += QString::fromUtf8("\xf0\x9f\x98\x80");  // beyond the basic plane
        }
        return text;
    }
    return QString(200 + Below(5000), QLatin1Char('7'));
}

}  // namespace korvalen::testing
