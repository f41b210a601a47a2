/*
 * Checks role gating in the user interface. For each seat, every gated button must be enabled
 * exactly when the role may do its action, and it must carry the refusal text as its tool tip
 * exactly when it may not. A Scene builds the main frame and the settings hub with a group, a
 * person and one picked test. TakeSeat changes who is signed in, and Regate then reapplies the
 * gates, so the tests call Regate after every seat change. A second test reaches the same commands
 * without their buttons, as an operator. It requires exactly one refusal message and an unchanged
 * row count in the table that the command would touch.
 */
#include "ModalDriver.h"
#include "PersonsUiSupport.h"
#include "RecordingSink.h"
#include "Screenshots.h"
#include "TestDatabase.h"
#include "access/Roles.h"
#include "access/Session.h"
#include "data/MessageSink.h"
#include "ui/app/CBtnsBar.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/ControlIds.h"
#include "ui/app/GuiMessageSink.h"
#include "ui/persons/CChildList.h"
#include "ui/persons/CTabPage0.h"
#include "ui/persons/CTabPage1.h"
#include "ui/settings/CDlgSetting.h"
#include "ui/viewing/CChildReport.h"
#include "ui/viewing/ViewingIds.h"
#include "ui/widgets/CBtnIcon.h"
#include "ui/widgets/RoleGate.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <optional>

namespace {

// Who sits at the station: nobody in a register without accounts, or an operator of a role.
struct Seat {
    const char* name;
    // When false, no operator is signed in and the seat's role is never used.
    bool accounts;
    hv::Role role;
};
// The role of the "no accounts" seat is ignored because that seat has accounts off.
constexpr Seat kSeats[] = {
    {"no accounts", false, hv::Role::Operator},
    {"operator", true, hv::Role::Operator},
    {"administrator", true, hv::Role::Administrator},
};

// With accounts on, a single operator with id 1 is signed in under the seat's role; with accounts
// off, the sign-in is cleared.
void TakeSeat(const Seat& seat) {
    hv::SetAccountsRequired(seat.accounts);
    hv::SetSignedInOperator(seat.accounts ? std::optional<hv::SignedInOperator>(
                                                hv::SignedInOperator{1, "Someone", seat.role})
                                          : std::nullopt);
}

// The frame with a group and a person with one test, the person chosen in the tree.
struct Scene {
    // frame is declared before hub, so it is already built when hub receives &frame in its
    // initializer; members are constructed in declaration order.
    CMainFrame frame;
    CDlgSetting hub{&frame};
    int groupId = 0;
    int examerId = 0;
    int measId = 0;

