// App icons: the two-line title layouts, the badge pictures and their readable figures, the
// pressed look, the click
// record and the drag threshold.
#include "BadgeFigures.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "lib/Tools/UlvoServerImage.h"
#include "main/desktop/TaskBar/ShortcutIcon.h"
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QBuffer>
#include <QLabel>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <vector>

namespace {
// An icon that records drags instead of running one (a real drag blocks).
class RecordingIcon : public AppIconBase
{
public:
    RecordingIcon(QWidget* parent, const Json::Value& record) : AppIconBase(parent, PW_CAMERA, record, true, true)
    {
        // The same 136 x 116 that most ShortcutIcon tests here pass to the constructor, so the
        // points the tests press, such as (20, 20), lie within the icon.
        resize(136, 116);
    }
    int Drags = 0;
    // Starts true, so a test that expects hidden content during a drag fails when RunDrag never
    // ran.
    bool ContentVisibleDuringDrag = true;

protected:
    // Runs in place of the blocking drag: it hides the content, notes what is still visible and
    // shows the content again, all before the mouse move that started it returns. A test can
    // therefore read both fields right after SendMouse.
    void RunDrag() override
    {
        ++Drags;
        SetContentVisible(false);
        // One visible part is enough to make this true. isVisible() is also false while a parent
        // is hidden, so the note means something only for an icon that has been shown. The badge
        // pointer is null until the icon first needs a badge.
        ContentVisibleDuringDrag =
            GetImageBox()->isVisible() || GetTitleLabel()->isVisible() || (GetBadge() && GetBadge()->isVisible());
        SetContentVisible(true);
    }
};

// Delivers the event straight to the widget, so its handlers have run when this returns. The
// caller keeps button and buttons consistent as Qt does: a release no longer lists its button
// among those held, and a move has NoButton with the held ones in buttons.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

// QtTest pairs each test slot with the slot of the same name plus _data and runs it once per row.
// The login data set in the global store is not reset between tests, so a test that depends on it
// sets its own first.
class TestAppIcon : public QObject
{
    Q_OBJECT
private slots:
    void WrapLayouts_data();
    void WrapLayouts();
    void WrapAtCharsNeverBeforeStart_data();
    void WrapAtCharsNeverBeforeStart();
    void DivBlocks();
    void BadgePictures_data();
    void BadgePictures();
    void BadgeFiguresStandApart_data();
    void BadgeFiguresStandApart();
    void PressedLookAndClickRecord();
    void HoverShowsTheClickableArea_data();
    void HoverShowsTheClickableArea();
    void DragStartsAtTenPixels_data();
    void DragStartsAtTenPixels();
    void BadgeBackAfterDragOnlyWhenShown();
    void ShortcutTitles_data();
    void ShortcutTitles();
    void ItemPictureFromRecord();
    void ItemPictureFromServer();
    void ItemPictureOfAHugeMapRefused();
    void ManyMapIconsWithinTheDecodeBudget_data();
    void ManyMapIconsWithinTheDecodeBudget();
    void ItemIconStaysOnTheServer_data();
    void ItemIconStaysOnTheServer();
};

namespace {
Json::Value Record(const char* json)
{
    Json::Value v;
    Json::Reader().parse(std::string(json), v);
    return v;
}

// Encodes a plain red picture in memory, without a file. The buffer writes through to bytes and
// has to be open for writing before save.
QByteArray PngOf(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

void TestAppIcon::WrapLayouts_data()
{
    QTest::addColumn<QString>("text");
    // The row gives a text rather than a pixel width, so the line is exactly as wide as that text
    // in whatever font the machine has.
    QTest::addColumn<QString>("fitting"); // the text that just fits a line
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::newRow("fits one line") << "Live"
                                   << "Live View"
                                   << "Live"
                                   << "";
    QTest::newRow("split at the blank") << "Live View"
                                        << "Views"
                                        << "Live"
                                        << "View";
    // Leading and trailing blanks go and the run with the tab counts as one split point, so the
    // lines equal those of the row above.
    QTest::newRow("blanks folded") << "  Live \t  View "
                                   << "Views"
                                   << "Live"
                                   << "View";
    // The hyphen takes part of the width: a line as wide as "Surv-" holds four letters and the
    // hyphen, and the remaining eight letters go to the second line.
    QTest::newRow("long word hyphenated") << "Surveillance"
                                          << "Surv-"
                                          << "Surv-"
                                          << "eillance";
    QTest::newRow("empty") << ""
                           << "x"
                           << ""
                           << "";
}

void TestAppIcon::WrapLayouts()
{
    QFETCH(QString, text);
    QFETCH(QString, fitting);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QWidget parent;
    TwoLineLabel label(&parent, Qt::AlignCenter);
    const QFontMetrics fm(label.GetLine1()->font());
    // Measured with the font of the label's own first line; another widget's font could move the
    // split by a character.
    const int width = fm.horizontalAdvance(fitting);
    label.SetFixedSize(width, 32);
    label.SetText(text);
    // GetText gives back the text as it was set, with its blanks unfolded, whatever the lines
    // show.
    QCOMPARE(label.GetText(), text);
    QCOMPARE(label.GetLine1()->text(), line1);
    // The second line is cut with an ellipsis when it is too wide. Eliding the expected text with
    // the same metrics and width covers both cases: "View" passes unchanged, while "eillance" is
    // wider than "Surv-" and is shortened.
    QCOMPARE(label.GetLine2()->text(), fm.elidedText(line2, Qt::ElideRight, width));
}

void TestAppIcon::WrapAtCharsNeverBeforeStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // At a width of 1 pixel not even the first character fits. The split then stays at the start:
    // the first line is just the hyphen and the second holds the whole word, so no character is
    // lost.
    QTest::newRow("first character too wide") << "Camera" << 1 << "-"
                                              << "Camera";
    // When the character that does not fit is a blank, the split falls on it: the first line is
    // empty without a hyphen, and the blank itself is dropped from the second.
    QTest::newRow("leading blank too wide") << " Camera" << 1 << ""
                                            << "Camera";
    QTest::newRow("one character") << "C" << 1 << "-"
                                   << "C";
}

void TestAppIcon::WrapAtCharsNeverBeforeStart()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QWidget w;
    const QFontMetrics fm(w.font());
    // Calls the static wrapping step directly, without a label, so the lines come back as text and
    // the second is compared without an ellipsis.
    const TwoLineLabel::Lines lines = TwoLineLabel::WrapAtChars(text, fm, width, 1000);
    QCOMPARE(lines.line1, line1);
    QCOMPARE(lines.line2, line2);
}

void TestAppIcon::DivBlocks()
{
    QWidget parent;
    TwoLineLabel label(&parent, Qt::AlignCenter);
    label.SetFixedSize(200, 32);
    // Two div blocks fix the lines themselves: each block's text becomes one line, although both
    // words might fit side by side in 200 pixels.
    label.SetText(QStringLiteral("<div>Front</div><div>Door</div>"));
    QCOMPARE(label.GetLine1()->text(), QStringLiteral("Front"));
    QCOMPARE(label.GetLine2()->text(), QStringLiteral("Door"));
    label.SetText(QStringLiteral("<div>Only</div>")); // logged; the lines stay
    QCOMPARE(label.GetLine1()->text(), QStringLiteral("Front"));
    // The text is stored even when its blocks are not usable, so GetText and the visible lines
    // differ from here on.
    QCOMPARE(label.GetText(), QStringLiteral("<div>Only</div>"));
}

void TestAppIcon::BadgePictures_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::newRow("0 hides") << 0 << "" << false;
    QTest::newRow("negative hides") << -3 << "" << false;
    // Counts below 10 have a leading zero in the picture's name.
    QTest::newRow("7") << 7 << "badge_num_07.png" << true;
    QTest::newRow("99") << 99 << "badge_num_99.png" << true;
    // The first count past the two-figure pictures; from here on the counts share the one "99+"
    // picture.
    QTest::newRow("100") << 100 << "badge_num_99_plus.png" << true;
    QTest::newRow("150") << 150 << "badge_num_99_plus.png" << true;
}

