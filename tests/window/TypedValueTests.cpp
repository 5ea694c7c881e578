// A value typed into the entry dialog, as the main window shows it: a value taken is drawn
// and shown at once and announced once; a refused one leaves the window as it was.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <cstdint>
#include <ostream>

#include "WindowFixture.h"
#include "sheets/DiagramTexts.h"
#include "ui/InputDialog.h"

namespace korvalen::testing {
namespace {

struct TypedValueCase {
    const char* name;
    ClickableLabel* TForm1::*line;  // the value line that opens the dialog
    const char* typed;
    bool taken;
    std::int32_t thickness;  // afterwards
};

void PrintTo(const TypedValueCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedValue : public WindowTest, public ::testing::WithParamInterface<TypedValueCase> {
  protected:
    // The value lines with the names screen readers give them, and the drawing's description.
    QStringList ShownTexts() const {
        return {form->Label3->text(), form->Label3->accessibleName(), form->Label2->text(),
                form->Label2->accessibleName(), form->Image1->accessibleDescription()};
    }
};

TEST_P(TypedValue, TakenValueIsShownAtOnceAndRefusedOneChangesNothing) {
    const TypedValueCase& c = GetParam();
    const QImage picture = Picture();
    const QStringList texts = ShownTexts();
    QSignalSpy changed(form, &TForm1::DiagramChanged);
    qsizetype changedAtOk = -1;
    bool repaintPendingAtOk = true;
    WhenModal<Tinputdlg>([&](Tinputdlg* dialog) {
        dialog->Edit1->setText(QString::fromUtf8(c.typed));
        if (!c.taken) {
            WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        }
        dialog->OKBtn->click();
        changedAtOk = changed.count();
        repaintPendingAtOk = form->RepaintPending();
    });
    QTest::mouseClick(form->*c.line, Qt::LeftButton);
    Settle();

    EXPECT_EQ(State().TrueThickness, c.thickness);
    // Announced once, and drawn by the time OK returns: no idle round is left to show it.
    EXPECT_EQ(changedAtOk, c.taken ? 1 : 0);
    EXPECT_EQ(changed.count(), c.taken ? 1 : 0);
    EXPECT_FALSE(repaintPendingAtOk);
    if (!c.taken) {
        EXPECT_EQ(DifferingPixels(Picture(), picture), 0);
        EXPECT_EQ(ShownTexts(), texts);
        return;
    }
    EXPECT_EQ(DifferingPixels(Picture(), Fresh()), 0);
    const QString thicknessLine = ThicknessLabelText(QString::number(c.thickness));
    const QString widthLine = OutcropWidthLabelText(State().OutcropWidth);
    EXPECT_EQ(ShownTexts(), QStringList({thicknessLine, thicknessLine.trimmed(), widthLine,
                                         widthLine.trimmed(), DrawingSummaryText(State())}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, TypedValue,
    ::testing::Values(TypedValueCase{"ThicknessTaken", &TForm1::Label3, "+$1F", true, 31},
                      TypedValueCase{"WidthTaken", &TForm1::Label2, " 120 ", true, 120},
                      TypedValueCase{"ThicknessRefused", &TForm1::Label3, "abc", false, 50},
                      TypedValueCase{"WidthRefused", &TForm1::Label2, "3e9", false, 50}),
    [](const ::testing::TestParamInfo<TypedValueCase>& param) { return param.param.name; });

}  // namespace
}  // namespace korvalen::testing
