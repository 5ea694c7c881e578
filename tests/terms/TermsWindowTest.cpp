// The terms window: its frame, the reload on every opening, and living alongside the main
// window and the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include "QtPrinters.h"

#include "ui/AboutBox.h"
#include "ui/TermsWindow.h"

namespace korvalen {
namespace {

const QString kFirstParagraph =
    "True Thickness - Distance measured perpendicular to the upper and lower contact of a";

QString FirstParagraph(const TForm2& window) {
    return window.RichEdit1->document()->firstBlock().text();
}

TEST(TermsWindowTest, FrameAndEditBoxAreLaidOutAsDesigned) {
    TForm2 window;
    EXPECT_EQ(window.objectName(), "Form2");
    EXPECT_EQ(window.windowTitle(), "Explanation of Terms");
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.size(), QSize(729, 383));
    const QPoint offCentre =
        window.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(window.font().family(), "Tahoma");
    EXPECT_EQ(window.font().pixelSize(), 11);

    QTextEdit* edit = window.RichEdit1;
    EXPECT_EQ(edit->objectName(), "RichEdit1");
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->document()->toPlainText(), "");  // one empty line until first shown

    window.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(edit->geometry(), QRect(3, 3, 723, 377));
    // The box keeps its 3-pixel margin as the window is resized.
    window.resize(400, 200);
    QApplication::processEvents();
    EXPECT_EQ(edit->geometry(), QRect(3, 3, 394, 194));
}

// The document shows whole at the size the window opens with; on a screen too low for it the
// window takes the screen's height and the document scrolls. Esc closes the window.
TEST(TermsWindowTest, ShowsTheWholeDocumentAndClosesWithEscape) {
    TForm2 window;
    window.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QTextEdit& edit = *window.RichEdit1;
    EXPECT_LE(edit.document()->size().height(), edit.viewport()->height());
    EXPECT_EQ(edit.verticalScrollBar()->maximum(), 0);
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()));

    QTest::keyClick(window.RichEdit1, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    // A window too low for the document: it scrolls to its end.
    window.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(400, 120);
    QApplication::processEvents();
    EXPECT_GT(edit.verticalScrollBar()->maximum(), 0);
}

TEST(TermsWindowTest, ReopeningDiscardsEditsWhileBringingForwardKeepsThem) {
    TForm2 window;
    window.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(FirstParagraph(window), kFirstParagraph);
    QTest::keyClicks(window.RichEdit1, "EDIT ");
    ASSERT_EQ(FirstParagraph(window), "EDIT " + kFirstParagraph);

    // Chosen again while open: brought forward only.
    window.ShowWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(FirstParagraph(window), "EDIT " + kFirstParagraph);

    // Closed (hidden, not destroyed) and chosen again: the document as stored.
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.ShowWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(FirstParagraph(window), kFirstParagraph);
    // The reload is no step the user can undo.
    EXPECT_FALSE(window.RichEdit1->document()->isUndoAvailable());

    // Any change from hidden to visible reloads, however the window is shown.
    QTest::keyClicks(window.RichEdit1, "AGAIN ");
    window.hide();
    window.show();
    EXPECT_EQ(FirstParagraph(window), kFirstParagraph);
}

TEST(TermsWindowTest, WindowsStayUsableTogether) {
    QMainWindow main;
    auto* entry = new QLineEdit(&main);
    main.setCentralWidget(entry);
    main.show();
    TForm2 terms;
    TAboutBox about;
    terms.ShowWindow();
    about.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&terms));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(terms.windowModality(), Qt::NonModal);
    EXPECT_EQ(about.windowModality(), Qt::NonModal);

    // Work in each window in turn; the others stay open and unchanged.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keyClicks(entry, "12");
    EXPECT_EQ(entry->text(), "12");
    terms.ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&terms));
    QTest::keyClicks(terms.RichEdit1, "note ");
    EXPECT_EQ(FirstParagraph(terms), "note " + kFirstParagraph);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keyClicks(entry, "3");
    EXPECT_EQ(entry->text(), "123");
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(terms.isVisible());
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(FirstParagraph(terms), "note " + kFirstParagraph);

    // Closing the secondary windows leaves the main window working.
    about.OKButtonClick();
    terms.close();
    EXPECT_TRUE(main.isVisible());
    QTest::keyClicks(entry, "4");
    EXPECT_EQ(entry->text(), "1234");
}

TEST(TermsWindowTest, ClosingTheMainWindowEndsTheProgramWhateverIsOpen) {
    QMainWindow main;
    main.show();
    TForm2 terms;
    TAboutBox about;
    terms.ShowWindow();
    about.ShowWindow();
    QTimer::singleShot(0, &main, [&main] { main.close(); });
    // Should the secondary windows keep the event loop running, end it with a failure code.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QApplication::exit(1); });
    safety.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace korvalen
