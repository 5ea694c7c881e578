#include "ui/RoundSummary.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "files/SafeFileWriter.h"
#include "sheets/InterfaceLanguage.h"
#include "sheets/TeachingTexts.h"
#include "sheets/Worksheet.h"
#include "ui/ErrorBox.h"
#include "words/PracticeTexts.h"
#include "words/PredictionTexts.h"

namespace korvalen {

namespace {

using teaching::Outcome;

QPushButton* Button(const char* objectName, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // The ampersand only marks the shortcut letter, so "&Save as CSV..." gets the accessible name
    // "Save as CSV...". The removal works on a copy because it changes the string in place.
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return button;
}

}  // namespace

QString OutcomeText(Outcome o) {
    return ToQString(words::OutcomeText(InterfaceTextLanguage(), o));
}

// The seed, options, length and records are copied, so the summary stays as it is when the
// practice window starts another round or drops this one.
RoundSummary::RoundSummary(const teaching::PracticeRound& round, QWidget* parent)
    : QDialog(parent),
      seed_(round.Seed()),
      options_(round.Options()),
      length_(round.Length()),
      records_(round.Records()) {
    setObjectName(QStringLiteral("RoundSummary"));
    setWindowTitle(tr("End of the round"));
    setAccessibleName(tr("End of the round"));
    // Closing deletes the dialog, so a pointer kept elsewhere must notice that, as the QPointer in
    // PracticeWindow does.
    setAttribute(Qt::WA_DeleteOnClose);

    SettingsLabel = new QLabel(this);
    SettingsLabel->setObjectName(QStringLiteral("SettingsLabel"));
    SettingsLabel->setWordWrap(true);
    SettingsLabel->setTextFormat(Qt::PlainText);
    SettingsLabel->setAccessibleName(tr("Round settings and score"));
    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(tr("Problems of the round"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setWordWrap(true);
    SaveButton = Button("SaveButton", tr("&Save as CSV..."), this);
    PrintButton = Button("PrintButton", tr("&Print..."), this);
    CloseButton = Button("CloseButton", tr("Close"), this);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(SaveButton);
    buttons->addWidget(PrintButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SettingsLabel);
    layout->addWidget(Table, 1);
    layout->addLayout(buttons);

    connect(SaveButton, &QPushButton::clicked, this, [this] { ChooseAndSave(); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { Print(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // Fill writes to the label and the table, so it has to come after both are created.
    Fill();
    resize(900, 480);
}

void RoundSummary::Fill() {
    const auto right = std::count_if(records_.begin(), records_.end(),
                                     [](const auto& r) { return r.Result == Outcome::Right; });
    WorksheetOptions shown;
    shown.Seed = seed_;
    shown.Problems = length_;
    shown.Find = options_.Find;
    shown.Level = options_.Level;
    shown.SpecialCases = options_.SpecialCases;
    SettingsLabel->setText(WorksheetSettingsText(shown) + QStringLiteral("\n") +
                           ToQString(words::ScoreText(InterfaceTextLanguage(), right,
                                                      static_cast<std::int64_t>(records_.size()))));
    const QStringList headers{tr("Problem"), tr("Question"), tr("Answer given"),
                              tr("Result"),  tr("Expected"), tr("Seconds")};
    Table->setColumnCount(static_cast<int>(headers.size()));
    Table->setHorizontalHeaderLabels(headers);
    Table->setRowCount(static_cast<int>(records_.size()));
    for (int row = 0; row < static_cast<int>(records_.size()); ++row) {
        const teaching::ProblemRecord& r = records_[static_cast<std::size_t>(row)];
        // A prediction's guess with how far each crossing was off.
        QString answer = QString::fromStdString(r.Answer);
        if (r.Prediction) {
            answer += QStringLiteral("; ") +
                      ToQString(words::RecordedPredictionText(InterfaceTextLanguage(), r));
        }
        const QStringList cells{
            QString::number(r.Number), ProblemText(r.Asked),  answer,
            OutcomeText(r.Result),     RecordedAnswerText(r), QString::number(r.Seconds, 'f', 1)};
        for (int column = 0; column < cells.size(); ++column) {
            Table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    // The problem's number is a column of its own, so the row numbers would say it twice.
    // The short columns take their contents' width, the question the rest; each row is as
    // tall as its question wrapped in the width it is given, again whenever that changes.
    Table->verticalHeader()->hide();
    QHeaderView* header = Table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(header, &QHeaderView::sectionResized, Table, &QTableView::resizeRowsToContents,
            Qt::UniqueConnection);
    Table->resizeRowsToContents();
}

QByteArray RoundSummary::Csv() const {
    return QByteArray::fromStdString(teaching::RoundCsv(seed_, options_, length_, records_));
}

QString RoundSummary::Html() const {
    // Both texts go in through one arg call, so a percent sign followed by a digit in the first is
    // not taken for a place marker. The settings text is escaped before its line breaks become
    // <br>, or the tags would be escaped too.
    QString html =
        QStringLiteral("<h2>%1</h2><p>%2</p><table border=\"1\" cellpadding=\"3\">")
            .arg(windowTitle().toHtmlEscaped(), SettingsLabel->text().toHtmlEscaped().replace(
                                                    QLatin1Char('\n'), QStringLiteral("<br>")));
    html += QStringLiteral("<tr>");
    for (int column = 0; column < Table->columnCount(); ++column) {
        html += QStringLiteral("<th>%1</th>")
                    .arg(Table->horizontalHeaderItem(column)->text().toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
    for (int row = 0; row < Table->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        // item() returns null for a cell that was never set, so this relies on Fill having given
        // every cell an item.
        for (int column = 0; column < Table->columnCount(); ++column) {
            html +=
                QStringLiteral("<td>%1</td>").arg(Table->item(row, column)->text().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

bool RoundSummary::SaveCsv(const QString& Path) {
    if (const auto error = WriteFileSafely(Path, Csv())) {
        ShowErrorBox(this, *error);
        return false;
    }
    saved_ = true;
    return true;
}

void RoundSummary::ChooseAndSave() {
    // The suggested name carries the seed, so seed 42 offers round-42.csv. Cancelling gives an
    // empty path, and nothing is written.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the round"), QStringLiteral("round-%1.csv").arg(seed_),
        tr("CSV table (*.csv)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) {
        // The result can be dropped because SaveCsv has already reported a failure to the user.
        SaveCsv(path);
    }
}

void RoundSummary::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // The dialog puts the user's choices into the printer object, which the document is then
    // printed on; cancelling ends here with nothing printed.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QTextDocument document;
    document.setHtml(Html());
    document.print(&printer);
}

}  // namespace korvalen
