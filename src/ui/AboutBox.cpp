#include "ui/AboutBox.h"

#include <qdrawutil.h>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "files/LookAlikeFonts.h"
#include "ui/WindowPlacement.h"

namespace korvalen {

namespace {

constexpr int kClientWidth = 370;
constexpr int kClientHeight = 260;
const QRect kPanelGeometry(8, 8, 353, 206);
const QRect kOkButtonGeometry(157, 227, 75, 25);

// A panel edged by two one-pixel bevels: a lowered outer line and, inside it, a raised inner
// line, in the palette's shadow and highlight shades around the window colour.
class BevelPanel : public QFrame {
  public:
    explicit BevelPanel(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::NoFrame);
        setContentsMargins(2, 2, 2, 2);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QRect outer = rect();
        // Outer bevel lowered: shadow along the top and left, highlight along bottom and right.
        qDrawShadePanel(&painter, outer, palette(), true, 1);
        // Inner bevel raised: the other way round, one pixel further in.
        qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

QFont SansSerif(int pixelSize, bool bold) {
    return LookAlikeFont(QStringLiteral("MS Sans Serif"), pixelSize, bold);
}

struct LabelStyle {
    int pixelSize = 0;  // 0: the window's font
    bool bold = false;
    const char* color = nullptr;  // nullptr: the window's text colour
    bool wordWrap = false;
};

// Each label keeps its left edge and spans a box centred on the panel, with the text centred
// in it, so that every line stands in the middle of the panel whatever its length. A text
// wider than its box widens the box to the right.
QLabel* MakeLabel(QWidget* panel, const char* objectName, const QString& text, QPoint position,
                  const LabelStyle& style) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(objectName));
    if (style.pixelSize > 0) {
        label->setFont(SansSerif(style.pixelSize, style.bold));
    }
    if (style.color != nullptr) {
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, QColor(QString::fromLatin1(style.color)));
        label->setPalette(colors);
    }
    label->setWordWrap(style.wordWrap);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int centredWidth = kPanelGeometry.width() - 2 * position.x();
    const int width = std::max(centredWidth, label->sizeHint().width());
    const int height = style.wordWrap ? label->heightForWidth(width) : label->sizeHint().height();
    label->setGeometry(position.x(), position.y(), width, height);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setModal(false);
    // A secondary window: it never keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(SansSerif(11, false));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanelGeometry);

    // The product title "Korvalen" stands whole on the first line, centred on the panel; the
    // second title line is left empty.
    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Korvalen"), {95, 7},
                            {13, false, "fuchsia", false});
    Label7 = MakeLabel(Panel1, "Label7", QString(), {33, 24}, {13, false, "fuchsia", false});
    Label7->hide();
    Version = MakeLabel(Panel1, "Version", tr("Version 1.1 September 2011"), {103, 43},
                        {0, false, nullptr, false});
    Label2 = MakeLabel(Panel1, "Label2", tr("Developer"), {126, 66}, {16, true, "maroon", false});
    MakerName = MakeLabel(Panel1, "MakerName", tr("The Korvalen team"), {106, 85},
                          {13, true, "purple", false});
    Comments = MakeLabel(Panel1, "Comments", tr("Software developers"), {97, 100},
                         {13, false, "navy", true});
    Label1 = MakeLabel(Panel1, "Label1", tr("Earth Sciences, Example University"), {54, 118},
                       {13, false, "navy", true});
    Label6 = MakeLabel(Panel1, "Label6", tr("Email"), {152, 142}, {13, true, "blue", false});
    Label4 = MakeLabel(Panel1, "Label4", QStringLiteral("team@example.org"), {86, 156},
                       {13, false, "black", true});
    Label5 = MakeLabel(Panel1, "Label5", QStringLiteral("korvalen@example.org"), {97, 172},
                       {13, false, "black", true});
    Label3 = MakeLabel(Panel1, "Label3", QStringLiteral("https://korvalen.example.org"), {110, 190},
                       {11, false, "red", true});

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(kOkButtonGeometry);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });

    setFixedSize(kClientWidth, kClientHeight);
    CentreOnScreen(*this);
}

void TAboutBox::ShowWindow() {
    BringForward(*this);
}

void TAboutBox::OKButtonClick() {
    // The box is never the main window, so closing it only hides it.
    close();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Esc closes the box as its OK button does (it has no other).
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        OKButtonClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace korvalen
