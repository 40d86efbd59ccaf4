/*
 * Checks the pictures of the two joystick models and the bar that shows the level of each axis.
 * The tests call the update slots directly with made-up button and axis states, then read back
 * geometry, visibility and style sheets. Every update names the model it came from, and a panel or
 * bar must ignore updates of the other model. Type 1 is the model with 6 keys, type 2 the one with
 * 12.
 */
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/desktop/JoystickSetting/JoystickLevelBar.h"
#include "main/desktop/JoystickSetting/JoystickModelPanels.h"
#include <QFile>
#include <QLabel>
#include <QtTest>
#include <memory>

class TestJoystickPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelsPlaceTheirKeys_data();
    void panelsPlaceTheirKeys();
    void buttonSignals_data();
    void buttonSignals();
    void knobAndArrows_data();
    void knobAndArrows();
    void levelBar_data();
    void levelBar();
    void levelBarIgnoresOtherModels();
};

namespace {
// Type 2 gives the 12-key panel and any other number the 6-key one. The panel has no parent, so
// the returned pointer is its only owner.
std::unique_ptr<JoystickModelPanel> MakePanel(int type)
{
    if (type == 2)
        return std::make_unique<JoystickCHProductsIPDPanel>(nullptr);
    return std::make_unique<JoystickAT8311Panel>(nullptr);
}
} // namespace

void TestJoystickPanels::initTestCase()
{
    RegisterJoystickMetaTypes();
}

void TestJoystickPanels::panelsPlaceTheirKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("name");
    QTest::newRow("AXIS J_1") << 1 << 0 << QRect(60, 217, 68, 44) << "J_1";
    QTest::newRow("AXIS num_R") << 1 << 5 << QRect(280, 151, 48, 48) << "num_R";
    QTest::newRow("CH num_7") << 2 << 6 << QRect(130, 256, 48, 48) << "num_7";
    QTest::newRow("CH num_L") << 2 << 10 << QRect(100, 151, 48, 48) << "num_L";
}

void TestJoystickPanels::panelsPlaceTheirKeys()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QRect, geometry);
    QFETCH(QString, name);
    auto panel = MakePanel(type);
    QCOMPARE(panel->size(), QSize(428, 328));
    QCOMPARE(panel->GetButton(index)->geometry(), geometry);
    // QRect::center() rounds down for even sizes, so 1 is added to each coordinate. The key at
    // (60, 217) sized 68 x 44 gives (93, 238) and a true centre of (94, 239).
    QCOMPARE(panel->GetButtonCentre(index), geometry.center() + QPoint(1, 1));
    QVERIFY(!panel->IsPressedShown(index));
    QVERIFY(panel->GetButton(index)->styleSheet().contains("joystick_btn_" + name + "_normal.png"));
    QVERIFY(panel->GetLeftArrow()->isHidden());
    QVERIFY(panel->GetRightArrow()->isHidden());
    // At rest the knob is centred on 173 + 41 = 214 and 71 + 41 = 112, the point from which the
    // knob cases count their movement.
    QCOMPARE(panel->GetKnob()->geometry(), QRect(173, 71, 82, 82));
    // Every image the panel names is in the bundle, at both scales.
    for (const QString& state : {QStringLiteral("normal"), QStringLiteral("pressed"), QStringLiteral("hover")})
        for (int scale : {1, 2})
            QVERIFY(QFile::exists(
                ScalePath(":/Joystick/images/%x/Panel/joystick_btn_" + name + "_" + state + ".png", scale)));
    // The knob is drawn above the arrows.
    const QObjectList children = panel->children();
    // Qt paints sibling widgets in child order, so the later child lies on top.
    QVERIFY(children.indexOf(panel->GetKnob()) > children.indexOf(panel->GetRightArrow()));
}

void TestJoystickPanels::buttonSignals_data()
{
    QTest::addColumn<int>("panelType");
    QTest::addColumn<int>("signalType");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("AXIS key pressed") << 1 << 1 << 2 << true;
    QTest::newRow("CH R pressed") << 2 << 2 << 11 << true;
    QTest::newRow("other model") << 1 << 2 << 2 << false;
    // The state list has 12 entries even for this panel, so index 6 must be refused by the panel's
    // own key count and not by the length of the list.
    QTest::newRow("index beyond the AXIS keys") << 1 << 1 << 6 << false;
    // A negative index must be refused before it is used to read the state list.
    QTest::newRow("negative index") << 2 << 2 << -1 << false;
}

void TestJoystickPanels::buttonSignals()
{
    QFETCH(int, panelType);
    QFETCH(int, signalType);
    QFETCH(int, index);
    QFETCH(bool, pressed);
    auto panel = MakePanel(panelType);
    // All states are set to 1, yet only the key named by the index may look pressed: an update
    // changes one key and does not redraw from the whole list.
    QList<int> buttons = QVector<int>(12, 1).toList();
    panel->SlotUpdateButton(buttons, signalType, index);
    for (int i = 0; i < (panelType == 1 ? 6 : 12); ++i)
        QCOMPARE(panel->IsPressedShown(i), pressed && i == index);
    if (pressed) {
        buttons[index] = 0;
        panel->SlotUpdateButton(buttons, signalType, index);
        QVERIFY(!panel->IsPressedShown(index));
    }
}

