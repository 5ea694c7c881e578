#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "files/SafeFileWriter.h"
#include "words/QuizDocument.h"
#include "words/TextLanguage.h"

namespace korvalen {

// The PNG of a problem's figure in a quiz: the figure a worksheet draws for it, with its
// labels in the language, encoded by the plain encoder the page uses too (IndexedPng.h),
// which writes the bytes korvalen-render writes for the drawing (EncodePng).
std::optional<QByteArray> QuizFigurePng(const teaching::Problem& p,
                                        const words::TextLanguage& language);

// The quiz of the options as its file's bytes (words/QuizDocument.h) in the language, every
// figure drawn by a scene of its own. Nothing when the progress function stopped the work or
// a figure could not be encoded.
std::optional<QByteArray> MakeQuizFile(const words::TextLanguage& language,
                                       const words::QuizOptions& options,
                                       const words::QuizProgress& progress = {});

// Writes the quiz safely (WriteFilesSafely): nothing on success, otherwise the one line that
// names the file and what is wrong, naming it as `shown` shows it.
std::optional<QString> WriteQuizFile(const QByteArray& quiz, const QString& path,
                                     const PathShown& shown = {});

}  // namespace korvalen
