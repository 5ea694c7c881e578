#pragma once

#include <QDialog>

#include "teaching/PracticeRound.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace korvalen {

// The end of a practice round with an end: the seed and the choices, the score, and a row for
// each problem (the question, the answer given, right or wrong, the expected value, the time
// taken), with "Save as CSV..." (teaching::RoundCsv), "Print..." and "Close". Not modal.
class RoundSummary : public QDialog {
    Q_OBJECT
  public:
    RoundSummary(const teaching::PracticeRound& round, QWidget* parent = nullptr);

    // The CSV of the round, as "Save as CSV..." writes it.
    QByteArray Csv() const;
    // The summary as a document, as "Print..." prints it.
    QString Html() const;
    // Writes the CSV to Path; an error box on failure. True when written.
    bool SaveCsv(const QString& Path);
    // The round's record has been written to a file since the summary opened.
    bool Saved() const { return saved_; }

    QLabel* SettingsLabel = nullptr;
    QTableWidget* Table = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;

  private:
    void Fill();
    void ChooseAndSave();
    void Print();

    std::uint32_t seed_;
    teaching::ProblemOptions options_;
    int length_;
    std::vector<teaching::ProblemRecord> records_;
    bool saved_ = false;
};

// The words the summary gives a result: "right", "wrong", "solution shown", "not answered".
QString OutcomeText(teaching::Outcome o);

}  // namespace korvalen
