#include "ui/PanelDock.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "ui/ProgramSettings.h"

namespace korvalen {

namespace {

QString AreaKey(const QString& key) {
    return QStringLiteral("Panels/") + key + QStringLiteral("/Area");
}

QString AreaName(Qt::DockWidgetArea area) {
    return area == Qt::BottomDockWidgetArea ? QStringLiteral("bottom") : QStringLiteral("right");
}

// The position of the letter after the mnemonic mark ("&", not "&&") in a text; -1 for none.
qsizetype MnemonicAt(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return i + 1;
            }
            ++i;
        }
    }
    return -1;
}

QChar MnemonicLetter(const QString& text) {
    const qsizetype at = MnemonicAt(text);
    return at < 0 ? QChar() : text[at].toCaseFolded();
}

// The text with its mark moved to the first letter not in `taken` (or dropped), and that letter.
QString WithFreeMnemonic(const QString& text, QString& taken) {
    QString plain = text;
    const qsizetype at = MnemonicAt(plain);
    if (at >= 0) {
        plain.remove(at - 1, 1);
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar letter = plain[i].toCaseFolded();
        if (plain[i].isLetterOrNumber() && !taken.contains(letter) &&
            (i == 0 || plain[i - 1] != QLatin1Char('&'))) {
            taken += letter;
            return plain.left(i) + QLatin1Char('&') + plain.mid(i);
        }
    }
    return plain;
}

}  // namespace

void KeepMnemonicsApart(QWidget& panel, const QMainWindow& window) {
    QString taken;
    if (const QMenuBar* menu = window.menuWidget() != nullptr
                                   ? qobject_cast<const QMenuBar*>(window.menuWidget())
                                   : nullptr) {
        for (const QAction* action : menu->actions()) {
            const QChar letter = MnemonicLetter(action->text());
            if (!letter.isNull()) {
                taken += letter;
            }
        }
    }
    // The captions that carry a mnemonic: buttons and the labels of fields.
    struct Caption {
        std::function<QString()> get;
        std::function<void(const QString&)> set;
    };
    std::vector<Caption> captions;
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
        captions.push_back({[button] { return button->text(); },
                            [button](const QString& text) { button->setText(text); }});
    }
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            captions.push_back({[label] { return label->text(); },
                                [label](const QString& text) { label->setText(text); }});
        }
    }
    // Those whose letters are free keep them; the others then take what is left.
    std::vector<const Caption*> clashing;
    for (const Caption& caption : captions) {
        const QChar letter = MnemonicLetter(caption.get());
        if (letter.isNull()) {
            continue;
        }
        if (taken.contains(letter)) {
            clashing.push_back(&caption);
        } else {
            taken += letter;
        }
    }
    for (const Caption* caption : clashing) {
        caption->set(WithFreeMnemonic(caption->get(), taken));
    }
}

// A floating panel is a window of its own, which is closed, and its controls hidden, as it is
// taken down; a box losing the focus then would still report an edited value and start work on
// a main window that is itself being taken down. Nothing in the panel speaks any more.
PanelDock::~PanelDock() {
    blockSignals(true);
    for (QObject* child : findChildren<QObject*>()) {
        child->blockSignals(true);
    }
}

PanelDock::PanelDock(QWidget& content, const QString& key, ProgramSettings* settings,
                     QMainWindow* parent, QWidget* footer)
    : QDockWidget(content.windowTitle(), parent),
      content_(&content),
      key_(key),
      settings_(settings) {
    setObjectName(key);
    setAccessibleName(content.windowTitle());
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(key + QStringLiteral("Scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(&content);
    if (footer == nullptr) {
        setWidget(scroller_);
    } else {
        auto* holder = new QWidget(this);
        holder->setObjectName(key + QStringLiteral("Holder"));
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(scroller_, 1);
        column->addWidget(footer);  // taken out of the content's own layout
        setWidget(holder);
    }
    if (parent != nullptr) {
        KeepMnemonicsApart(content, *parent);
    }
    // The panel follows the content from here on; both start hidden.
    content.hide();
    hide();
    content.installEventFilter(this);
    connect(this, &QDockWidget::dockLocationChanged, this,
            [this](Qt::DockWidgetArea area) { RememberArea(area); });
    // Shown or hidden through the main window's list of panels (its context menu).
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool shown) {
        if (content_ == nullptr) {
            return;
        } else if (shown) {
            content_->show();
        } else {
            content_->close();
        }
    });
}

Qt::DockWidgetArea PanelDock::RememberedArea() const {
    if (settings_ == nullptr) {
        return Qt::RightDockWidgetArea;
    }
    return settings_->Value(AreaKey(key_)).toString() == AreaName(Qt::BottomDockWidgetArea)
               ? Qt::BottomDockWidgetArea
               : Qt::RightDockWidgetArea;
}

void PanelDock::RememberArea(Qt::DockWidgetArea area) const {
    if (area != Qt::RightDockWidgetArea && area != Qt::BottomDockWidgetArea) {
        return;  // floating: the side it was docked to stays
    }
    if (settings_ == nullptr || area == RememberedArea()) {
        return;
    }
    settings_->SetValue(AreaKey(key_), AreaName(area));
}

bool PanelDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_) {
        if (event->type() == QEvent::ShowToParent) {
            show();
            raise();
            emit Opened();
        } else if (event->type() == QEvent::HideToParent) {
            hide();
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void PanelDock::closeEvent(QCloseEvent* event) {
    if (content_ == nullptr || content_->isHidden() || content_->close()) {
        QDockWidget::closeEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace korvalen
