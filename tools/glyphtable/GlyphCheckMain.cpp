// korvalen-glyph-check <stamp> [<translation.qm>...]: fails the build when the glyph table
// lacks a character that the drawing writes, in English or in any translation given, with
// either decimal separator. On success it writes the stamp file.
//
// The drawing writes three kinds of text, all through the canvas's TextOut:
//  - the outcrop-width and true-thickness tags of a press on the drawing (the scene's words),
//  - the same tags on a problem's drawing, with the problem's values or "?",
//  - a problem's legend at the top left: slope, dip, and the map width and elevation
//    difference of the problems read from a map.
// The tags lie along the bed at any turn, the legend is upright. The texts are made here by
// the functions the window, the worksheets and korvalen-render make them with, over every
// kind of problem, both directions, level ground and horizontal beds, and numbers that
// hold every digit and sign; the fonts are those a drawn problem leaves on its canvas.
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "geometry/NumberText.h"
#include "render/Canvas.h"
#include "render/GlyphTable.h"
#include "render/SceneWords.h"
#include "scene/DiagramScene.h"
#include "sheets/DiagramTexts.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/ProblemFigure.h"
#include "teaching/ProblemKinds.h"
#include "teaching/Problems.h"

namespace korvalen {
namespace {

// Numbers that hold every digit, a sign, a fraction, zero and the values that are not finite.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kWidths[] = {0.0,   1234.56,   -7890.05,   0.5,
                          1.0e9, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()};
const int kThicknesses[] = {0, 7, -50, 123, 4567890, -9};

// The fonts the drawing sets its texts in, as a problem's drawing leaves them on its canvas:
// the tags are drawn first and the legend last.
struct DrawingFonts {
    FontDescription Tags;  // unturned
    FontDescription Legend;
};

DrawingFonts FontsOfTheDrawing() {
    DiagramScene scene(800, 640);
    scene.ShowSetting({20, 'R', 45, 'R', 50}, SliderTarget::Dip);
    DrawingFonts fonts;
    scene.ShowProblemLabels("OW ?", " TT  50", {});
    fonts.Tags = scene.Surface().Font();
    fonts.Tags.Escapement = 0;
    scene.ShowProblemLabels("OW ?", " TT  50", {"Dip 45°"});
    fonts.Legend = scene.Surface().Font();
    return fonts;
}

// One text the drawing writes, and where.
struct Written {
    QString Text;
    const char* What;
};

// The texts below are those of the language and regional settings installed when they run.

// The tags of a press on the drawing, in the scene's words.
void TagsOfAPress(std::vector<Written>& tags) {
    const SceneLanguage language = TranslatedSceneLanguage();
    for (const double width : kWidths) {
        tags.push_back(
            {QString::fromStdString(WidthTagWords(
                 language, WithSeparator(FormatTwoDecimals(width), language.DecimalSeparator))),
             "the outcrop width's tag"});
    }
    for (const int thickness : kThicknesses) {
        tags.push_back(
            {QString::fromStdString(ThicknessTagWords(language, std::to_string(thickness))),
             "the true thickness's tag"});
    }
}

// The tags and legends of problems of every kind, level ground, horizontal and vertical beds
// and both directions among them.
void TextsOfProblems(std::vector<Written>& tags, std::vector<Written>& legends) {
    tags.push_back({AskedThicknessTag(), "a problem's thickness tag"});
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        for (const int slope : {0, 25, 90}) {
            for (const int dip : {0, 45, 90}) {
                for (const char slopeDirection : {'L', 'R'}) {
                    for (const char dipDirection : {'L', 'R'}) {
                        for (std::size_t v = 0; v < std::size(kThicknesses); ++v) {
                            teaching::Problem p;
                            p.Find = row.Kind;
                            p.Settings = {slope, slopeDirection, dip, dipDirection,
                                          kThicknesses[v]};
                            p.Given = kWidths[v % std::size(kWidths)];
                            p.AlsoGiven = kWidths[(v + 1) % std::size(kWidths)];
                            tags.push_back({OutcropWidthTag(ProblemValueShown(p, true)),
                                            "a problem's width tag"});
                            tags.push_back({ThicknessTag(ProblemValueShown(p, false)),
                                            "a problem's thickness tag"});
                            for (const QString& line : ProblemLegend(p)) {
                                legends.push_back({line, "a problem's legend"});
                            }
                        }
                    }
                }
            }
        }
    }
}

// Each character the drawing writes in a kind of text, with the first text that needs it.
using Needs = std::map<char32_t, QString>;

void Collect(Needs& needs, const std::vector<Written>& texts, const QString& language) {
    for (const Written& written : texts) {
        for (const char32_t c : written.Text.toStdU32String()) {
            needs.try_emplace(c, QStringLiteral("%1: \"%2\" (%3)")
                                     .arg(language, written.Text, QString::fromUtf8(written.What)));
        }
    }
}

QString FontName(const FontDescription& font) {
    return QStringLiteral("%1 %2 pt%3")
        .arg(QString::fromStdString(font.Family))
        .arg(font.PointSize)
        .arg(font.Bold ? QStringLiteral(" bold") : QString());
}

