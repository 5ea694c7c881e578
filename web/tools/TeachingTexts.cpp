// korvalen-teaching-texts <language> <cases.json>: the teaching texts the desktop's windows
// show, for the browser tests to put the page's beside them. The windows run in `language`
// ("en", or a language of the program with its regional settings), the drawing 800 x 640:
//   {"settings": [{"slope": 20, "slopeDirection": "R", "dip": 50, "dipDirection": "R",
//                  "thickness": 50}, ...],
//    "rounds": [{"seed": 4711, "difficulty": 3, "find": -1, "special": true, "problems": 3,
//                "answers": ["", "abc", "40"]}, ...]}
// gives, as JSON on standard output,
//   {"settings": [{"explanation": [lines of the explanation window], "description": ...}],
//    "rounds": [[{"round", "statement", "tolerance", "widthLine", "thicknessLine", "description",
//                 "verdicts": [one for each answer], "solution": [lines], "score"}, ...]],
//    "choices": {"difficulties": [...], "kinds": [...], "tolerance": ...}}
// (the practice window's choices in their order, and its tolerance's sentence).
// Each round's problems are answered with the answers in turn; the solution is the one shown
// after them (or asked for where no answer was judged).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

#include "geometry/Direction.h"
#include "ui/Application.h"
#include "ui/ClickableLabel.h"
#include "ui/ExplanationWindow.h"
#include "ui/ImageControl.h"
#include "ui/MainWindow.h"
#include "ui/PracticeWindow.h"
#include "ui/Translations.h"

namespace {

using namespace korvalen;

void Settle() {
    for (int round = 0; round < 20; ++round) {
        QApplication::processEvents();
    }
}

teaching::Setting SettingOf(const QJsonObject& json) {
    teaching::Setting s;
    s.Slope = json[QStringLiteral("slope")].toInt();
    s.SlopeDirection = json[QStringLiteral("slopeDirection")].toString() == QStringLiteral("L")
                           ? Direction::West
                           : Direction::East;
    s.Dip = json[QStringLiteral("dip")].toInt();
    s.DipDirection = json[QStringLiteral("dipDirection")].toString() == QStringLiteral("L")
                         ? Direction::West
                         : Direction::East;
    s.Thickness = json[QStringLiteral("thickness")].toInt();
    return s;
}

QJsonArray Lines(const QString& text) {
    QJsonArray lines;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        lines.append(line);
    }
    return lines;
}

// The explanation window's lines and the drawing's description for a setting.
QJsonObject SettingTexts(TForm1& form, const teaching::Setting& s) {
    form.ShowSetting(s, SliderTarget::Slope);
    Settle();
    ExplanationWindow explanation([s] {
        return ExplanationWindow::Source{s, teaching::ImageSize{800, 640}};
    });
    explanation.show();
    Settle();
    QJsonObject texts;
    texts[QStringLiteral("explanation")] = Lines(explanation.AllText());
    texts[QStringLiteral("description")] = form.Image1->accessibleDescription();
    return texts;
}

QJsonArray Items(const QComboBox& box) {
    QJsonArray items;
    for (int i = 0; i < box.count(); ++i) {
        items.append(box.itemText(i));
    }
    return items;
}

QJsonObject ChoiceTexts(TForm1& form) {
    form.Practice1->trigger();
    Settle();
    const PracticeWindow& window = *form.Practice();
    QJsonObject choices;
    choices[QStringLiteral("difficulties")] = Items(*window.DifficultyBox);
    choices[QStringLiteral("kinds")] = Items(*window.FindBox);
    choices[QStringLiteral("tolerance")] = window.ToleranceLabel->text();
    form.Practice()->close();
    Settle();
    return choices;
}

void Choose(QComboBox& box, int value) {
    box.setCurrentIndex(box.findData(value));
}

// The problems of one round, each answered in turn.
QJsonArray RoundTexts(TForm1& form, const QJsonObject& round) {
    form.Practice1->trigger();
    Settle();
    PracticeWindow& window = *form.Practice();
    window.LengthBox->setValue(0);
    Choose(*window.DifficultyBox, round[QStringLiteral("difficulty")].toInt());
    Choose(*window.FindBox, round[QStringLiteral("find")].toInt());
    window.SpecialBox->setChecked(round[QStringLiteral("special")].toBool());
    window.SeedBox->setValue(round[QStringLiteral("seed")].toInt());
    window.StartRound();
    Settle();
    QJsonArray problems;
    for (int n = 0; n < round[QStringLiteral("problems")].toInt(); ++n) {
        QJsonObject problem;
        problem[QStringLiteral("round")] = window.RoundLabel->text();
        problem[QStringLiteral("statement")] = window.ProblemLabel->text();
        problem[QStringLiteral("tolerance")] = window.ToleranceLabel->text();
        problem[QStringLiteral("widthLine")] = form.Label2->text();
        problem[QStringLiteral("thicknessLine")] = form.Label3->text();
        problem[QStringLiteral("description")] = form.Image1->accessibleDescription();
        QJsonArray verdicts;
        for (const QJsonValue answer : round[QStringLiteral("answers")].toArray()) {
            window.AnswerEdit->setText(answer.toString());
            window.CheckTypedAnswer();
            verdicts.append(window.VerdictLabel->text());
        }
        problem[QStringLiteral("verdicts")] = verdicts;
        if (window.SolutionLabel->text().isEmpty()) {
            window.ShowSolution();
        }
        problem[QStringLiteral("solution")] = Lines(window.SolutionLabel->text());
        problem[QStringLiteral("score")] = window.ScoreLabel->text();
        problems.append(problem);
        window.NewProblem();
        Settle();
    }
    window.close();
    Settle();
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's settings file of a test run, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvalen-teaching-texts <language> <cases.json>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "korvalen-teaching-texts: cannot read %s\n", argv[2]);
        return 2;
    }
    const QJsonObject cases = QJsonDocument::fromJson(file.readAll()).object();
    const QString language = QString::fromLocal8Bit(argv[1]);
    if (language != QStringLiteral("en")) {
        // The language with its own region's numbers, as a user of it has them.
        QLocale::setDefault(QLocale(language));
        InstallTranslations(QLocale(language));
    }
    const std::unique_ptr<ApplicationWindows> windows = CreateApplicationWindows();
    TForm1& form = *windows->MainWindow;
    form.Image1->setFixedSize(800, 640);
    form.show();
    Settle();

    QJsonArray settings;
    for (const QJsonValue setting : cases[QStringLiteral("settings")].toArray()) {
        settings.append(SettingTexts(form, SettingOf(setting.toObject())));
    }
    QJsonArray rounds;
    for (const QJsonValue round : cases[QStringLiteral("rounds")].toArray()) {
        rounds.append(RoundTexts(form, round.toObject()));
    }
    QJsonObject out;
    out[QStringLiteral("choices")] = ChoiceTexts(form);
    out[QStringLiteral("settings")] = settings;
    out[QStringLiteral("rounds")] = rounds;
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