    // Leaves the person chosen, the test listed and picked on the record page, and the report pane
    // showing the test, so the buttons and routes below have something to act on.
    Scene() {
        groupId = persons_ui::AddGroup("Afternoon");
        examerId = persons_ui::AddPerson(groupId, "Vera Gate");
        measId = persons_ui::AddTest(examerId, hv::DateTime{2024, 3, 1, 9, 30, 0});
        frame.PersonPane()->FillTree();
        frame.ShowPersonPane();
        frame.PersonPane()->SelectExamer(examerId);
        frame.PersonPane()->RecordPage()->FillRecordList(examerId);
        frame.PersonPane()->RecordPage()->SetPickMark(0, true);
        frame.ReportPane()->ShowTest(measId);
    }
    // Gates the frame and the hub separately. The tests call this after every TakeSeat.
    void Regate() {
        ApplyRoleGates(&frame);
        ApplyRoleGates(&hub);
    }
};

// find locates the button in a Scene; action is what the seat's role must permit for the button to
// be enabled.
struct GatedButton {
    const char* name;
    std::function<QAbstractButton*(Scene&)> find;
    hv::Action action;
};

QAbstractButton* PaneButton(Scene& scene, CChildList::ButtonId id) {
    return scene.frame.PersonPane()->Button(id);
}

// Built once on the first call and shared by every later call.
const std::vector<GatedButton>& GatedButtons() {
    static const std::vector<GatedButton> buttons{
        {"toolbar Suggest", [](Scene& s) { return s.frame.ButtonsBar()->Button(ctl::Suggest); },
         hv::Action::ChangeSettings},
        {"toolbar Page Set", [](Scene& s) { return s.frame.ButtonsBar()->Button(ctl::PageSet); },
         hv::Action::ChangeSettings},
        {"toolbar Setting", [](Scene& s) { return s.frame.ButtonsBar()->Button(ctl::Setting); },
         hv::Action::ChangeSettings},
        {"toolbar Backup", [](Scene& s) { return s.frame.ButtonsBar()->Button(ctl::Backup); },
         hv::Action::BackupRegister},
        {"toolbar Restore", [](Scene& s) { return s.frame.ButtonsBar()->Button(ctl::Restore); },
         hv::Action::RestoreRegister},
        {"delete person", [](Scene& s) { return PaneButton(s, CChildList::DeletePerson); },
         hv::Action::DeletePersons},
        {"import persons", [](Scene& s) { return PaneButton(s, CChildList::ImportPersons); },
         hv::Action::ImportPersons},
        {"export persons", [](Scene& s) { return PaneButton(s, CChildList::ExportPersons); },
         hv::Action::ExportRegister},
        {"export summary", [](Scene& s) { return PaneButton(s, CChildList::ExportSummary); },
         hv::Action::ExportRegister},
        {"person's record",
         [](Scene& s) { return s.frame.PersonPane()->BasicInfoPage()->RecordButton(); },
         hv::Action::ExportPersonRecord},
        {"delete tests",
         [](Scene& s) {
             // Found by object name rather than through an accessor; if no child has that name,
             // find returns null and the test fails under this entry's name.
             return s.frame.PersonPane()->RecordPage()->findChild<QPushButton*>(
                 QStringLiteral("btn1027"));
         },
         hv::Action::DeleteTests},
        {"export results of a test",
         [](Scene& s) {
             // The object name is "button" followed by the control id.
             return s.frame.ReportPane()->findChild<QPushButton*>(
                 QStringLiteral("button%1").arg(ctl::view::ExportResults));
         },
         hv::Action::ExportTestResults},
        {"operator accounts", [](Scene& s) { return s.hub.AccountsButton(); },
         hv::Action::ManageAccounts},
    };
    return buttons;
}

// Commands reached without their button (a key, a direct call, as a menu would).
struct OtherRoute {
    const char* name;
    std::function<void(Scene&)> run;
    hv::Action action;
    const char* unchangedCount; // a query whose count must stay as it was
};

// Each route pairs a command with a count of the rows it would change: persons, groups, trail
// entries, tests or operators.
const std::vector<OtherRoute>& OtherRoutes() {
    static const std::vector<OtherRoute> routes{
        {"Delete key on a person",
         [](Scene& s) { QTest::keyClick(s.frame.PersonPane()->Tree(), Qt::Key_Delete); },
         hv::Action::DeletePersons, "SELECT COUNT(*) FROM Examer"},
        {"delete group", [](Scene& s) { s.frame.PersonPane()->OnDeleteGroup(); },
         hv::Action::DeletePersons, "SELECT COUNT(*) FROM GroupList"},
        {"import persons", [](Scene& s) { s.frame.PersonPane()->OnImportPersons(); },
         hv::Action::ImportPersons, "SELECT COUNT(*) FROM Examer"},
        {"export persons", [](Scene& s) { s.frame.PersonPane()->OnExportPersons(); },
         hv::Action::ExportRegister, "SELECT COUNT(*) FROM Examer"},
        {"person's record", [](Scene& s) { s.frame.PersonPane()->OnPersonRecord(); },
         hv::Action::ExportPersonRecord, "SELECT COUNT(*) FROM Trail"},
        {"delete picked tests", [](Scene& s) { s.frame.PersonPane()->RecordPage()->OnDelReport(); },
         hv::Action::DeleteTests, "SELECT COUNT(*) FROM MeasData"},
        {"operator accounts", [](Scene& s) { s.hub.RunAccounts(); }, hv::Action::ManageAccounts,
         "SELECT COUNT(*) FROM Operator"},
    };
    return routes;
}

} // namespace

