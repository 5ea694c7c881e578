// Quizzes for a learning platform: korvalen-render --quiz writes a question bank in the
// platform's XML form. Read back with the toolkit's XML reader: its categories, questions,
// answers and figures, against the worksheet of the same choices and the figures drawn here.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "files/PngFile.h"
#include "files/RunDeflate.h"
#include "render/IndexedPng.h"
#include "sheets/ProblemFigure.h"
#include "sheets/Quiz.h"
#include "support/RenderProcess.h"
#include "support/SheetReading.h"
#include "teaching/ProblemKinds.h"
#include "teaching/QuizAnswer.h"
#include "words/Catalogue.h"
#include "words/MarkupText.h"
#include "words/Numbers.h"
#include "words/ProblemTexts.h"
#include "words/QuizDocument.h"
#include "words/QuizTexts.h"

namespace korvalen::testing {
namespace {

using teaching::Difficulty;
using teaching::Problem;
using teaching::ProblemKind;

// One question of the file as the platform reads it.
struct QuizQuestion {
    QString Category;  // the category question before it
    QString Name;
    QString Html;  // the question's text, HTML
    QString FileName;
    QByteArray Png;  // the embedded file, decoded
    QString Feedback;
    QString Answer;
    QString Tolerance;
    QString Fraction;
    QString DefaultGrade;
    QString Hidden;
};

struct QuizFile {
    QString Error;  // the reader's, if the file is not well-formed
    std::vector<QString> Categories;
    std::vector<QuizQuestion> Questions;
};

// The text of the <text> child of the element the reader stands on.
QString ChildText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("text")) {
            text = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

QuizFile ReadQuiz(const QByteArray& bytes) {
    QuizFile quiz;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement() && xml.name() == QStringLiteral("quiz")) {
        QString category;
        while (xml.readNextStartElement()) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            QuizQuestion q;
            while (xml.readNextStartElement()) {
                const QStringView name = xml.name();
                if (name == QStringLiteral("category")) {
                    category = ChildText(xml);
                    quiz.Categories.push_back(category);
                } else if (name == QStringLiteral("name")) {
                    q.Name = ChildText(xml);
                } else if (name == QStringLiteral("questiontext")) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QStringLiteral("file")) {
                            q.FileName = xml.attributes().value(QStringLiteral("name")).toString();
                            q.Png = QByteArray::fromBase64(xml.readElementText().toLatin1());
                        } else {
                            q.Html = xml.readElementText();
                        }
                    }
                } else if (name == QStringLiteral("generalfeedback")) {
                    q.Feedback = ChildText(xml);
                } else if (name == QStringLiteral("answer")) {
                    q.Fraction = xml.attributes().value(QStringLiteral("fraction")).toString();
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QStringLiteral("text")) {
                            q.Answer = xml.readElementText();
                        } else if (xml.name() == QStringLiteral("tolerance")) {
                            q.Tolerance = xml.readElementText();
                        } else {
                            xml.skipCurrentElement();
                        }
                    }
                } else if (name == QStringLiteral("defaultgrade")) {
                    q.DefaultGrade = xml.readElementText();
                } else if (name == QStringLiteral("hidden")) {
                    q.Hidden = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (type == QStringLiteral("numerical")) {
                q.Category = category;
                quiz.Questions.push_back(q);
            }
        }
    }
    xml.readNext();
    if (xml.hasError()) {
        quiz.Error = xml.errorString();
    }
    return quiz;
}

// The question's number from its name, "Korvalen 3/8 – ..." (0 if it has none).
int QuestionNumber(const QString& name) {
    static const QRegularExpression number(QStringLiteral("^Korvalen (\\d+)/"));
    return number.match(name).captured(1).toInt();
}

