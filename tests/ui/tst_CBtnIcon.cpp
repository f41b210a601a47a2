/*
 * Tests the CBtnIcon button widget. They check which face id it reports for each mix of enabled,
 * hover, pressed and marked state, and how hover reacts to real mouse movement, including a drag
 * that starts in another window. They also cover pushes by keyboard and by mnemonic, grey text
 * while disabled, and where the icon is painted. Each test builds its own ButtonWindow or bare
 * buttons, so no state carries from one test to the next. Faces are compared by id through
 * CurrentFaceId, while text and icons are checked by grabbing the widget and comparing pixels or
 * regions.
 */
#include "ui/widgets/CBtnIcon.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Face ids handed to SetBitmaps. Only their being distinct matters, since every check compares
// CurrentFaceId with one of them; a 0 in a bitmaps list stands for a face the button is not given.
constexpr int kNormal = 232;
constexpr int kHover = 242;
constexpr int kPressed = 243;
constexpr int kDisabled = 244;

// A window holding the button under test, and another window to press the mouse in. The
// mouse is driven through the windows, so enter and leave arrive as the window system's.
struct ButtonWindow {
    // The second window sits 300 pixels below the first, so a press in it lands away from the
    // button; the constructor waits for exposure so later mouse moves and grabs act on a shown
    // window.
    ButtonWindow() {
        window.resize(300, 120);
        button.setGeometry(10, 10, 80, 72);
        window.show();
        elsewhere.setGeometry(window.geometry().translated(0, 300));
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWindow* handle() { return window.windowHandle(); }
    // Button geometry is in the window's coordinates, so this is the point to move to: for (10,
    // 10, 80, 72) the centre is (49, 45).
    QPoint over() const { return button.geometry().center(); }
    // Qt drops a move to where the cursor already is, so come from elsewhere each time.
    void MoveOver() {
        MoveAway();
        QTest::mouseMove(handle(), over());
    }
    // (200, 60) is inside the 300 x 120 window but right of the button, whose x ends at 89, so the
    // cursor leaves the button without leaving the window.
    void MoveAway() { QTest::mouseMove(handle(), QPoint(200, 60)); }

    QWidget window;
    CBtnIcon button{&window};
    QWidget elsewhere;
};

// Converting to RGB32 makes two grabbed regions comparable with == whatever format the grab came
// in.
QImage RegionOf(QWidget& widget, const QRect& area) {
    return widget.grab().toImage().copy(area).convertToFormat(QImage::Format_RGB32);
}

// Only an exact colour match counts, so antialiased edge pixels never satisfy it; one solid pixel
// is enough.
bool HasPixel(const QImage& image, QColor color) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixelColor(x, y) == color)
                return true;
    return false;
}

} // namespace

class TestCBtnIcon : public QObject {
    Q_OBJECT

private slots:
    void faceFollowsState_data();
    void faceFollowsState();
    void dragInFromOutsideDoesNotLight();
    void leavingRestoresNormalFace();
    void spaceAndEnterPush();
    void mnemonicPushes();
    void textIsGreyWhileDisabled();
    void iconFollowsPlacementAndState_data();
    void iconFollowsPlacementAndState();
};