void TestAppIcon::BadgePictures()
{
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(bool, visible);
    TestDesktopHost host;
    RecordingIcon icon(host.m_pArea, Json::Value());
    icon.show();
    icon.SetBadgeNum(count);
    QCOMPARE(icon.GetBadge()->isVisible(), visible);
    const QString style = icon.GetBadge()->styleSheet();
    // A hidden badge has no picture in its style at all, so the style is empty exactly in the rows
    // without a name.
    QCOMPARE(style.isEmpty(), name.isEmpty());
    if (!name.isEmpty()) {
        QVERIFY2(style.contains(QStringLiteral("/Desktop/") + name), qPrintable(style));
        // A placeholder left in the path would name no picture, and the badge would stay blank
        // without an error.
        QVERIFY(!style.contains(QStringLiteral("%x")));
    }
    // The alert does not depend on the count: in the rows with 0 and -3 the badge is hidden up to
    // here and the alert brings it up.
    icon.SetBadgeAlert(true);
    QVERIFY(icon.GetBadge()->styleSheet().contains(QStringLiteral("badge_alert")));
    QVERIFY(icon.GetBadge()->isVisible());
    // Ending the alert hides the badge even in the rows with a count. The number from before does
    // not return by itself; the caller has to set it again.
    icon.SetBadgeAlert(false);
    QVERIFY(!icon.GetBadge()->isVisible());
}

