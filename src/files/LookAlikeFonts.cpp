#include "files/LookAlikeFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>

namespace korvalen {

namespace {

// Where Debian's fonts-wine puts its faces; fontconfig does not index this folder.
const char* const kWineFontDir = "/usr/share/wine/fonts";

// Free faces whose bold stands in for a family without one, in order of preference.
const char* const kBoldStandIns[] = {"Liberation Sans", "DejaVu Sans"};

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool FamilyHasBoldStyle(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold;
    });
}

}  // namespace

void RegisterLookAlikeFonts() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;

    const QDir wine(QString::fromLatin1(kWineFontDir));
    // Wine's "tahomabd.ttf" is left out on purpose: its outlines are the regular strokes set
    // wider apart, so text asked for in bold would come out looking regular. Bold Tahoma
    // text gets a real bold face from LookAlikeFont instead.
    for (const QString& file :
         {QStringLiteral("tahoma.ttf"), QStringLiteral("ms_sans_serif.ttf")}) {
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

bool HasRealBold(const QFont& font) {
    return FamilyHasBoldStyle(QFontInfo(font).family());
}

QFont LookAlikeFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (!bold || HasRealBold(font)) {
        return font;
    }
    for (const char* standIn : kBoldStandIns) {
        const QString name = QString::fromLatin1(standIn);
        if (FamilyHasBoldStyle(name)) {
            font.setFamily(name);
            return font;
        }
    }
    return font;  // nothing better installed: the toolkit's own emboldening
}

}  // namespace korvalen
