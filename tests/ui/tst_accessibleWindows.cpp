// Every window of the program as assistive technology meets it: each control that takes the
// keyboard focus has a name, and Tab from the first control reaches every control and comes
// back to the first (no control keeps the focus to itself). And every window shows its texts
// whole, in the language HALVORET_TEST_LANGUAGE names (de, es, zh_CN; English without it).

#include "RecordingSink.h"
#include "StationTranslator.h"
#include "TestDatabase.h"
#include "TextFit.h"
#include "VirtualScheduler.h"
#include "access/Session.h"
#include "common/StationSettings.h"
#include "testing/CHidDevice.h"
#include "testing/SimulatedHid.h"
#include "ui/access/CDlgSignIn.h"
#include "ui/access/CLockWnd.h"
#include "ui/app/CDlgAbout.h"
#include "ui/app/CHelpView.h"
#include "ui/app/CMainFrame.h"
#include "ui/backup/CDlgBackup.h"
#include "ui/backup/CDlgRestore.h"
#include "ui/backup/CDlgScheduledBackup.h"
#include "ui/backup/CDlgSealedKey.h"
#include "ui/history/CChildHistory.h"
#include "ui/persons/CChildList.h"
#include "ui/persons/CEditClient.h"
#include "ui/persons/CEditGroup.h"
#include "ui/persons/CEditSearch.h"
#include "ui/persons/CImportPersons.h"
#include "ui/persons/CProgress.h"
#include "ui/settings/CDlgAccountForm.h"
#include "ui/settings/CDlgAccounts.h"
#include "ui/settings/CDlgPageSet.h"
#include "ui/settings/CDlgSetPref.h"
#include "ui/settings/CDlgSetRept.h"
#include "ui/settings/CDlgSetSens.h"
#include "ui/settings/CDlgSetting.h"
#include "ui/settings/CDlgSuggest.h"
#include "ui/testing/CMainWave.h"
#include "ui/testing/CMeter.h"
#include "ui/testing/CTestTip.h"
#include "ui/testing/CTesting.h"
#include "ui/viewing/CChildPara.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/CFullPage.h"
#include "ui/widgets/CBtnIcon.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Makes a window; windows that show a web page get a small one with a link.
using Factory = std::function<std::unique_ptr<QWidget>(const QUrl& page)>;

template <typename Window> Factory Make() {
    return [](const QUrl&) { return std::make_unique<Window>(); };
}

struct WindowCase {
    const char* name;
    Factory make;
};

// Every top-level window and dialog of the program, and the panes the frame shows in turn.
const WindowCase kWindows[] = {
    {"main frame", Make<CMainFrame>()},
    {"person pane", Make<CChildList>()},
    {"report pane", Make<CChildReport>()},
    {"comparison pane", Make<CChildPara>()},
    {"history pane", Make<CChildHistory>()},
    {"full page",
     [](const QUrl& page) {
         auto window = std::make_unique<CFullPage>();
         window->url = page;
         return window;
     }},
    {"help",
     [](const QUrl& page) {
         auto window = std::make_unique<CHelpView>();
         window->ShowPage(page);
         return window;
     }},
    {"about", Make<CDlgAbout>()},
    {"sign-in", Make<CDlgSignIn>()},
    {"lock",
     [](const QUrl&) {
         return std::make_unique<CLockWnd>(hv::SignedInOperator{1, "Ann Example"});
     }},
    {"personalization", Make<CDlgSetting>()},
    {"preferences", Make<CDlgSetPref>()},
    {"report setting", Make<CDlgSetRept>()},
    {"sensitivity", Make<CDlgSetSens>()},
    {"expert advice", Make<CDlgSuggest>()},
    {"headers and footers", Make<CDlgPageSet>()},
    {"operator accounts", Make<CDlgAccounts>()},
    {"new account",
     [](const QUrl&) {
         return std::make_unique<CDlgAccountForm>(
             [](const CDlgAccountForm::Answer&) { return std::string(); }, nullptr);
     }},
    {"tested person", Make<CEditClient>()},
    {"group", Make<CEditGroup>()},
    {"search", Make<CEditSearch>()},
    {"import",
     [](const QUrl&) {
         return std::make_unique<CImportPersons>(QStringLiteral("persons.csv"), 1,
                                                 QStringLiteral("Group"));
     }},
    {"analysis progress", Make<CProgress>()},
    {"test prompt", Make<CTestTip>()},
    {"test", Make<CTesting>()},
    {"backup", Make<CDlgBackup>()},
    {"restore", Make<CDlgRestore>()},
    {"sealed backup key", Make<CDlgSealedKey>()},
    {"daily backup", Make<CDlgScheduledBackup>()},
};

QString Describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The widget that stands for w to the focus chain and to assistive technology: the outermost
// widget whose focus goes to w (a spin box for its text field).
QWidget* FocusOwner(QWidget* w) {
    QWidget* owner = w;
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget())
        if (up->focusProxy() && up->focusProxy() == owner && !qobject_cast<QDialogButtonBox*>(up))
            owner = up;
    return owner;
}