void TestAppIcon::BadgeFiguresStandApart_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("figures");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("14") << 14 << 2;
    QTest::newRow("99") << 99 << 2;
    // The plus sign is a run of columns of its own, hence three figures.
    QTest::newRow("100 reads 99+") << 100 << 3;
}

// The badge keeps its size at any count: its pictures, at both scales, must hold each figure
// apart from the next.
void TestAppIcon::BadgeFiguresStandApart()
{
    QFETCH(int, count);
    QFETCH(int, figures);
    TestDesktopHost host;
    RecordingIcon icon(host.m_pArea, Json::Value());
    icon.show();
    icon.SetBadgeNum(count);
    QWidget* badge = icon.GetBadge();
    QCOMPARE(badge->size(), QSize(34, 24));
    // Two figures that touch merge into one run, so 14 would give 1 instead of 2.
    QCOMPARE(BadgeFiguresTest::ReadBadgeFigures(BadgeFiguresTest::PaintBadge(badge)).runs, figures);
    // Takes the resource path, which starts with a colon, out of url(...) in the badge's style and
    // swaps the folder of the single-scale picture for that of the double-scale one. The second
    // picture can so be checked on a screen of any scale.
    const QString path = QRegularExpression(QStringLiteral(R"(url\((:[^)]+)\))"))
                             .match(badge->styleSheet())
                             .captured(1)
                             .replace(QStringLiteral("/1x/"), QStringLiteral("/2x/"));
    const QImage sharp(path);
    // Twice the badge's 34 x 24. A path that names no picture gives a null image of size 0 x 0, so
    // this also proves that the double-scale picture exists.
    QCOMPARE(sharp.size(), QSize(68, 48));
    QCOMPARE(BadgeFiguresTest::ReadBadgeFigures(sharp).runs, figures);
}

void TestAppIcon::HoverShowsTheClickableArea_data()
{
    QTest::addColumn<bool>("mainMenu");
    QTest::newRow("main-menu icon") << true;
    QTest::newRow("desktop shortcut") << false;
}

void TestAppIcon::HoverShowsTheClickableArea()
{
    // The icon's own area, away from picture and title: clear until the pointer is over it.
    QFETCH(bool, mainMenu);
    TestDesktopHost host;
    // The cast gives both branches of the conditional the common base type; two unrelated derived
    // pointers would not compile.
    AppIconBase* icon = mainMenu ? static_cast<AppIconBase*>(new AppViewIcon(host.m_pArea, PW_LIVEVIEW))
                                 : new ShortcutIcon(host.m_pArea, PW_LIVEVIEW, Record(R"({"className":
                                       "ULVO.TQ.App.Liveview.Instance"})"),
                                                    136, 116, false);
    icon->move(100, 100);
    icon->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    const QPoint corner(4, icon->height() / 2);
    // Grabs the icon alone, without the area behind it, so alpha 0 means that the icon painted
    // nothing at that point.
    const auto alphaAt = [&] { return qAlpha(icon->grab().toImage().pixel(corner)); };
    // The real pointer may rest anywhere when the test starts. It is first parked in the area
    // outside the icon, which begins at (100, 100).
    QTest::mouseMove(host.m_pArea, QPoint(20, 20));
    QCOMPARE(alphaAt(), 0);
    QTest::mouseMove(icon, corner);
    // The enter event comes through the event loop, so the hover state is waited for before the
    // icon is grabbed; the same holds for leaving it below.
    QTRY_VERIFY(icon->underMouse());
    QVERIFY2(alphaAt() > 0, "no hover look");
    QTest::mouseMove(host.m_pArea, QPoint(20, 20));
    QTRY_VERIFY(!icon->underMouse());
    QCOMPARE(alphaAt(), 0);
    delete icon;
}