// Lists give faces in the order normal, hover, pressed, disabled. The rows show that a missing
// face falls back to the normal one: toolbar has no disabled id, so disabled shows kNormal.
// Disabled wins over marked, pressed wins over marked, and marked alone shows the hover face.
void TestCBtnIcon::faceFollowsState_data() {
    QTest::addColumn<QList<int>>("bitmaps"); // normal, hover, pressed, disabled
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("marked"); // stands for what is on screen
    QTest::addColumn<int>("face");

    const QList<int> all{kNormal, kHover, kPressed, kDisabled};
    const QList<int> toolbar{kNormal, kHover, kHover, 0};
    const QList<int> normalOnly{kNormal, 0, 0, 0};

    QTest::newRow("normal") << all << true << false << false << false << kNormal;
    QTest::newRow("hover") << all << true << true << false << false << kHover;
    QTest::newRow("pressed over the button") << all << true << true << true << false << kPressed;
    QTest::newRow("pressed, cursor dragged off")
        << all << true << false << true << false << kPressed;
    QTest::newRow("disabled") << all << false << false << false << false << kDisabled;
    QTest::newRow("disabled under the cursor")
        << all << false << true << false << false << kDisabled;
    QTest::newRow("toolbar hover") << toolbar << true << true << false << false << kHover;
    QTest::newRow("toolbar pressed") << toolbar << true << true << true << false << kHover;
    QTest::newRow("toolbar disabled keeps normal face")
        << toolbar << false << false << false << false << kNormal;
    QTest::newRow("no hover face") << normalOnly << true << true << false << false << kNormal;
    QTest::newRow("no pressed face") << normalOnly << true << true << true << false << kNormal;
    QTest::newRow("marked") << toolbar << true << false << false << true << kHover;
    QTest::newRow("marked and pressed") << all << true << true << true << true << kPressed;
    QTest::newRow("marked while disabled") << all << false << false << false << true << kDisabled;
    QTest::newRow("marked without a hover face")
        << normalOnly << true << false << false << true << kNormal;
}

// Hover is produced by a real mouse move through the window rather than a flag, so the button gets
// the enter the window system would send; pressed and marked are then forced directly.
void TestCBtnIcon::faceFollowsState() {
    QFETCH(QList<int>, bitmaps);
    QFETCH(bool, enabled);
    QFETCH(bool, hover);
    QFETCH(bool, down);
    QFETCH(bool, marked);
    QFETCH(int, face);

    ButtonWindow w;
    w.button.SetBitmaps(bitmaps[0], bitmaps[1], bitmaps[2], bitmaps[3]);
    w.button.setEnabled(enabled);
    if (hover)
        w.MoveOver();
    // setDown makes the button pressed without a click, which lets "pressed, cursor dragged off"
    // be down with no hover.
    w.button.setDown(down);
    w.button.SetMarked(marked);

    QCOMPARE(w.button.CurrentFaceId(), face);
    QCOMPARE(w.button.IsMarked(), marked);
}

