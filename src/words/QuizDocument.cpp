#include "words/QuizDocument.h"

#include <vector>

#include "teaching/Explanation.h"
#include "teaching/ProblemKinds.h"
#include "teaching/QuizAnswer.h"
#include "words/Fill.h"
#include "words/MarkupText.h"
#include "words/ProblemTexts.h"
#include "words/QuizTexts.h"

namespace korvalen::words {

namespace {

using teaching::Problem;

// An HTML paragraph of a plain text.
std::string Paragraph(std::string_view text) {
    return "<p>" + EscapedMarkup(text) + "</p>";
}

// An element holding one escaped text: "<name><text>…</text></name>".
std::string TextElement(std::string_view name, std::string_view attributes, std::string_view text,
                        std::string_view indent) {
    return std::string(indent) + "<" + std::string(name) + std::string(attributes) + ">\n" +
           std::string(indent) + "  <text>" + EscapedMarkup(text) + "</text>\n" +
           std::string(indent) + "</" + std::string(name) + ">\n";
}

std::string CategoryXml(const TextLanguage& l, teaching::ProblemKind kind) {
    return "  <question type=\"category\">\n" +
           TextElement("category", "", QuizCategoryText(l, kind), "    ") +
           TextElement("info", " format=\"html\"", "", "    ") + "  </question>\n";
}

struct Question {
    const Problem* P = nullptr;
    int Number = 0;  // from 1, in the order the problems were drawn
    std::string Png;
};

std::string QuestionXml(const TextLanguage& l, const QuizOptions& options, const Question& q) {
    const Problem& p = *q.P;
    const std::string file = "problem-" + std::to_string(q.Number) + ".png";
    const std::string html = Paragraph(ProblemText(l, p)) + "<p><img src=\"@@PLUGINFILE@@/" + file +
                             "\" alt=\"" + EscapedMarkup(QuizFigureText(l, p)) + "\" /></p>" +
                             Paragraph(ToleranceText(l, p.Find));
    std::string feedback;
    for (const std::string& line : WorkedSolutionTexts(l, p, teaching::Explain(p.Settings))) {
        feedback += Paragraph(line);
    }
    // Only problems with a finite answer are asked (teaching::QuizProblems).
    const teaching::NumericalAnswer answer = *teaching::NumericalAnswerOf(p);
    return "  <question type=\"numerical\">\n" +
           TextElement("name", "",
                       QuizQuestionNameText(l, q.Number, options.Questions, p.Find, options.Seed),
                       "    ") +
           "    <questiontext format=\"html\">\n      <text>" + EscapedMarkup(html) +
           "</text>\n      <file name=\"" + file + "\" path=\"/\" encoding=\"base64\">" +
           Base64(q.Png) + "</file>\n    </questiontext>\n" +
           TextElement("generalfeedback", " format=\"html\"", feedback, "    ") +
           "    <defaultgrade>1.0000000</defaultgrade>\n"
           "    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n"
           "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n"
           "      <text>" +
           answer.ValueText +
           "</text>\n"
           "      <tolerance>" +
           answer.ToleranceText +
           "</tolerance>\n"
           "      <feedback format=\"html\">\n        <text></text>\n      </feedback>\n"
           "    </answer>\n"
           "    <unitgradingtype>0</unitgradingtype>\n"
           "    <unitpenalty>0.1000000</unitpenalty>\n"
           // No units: the answer is the number alone.
           "    <showunits>3</showunits>\n"
           "    <unitsleft>0</unitsleft>\n"
           "  </question>\n";
}

}  // namespace

std::optional<std::string> QuizXml(const TextLanguage& l, const QuizOptions& options,
                                   const QuizFigure& figure, const QuizProgress& progress) {
    const std::vector<Problem> problems = teaching::QuizProblems(
        options.Seed, options.Questions,
        teaching::ProblemOptions(options.Level, options.SpecialCases, {}, options.Find));
    const int total = static_cast<int>(problems.size());
    std::vector<Question> questions;
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            return std::nullopt;
        }
        const Problem& p = problems[static_cast<std::size_t>(i)];
        std::optional<std::string> png = figure(p);
        if (!png) {
            return std::nullopt;
        }
        questions.push_back({&p, i + 1, std::move(*png)});
    }
    if (progress && !progress(total, total)) {
        return std::nullopt;
    }
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const teaching::ProblemKindRow& row : teaching::ProblemKindTable()) {
        bool first = true;
        for (const Question& q : questions) {
            if (q.P->Find != row.Kind) {
                continue;
            }
            if (first) {
                xml += CategoryXml(l, row.Kind);
                first = false;
            }
            xml += QuestionXml(l, options, q);
        }
    }
    xml += "</quiz>\n";
    return xml;
}

}  // namespace korvalen::words
