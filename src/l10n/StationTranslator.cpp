#include "StationTranslator.h"

#include "l10n/StationLanguage.h"
#include "l10n/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Both live until the language is put in place again: the core's lookup and the
// application hold them.
struct StationTranslators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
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
    // English until the new language is in place; the core asks no translator meanwhile.
    hv::SetTranslationLookup({});
    for (std::unique_ptr<QTranslator>* translator : {&t.program, &t.qt}) {
        if (*translator && QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    t.code = QStringLiteral("en");
    if (choice.code == "en")
        return choice.note;

    const QString code = QString::fromStdString(choice.code);
    const QString name = QStringLiteral("halvoret_") + code;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(name, folder))
        return "the catalogue " +
               QDir(folder).filePath(name + QStringLiteral(".qm")).toStdString() +
               " could not be read; using English";
    t.program = std::move(program);
    t.code = code;
    // Qt's own texts (the buttons of its dialogs); without them those stay English.
    t.qt = std::make_unique<QTranslator>();
    (void)t.qt->load(QStringLiteral("qtbase_") + code,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    hv::SetTranslationLookup([](const std::string& text) {
        const QString found =
            Translators().program->translate(hv::kTextContext, text.c_str(), nullptr, -1);
        return found.toStdString();
    });
    if (QCoreApplication::instance()) {
        QCoreApplication::installTranslator(t.qt.get());
        QCoreApplication::installTranslator(t.program.get());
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