bool InWebPage(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QWebEngineView*>(w))
            return true;
    return false;
}

// Radio buttons that exclude each other are one stop for Tab; the arrows choose among them.
std::vector<QAbstractButton*> ChoiceOf(QWidget* control) {
    auto* radio = qobject_cast<QRadioButton*>(control);
    if (!radio)
        return {};
    if (QButtonGroup* group = radio->group(); group && group->exclusive()) {
        const QList<QAbstractButton*> members = group->buttons();
        return {members.begin(), members.end()};
    }
    std::vector<QAbstractButton*> siblings;
    if (radio->autoExclusive())
        for (QRadioButton* other :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other->autoExclusive())
                siblings.push_back(other);
    return siblings;
}

// Controls an operator reaches with Tab: visible, enabled, taking the focus by Tab, and not
// passing it on to another widget.
std::vector<QWidget*> FocusableControls(QWidget& window) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A button box hands the focus on to its buttons.
        if (qobject_cast<QDialogButtonBox*>(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
            !w->focusProxy() && w->window() == &window)
            controls.push_back(w);
    }
    return controls;
}

} // namespace

class TestAccessibleWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlHasAName_data() { WindowRows(); }
    void everyControlHasAName();
    void tabReachesEveryControlAndReturns_data() { WindowRows(); }
    void tabReachesEveryControlAndReturns();
    void gaugeAndWaveReadTheirValues();
    void testDisplaysAreNamedGraphics();
    void everyTextFits_data() { WindowRows(); }
    void everyTextFits();

private:
    static void WindowRows();
    std::unique_ptr<QWidget> OpenWindow();

    std::unique_ptr<hv::test::TestInstallation> m_installation;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
    std::unique_ptr<hv::SimulatedHidBus> m_bus;
    std::unique_ptr<hv::ScopedHidBackend> m_useBus;
};

void TestAccessibleWindows::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAccessibleWindows::init() {
    m_installation = std::make_unique<hv::test::TestInstallation>();
    // The station's language, as an operator sets it, from the staged catalogues.
    const QString language = qEnvironmentVariable("HALVORET_TEST_LANGUAGE");
    std::string error;
    if (!language.isEmpty() &&
        !hv::WriteStationSetting("General", "Language", language.toStdString(), error))
        QFAIL(error.c_str());
    const std::string note =
        InstallStationLanguage(QStringLiteral(HALVORET_STAGE_DIR "/translations"));
    QVERIFY2(note.empty(), note.c_str());
    m_sink = std::make_unique<hv::test::RecordingSink>();
    m_bus = std::make_unique<hv::SimulatedHidBus>();
    m_bus->AddDevice(hv::CHidDevice::kSensorVendorId, hv::CHidDevice::kSensorProductId);
    m_useBus = std::make_unique<hv::ScopedHidBackend>(*m_bus);
}

void TestAccessibleWindows::cleanup() {
    m_useBus.reset();
    m_bus.reset();
    m_sink.reset();
    m_installation.reset();
}

void TestAccessibleWindows::WindowRows() {
    QTest::addColumn<int>("window");
    for (std::size_t i = 0; i < std::size(kWindows); ++i)
        QTest::newRow(kWindows[i].name) << static_cast<int>(i);
}

std::unique_ptr<QWidget> TestAccessibleWindows::OpenWindow() {
    QFETCH(int, window);
    QFile page(QStringLiteral("page.html"));
    if (!page.open(QIODevice::WriteOnly))
        return {};
    page.write("<html><body><p><a href=\"page.html\">A link</a></p></body></html>");
    page.close();
    std::unique_ptr<QWidget> shown =
        kWindows[window].make(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    shown->show();
    QApplication::setActiveWindow(shown.get());
    if (!QTest::qWaitForWindowActive(shown.get()))
        return {};
    // A web page takes the focus only once it is there.
    for (QWebEngineView* view : shown->findChildren<QWebEngineView*>()) {
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        if (view->url().isEmpty() || !view->history()->currentItem().isValid())
            if (!loaded.wait(20000))
                return {};
    }
    return shown;
}

void TestAccessibleWindows::everyControlHasAName() {
    std::unique_ptr<QWidget> window = OpenWindow();
    QVERIFY(window);
    QStringList unnamed;
    for (QWidget* control : FocusableControls(*window)) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(FocusOwner(control));
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << Describe(FocusOwner(control));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccessibleWindows::tabReachesEveryControlAndReturns() {
    std::unique_ptr<QWidget> window = OpenWindow();
    QVERIFY(window);
    const std::vector<QWidget*> controls = FocusableControls(*window);
    if (controls.empty())
        QSKIP("the window has no control that takes the focus");
    QWidget* first = controls.front();
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);

    std::set<QWidget*> reached{first};
    const std::size_t mostPresses = 3 * controls.size() + 10;
    bool back = false;
    for (std::size_t press = 0; press < mostPresses && !back; ++press) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        // A web page takes the key in its own process and gives the focus back from there.
        // Focus that stays is found out below, so the wait's own result is not needed.
        if (InWebPage(before))
            (void)QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, 3000);
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now && now->window() == window.get(), "the focus left the window");
        // Focus that stays where it was has not come back: it never left.
        back = now == first && (reached.size() > 1 || controls.size() == 1);
        reached.insert(now);
    }
    QVERIFY2(back, qPrintable(QStringLiteral("Tab did not come back to %1; it stays at %2")
                                  .arg(Describe(first), Describe(QApplication::focusWidget()))));
    QStringList missed;
    for (QWidget* control : controls) {
        const std::vector<QAbstractButton*> choice = ChoiceOf(control);
        const bool choiceReached = std::any_of(
            choice.begin(), choice.end(), [&](QAbstractButton* b) { return reached.count(b); });
        if (!reached.count(control) && !choiceReached)
            missed << Describe(control);
    }
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached by Tab: ") +
                                          missed.join(QStringLiteral(", "))));
}

