#include "StationTranslator.h"

#include "l10n/StationLanguage.h"
#include "l10n/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Both live as long as the program: the core's lookup and the application hold them.
struct StationTranslators {
    QTranslator program;
    QTranslator qt;
    QString code = QStringLiteral("en");
};

StationTranslators& Translators() {
    static StationTranslators translators;
    return translators;
}

std::string SystemLocaleName() {
    // LC_ALL, then LC_MESSAGES, then LANG, as the C library decides the messages' language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value.toStdString();
    }
    return {};
}

} // namespace

std::string InstallStationLanguage(const QString& folder) {
    const hv::LanguageChoice choice = hv::StationLanguage(SystemLocaleName());
    StationTranslators& t = Translators();
    t.code = QStringLiteral("en");
    hv::SetTranslationLookup({});
    if (choice.code == "en")
        return choice.note;

    const QString code = QString::fromStdString(choice.code);
    const QString name = QStringLiteral("halvoret_") + code;
    if (!t.program.load(name, folder))
        return "the catalogue " +
               QDir(folder).filePath(name + QStringLiteral(".qm")).toStdString() +
               " could not be read; using English";
    t.code = code;
    // Qt's own texts (the buttons of its dialogs); without them those stay English.
    (void)t.qt.load(QStringLiteral("qtbase_") + code,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    hv::SetTranslationLookup([](const std::string& text) {
        const QString found =
            Translators().program.translate(hv::kTextContext, text.c_str(), nullptr, -1);
        return found.toStdString();
    });
    if (QCoreApplication::instance()) {
        QCoreApplication::installTranslator(&t.qt);
        QCoreApplication::installTranslator(&t.program);
    }
    return {};
}

QString StationLanguageCode() {
    return Translators().code;
}

QString CatalogueFolder() {
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    return QDir(program.canonicalPath()).filePath(QStringLiteral("translations"));
}
