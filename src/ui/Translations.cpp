#include "ui/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "sheets/InterfaceLanguage.h"

namespace korvalen {

namespace {

// Qt does not take ownership of an installed translator, so these pointers must keep it alive
// while it is in use.
struct InstalledTranslators {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Toolkit;
};

InstalledTranslators& Installed() {
    static InstalledTranslators installed;
    return installed;
}

bool IsEnglish(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           QLocale(name).language() == QLocale::English;
}

// The translation named `base` + "_" + `name`, also under the shorter names that dropping
// the last parts of `name` gives ("de_Latn_DE", "de_Latn", "de").
std::unique_ptr<QTranslator> Load(const QString& base, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(base + QLatin1Char('_') + name, folder)) {
        return nullptr;
    }
    return translator;
}

// The code of the catalogue a translation was loaded from: ":/i18n/korvalen_pt_BR.qm" gives
// "pt_BR".
QString CatalogueCode(const QTranslator& translator) {
    const QString base = QFileInfo(translator.filePath()).completeBaseName();
    return base.mid(base.indexOf(QLatin1Char('_')) + 1);
}

}  // namespace

QLocale::Language InstallTranslations(const QLocale& locale) {
    RemoveTranslations();
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (IsEnglish(name)) {
            break;
        }
        std::unique_ptr<QTranslator> program =
            Load(QStringLiteral("korvalen"), name, QStringLiteral(":/i18n"));
        if (!program) {
            continue;
        }
        InstalledTranslators& installed = Installed();
        installed.Toolkit = Load(QStringLiteral("qtbase"), name,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (installed.Toolkit) {
            QCoreApplication::installTranslator(installed.Toolkit.get());
        }
        installed.Program = std::move(program);
        QCoreApplication::installTranslator(installed.Program.get());
        const QLocale::Language language = QLocale(installed.Program->language()).language();
        SetInterfaceLanguage(language, CatalogueCode(*installed.Program));
        return language;
    }
    return QLocale::English;
}

void RemoveTranslations() {
    InstalledTranslators& installed = Installed();
    for (std::unique_ptr<QTranslator>* translator : {&installed.Program, &installed.Toolkit}) {
        // Null pointers are skipped, so calling this with nothing installed only sets the
        // language.
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    SetInterfaceLanguage(QLocale::English);
}

}  // namespace korvalen