void TestAppIcon::PressedLookAndClickRecord()
{
    TestDesktopHost host;
    Json::Value record(Json::objectValue);
    record["className"] = "ULVO.TQ.App.Camera.Instance";
    record["title"] = "Cameras";
    RecordingIcon icon(host.m_pArea, record);
    icon.show();
    QSignalSpy clicks(&icon, &AppIconBase::SigClickApp);
    QSignalSpy right(&icon, &AppIconBase::SigRightClicked);
    SendMouse(&icon, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(icon.GetTitleLabel()->GetLine1()->styleSheet().contains(QStringLiteral("#ABABAB")));
    // A press only changes the look; the click is reported on the release.
    QCOMPARE(clicks.size(), 0);
    SendMouse(&icon, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    QVERIFY(icon.GetTitleLabel()->GetLine1()->styleSheet().contains(QStringLiteral("#FFFFFF")));
    QCOMPARE(clicks.size(), 1);
    // The click carries the window kind and the icon's whole record, so the receiver needs no
    // access to the icon itself.
    QCOMPARE(clicks.at(0).at(0).value<PINNABLE_WINDOW>(), PW_CAMERA);
    QCOMPARE(clicks.at(0).at(1).value<Json::Value>()["title"].asString(), std::string("Cameras"));

    SendMouse(&icon, QEvent::MouseButtonPress, QPoint(5, 6), Qt::RightButton, Qt::RightButton);
    // Unlike the left button, the right one reports at the press; no release has been sent yet.
    QCOMPARE(right.size(), 1);
    // The position is given in the main window's coordinates, not the icon's.
    QCOMPARE(right.at(0).at(1).toPoint(), host.m_pMain->mapFromGlobal(icon.mapToGlobal(QPoint(5, 6))));

    // A name that is no colour is ignored and the last valid colour stays.
    icon.SetTextColor(QStringLiteral("not a colour"));
    QVERIFY(icon.GetTitleLabel()->GetLine1()->styleSheet().contains(QStringLiteral("#FFFFFF")));
    icon.SetTextColor(QStringLiteral("#000000"));
    QVERIFY(icon.GetTitleLabel()->GetLine1()->styleSheet().contains(QStringLiteral("#000000")));
}

void TestAppIcon::DragStartsAtTenPixels_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("drags");
    // The distance is the sum of both axes, not the straight line. From the press at (20, 20),
    // (25, 24) is 5 + 4 = 9 and stays a click, while (25, 25) is 5 + 5 = 10 and starts the drag,
    // although it is only about 7 pixels away in a straight line.
    QTest::newRow("9 pixels") << QPoint(25, 24) << 0;
    QTest::newRow("10 pixels") << QPoint(25, 25) << 1;
    // The move goes left, so x falls by 10: the distance counts without its sign.
    QTest::newRow("10 pixels across") << QPoint(10, 20) << 1;
}

void TestAppIcon::DragStartsAtTenPixels()
{
    QFETCH(QPoint, to);
    QFETCH(int, drags);
    TestDesktopHost host;
    RecordingIcon icon(host.m_pArea, Json::Value());
    icon.show();
    // Gives the icon a visible badge, so that hiding and restoring the content during the drag
    // covers it too.
    icon.SetBadgeNum(3);
    SendMouse(&icon, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&icon, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(icon.Drags, drags);
    if (drags) {
        QVERIFY(!icon.ContentVisibleDuringDrag);
        QVERIFY(icon.GetBadge()->isVisible());
    }
    // Without the button held nothing is dragged.
    SendMouse(&icon, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    // (100, 100) is 160 from the press point by the same sum, so a press that was still remembered
    // after the release would start a drag here.
    SendMouse(&icon, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(icon.Drags, drags);
}

void TestAppIcon::BadgeBackAfterDragOnlyWhenShown()
{
    TestDesktopHost host;
    RecordingIcon icon(host.m_pArea, Json::Value());
    icon.show();
    icon.SetContentVisible(false);
    icon.SetContentVisible(true);
    // The badge is made only when a count or alert is set; hiding and showing the content must
    // cope with its absence and not create it.
    QVERIFY(!icon.GetBadge());
    // A count of 0 makes the badge but leaves it hidden. Showing the content again must keep it
    // hidden, or an empty badge would appear after each drag.
    icon.SetBadgeNum(0);
    icon.SetContentVisible(false);
    icon.SetContentVisible(true);
    QVERIFY(!icon.GetBadge()->isVisible());
    QVERIFY(icon.GetImageBox()->isVisible());
}

void TestAppIcon::ShortcutTitles_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("title");
    QTest::newRow("app shortcut: the app's name") << R"({"className": "ULVO.TQ.App.Camera.Instance"})"
                                                  << "IP Camera";
    QTest::newRow("item title kept") << R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Lobby"})"
                                     << "Lobby";
    // The first placeholder takes the entry's text, and the colon in it becomes an underscore:
    // "a:b" shows as "a_b".
    QTest::newRow("category entry") << R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "{0}",
        "param": {"blCategItem": true, "categInfo": {"entryValLocalStr": "a:b"}}})"
                                    << "a_b";
    // With a type instead of an entry, {0} becomes the translated word for category and {1} the
    // type's text. The expected title is built with the same text lookup, so the row holds in any
    // language.
    QTest::newRow("category with type") << R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "{0} - {1}",
        "param": {"blCategItem": true, "categInfo": {"typeLocalStr": "c:d"}}})"
                                        << GetTextByKey(QStringLiteral("tq_common_category")) +
                                               QStringLiteral(" - c_d");
}

