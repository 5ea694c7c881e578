#include "ui/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace korvalen {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && onClick_) {
        onClick_();
    }
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space;
    if (!activates || modifiers != Qt::NoModifier || event->isAutoRepeat()) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (onClick_) {
        onClick_();
    }
}

// Where the label puts its text: the contents less the margin, and the indent on the
// aligned side (half an "x" when the label has a frame and no indent of its own).
QRect ClickableLabel::TextRect() const {
    const int m = margin();
    QRect area = contentsRect().adjusted(m, m, -m, -m);
    int shift = indent();
    if (shift < 0 && frameWidth() != 0) {
        shift = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    }
    if (shift > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft) {
            area.setLeft(area.left() + shift);
        } else if (align & Qt::AlignRight) {
            area.setRight(area.right() - shift);
        }
        if (align & Qt::AlignTop) {
            area.setTop(area.top() + shift);
        } else if (align & Qt::AlignBottom) {
            area.setBottom(area.bottom() - shift);
        }
    }
    return area;
}

// The text is drawn directly with the style, in the label's foreground colour (the greyed
// text colour when disabled), so that a new text costs one line of text and not a text
// document laid out again at every paint.
void ClickableLabel::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    drawFrame(&painter);
    QPalette colours = palette();
    colours.setCurrentColorGroup(isEnabled()
                                     ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive)
                                     : QPalette::Disabled);
    if (isEnabled() && foregroundRole() != QPalette::Text) {
        colours.setColor(QPalette::Text, colours.color(foregroundRole()));
    }
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    painter.drawItemText(TextRect(), static_cast<int>(align), colours, isEnabled(), text(),
                         QPalette::Text);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace korvalen