// The answers of a worksheet's key, problem by problem: "Answer: t = 50.00" gives "50.00".
std::vector<QString> KeyAnswers(const QString& pdf) {
    const QString text = FlatText(pdf);
    const QString key = text.mid(text.indexOf(QStringLiteral("Answer key")));
    static const QRegularExpression answer(QStringLiteral("Answer: [^=]+= ([\\d.]+)"));
    std::vector<QString> answers;
    for (auto it = answer.globalMatch(key); it.hasNext();) {
        answers.push_back(it.next().captured(1));
    }
    return answers;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RenderResult RenderQuiz(const QStringList& choices, const QString& out) {
    return Render(QStringList{QStringLiteral("--quiz")} << choices << QStringLiteral("--out")
                                                        << out);
}

struct KindCase {
    const char* name;
    const char* key;  // --kind
    std::optional<ProblemKind> find;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class QuizOfKind : public ::testing::TestWithParam<KindCase> {};

// Every kind of the table, and the mixed default: the worksheet's problems, one category per
// kind with its questions after it, the key's answers with practice's tolerance, and each
// figure the one drawn for the problem.
TEST_P(QuizOfKind, AsksTheWorksheetsProblemsWithTheKeysAnswersAndFigures) {
    const KindCase& c = GetParam();
    constexpr int kCount = 6;
    constexpr std::uint32_t kSeed = 7;
    QTemporaryDir dir;
    const QString xmlPath = dir.filePath(QStringLiteral("quiz.xml"));
    const QString sheetPath = dir.filePath(QStringLiteral("sheet.pdf"));
    const QStringList choices{QString::number(kCount), QStringLiteral("--seed"),
                              QString::number(kSeed), QStringLiteral("--kind"),
                              QString::fromLatin1(c.key)};
    const RenderResult quizRun = RenderQuiz(choices, xmlPath);
    ASSERT_EQ(quizRun.exitCode, 0) << quizRun.err.toStdString();
    const RenderResult sheetRun = Render(QStringList{QStringLiteral("--worksheet")}
                                         << choices.mid(0) << QStringLiteral("--out") << sheetPath);
    ASSERT_EQ(sheetRun.exitCode, 0) << sheetRun.err.toStdString();

    const QuizFile quiz = ReadQuiz(ReadAll(xmlPath));
    ASSERT_TRUE(quiz.Error.isEmpty()) << quiz.Error.toStdString();
    ASSERT_EQ(quiz.Questions.size(), std::size_t{kCount});
    const std::vector<QString> key = KeyAnswers(sheetPath);
    ASSERT_EQ(key.size(), std::size_t{kCount});
    const std::vector<Problem> problems =
        SheetProblems(Sheet(kCount, kSeed, c.find, Difficulty::Mixed));

    // One category per kind asked, each before all of that kind's questions.
    std::map<QString, int> categories;
    for (const QString& category : quiz.Categories) {
        ++categories[category];
    }
    std::set<int> numbers;
    for (const QuizQuestion& q : quiz.Questions) {
        const int number = QuestionNumber(q.Name);
        ASSERT_GE(number, 1) << q.Name.toStdString();
        ASSERT_LE(number, kCount);
        numbers.insert(number);
        SCOPED_TRACE(q.Name.toStdString());
        const Problem& p = problems[static_cast<std::size_t>(number - 1)];
        const QString title = QString::fromStdString(words::KindTitleText({}, p.Find));
        EXPECT_EQ(q.Category, QStringLiteral("$course$/top/Korvalen/") + title);
        EXPECT_EQ(categories[q.Category], 1);
        EXPECT_TRUE(q.Name.contains(title));
        EXPECT_TRUE(q.Name.endsWith(QStringLiteral("(seed 7)")));

        EXPECT_EQ(q.Answer, key[static_cast<std::size_t>(number - 1)]);
        EXPECT_EQ(q.Fraction, QStringLiteral("100"));
        EXPECT_EQ(q.DefaultGrade.toDouble(), 1.0);
        EXPECT_EQ(q.Hidden, QStringLiteral("0"));
        // Practice's tolerance, in the platform's absolute form: at least 1° for an angle, at
        // least max(1, 2 %) for a length, and wider only by the rounding of the givens.
        const double answer = q.Answer.toDouble();
        const double practice =
            teaching::AsksAngle(p.Find) ? 1.0 : std::max(1.0, 0.02 * std::fabs(answer));
        EXPECT_GE(q.Tolerance.toDouble(), practice - 0.005 * 0.02);
        EXPECT_LE(q.Tolerance.toDouble(), practice + 0.02);

        // The figure: the problem's drawing with its labels, encoded as the renderer writes it.
        EXPECT_EQ(q.FileName, QStringLiteral("problem-%1.png").arg(number));
        EXPECT_TRUE(q.Html.contains(QStringLiteral("src=\"@@PLUGINFILE@@/") + q.FileName + '"'));
        const QImage drawn = DrawProblemFigure(p);
        const auto encoded = EncodePng(drawn);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded));
        EXPECT_EQ(q.Png, std::get<QByteArray>(encoded));
        const QImage decoded = QImage::fromData(q.Png, "PNG");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
                  drawn.convertToFormat(QImage::Format_RGB32));
        // The statement and the worked solution, ending in the key's answer.
        EXPECT_TRUE(q.Html.contains(
            QString::fromStdString(words::EscapedMarkup(words::ProblemText({}, p)))))
            << q.Html.toStdString();
        EXPECT_TRUE(q.Feedback.contains(QStringLiteral("= ") + q.Answer))
            << q.Feedback.toStdString();
    }
    EXPECT_EQ(numbers.size(), std::size_t{kCount});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuizOfKind,
    ::testing::Values(KindCase{"Mixed", "mixed", std::nullopt},
                      KindCase{"Width", "width", ProblemKind::OutcropWidth},
                      KindCase{"Thickness", "thickness", ProblemKind::TrueThickness},
                      KindCase{"MapThickness", "map-thickness", ProblemKind::ThicknessFromMap},
                      KindCase{"MapWidth", "map-width", ProblemKind::MapWidth},
                      KindCase{"ApparentDip", "apparent-dip", ProblemKind::ApparentDip},
                      KindCase{"TrueDip", "true-dip", ProblemKind::TrueDip},
                      KindCase{"ObliqueThickness", "oblique-thickness",
                               ProblemKind::ObliqueThickness}),
    [](const auto& param) { return std::string(param.param.name); });

