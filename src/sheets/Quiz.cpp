#include "sheets/Quiz.h"

#include <variant>

#include "files/PngFile.h"
#include "sheets/ProblemFigure.h"

namespace korvalen {

std::optional<QByteArray> QuizFigurePng(const teaching::Problem& p,
                                        const words::TextLanguage& language) {
    auto png = EncodePng(DrawProblemFigure(p, language));
    if (auto* bytes = std::get_if<QByteArray>(&png)) {
        return std::move(*bytes);
    }
    return std::nullopt;
}

std::optional<QByteArray> MakeQuizFile(const words::TextLanguage& language,
                                       const words::QuizOptions& options,
                                       const words::QuizProgress& progress) {
    const auto figure = [&language](const teaching::Problem& p) -> std::optional<std::string> {
        const std::optional<QByteArray> png = QuizFigurePng(p, language);
        if (!png) {
            return std::nullopt;
        }
        return png->toStdString();
    };
    const std::optional<std::string> xml = words::QuizXml(language, options, figure, progress);
    if (!xml) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(*xml);
}

std::optional<QString> WriteQuizFile(const QByteArray& quiz, const QString& path,
                                     const PathShown& shown) {
    return WriteFilesSafely({{path, quiz}}, WriteChoices{{}, shown});
}

}  // namespace korvalen
