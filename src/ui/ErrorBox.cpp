#include "ui/ErrorBox.h"

#include <QMessageBox>

#include "ui/DialogFrame.h"

namespace korvalen {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);
constexpr QChar kEllipsis(0x2026);

// A line may break after these inside a word; a path then breaks at its folders.
bool IsNaturalBreak(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Copies a run of characters without spaces. Where the run is longer than a line may be, it
// gets a break opportunity after a folder separator or, failing that, after kLongestRun
// characters, so that a long typed word or path wraps instead of widening the box past the
// screen. Short runs are copied as they are.
void AppendRun(QString& out, QStringView run) {
    qsizetype stretch = 0;  // characters since the last break opportunity
    for (qsizetype i = 0; i < run.size(); ++i) {
        out += run.at(i);
        ++stretch;
        const qsizetype rest = run.size() - (i + 1);
        // Never between the two halves of a character beyond the basic plane.
        if (rest > 0 && stretch + rest > kLongestRun && !run.at(i).isHighSurrogate() &&
            (IsNaturalBreak(run.at(i)) || stretch >= kLongestRun)) {
            out += kZeroWidthSpace;
            stretch = 0;
        }
    }
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Korvalen"), text, QMessageBox::Ok, parent);
    // Messages quote typed text and file names, which must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    // Over all of the program's windows, like the dialogs it interrupts.
    box.setWindowModality(Qt::ApplicationModal);
    // After the modality, which gives a message box the toolkit's default frame again.
    box.setWindowFlags(kFixedDialogFrame);
    box.exec();
}

}  // namespace

QString WrappableMessage(const QString& message) {
    QString shown = message;
    if (shown.size() > kMaxShownLength) {
        qsizetype head = kMaxShownLength / 2;
        qsizetype tail = kMaxShownLength / 2;
        if (shown.at(head - 1).isHighSurrogate()) {
            --head;
        }
        if (shown.at(shown.size() - tail).isLowSurrogate()) {
            --tail;
        }
        shown = shown.left(head) + kEllipsis + shown.right(tail);
    }
    // Lines wrap at spaces; every run of other characters is copied with the break
    // opportunities it needs.
    QString out;
    out.reserve(shown.size() + shown.size() / kLongestRun + 1);
    qsizetype i = 0;
    while (i < shown.size()) {
        if (shown.at(i).isSpace()) {
            out += shown.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < shown.size() && !shown.at(end).isSpace()) {
            ++end;
        }
        AppendRun(out, QStringView(shown).mid(i, end - i));
        i = end;
    }
    return out;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    ShowBox(parent, QMessageBox::Critical, WrappableMessage(message + QLatin1Char('.')));
}

void ShowMessageBox(QWidget* parent, const QString& message) {
    ShowBox(parent, QMessageBox::NoIcon, message);
}

}  // namespace korvalen
