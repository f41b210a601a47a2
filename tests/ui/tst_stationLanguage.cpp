// The station's language as a started program puts it in place: the setting of halvoret.ini
// or the system's locale, the program's catalogue and Qt's own, and what happens when either
// is not usable (English, one line for the terminal, never a blank text), and the pictures
// with words drawn in that language.

#include "StationTranslator.h"
#include "TempDir.h"
#include "common/StationSettings.h"
#include "data/StringTable.h"
#include "l10n/Translate.h"
#include "ui/app/CBtnsBar.h"
#include "ui/app/ControlIds.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/Pictures.h"

#include <QCoreApplication>
#include <QtTest>
#include <filesystem>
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

QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString Face(int id, const char* language) {
    return QStringLiteral(":/bitmaps/%1%2.png")
        .arg(id)
        .arg(language ? QStringLiteral(".") + QString::fromLatin1(language) : QString());
}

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

    // A picture with words is shown as drawn in the station's language where it is, else in
    // English: a picture without words, or English itself.
    void picturesFollowTheLanguage() {
        struct PictureCase {
            const char* setting;
            int bitmap;
            const char* variant; // nullptr: the English picture is shown
        };
        const PictureCase cases[] = {
            {"de", 232, "de"},       // the Home button's face
            {"zh_CN", 139, "zh_CN"}, // the report pane's title
            {"es", 138, "es"},       // the person form's side band
            {"de", 185, nullptr},    // the toolbar's strip has no words
            {"en", 232, nullptr},
        };
        for (const PictureCase& c : cases) {
            InstallStationLanguageFor(c.setting, "C", kCatalogues);
            const QString shown = Face(c.bitmap, c.variant);
            QVERIFY2(QFileInfo::exists(shown), qPrintable(shown));
            QCOMPARE(Comparable(BitmapPicture(c.bitmap).toImage()), Comparable(QImage(shown)));
        }
    }

    // The toolbar's Home button paints its German face, whose caption differs from English.
    void toolbarFaceIsDrawnInTheLanguage() {
        InstallStationLanguageFor("de", "C", kCatalogues);
        CBtnsBar bar;
        bar.resize(1920, CBtnsBar::kHeight);
        CBtnIcon* home = bar.Button(ctl::Home);
        QVERIFY(home);
        const int face = home->CurrentFaceId();
        const QImage shown = Comparable(home->grab().toImage());
        QCOMPARE(shown, Comparable(QImage(Face(face, "de"))));
        QVERIFY(shown != Comparable(QImage(Face(face, nullptr))));
    }

    // The stage pictures are files of the installation folder: the language's one when it is
    // there, else the English one.
    void stagePictureFilesFollowTheLanguage() {
        std::filesystem::create_directory("Image");
        for (const char* name : {"Image/03-2.000", "Image/03-2.de.000", "Image/04-2.000"})
            std::ofstream(name) << "picture";
        struct FileCase {
            const char* language;
            const char* path;
            const char* shown;
        };
        const FileCase cases[] = {
            {"de", "Image/03-2.000", "Image/03-2.de.000"},
            {"de", "Image/04-2.000", "Image/04-2.000"},    // not drawn in German
            {"zh_CN", "Image/03-2.000", "Image/03-2.000"}, // not drawn in Chinese
            {"en", "Image/03-2.000", "Image/03-2.000"},
            {"de", "Image/03-2", "Image/03-2"}, // no extension to put the code before
        };
        for (const FileCase& c : cases)
            QCOMPARE(LocalPicturePath(QString::fromLatin1(c.path), QString::fromLatin1(c.language)),
                     QString::fromLatin1(c.shown));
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
