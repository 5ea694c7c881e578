#include "sheets/Worksheet.h"

namespace korvalen {

std::optional<QString> WriteWorksheetFiles(const WorksheetFiles& files, const QString& sheetPath,
                                           const QString& keyPath, const PathShown& shown) {
    std::vector<FileToWrite> written{{sheetPath, files.Sheets}};
    if (files.Key) {
        written.push_back({keyPath, *files.Key});
    }
    return WriteFilesSafely(written, WriteChoices{{}, shown});
}

}  // namespace korvalen
