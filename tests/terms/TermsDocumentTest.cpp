// The terms document compiled into the program, as the terms window shows it.
#include <gtest/gtest.h>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <vector>

#include "DocumentReading.h"
#include "ui/TermsWindow.h"

namespace korvalen {
namespace {

using test::Background;
using test::Family;
using test::Foreground;
using test::MergedRuns;
using test::Paragraphs;

// Each value stands for one fixed look. Term is red, bold and 14 point; Definition is black,
// regular and 14 point; Formula is blue, bold and 12 point; HighlightedFormula is the same as
// Formula on a white background.
enum class Style { Term, Definition, Formula, HighlightedFormula };

struct ExpectedRun {
    const char* text;
    Style style;
};

const std::vector<std::vector<ExpectedRun>> kExpectedParagraphs = {
    {{"True Thickness", Style::Term},
     {" - Distance measured perpendicular to the upper and lower contact of a", Style::Definition}},
    {{"tabular body of rock i.e. bed.", Style::Definition}},
    {},
    {{"Apparent Thickness or Vertical Thickness", Style::Term},
     {" - Vertical distance between an upper and lower contact in a non-horizontal bed. The "
      "apparent thickness is equal to the true thickness only when the attitude of the bed is "
      "horizontal.",
      Style::Definition}},
    {},
    {{"Outcrop Width", Style::Term},
     {"- Distance on the map between the upper and lower contact of bed measured on ground "
      "along the slope in the direction perpendicular to strike.",
      Style::Definition}},
    {},
    {{"Some Formulae", Style::Term}},
    {{"If the ground slope and dip is in the same direction", Style::Definition}},
    {{"True thickness =sin(Dip-Ground Slope angle) * (Width of outcrop)", Style::Formula}},
    {{"If the ground slope and dip are in opposite direction", Style::Definition}},
    {{"True thickness =sin(Dip+Ground Slope angle) * (Width of outcrop)", Style::Formula}},
    // The map form in both of its cases, as the program computes it.
    {{"If width of outcrop is measured from map (- if slope and dip go the same way, + if "
      "opposite)",
      Style::Definition}},
    {{"True Thickness = |Width of outcrop* sin(Dip) \u00B1 Elevation difference between "
      "contacts* Cos(Dip)|",
      Style::HighlightedFormula}},
};

class TermsDocumentTest : public testing::Test {
  protected:
    void SetUp() override {
        window_.ShowWindow();
        // Taken only after ShowWindow, because the text is loaded when the window becomes visible.
        // The window's edit box keeps the document, so the pointer is good only as long as window_
        // lives.
        doc_ = window_.RichEdit1->document();
    }

    TForm2 window_;
    const QTextDocument* doc_ = nullptr;
};

TEST_F(TermsDocumentTest, ShowsTheFourteenParagraphsAsTextNotMarkup) {
    QStringList expected;
    for (const auto& runs : kExpectedParagraphs) {
        QString text;
        for (const ExpectedRun& run : runs) {
            text += QString::fromUtf8(run.text);
        }
        expected << text;
    }
    EXPECT_EQ(Paragraphs(*doc_), expected);
}

TEST_F(TermsDocumentTest, EachStretchHasItsFaceSizeWeightAndColours) {
    ASSERT_EQ(doc_->blockCount(), int(kExpectedParagraphs.size()));
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    const QColor blue(51, 102, 255);
    const QColor white(255, 255, 255);
    QTextBlock block = doc_->begin();
    for (std::size_t paragraph = 0; paragraph < kExpectedParagraphs.size();
         ++paragraph, block = block.next()) {
        SCOPED_TRACE(testing::Message() << "paragraph " << paragraph + 1);
        const auto& expected = kExpectedParagraphs[paragraph];
        const auto runs = MergedRuns(block);
        ASSERT_EQ(runs.size(), expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const QTextCharFormat& format = runs[i].format;
            const Style style = expected[i].style;
            const bool formula = style == Style::Formula || style == Style::HighlightedFormula;
            SCOPED_TRACE(expected[i].text);
            EXPECT_EQ(runs[i].text, QString::fromUtf8(expected[i].text));
            EXPECT_EQ(Family(format), "Times New Roman");
            EXPECT_EQ(format.fontPointSize(), formula ? 12.0 : 14.0);
            EXPECT_EQ(format.fontWeight() == QFont::Bold, style != Style::Definition);
            EXPECT_FALSE(format.fontItalic());
            EXPECT_FALSE(format.fontUnderline());
            EXPECT_EQ(Foreground(format), style == Style::Term         ? red
                                          : style == Style::Definition ? black
                                                                       : blue);
            EXPECT_EQ(Background(format), style == Style::HighlightedFormula ? white : QColor());
        }
        // Formula lines start half an inch in; every paragraph is left-aligned.
        const bool formulaLine = !expected.empty() && expected.front().style != Style::Term &&
                                 expected.front().style != Style::Definition;
        const QTextBlockFormat format = block.blockFormat();
        EXPECT_EQ(format.textIndent(), formulaLine ? 48.0 : 0.0);
        EXPECT_EQ(format.leftMargin(), 0.0);
        EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        if (expected.empty()) {
            // Empty lines are as tall as the 14-point text around them.
            EXPECT_EQ(block.charFormat().fontPointSize(), 14.0);
        }
    }
}

}  // namespace
}  // namespace korvalen