void TestAppIcon::ShortcutTitles()
{
    QFETCH(QString, record);
    QFETCH(QString, title);
    TestDesktopHost host;
    ShortcutIcon icon(host.m_pArea, PW_CAMERA, Record(record.toUtf8().constData()), 136, 116, false);
    QCOMPARE(icon.GetTitle(), title);
    icon.Retranslate(); // a language change keeps a titled icon's title
    QCOMPARE(icon.GetTitle(), title);
    QCOMPARE(icon.GetDragSourceName(), QStringLiteral("DragShortcutFromDesktop"));
    // The launch parameters have to stay on one line, whatever the record contains.
    QCOMPARE(icon.GetLaunchParamText().toStdString().find('\n'), std::string::npos);
}

void TestAppIcon::ItemPictureFromRecord()
{
    TestDesktopHost host;
    Json::Value record = Record(R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate",
        "param": {"blIconPathInModule": false, "itemId": 4}})");
    // The address says JPEG but the bytes are PNG: the picture must be recognised by its content,
    // not by the declared type.
    record["icon"] = "data:image/jpeg;base64," + PngOf(30, 20).toBase64().toStdString();
    ShortcutIcon icon(host.m_pArea, PW_CAMERA, record, 136, 116, false);
    // The picture is set through the event loop, hence the wait. The 30 x 20 source ends up as 64
    // x 48, so this size also tells an item picture from an empty box.
    QTRY_COMPARE(icon.GetImageBox()->GetImage().size(), QSize(64, 48));
    // The box is 2 pixels larger than the picture each way, which leaves 1 pixel on each side when
    // it is centred.
    QCOMPARE(icon.GetImageBox()->size(), QSize(66, 50));
    QVERIFY(icon.toolTip().endsWith(QStringLiteral("-Gate")));

    // Without the right to the item: the error picture (none here for an unknown kind).
    Json::Value denied = record;
    denied["param"]["blHasPriv"] = false;
    ShortcutIcon noRight(host.m_pArea, PW_CAMERA, denied, 136, 116, false);
    QVERIFY(noRight.GetImageBox()->GetImage().isNull());
    // Forced to the app's own icon (the group pop-up): no item picture at all.
    ShortcutIcon forced(host.m_pArea, PW_CAMERA, record, 64, 128, true);
    QVERIFY(forced.GetImageBox()->GetImage().isNull());
    // Without an item picture the box is square, 64 x 64.
    QCOMPARE(forced.GetImageBox()->size(), QSize(64, 64));
}

