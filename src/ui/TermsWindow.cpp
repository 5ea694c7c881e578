#include "ui/TermsWindow.h"

#include <QFont>
#include <QPalette>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "render/EmbeddedResources.h"
#include "richtext/RtfReader.h"
#include "ui/WindowPlacement.h"

namespace korvalen {

namespace {

constexpr int kClientWidth = 729;
constexpr int kClientHeight = 383;
constexpr int kEditMargin = 3;

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Explanation of Terms"));
    // A secondary window: it never keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(false);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kEditMargin, kEditMargin, kEditMargin, kEditMargin);
    layout->setSpacing(0);
    layout->addWidget(RichEdit1);
    setFocusProxy(RichEdit1);

    resize(kClientWidth, kClientHeight);
    CentreOnScreen(*this);
}

void TForm2::ShowWindow() {
    BringForward(*this);
}

void TForm2::FormShow() {
    // The document is compiled in; should it ever be missing the window shows an empty page.
    const auto document = FindEmbeddedResource(QStringLiteral("RES2"), QStringLiteral("DATA"));
    LoadRtf(*RichEdit1->document(), document ? QByteArrayView(*document) : QByteArrayView());
    RichEdit1->moveCursor(QTextCursor::Start);
}

void TForm2::showEvent(QShowEvent* event) {
    // Only the window's own change from hidden to visible reloads; the window system showing
    // it again (as when it is restored from the task bar) keeps the user's edits.
    if (!event->spontaneous()) {
        FormShow();
    }
    QWidget::showEvent(event);
}

}  // namespace korvalen