void TestJoystickPanels::knobAndArrows_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    // The cases fit one pixel for each 50 counts, rounded towards zero: 49 moves nothing, -100
    // moves 2 px up and 511 moves 10 px.
    QTest::newRow("49 stays at rest") << 49 << 0 << 0 << QPoint(214, 112) << false << false;
    QTest::newRow("full left") << -511 << 0 << 0 << QPoint(204, 112) << false << false;
    QTest::newRow("full right, down") << 511 << 511 << 0 << QPoint(224, 122) << false << false;
    // The twist has no dead zone: a z of -1 is enough for the left arrow. Its sign picks the
    // arrow, and 0 hides both.
    QTest::newRow("twist left") << 0 << -100 << -1 << QPoint(214, 110) << true << false;
    QTest::newRow("twist right") << 0 << 0 << 300 << QPoint(214, 112) << false << true;
}

void TestJoystickPanels::knobAndArrows()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(QPoint, centre);
    QFETCH(bool, left);
    QFETCH(bool, right);
    // Both panels must react alike. The expression 3 - type below turns 1 into 2 and 2 into 1,
    // which gives the other model.
    for (int type : {1, 2}) {
        auto panel = MakePanel(type);
        // This shows the left arrow first, so the next update has to hide it again where z is 0 or
        // positive.
        panel->SlotUpdateAxisBar({0, 0, -5}, type); // a twist before
        panel->SlotUpdateAxisBar({x, y, z}, type);
        QCOMPARE(panel->GetKnob()->geometry(), JoystickModelPanel::CentredRect(centre, 82, 82));
        QCOMPARE(!panel->GetLeftArrow()->isHidden(), left);
        QCOMPARE(!panel->GetRightArrow()->isHidden(), right);
        // The other model's stick moves nothing.
        panel->SlotUpdateAxisBar({511, 511, 511}, 3 - type);
        QCOMPARE(panel->GetKnob()->geometry(), JoystickModelPanel::CentredRect(centre, 82, 82));
    }
}

void TestJoystickPanels::levelBar_data()
{
    QTest::addColumn<int>("raw");
    // The left half works in reverse: its fill stays shown at full width, and a cover hides the
    // part that is not reached. At rest the cover is 199 px wide, the whole half.
    QTest::addColumn<int>("cover");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("active");
    QTest::newRow("rest") << 0 << 199 << 0 << false;
    QTest::newRow("511: full right fill, left covered") << 511 << 199 << 199 << true;
    QTest::newRow("-511: no cover, no right fill") << -511 << 0 << 0 << true;
    QTest::newRow("5 counts as 0") << 5 << 199 << 0 << false;
    QTest::newRow("-5 counts as 0") << -5 << 199 << 0 << false;
    // The two halves do not mirror each other: 33 gives 11 px on the right, while -32 gives 12 px
    // on the left, as 199 - 187.
    QTest::newRow("33: 11 px right") << 33 << 199 << 11 << true;
    QTest::newRow("-32: 12 px of left fill") << -32 << 187 << 0 << true;
    QTest::newRow("beyond the range is full") << 4000 << 199 << 199 << true;
}

void TestJoystickPanels::levelBar()
{
    QFETCH(int, raw);
    QFETCH(int, cover);
    QFETCH(int, fill);
    QFETCH(bool, active);
    JoystickLevelBar bar(nullptr, 2);
    // Only the second axis gets a value, so the first and third must stay as they were.
    bar.SlotUpdateAxisBar({0, raw, 0}, 2);
    QCOMPARE(!bar.GetLeftCover(1)->isHidden(), cover > 0);
    QCOMPARE(!bar.GetRightFill(1)->isHidden(), fill > 0);
    if (cover > 0)
        QCOMPARE(bar.GetLeftCover(1)->width(), cover);
    // A width of 0 is shown by hiding the widget, so the width is compared only when something
    // should be visible.
    if (fill > 0)
        QCOMPARE(bar.GetRightFill(1)->width(), fill);
    QVERIFY(!bar.GetLeftFill(1)->isHidden());
    QCOMPARE(bar.GetAxisLabel(1)->styleSheet().contains("#00CCFF"), active);
    QCOMPARE(bar.GetAxisLabel(1)->text(), QStringLiteral("Y "));
    // The other axes stay at rest.
    QVERIFY(bar.GetRightFill(0)->isHidden());
    QVERIFY(bar.GetAxisLabel(2)->styleSheet().contains("#7F8993"));
}

void TestJoystickPanels::levelBarIgnoresOtherModels()
{
    JoystickLevelBar bar(nullptr, 1);
    bar.SlotUpdateAxisBar({511, 511, 511}, 2);
    for (int axis = 0; axis < 3; ++axis) {
        QVERIFY(bar.GetRightFill(axis)->isHidden());
        QCOMPARE(bar.GetLeftCover(axis)->width(), 199);
    }
    // A missing picture would leave the bar empty without any error, so the image is loaded here
    // on its own.
    QVERIFY(!LoadScaledPixmap(":/Joystick/images/%x/Panel/xyz_bar_fill_R.png", QSize(199, 24)).isNull());
}

// The caller owns the returned object.
QObject* NewTestJoystickPanels()
{
    return new TestJoystickPanels;
}

#include "TestJoystickPanels.moc"