// The page encodes its figures with the plain encoder: for every kind's figures, in both
// languages, and for drawings too small for a full window, its bytes are the renderer's.
TEST(QuizFigures, ThePlainEncoderWritesTheRenderersBytes) {
    std::vector<QImage> drawings;
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        for (const Problem& p : SheetProblems(Sheet(2, 11, row.Kind, Difficulty::Mixed))) {
            drawings.push_back(DrawProblemFigure(p));
            drawings.push_back(
                DrawProblemFigure(p, words::LanguageOf(*words::FindCatalogue("de")), {})
                    .copy(0, 0, 90, 70));
        }
    }
    // 1 to 3 colours, an odd width, one of 17 colours (8 bits a pixel).
    QImage small(7, 3, QImage::Format_RGB32);
    small.fill(qRgb(0, 128, 0));
    drawings.push_back(small);
    small.setPixel(6, 2, qRgb(255, 0, 0));
    drawings.push_back(small);
    QImage many(17, 2, QImage::Format_RGB32);
    for (int x = 0; x < 17; ++x) {
        many.setPixel(x, 0, qRgb(x * 15, 0, 255 - x));
        many.setPixel(x, 1, qRgb(0, x, 0));
    }
    drawings.push_back(many);
    for (const QImage& drawing : drawings) {
        const QImage rgb = drawing.convertToFormat(QImage::Format_RGB32);
        const std::optional<std::string> plain =
            IndexedPng(reinterpret_cast<const std::uint32_t*>(rgb.constBits()), rgb.width(),
                       rgb.height(), ZlibRunDeflate);
        ASSERT_TRUE(plain.has_value());
        const auto encoded = EncodePng(drawing);
        ASSERT_TRUE(std::holds_alternative<QByteArray>(encoded));
        EXPECT_EQ(QByteArray::fromStdString(*plain), std::get<QByteArray>(encoded))
            << rgb.width() << "x" << rgb.height();
    }
}

// Every kind answered by a typed number makes numerical questions; one answered by marks on the
// drawing makes none.
TEST(QuizKinds, EveryTypedAnswerOfTheTableIsANumber) {
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        EXPECT_EQ(teaching::AnswerIsNumber(row.Kind), !row.MarkedOnDrawing) << row.Key;
    }
}

// A bed parallel to the ground has no finite width to ask for: the quiz leaves such a problem
// out and draws on, so it still asks as many questions, the worksheet's others in order.
TEST(QuizProblems, LeaveOutProblemsWithoutAFiniteAnswer) {
    const teaching::ProblemOptions options(Difficulty::Mixed, true);
    constexpr int kCount = 20;
    std::optional<std::uint32_t> seed;
    for (std::uint32_t s = 1; s < 100 && !seed; ++s) {
        for (const Problem& p : teaching::GenerateProblems(s, kCount, options)) {
            if (!p.Answer) {
                seed = s;
            }
        }
    }
    ASSERT_TRUE(seed.has_value());
    const std::vector<Problem> quiz = teaching::QuizProblems(*seed, kCount, options);
    ASSERT_EQ(quiz.size(), std::size_t{kCount});
    std::vector<Problem> expected;
    for (const Problem& p : teaching::GenerateProblems(*seed, 2 * kCount, options)) {
        if (p.Answer && expected.size() < kCount) {
            expected.push_back(p);
        }
    }
    EXPECT_EQ(quiz, expected);
}

