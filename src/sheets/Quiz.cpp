#include "sheets/Quiz.h"

#include <cstdint>
#include <string>

#include "files/RunDeflate.h"
#include "render/IndexedPng.h"
#include "sheets/ProblemFigure.h"

namespace korvalen {

std::optional<QByteArray> QuizFigurePng(const teaching::Problem& p,
                                        const words::TextLanguage& language) {
    // The drawing's pixels are 0xffRRGGBB without gaps between rows, as the canvas keeps them.
    const QImage figure = DrawProblemFigure(p, language).convertToFormat(QImage::Format_RGB32);
    const std::optional<std::string> png =
        IndexedPng(reinterpret_cast<const std::uint32_t*>(figure.constBits()), figure.width(),
                   figure.height(), ZlibRunDeflate);
    if (!png) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(*png);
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