void TestAppIcon::ItemPictureFromServer()
{
    UlvoTestServer server;
    QVERIFY2(server.Start(), server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    // The session set here is what the icon's request has to carry as its "id" cookie; the
    // recorded request is checked for it below.
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("test-sid"));
    QVERIFY(server.AddFixture({{"path", "/icons/cam.png"}, {"handler", "solid_png"}, {"width", 20}, {"height", 10}}));
    TestDesktopHost host;
    auto* icon = new ShortcutIcon(host.m_pArea, PW_CAMERA,
                                  Record(R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate",
                                    "icon": "/icons/cam.png", "param": {"blIconPathInModule": false}})"),
                                  136, 116, false);
    QTRY_COMPARE(icon->GetImageBox()->GetImage().size(), QSize(64, 48));
    const QJsonArray requests = server.Requests(QString(), QString(), QStringLiteral("/icons/cam.png"));
    // One icon makes one request; a second would mean that the picture is fetched twice.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].toObject()["cookies"].toObject()["id"].toString(), QStringLiteral("test-sid"));

    // A reply for an icon that is gone is dropped.
    QVERIFY(server.Script({{"path", "/icons/cam.png"}, {"delay_ms", 300}}));
    auto* gone = new ShortcutIcon(host.m_pArea, PW_CAMERA,
                                  Record(R"({"className": "ULVO.TQ.App.Camera.Instance", "title": "Gate",
                                    "icon": "/icons/cam.png", "param": {"blIconPathInModule": false}})"),
                                  136, 116, false);
    // Deleted right after its creation, while the answer is still held back for 300 ms.
    delete gone;
    // Outlasts the delay of 300 ms, so the late reply arrives within this test. Nothing is
    // compared: the test passes if handling that reply does not touch the deleted icon.
    QTest::qWait(500);
    delete icon;
}

// An e-map's shortcut on the desktop: a map picture whose header declares 20,000 x 20,000
// pixels is refused before it is decoded, and the shortcut shows no picture of it.
void TestAppIcon::ItemPictureOfAHugeMapRefused()
{
    UlvoTestServer server;
    QVERIFY2(server.Start(), server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    // The picture really holds 16 x 16 pixels; only its header claims more. Decoded at four bytes
    // a pixel, the declared size would take 1.6 GB.
    QVERIFY(server.AddFixture({{"path", "/icons/map.png"},
                               {"handler", "solid_png"},
                               {"width", 16},
                               {"height", 16},
                               {"declare_width", 20000},
                               {"declare_height", 20000}}));
    TestDesktopHost host;
    // Has to exist before the icon, or the refusal could be logged before anyone listens.
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    ShortcutIcon icon(host.m_pArea, PW_EMAP, Record(R"({"className": "ULVO.TQ.App.Emap.Instance", "title": "Plan",
        "icon": "/icons/map.png", "param": {"blIconPathInModule": false,
        "iconError": {"SZ_1X": "/emap/icon_shortcut_emap_error.png"}}})"),
                      136, 116, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains(QStringLiteral("Picture of 20000 x 20000 refused")), 10000);
    // Tells the two failures apart: the picture has to be turned down for its declared size, not
    // because decoding was tried and failed.
    QVERIFY(!log.Text().contains(QStringLiteral("not decoded")));
    QVERIFY(icon.GetImageBox()->GetImage().size() != QSize(64, 48));
}

void TestAppIcon::ManyMapIconsWithinTheDecodeBudget_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("declaredOnly"); // a header declaring the size over a few pixels
    QTest::addColumn<bool>("shown");
    // 16384 x 16384 is about 268 million pixels, more than an icon may decode, so all 32 are
    // refused by their header.
    QTest::newRow("32 maps of 16384 x 16384") << 16384 << true << false;
    // 4096 x 4096 is about 16.8 million pixels, or 64 MiB at four bytes each. These are real
    // pictures, and each of them has to be shown in the end.
    QTest::newRow("32 maps of 4096 x 4096") << 4096 << false << true;
}