TEST(QuizFileBytes, TheSameCommandGivesTheSameBytesAsTheFileMadeHere) {
    QTemporaryDir dir;
    const QStringList choices{
        QStringLiteral("5"),         QStringLiteral("--seed"),       QStringLiteral("3"),
        QStringLiteral("--special"), QStringLiteral("--difficulty"), QStringLiteral("opposite")};
    const QString first = dir.filePath(QStringLiteral("a.xml"));
    const QString second = dir.filePath(QStringLiteral("b.xml"));
    ASSERT_EQ(RenderQuiz(choices, first).exitCode, 0);
    ASSERT_EQ(RenderQuiz(choices, second).exitCode, 0);
    const QByteArray bytes = ReadAll(first);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, ReadAll(second));
    const std::optional<QByteArray> here = MakeQuizFile(
        {}, words::QuizOptions{5, 3, std::nullopt, Difficulty::OppositeDirections, true});
    ASSERT_TRUE(here.has_value());
    EXPECT_EQ(*here, bytes);
}

TEST(QuizFileBytes, GermanTextsTakeTheDecimalCommaAndTheAnswerADot) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quiz.xml"));
    const RenderResult run =
        RenderQuiz({QStringLiteral("4"), QStringLiteral("--seed"), QStringLiteral("2"),
                    QStringLiteral("--kind"), QStringLiteral("thickness"), QStringLiteral("--lang"),
                    QStringLiteral("de")},
                   path);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QuizFile quiz = ReadQuiz(ReadAll(path));
    ASSERT_TRUE(quiz.Error.isEmpty()) << quiz.Error.toStdString();
    ASSERT_EQ(quiz.Questions.size(), 4u);
    const words::TextLanguage german = words::LanguageOf(*words::FindCatalogue("de"));
    const std::vector<Problem> problems =
        SheetProblems(Sheet(4, 2, ProblemKind::TrueThickness, Difficulty::Mixed));
    ASSERT_EQ(quiz.Categories.size(), 1u);
    EXPECT_EQ(quiz.Categories.front(),
              QString::fromStdString(words::QuizCategoryText(german, ProblemKind::TrueThickness)));
    EXPECT_NE(quiz.Categories.front(), QStringLiteral("$course$/top/Korvalen/true thickness"));
    for (const QuizQuestion& q : quiz.Questions) {
        SCOPED_TRACE(q.Name.toStdString());
        const Problem& p = problems[static_cast<std::size_t>(QuestionNumber(q.Name) - 1)];
        // "w = 57,74" in the statement; "57.74" where the platform reads the number.
        EXPECT_TRUE(q.Html.contains(QString::fromStdString(words::TwoDecimals(german, p.Given))))
            << q.Html.toStdString();
        EXPECT_TRUE(q.Html.contains(QStringLiteral("Gesucht"))) << q.Html.toStdString();
        EXPECT_TRUE(q.Answer.contains(QLatin1Char('.')) && !q.Answer.contains(QLatin1Char(',')));
        EXPECT_EQ(q.Answer.toDouble(), std::round(*p.Answer * 100) / 100);
        EXPECT_TRUE(
            q.Feedback.contains(QString(q.Answer).replace(QLatin1Char('.'), QLatin1Char(','))));
        // The figure with the German labels.
        EXPECT_EQ(QImage::fromData(q.Png, "PNG").convertToFormat(QImage::Format_RGB32),
                  DrawProblemFigure(p, german).convertToFormat(QImage::Format_RGB32));
    }
}

// A language whose words hold every character the escaping must carry: quotes, "<", "&", the
// end of a CDATA section, and letters beyond ASCII.
constexpr std::string_view kAwkward = "\"Q\" & 'R' <b>]]> \u00E4\u0394\u20AC\U0001F600";
constexpr std::array<words::Message, 2> kAwkwardMessages{{
    {"Quiz", "Korvalen %1/%2 \u2013 %3 (seed %4)", "", "%1/%2 \"Q\" & 'R' <b>]]> \u00E4 %3 (%4)"},
    {"Quiz", "width on a map", "", "\"Q\" & 'R' <b>]]> \u00E4\u0394\u20AC\U0001F600"},
}};
constexpr words::Catalogue kAwkwardCatalogue("xx", "Awkward", '.', kAwkwardMessages);

