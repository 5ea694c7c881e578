#include "ui/TermsWindow.h"

#include <QFont>
#include <QKeySequence>
#include <QPalette>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "files/EmbeddedResources.h"
#include "richtext/RtfReader.h"
#include "sheets/InterfaceLanguage.h"
#include "ui/WindowPlacement.h"

namespace korvalen {

namespace {

constexpr int kClientWidth = 729;
constexpr int kClientHeight = 383;
constexpr int kEditMargin = 3;

// The terms document in the language of the windows' texts where there is one ("DATA_de",
// "DATA_pt_BR"),
// otherwise the English one ("DATA").
std::optional<QByteArray> TermsDocument() {
    const QString type = QStringLiteral("RES2");
    const QString name = QStringLiteral("DATA");
    if (InterfaceLanguage() != QLocale::English) {
        const QString translated = name + QLatin1Char('_') + InterfaceLanguageCode();
        if (auto document = FindEmbeddedResource(type, translated)) {
            return document;
        }
    }
    return FindEmbeddedResource(type, name);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Explanation of Terms"));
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
    // The document shows whole: where the screen is too small for it, it scrolls.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kEditMargin, kEditMargin, kEditMargin, kEditMargin);
    layout->setSpacing(0);
    layout->addWidget(RichEdit1);
    setFocusProxy(RichEdit1);

    resize(kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void TForm2::ShowWindow() {
    BringForward(*this);
}

void TForm2::FormShow() {
    // The document is compiled in; should it ever be missing the window shows an empty page.
    const auto document = TermsDocument();
    LoadRtf(*RichEdit1->document(), document ? QByteArrayView(*document) : QByteArrayView());
    RichEdit1->moveCursor(QTextCursor::Start);
    GrowToDocument();
}

void TForm2::GrowToDocument() {
    layout()->activate();
    // The document's height at the box's present width, and what the window needs around it.
    QTextDocument& document = *RichEdit1->document();
    const int textWidth = RichEdit1->width() - 2 * RichEdit1->frameWidth();
    document.setTextWidth(textWidth - 2 * document.documentMargin() > 0 ? textWidth : 1);
    const int needed = static_cast<int>(std::ceil(document.size().height())) +
                       2 * RichEdit1->frameWidth() + 2 * kEditMargin;
    if (needed <= height()) {
        return;
    }
    QRect available(0, 0, width(), needed);
    if (const QScreen* shown = screen()) {
        available = shown->availableGeometry();
    }
    // The title bar and borders stay on the screen too.
    const int decoration = std::max(0, frameGeometry().height() - geometry().height());
    const int grown = std::min(needed, available.height() - decoration);
    if (grown <= height()) {
        return;
    }
    resize(width(), grown);
    const int top =
        std::clamp(geometry().top(), available.top() + decoration, available.bottom() + 1 - grown);
    move(x(), top - (geometry().top() - y()));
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