// The drawn displays are graphics whose value is what they show now.
void TestAccessibleWindows::gaugeAndWaveReadTheirValues() {
    CMeter meter;
    meter.setAccessibleName(QStringLiteral("Meter 1"));
    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(&meter);
    QVERIFY(gauge);
    QCOMPARE(gauge->role(), QAccessible::Graphic);
    QCOMPARE(gauge->text(QAccessible::Name), QStringLiteral("Meter 1"));
    QCOMPARE(gauge->text(QAccessible::Value), QStringLiteral("0 Gs"));
    meter.SetScaleDecimals(1);
    meter.SetValue(42.5);
    QCOMPARE(gauge->text(QAccessible::Value), QStringLiteral("42.5 Gs"));

    CMainWave wave;
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(&wave);
    QVERIFY(lines);
    QCOMPARE(lines->role(), QAccessible::Graphic);
    QCOMPARE(lines->text(QAccessible::Value), QStringLiteral("Empty"));
    wave.AddStep(hv::WaveStep{{10, 10, 10, 10}, {5, -5, 0, 20}});
    QCOMPARE(lines->text(QAccessible::Value), wave.Reading());
    QVERIFY2(wave.Reading().startsWith(QStringLiteral("Newest points at ")),
             qPrintable(wave.Reading()));
    wave.Reset();
    QCOMPARE(lines->text(QAccessible::Value), QStringLiteral("Empty"));
}

// Every display of the test dialog is there for assistive technology under its caption,
// as a graphic with a reading; the level bars read their percentages.
void TestAccessibleWindows::testDisplaysAreNamedGraphics() {
    CTesting dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    std::map<QString, QString> readings;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (face && face->role() == QAccessible::Graphic)
            readings[face->text(QAccessible::Name)] = face->text(QAccessible::Value);
    }
    const QString expected[] = {QStringLiteral("Curves"),  QStringLiteral("Meter 1"),
                                QStringLiteral("Meter 2"), QStringLiteral("Level 1"),
                                QStringLiteral("Level 4"), QStringLiteral("Trace"),
                                QStringLiteral("Digits"),  QStringLiteral("Counter")};
    for (const QString& name : expected) {
        QVERIFY2(readings.count(name), qPrintable(name));
        QVERIFY2(!readings[name].isEmpty(), qPrintable(name));
    }
    QCOMPARE(readings[QStringLiteral("Level 1")], QStringLiteral("%1%").arg(dialog.LevelBars()[0]));
    QCOMPARE(readings[QStringLiteral("Counter")], QString::number(dialog.ItemCounter()));
}

namespace {

// The test dialog's buttons stand on the light strip drawn behind them whatever their
// captions' length: the strip shows left of each button. The captions that do not.
QStringList OffTheirStrip(CTesting& dialog) {
    const QColor strip(226, 234, 244);
    const QImage face = dialog.grab().toImage();
    QStringList off;
    for (const auto id :
         {CTesting::IdStart, CTesting::IdCancel, CTesting::IdSave, CTesting::IdExit}) {
        const CBtnIcon* button = dialog.Button(id);
        const QPoint beside(button->x() - 3, button->y() + button->height() / 2);
        if (QColor(face.pixel(beside)) != strip)
            off << button->text();
    }
    return off;
}

} // namespace

void TestAccessibleWindows::everyTextFits() {
    std::unique_ptr<QWidget> window = OpenWindow();
    QVERIFY(window);
    // A pane shown by itself gets the room the frame gives it on the smaller operator screen
    // (1366 x 768 less the toolbar and the status strip); dialogs keep their own size.
    if (!qobject_cast<QDialog*>(window.get())) {
        window->resize(window->size().expandedTo(QSize(1100, 600)));
        QCoreApplication::processEvents();
    }
    const QStringList cut = text_fit::CutTexts(window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    if (auto* testing = qobject_cast<CTesting*>(window.get())) {
        const QStringList off = OffTheirStrip(*testing);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(TestAccessibleWindows)
#include "tst_accessibleWindows.moc"