TEST(QuizEscaping, EveryTextRoundTripsThroughTheReader) {
    const words::TextLanguage l{&kAwkwardCatalogue, '.'};
    // Every byte value in the figure's file.
    std::string figureBytes;
    for (int b = 0; b < 256; ++b) {
        figureBytes += static_cast<char>(b);
    }
    const auto figure = [&figureBytes](const Problem&) -> std::optional<std::string> {
        return figureBytes;
    };
    const std::optional<std::string> xml =
        words::QuizXml(l, words::QuizOptions{2, 1, ProblemKind::MapWidth}, figure);
    ASSERT_TRUE(xml.has_value());
    EXPECT_EQ(xml->find("CDATA"), std::string::npos);
    const QuizFile quiz = ReadQuiz(QByteArray::fromStdString(*xml));
    ASSERT_TRUE(quiz.Error.isEmpty()) << quiz.Error.toStdString();
    ASSERT_EQ(quiz.Questions.size(), 2u);
    const QString awkward = QString::fromUtf8(kAwkward.data(), kAwkward.size());
    EXPECT_EQ(quiz.Categories.front(), QStringLiteral("$course$/top/Korvalen/") + awkward);
    EXPECT_EQ(quiz.Questions.front().Name,
              QStringLiteral("1/2 \"Q\" & 'R' <b>]]> \u00E4 ") + awkward + QStringLiteral(" (1)"));
    EXPECT_EQ(quiz.Questions.front().Png, QByteArray::fromStdString(figureBytes));

    // Inside the question's HTML the alternative text is an attribute of its own: the HTML
    // read again gives it back as the description.
    const Problem p =
        teaching::QuizProblems(
            1, 1, teaching::ProblemOptions(Difficulty::Mixed, false, {}, ProblemKind::MapWidth))
            .front();
    QXmlStreamReader html(QStringLiteral("<div>") + quiz.Questions.front().Html +
                          QStringLiteral("</div>"));
    QString alt;
    while (!html.atEnd()) {
        if (html.readNext() == QXmlStreamReader::StartElement &&
            html.name() == QStringLiteral("img")) {
            alt = html.attributes().value(QStringLiteral("alt")).toString();
        }
    }
    EXPECT_FALSE(html.hasError()) << html.errorString().toStdString();
    EXPECT_EQ(alt, QString::fromStdString(words::QuizFigureText(l, p)));
}

TEST(QuizEscaping, MarkupAndBase64MatchTheirDefinitions) {
    EXPECT_EQ(words::EscapedMarkup("a<b>&\"c'\x01\td"), "a&lt;b&gt;&amp;&quot;c&#39;\td");
    for (const std::string_view bytes : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        EXPECT_EQ(QByteArray::fromStdString(words::Base64(bytes)),
                  QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64());
    }
}

struct Refusal {
    QStringList arguments;
    const char* message;
};

class QuizRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(QuizRefusal, SaysWhatIsWrongInOneLine) {
    const RenderResult result = Render(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, QByteArray("korvalen-render: ") + GetParam().message + '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Options, QuizRefusal,
    ::testing::Values(
        Refusal{{"--quiz", "0", "--out", "q.xml"},
                "--quiz must be a number of questions from 1 to 200, not '0'"},
        Refusal{{"--quiz", "3"}, "--quiz needs --out FILE for the question bank"},
        Refusal{{"--quiz", "3", "--students", "4", "--out", "q.xml"},
                "--quiz takes only --seed, --kind, --difficulty, --special, --lang and --out, "
                "not --students"},
        Refusal{{"--quiz", "3", "--kind", "predict", "--out", "q.xml"},
                "--kind predict asks for markers dragged on the drawing, which a worksheet or a "
                "quiz cannot ask for; use practice for it, not 'predict'"},
        Refusal{{"--quiz", "3", "--kind", "valley-v", "--out", "q.xml"},
                "--quiz asks for numbers only: the answer of --kind valley-v is a direction"},
        Refusal{{"--quiz", "3", "--worksheet", "3", "--out", "q.xml"},
                "give either --worksheet or --quiz, not both"},
        Refusal{{"--quiz", "3", "--lang", "xx", "--out", "q.xml"},
                "--lang must be the code of a language the program speaks (en, de, es, fr, pt_BR), "
                "not 'xx'"},
        Refusal{{"--lang", "de", "--out", "q.png"}, "--lang belongs to --quiz"},
        Refusal{{"--seed", "3", "--out", "q.png"}, "--seed belongs to --worksheet or --quiz"},
        Refusal{{"--students", "3", "--out", "q.png"}, "--students belongs to --worksheet"}));

}  // namespace
}  // namespace korvalen::testing
