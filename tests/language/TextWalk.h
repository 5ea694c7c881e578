#pragma once

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <map>

// Every text a window shows or gives to a screen reader, by where it stands, so that the
// same window built in two languages can be compared text by text.
namespace korvalen::testing {

// "where" (the widget's path from the window and the property) -> text.
using ShownTexts = std::map<QString, QString>;

// A text that reads the same in every language: numbers, symbols, formulas and names.
inline bool LanguageNeutral(QString text) {
    static const QRegularExpression kNeutralWords(
        QStringLiteral(R"(\b(Korvalen|OK|sin|cos|BMP|PNG)\b|\S+@\S+|https?://\S+)"));
    static const QRegularExpression kWord(QStringLiteral(R"(\p{L}{2,})"));
    text.remove(QLatin1Char('&'));
    text.remove(kNeutralWords);
    return !text.contains(kWord);
}

namespace detail {

inline QString Step(const QObject* object) {
    QString step = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty()) {
        return step + QLatin1Char(':') + object->objectName();
    }
    const QObject* parent = object->parent();
    const int index = parent != nullptr ? int(parent->children().indexOf(object)) : 0;
    return step + QLatin1Char('#') + QString::number(index);
}

inline QString PathOf(const QWidget* widget, const QWidget* window) {
    QStringList steps;
    for (const QObject* at = widget; at != nullptr && at != window; at = at->parent()) {
        steps.prepend(Step(at));
    }
    return steps.join(QLatin1Char('/'));
}

inline void Add(ShownTexts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        texts[where] = text;
    }
}

// True when the widget lies inside one of the toolkit's own dialogs, whose texts are the
// toolkit's translation, not ours.
inline bool InsideToolkitDialog(const QWidget* widget, const QWidget* window) {
    for (const QObject* at = widget->parent(); at != nullptr && at != window; at = at->parent()) {
        if (qobject_cast<const QFileDialog*>(at) != nullptr) {
            return true;
        }
    }
    return false;
}

inline void AddWidget(ShownTexts& texts, const QWidget* widget, const QString& where) {
    Add(texts, where + QStringLiteral("|toolTip"), widget->toolTip());
    Add(texts, where + QStringLiteral("|statusTip"), widget->statusTip());
    Add(texts, where + QStringLiteral("|whatsThis"), widget->whatsThis());
    Add(texts, where + QStringLiteral("|accessibleName"), widget->accessibleName());
    Add(texts, where + QStringLiteral("|accessibleDescription"), widget->accessibleDescription());
    if (widget->isWindow()) {
        Add(texts, where + QStringLiteral("|windowTitle"), widget->windowTitle());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        Add(texts, where + QStringLiteral("|text"), label->text());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        Add(texts, where + QStringLiteral("|text"), button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        Add(texts, where + QStringLiteral("|title"), group->title());
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        Add(texts, where + QStringLiteral("|text"), edit->text());
        Add(texts, where + QStringLiteral("|placeholder"), edit->placeholderText());
    }
    if (const auto* box = qobject_cast<const QMessageBox*>(widget)) {
        Add(texts, where + QStringLiteral("|text"), box->text());
        Add(texts, where + QStringLiteral("|informativeText"), box->informativeText());
    }
    if (const auto* dialog = qobject_cast<const QFileDialog*>(widget)) {
        Add(texts, where + QStringLiteral("|nameFilters"),
            dialog->nameFilters().join(QLatin1Char('\n')));
    }
    if (const auto* view = qobject_cast<const QChartView*>(widget); view && view->chart()) {
        const QChart* chart = view->chart();
        Add(texts, where + QStringLiteral("|chartTitle"), chart->title());
        for (const QAbstractSeries* series : chart->series()) {
            Add(texts,
                where + QStringLiteral("|series#") +
                    QString::number(chart->series().indexOf(series)),
                series->name());
        }
        for (const QAbstractAxis* axis : chart->axes()) {
            Add(texts,
                where + QStringLiteral("|axis#") + QString::number(chart->axes().indexOf(axis)),
                axis->titleText());
        }
    }
    const QList<QAction*> actions = widget->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString at = where + QStringLiteral("|action#") + QString::number(i);
        Add(texts, at + QStringLiteral(".text"), actions[i]->text());
        Add(texts, at + QStringLiteral(".toolTip"), actions[i]->toolTip());
        Add(texts, at + QStringLiteral(".statusTip"), actions[i]->statusTip());
    }
}

// True for the menu of the menu bar's overflow button: the toolkit refills it only when some
// command does not fit, so it keeps the commands of the last such layout (the window's first,
// narrow one among them) however wide the bar is now. The bar's own actions give those texts.
inline bool MenuBarOverflow(const QWidget* widget) {
    const auto* bar = qobject_cast<const QMenuBar*>(widget->parentWidget());
    if (bar == nullptr) {
        return false;
    }
    const auto* more = bar->findChild<const QToolButton*>(QStringLiteral("qt_menubar_ext_button"),
                                                          Qt::FindDirectChildrenOnly);
    return more != nullptr && more->menu() == widget;
}

}  // namespace detail

// The texts of `window` and of every widget in it, hidden ones included, each under
// `prefix` and its place in the window. The inside of the toolkit's file dialog is left
// out (its own translation speaks there); the dialog's file types are ours and are kept.
inline void CollectTexts(ShownTexts& texts, const QWidget* window, const QString& prefix) {
    detail::AddWidget(texts, window, prefix);
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!detail::InsideToolkitDialog(child, window) && !detail::MenuBarOverflow(child)) {
            detail::AddWidget(texts, child,
                              prefix + QLatin1Char('/') + detail::PathOf(child, window));
        }
    }
}

// The texts of `translated` that stand where `english` has the same text and are not
// language-neutral, one "where: text" each.
inline QStringList Untranslated(const ShownTexts& english, const ShownTexts& translated) {
    QStringList found;
    for (const auto& [where, text] : translated) {
        const auto original = english.find(where);
        if (original != english.end() && original->second == text && !LanguageNeutral(text)) {
            found << where + QStringLiteral(": ") + text;
        }
    }
    return found;
}

// True when some text of `texts`, or one of its lines, equals `text`.
inline bool Shows(const ShownTexts& texts, const QString& text) {
    for (const auto& entry : texts) {
        if (entry.second == text || entry.second.split(QLatin1Char('\n')).contains(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace korvalen::testing