// Reports every character of `needs` that the font cannot draw at one of the turns (tenths of
// a degree); false if there was one.
bool Check(const Needs& needs, FontDescription font, const std::vector<int>& turns) {
    bool drawn = true;
    for (const auto& [c, firstText] : needs) {
        const std::string utf8 = QString::fromStdU32String(std::u32string(1, c)).toStdString();
        QStringList missing;
        for (const int turn : turns) {
            font.Escapement = turn;
            if (!glyphs::CharactersNotDrawn(font, utf8).empty()) {
                missing << (turn == 0 ? QStringLiteral("upright")
                                      : QStringLiteral("%1°").arg(turn / 10.0));
            }
        }
        if (missing.isEmpty()) {
            continue;
        }
        drawn = false;
        const QString where = missing.size() <= 3
                                  ? missing.join(QStringLiteral(", "))
                                  : QStringLiteral("%1 of %2 turns (%3, ...)")
                                        .arg(missing.size())
                                        .arg(turns.size())
                                        .arg(missing.mid(0, 3).join(QStringLiteral(", ")));
        std::fprintf(stderr,
                     "korvalen-glyph-check: the glyph table has no U+%04X '%s' in %s %s, which "
                     "the drawing writes in %s\n",
                     static_cast<unsigned>(c), utf8.c_str(), qUtf8Printable(FontName(font)),
                     qUtf8Printable(where), qUtf8Printable(firstText));
    }
    return drawn;
}

// Installs one translation (none for English) with regional settings whose decimal separator
// is `separator`, and records the language as start-up does.
class InstalledLanguage {
  public:
    InstalledLanguage(const QString& file, QChar separator) {
        QLocale locale = separator == QLatin1Char(',') ? QLocale(QLocale::German) : QLocale::c();
        QLocale::Language language = QLocale::English;
        if (!file.isEmpty()) {
            translator_ = std::make_unique<QTranslator>();
            if (!translator_->load(file)) {
                std::fprintf(stderr, "korvalen-glyph-check: cannot load %s\n",
                             qUtf8Printable(file));
                std::exit(2);
            }
            QCoreApplication::installTranslator(translator_.get());
            language = QLocale(translator_->language()).language();
        }
        QLocale::setDefault(locale);
        SetInterfaceLanguage(language);
        name_ = QStringLiteral("%1 with \"%2\" as decimal separator")
                    .arg(QLocale::languageToString(language), separator);
    }
    ~InstalledLanguage() {
        if (translator_) {
            QCoreApplication::removeTranslator(translator_.get());
        }
        QLocale::setDefault(QLocale::c());
        SetInterfaceLanguage(QLocale::English);
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    const QString& Name() const { return name_; }

  private:
    std::unique_ptr<QTranslator> translator_;
    QString name_;
};

}  // namespace
}  // namespace korvalen

int main(int argc, char** argv) {
    using namespace korvalen;
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvalen-glyph-check <stamp> [<translation.qm>...]\n");
        return 2;
    }
    QStringList translations{QString()};
    for (int i = 2; i < argc; ++i) {
        translations << QString::fromLocal8Bit(argv[i]);
    }

    Needs tagNeeds;
    Needs legendNeeds;
    for (const QString& file : translations) {
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            const InstalledLanguage installed(file, separator);
            std::vector<Written> tags;
            std::vector<Written> legends;
            TagsOfAPress(tags);
            TextsOfProblems(tags, legends);
            Collect(tagNeeds, tags, installed.Name());
            Collect(legendNeeds, legends, installed.Name());
        }
    }

    const DrawingFonts fonts = FontsOfTheDrawing();
    // The tags at every whole degree, upright among them; a turn beyond half a turn is drawn
    // as the same turn within it.
    std::vector<int> everyTurn;
    for (int degrees = -180; degrees <= 180; ++degrees) {
        everyTurn.push_back(degrees * 10);
    }
    const bool legendsDrawn = Check(legendNeeds, fonts.Legend, {0});
    const bool tagsDrawn = Check(tagNeeds, fonts.Tags, everyTurn);
    const bool drawn = legendsDrawn && tagsDrawn;
    if (!drawn) {
        std::fprintf(stderr,
                     "korvalen-glyph-check: add the characters to that face's characters in "
                     "tools/glyphtable/GlyphTableMain.cpp\n");
        return 1;
    }
    QFile stamp(QString::fromLocal8Bit(argv[1]));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "korvalen-glyph-check: cannot write %s\n", argv[1]);
        return 2;
    }
    // What was checked, for whoever wonders which characters the drawing needs.
    const auto characters = [](const Needs& needs) {
        std::u32string all;
        for (const auto& need : needs) {
            all += need.first;
        }
        return QString::fromStdU32String(all);
    };
    stamp.write(QStringLiteral("tags: %1\nlegends: %2\n")
                    .arg(characters(tagNeeds), characters(legendNeeds))
                    .toUtf8());
    return 0;
}