void TestCBtnIcon::dragInFromOutsideDoesNotLight() {
    ButtonWindow w;
    w.button.SetBitmaps(kNormal, kHover, kHover, 0);

    // Holding the left button pressed in the other window makes the following move over the button
    // a drag begun elsewhere.
    QTest::mousePress(w.elsewhere.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(w.handle(), w.over());
    QVERIFY(!w.button.IsHovering());
    // Even when the button itself is told that the held cursor came over it.
    const QPointF inside = w.button.rect().center();
    // Enter and move events sent straight to the button, with the left button reported as held,
    // must not light it either.
    QEnterEvent enter(inside, inside, w.button.mapToGlobal(inside));
    QApplication::sendEvent(&w.button, &enter);
    QMouseEvent move(QEvent::MouseMove, inside, w.button.mapToGlobal(inside), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w.button, &move);
    QVERIFY(!w.button.IsHovering());
    QCOMPARE(w.button.CurrentFaceId(), kNormal);

    // Once the drag has ended, moving over the button lights it as usual.
    QTest::mouseRelease(w.handle(), Qt::LeftButton, {}, w.over());
    // Offset by a pixel from the release point so the move is not dropped as a move to where the
    // cursor already is.
    QTest::mouseMove(w.handle(), w.over() + QPoint(1, 1));
    QVERIFY(w.button.IsHovering());
    QCOMPARE(w.button.CurrentFaceId(), kHover);
}

void TestCBtnIcon::leavingRestoresNormalFace() {
    ButtonWindow w;
    w.button.SetBitmaps(kNormal, kHover, kHover, 0);

    w.MoveOver();
    QCOMPARE(w.button.CurrentFaceId(), kHover);
    w.MoveAway();
    QVERIFY(!w.button.IsHovering());
    QCOMPARE(w.button.CurrentFaceId(), kNormal);
}

void TestCBtnIcon::spaceAndEnterPush() {
    ButtonWindow w;
    QSignalSpy clicked(&w.button, &QAbstractButton::clicked);
    // Each of Space, Return and keypad Enter must emit clicked once, giving 3.
    QCOMPARE(w.button.focusPolicy(), Qt::StrongFocus);

    QTest::keyClick(&w.button, Qt::Key_Space);
    QTest::keyClick(&w.button, Qt::Key_Return);
    QTest::keyClick(&w.button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 3);
}

void TestCBtnIcon::mnemonicPushes() {
    ButtonWindow w;
    w.button.setText(QStringLiteral("&Start"));
    QSignalSpy clicked(&w.button, &QAbstractButton::clicked);
    // "&Start" makes Alt+S the mnemonic; the window is activated first, and QTRY_COMPARE polls
    // until the count reaches 1 or times out.
    QApplication::setActiveWindow(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    QTest::keyClick(&w.window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);
}

void TestCBtnIcon::textIsGreyWhileDisabled() {
    ButtonWindow w;
    w.button.setText(QStringLiteral("WMW"));
    // A 40-pixel bold "WMW" gives strokes wide enough to hold exact black pixels; enabled text
    // must show black and no (109, 109, 109), disabled text the reverse.
    QFont big = w.button.font();
    big.setPixelSize(40);
    big.setBold(true);
    w.button.setFont(big);
    const QColor black(0, 0, 0);
    const QColor grey(109, 109, 109);

    const QImage enabled = RegionOf(w.button, w.button.rect());
    QVERIFY(HasPixel(enabled, black));
    QVERIFY(!HasPixel(enabled, grey));

    w.button.setEnabled(false);
    const QImage disabled = RegionOf(w.button, w.button.rect());
    QVERIFY(HasPixel(disabled, grey));
    QVERIFY(!HasPixel(disabled, black));
}

void TestCBtnIcon::iconFollowsPlacementAndState_data() {
    // Where the 32 x 32 icon lands: on the left it is centred vertically, (100 - 32) / 2 = 34; on
    // top it is centred horizontally, (120 - 32) / 2 = 44.
    QTest::addColumn<int>("placement");
    QTest::addColumn<QRect>("iconRect"); // in a 120 x 100 button
    QTest::newRow("left") << int(CBtnIcon::IconLeft) << QRect(10, 34, 32, 32);
    QTest::newRow("top") << int(CBtnIcon::IconTop) << QRect(44, 26, 32, 32);
}

void TestCBtnIcon::iconFollowsPlacementAndState() {
    QFETCH(int, placement);
    QFETCH(QRect, iconRect);
    constexpr int kIcon = 128;

    // An icon-less button of the same size is the reference; the icon region must differ from it
    // and the 8 x 8 bottom-right corner must not.
    CBtnIcon plain;
    plain.resize(120, 100);
    CBtnIcon withIcon;
    withIcon.resize(120, 100);
    withIcon.SetPlacement(placement);
    // 128 is the normal icon and 0 the disabled icon, which is why the disabled comparison below
    // expects no icon.
    withIcon.SetIcons(kIcon, 0);

    QVERIFY(RegionOf(withIcon, iconRect) != RegionOf(plain, iconRect));
    // Outside the icon the two buttons look alike.
    const QRect corner(withIcon.width() - 8, withIcon.height() - 8, 8, 8);
    QCOMPARE(RegionOf(withIcon, corner), RegionOf(plain, corner));

    // Disabled, the button shows its disabled icon, here none.
    withIcon.setEnabled(false);
    plain.setEnabled(false);
    QCOMPARE(RegionOf(withIcon, iconRect), RegionOf(plain, iconRect));
}

// QTEST_MAIN builds the application and runs every private slot as a test.
QTEST_MAIN(TestCBtnIcon)
#include "tst_CBtnIcon.moc"