// A desktop of e-map shortcuts whose maps are as large as a picture may be: an icon never
// decodes more than an icon affords, and the icons' decodes never hold more than their budget.
void TestAppIcon::ManyMapIconsWithinTheDecodeBudget()
{
    QFETCH(int, side);
    QFETCH(bool, declaredOnly);
    QFETCH(bool, shown);
    UlvoTestServer server;
    QVERIFY2(server.Start(), server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    QJsonObject fixture{{"path", "/icons/plan.png"}, {"handler", "solid_png"}, {"width", side}, {"height", side}};
    if (declaredOnly) {
        fixture["width"] = 16;
        fixture["height"] = 16;
        fixture["declare_width"] = side;
        fixture["declare_height"] = side;
    }
    QVERIFY(server.AddFixture(fixture));
    // Room for one icon at its bound with its scaled copy, not two: the others wait.
    const qint64 budget = qint64(100) << 20;
    SetServerImageDecodeBudgetForTest(budget);
    // A failed check returns from the function at once; the guard resets the budget on that way
    // out too, so later tests do not run under this small one.
    const auto restore = qScopeGuard([] { SetServerImageDecodeBudgetForTest(0); });
    // The peaks outlive a test, so decodes of earlier tests would otherwise count in the checks
    // below.
    ResetServerImageDecodePeaks();
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    TestDesktopHost host;
    std::vector<ShortcutIcon*> icons;
    // The loop does not wait between icons, so all 32 pictures are wanted at the same time and the
    // budget is really contended.
    for (int i = 0; i < 32; ++i)
        icons.push_back(new ShortcutIcon(host.m_pArea, PW_EMAP, Record(R"({"className": "ULVO.TQ.App.Emap.Instance",
            "title": "Plan", "icon": "/icons/plan.png", "param": {"blIconPathInModule": false,
            "iconError": {"SZ_1X": "/emap/icon_shortcut_emap_error.png"}}})"),
                                         136, 116, false));
    if (shown) {
        // An icon whose decode had to wait must still get its picture. The long timeout allows for
        // decodes that run one after another.
        for (ShortcutIcon* icon : icons)
            QTRY_COMPARE_WITH_TIMEOUT(icon->GetImageBox()->GetImage().size(), QSize(64, 48), 120000);
    } else {
        // One warning per icon: each has to be refused by itself, and none may be left waiting
        // without a word.
        QTRY_COMPARE_WITH_TIMEOUT(log.Text().count(QStringLiteral("refused for an icon")), 32, 60000);
        for (ShortcutIcon* icon : icons)
            QVERIFY(icon->GetImageBox()->GetImage().size() != QSize(64, 48));
    }
    QVERIFY2(ServerImagePeakBytesUnderWay() <= budget, qPrintable(QString::number(ServerImagePeakBytesUnderWay())));
    QVERIFY(ServerImageLargestDecodedPixels() <= MaxServerImagePixels(ServerImageUse::Icon));
    // Zero decoded pixels shows that the refusal came from the header alone.
    if (!shown)
        QCOMPARE(ServerImageLargestDecodedPixels(), qint64(0));
}

void TestAppIcon::ItemIconStaysOnTheServer_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("url");
    QTest::newRow("server path") << "/webapi/thumb.png?id=3"
                                 << "http://127.0.0.1:5000/webapi/thumb.png?id=3";
    QTest::newRow("relative path") << "images/x.png"
                                   << "http://127.0.0.1:5000/images/x.png";
    // An address that starts with two slashes keeps the scheme but names its own host, so it would
    // leave the server; it gives no address at all.
    QTest::newRow("other host") << "//203.0.113.9/x.png"
                                << "";
    QTest::newRow("absolute address") << "http://203.0.113.9/x.png"
                                      << "";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    // Put straight behind the host and port, the "@" would turn them into user info and make what
    // follows the host. The slash put between them keeps it all in the path on the server.
    QTest::newRow("user info trick") << "@203.0.113.9/x.png"
                                     << "http://127.0.0.1:5000/@203.0.113.9/x.png";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAppIcon::ItemIconStaysOnTheServer()
{
    QFETCH(QString, icon);
    QFETCH(QString, url);
    // No server runs in this test: only the address is built from the login's host and port, and
    // nothing is requested.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), 5000, QStringLiteral("tester"), QString(),
                                              false);
    QCOMPARE(ShortcutIcon::ItemIconUrl(icon).toString(), url);
}

// The class is declared only in this .cpp, so other code gets the test through this function. The
// object has no parent; the caller owns it.
QObject* CreateAppIconTests()
{
    return new TestAppIcon;
}

#include "TestAppIcon.moc"
