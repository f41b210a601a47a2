// The station's language as a started program puts it in place: the setting of halvoret.ini
// or the system's locale, the program's catalogue and Qt's own, and what happens when either
// is not usable (English, one line for the terminal, never a blank text).

#include "StationTranslator.h"
#include "TempDir.h"
#include "common/StationSettings.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"

#include <QCoreApplication>
#include <QtTest>
#include <fstream>

namespace {

const QString kCatalogues = QStringLiteral(HALVORET_STAGE_DIR "/translations");

struct Case {
    const char* name;
    const char* setting; // nullptr: no [General] Language=
    const char* locale;  // LANG
    QString folder;
    const char* language;
    bool noted;
    bool translated;
};

} // namespace

class TestStationLanguage : public QObject {
    Q_OBJECT

private slots:
    void init() { m_inFolder = std::make_unique<hv::test::ScopedWorkingDir>(m_folder.path()); }
    void cleanup() {
        InstallStationLanguageFor(nullptr, "C", kCatalogues);
        m_inFolder.reset();
    }

    void choosesTheLanguageAndItsCatalogues() {
        const Case cases[] = {
            {"setting", "de", "C", kCatalogues, "de", false, true},
            {"setting over locale", "zh_CN", "es_ES.UTF-8", kCatalogues, "zh_CN", false, true},
            {"locale", nullptr, "es_MX.UTF-8", kCatalogues, "es", false, true},
            {"English locale", nullptr, "en_GB.UTF-8", kCatalogues, "en", false, false},
            {"other locale", nullptr, "fr_FR.UTF-8", kCatalogues, "en", false, false},
            {"unknown code", "fr", "de_DE.UTF-8", kCatalogues, "en", true, false},
            {"catalogue missing", "de", "C", m_folder.path().c_str(), "en", true, false},
        };
        const std::string_view male = hv::LoadString(hv::ids::Male);
        for (const Case& c : cases) {
            const std::string note = InstallStationLanguageFor(c.setting, c.locale, c.folder);
            QCOMPARE(StationLanguageCode(), QString::fromLatin1(c.language));
            QVERIFY2(note.empty() != c.noted, c.name);
            const std::string_view shown = hv::Tr(male);
            QVERIFY2(!shown.empty(), c.name);
            QVERIFY2((shown != male) == c.translated, c.name);
            // Qt's own dialogs speak the same language.
            const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
            QVERIFY2((cancel != QStringLiteral("Cancel")) == c.translated, c.name);
        }
    }

private:
    std::string InstallStationLanguageFor(const char* setting, const char* locale,
                                          const QString& folder) {
        std::string error;
        if (!hv::WriteStationSetting(
                "General", "Language",
                setting ? std::optional<std::string_view>(setting) : std::nullopt, error))
            qFatal("%s", error.c_str());
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", locale);
        return InstallStationLanguage(folder);
    }

    hv::test::TempDir m_folder;
    std::unique_ptr<hv::test::ScopedWorkingDir> m_inFolder;
};

QTEST_MAIN(TestStationLanguage)
#include "tst_stationLanguage.moc"
