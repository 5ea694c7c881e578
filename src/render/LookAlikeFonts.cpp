/*
 * Loads font files from Wine's folder, then asks the font database which families are still absent
 * and gives those a list of substitutes. The files must be registered first, or a family they
 * supply would be judged absent.
 */
#include "render/LookAlikeFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace korvalen {

namespace {

// Where Debian's fonts-wine puts its faces; fontconfig does not index this folder.
const char* const kWineFontDir = "/usr/share/wine/fonts";

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

void RegisterLookAlikeFonts() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the work, so later calls return at once even if no file was found the first time.
    done = true;

    const QDir wine(QString::fromLatin1(kWineFontDir));
    for (const QString& file : {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf"),
                                QStringLiteral("ms_sans_serif.ttf")}) {
        // The result of loading is not examined here; the family checks below decide whether
        // substitutes are needed.
        if (wine.exists(file)) {
            QFontDatabase::addApplicationFont(wine.filePath(file));
        }
    }
    if (!HasFamily(QStringLiteral("Tahoma"))) {
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"),
                                                              QStringLiteral("Liberation Sans")});
    }
    if (!HasFamily(QStringLiteral("MS Sans Serif"))) {
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
    if (!HasFamily(QStringLiteral("Times New Roman"))) {
        QFont::insertSubstitutions(
            QStringLiteral("Times New Roman"),
            {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    }
}

}  // namespace korvalen
