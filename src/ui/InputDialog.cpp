#include "ui/InputDialog.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>
#include <optional>

#include "files/LookAlikeFonts.h"
#include "geometry/DiagramState.h"
#include "geometry/NumberText.h"
#include "scene/DiagramScene.h"
#include "sheets/InterfaceLanguage.h"
#include "teaching/ValueConversion.h"
#include "ui/DialogFrame.h"
#include "ui/ErrorBox.h"
#include "ui/WindowPlacement.h"
#include "words/PracticeTexts.h"

namespace korvalen {

namespace {

constexpr int DialogWidth = 313;
constexpr int kCaptionLeft = 24;
constexpr int kCaptionTop = 33;
constexpr int kCaptionGap = 6;  // between the caption and the edit box

QFont TahomaPixels(int pixelSize, bool bold) {
    return LookAlikeFont(QStringLiteral("Tahoma"), pixelSize, bold);
}

}  // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent) : QDialog(parent, kFixedDialogFrame) {
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(tr("Dialog"));
    setFixedSize(DialogWidth, 214);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(79, 180, 75, 25);
    OKBtn->setDefault(true);

    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(159, 180, 75, 25);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 297, 161);
    Bevel1->lower();  // a bevel is drawn beneath the controls

    setTabOrder(OKBtn, CancelBtn);
    // Esc rejects through QDialog itself; the Cancel button does the same.
    connect(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OkPressed);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TOKBottomDlg::OkPressed() {
    // The result is OK before the handler runs, and the dialog closes even when the
    // handler stops early on a refused value.
    setResult(QDialog::Accepted);
    OKBtnClick();
    done(QDialog::Accepted);
}

Tinputdlg::Tinputdlg(InputDialogHost& host, QWidget* parent) : TOKBottomDlg(parent), host_(host) {
    setObjectName(QStringLiteral("inputdlg"));
    setFixedSize(DialogWidth, 132);
    Bevel1->setGeometry(8, 8, 297, 73);
    OKBtn->move(62, 96);
    CancelBtn->move(174, 97);

    Label1 = new QLabel(tr("True Thickness"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(TahomaPixels(16, true));
    Label1->move(kCaptionLeft, kCaptionTop);
    Label1->adjustSize();

    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(TahomaPixels(16, false));
    Edit1->setGeometry(167, 31, 121, 27);

    setWindowModality(Qt::ApplicationModal);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, Edit1);
    // At the first opening the focus is on OK; later openings keep the control that had
    // it when the dialog was last closed.
    OKBtn->setFocus();
}

int Tinputdlg::ShowModal() {
    // The dialog belongs to the window it was opened from, so that the desktop keeps the two
    // together (raised, hidden and restored as one) instead of treating the dialog as a
    // window of its own that could vanish behind the window it blocks.
    QWidget* opener = QApplication::activeWindow();
    if (parentWidget() == nullptr && opener != nullptr && opener != this) {
        winId();  // the native window, which carries the link
        windowHandle()->setTransientParent(opener->windowHandle());
    }
    return exec();
}

void Tinputdlg::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Centred on the screen at every opening, whatever window opened it.
        CentreOnScreen(*this);
        FormShow();
    }
    TOKBottomDlg::showEvent(event);
}

void Tinputdlg::FormShow() {
    if (host_.Entry() == EntryTarget::Thickness) {
        Label1->setText(tr("True Thickness"));
        Edit1->setText(QString::number(host_.EntryDiagram().TrueThickness));
    } else {
        Label1->setText(tr("Width of Outcrop"));
        Edit1->setText(ShownNumber(
            QString::fromStdString(FormatTwoDecimals(host_.EntryDiagram().OutcropWidth))));
    }
    FitCaption();
}

void Tinputdlg::FitCaption() {
    // A caption that would run under the edit box wraps onto two lines beside it instead.
    Label1->setWordWrap(false);
    Label1->move(kCaptionLeft, kCaptionTop);
    Label1->adjustSize();
    const int room = Edit1->x() - kCaptionGap - kCaptionLeft;
    if (Label1->width() <= room) {
        return;
    }
    Label1->setWordWrap(true);
    const int height = Label1->heightForWidth(room);
    Label1->setGeometry(kCaptionLeft, Edit1->geometry().center().y() - height / 2, room, height);
}

void Tinputdlg::OKBtnClick() {
    const QString typed = Edit1->text();
    const std::optional<EntryRefusal> refusal = host_.TypeValue(typed);
    if (refusal) {
        ShowRefusal(*refusal, QString::fromStdString(TrimControlAndSpaces(typed.toStdString())));
    }
}

void Tinputdlg::ShowRefusal(EntryRefusal refusal, const QString& trimmed) {
    words::RefusedValue refused = words::RefusedValue::WidthTooLarge;
    switch (refusal) {
        case EntryRefusal::NotAnInteger:
            refused = words::RefusedValue::NotAnInteger;
            break;
        case EntryRefusal::NotANumber:
            refused = words::RefusedValue::NotANumber;
            break;
        case EntryRefusal::ThicknessTooLarge:
            break;
    }
    ShowErrorBox(this, ToQString(words::RefusalText(InterfaceTextLanguage(), refused,
                                                    trimmed.toStdString())));
}

}  // namespace korvalen