class TestRoleRefusals : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsShowWhatTheRoleMayDo();
    void otherRoutesAreRefusedBeforeAnythingChanges();

private:
    std::unique_ptr<hv::test::TestInstallation> m_install;
    std::unique_ptr<hv::test::RecordingSink> m_sink;
};

void TestRoleRefusals::init() {
    m_install = std::make_unique<hv::test::TestInstallation>();
    m_sink = std::make_unique<hv::test::RecordingSink>();
}

// Sign-in and the accounts setting are set by TakeSeat outside the fixture, so they are reset here
// before the next test function.
void TestRoleRefusals::cleanup() {
    hv::SetSignedInOperator(std::nullopt);
    hv::SetAccountsRequired(false);
    m_sink.reset();
    m_install.reset();
}

// A table of buttons by seat: a button the role may not use is disabled and gives the
// refusal as its tool tip; one it may use is enabled with its own tip.
void TestRoleRefusals::buttonsShowWhatTheRoleMayDo() {
    Scene scene;
    for (const Seat& seat : kSeats) {
        TakeSeat(seat);
        scene.Regate();
        for (const GatedButton& gated : GatedButtons()) {
            // where labels each failure with the seat and the button.
            const QByteArray where = QByteArray(seat.name) + " / " + gated.name;
            QAbstractButton* button = gated.find(scene);
            QVERIFY2(button, where.constData());
            // With accounts off, every button must be enabled whatever the role; otherwise
            // RolePermits decides.
            const bool permitted = !seat.accounts || hv::RolePermits(seat.role, gated.action);
            const QString refusal = QString::fromStdString(hv::RefusalText(gated.action));
            QVERIFY2(button->isEnabled() == permitted, where.constData());
            // The tip equals the refusal exactly when the button is refused; a permitted button
            // may carry any other tip.
            QVERIFY2((button->toolTip() == refusal) == !permitted, where.constData());
        }
    }
    // Operators keep the results of one test; administrators alone change settings.
    QVERIFY(hv::RolePermits(hv::Role::Operator, hv::Action::ExportTestResults));
    QVERIFY(!hv::RolePermits(hv::Role::Operator, hv::Action::ChangeSettings));

    // As the operator sees a refusal: a message box over the frame, the button greyed.
    TakeSeat(kSeats[1]);
    scene.Regate();
    scene.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.frame));
    GuiMessageSink boxes;
    // Boxes are shown only for this key press; the earlier sink is put back before the checks, so
    // the recording sink serves the rest of the run.
    hv::MessageSink* previous = hv::SetMessageSink(&boxes);
    QString shown;
    // Handles the modal opened during the key press: it keeps the box's text, saves a picture, and
    // accepts the box so that keyClick can return.
    ModalDriver driver([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shown = box->text();
        SaveScreenshot(*box, QStringLiteral("refused-action"));
        box->accept();
    });
    QTest::keyClick(scene.frame.PersonPane()->Tree(), Qt::Key_Delete);
    hv::SetMessageSink(previous);
    QVERIFY(driver.Handled());
    QCOMPARE(shown, QStringLiteral("Only an administrator may delete persons."));
}

void TestRoleRefusals::otherRoutesAreRefusedBeforeAnythingChanges() {
    for (const OtherRoute& route : OtherRoutes()) {
        // A new Scene for each route, so one route's outcome cannot reach the next.
        Scene scene;
        TakeSeat(kSeats[1]);
        scene.Regate();
        const long before = persons_ui::Count(route.unchangedCount);
        // Clears messages left by an earlier route or by building the Scene, so only this route's
        // messages are counted.
        m_sink->messages.clear();
        route.run(scene);
        QVERIFY2(m_sink->messages.size() == 1 &&
                     m_sink->messages.front() == hv::RefusalText(route.action),
                 route.name);
        QVERIFY2(persons_ui::Count(route.unchangedCount) == before, route.name);
        // Back to no accounts before the next Scene is built, so every Scene is built under the
        // same seat.
        TakeSeat(kSeats[0]);
    }
}

QTEST_MAIN(TestRoleRefusals)
#include "tst_roleRefusals.moc"
