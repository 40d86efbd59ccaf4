// The mini widgets: kind keys both ways, the header's close and icon, and the home-mode
// card's captions, reason, next change and bound devices from the store's information,
// the switch put back on a declined switch, and who may open the app.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"
#include "main/app/System/ClientStatus/ClientStatusStore.h"
#include "main/app/Client/Card/ClientStatusMiniWidget.h"
#include "main/app/HomeMode/Card/HomeModeMiniWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/WebApiSend.h"
#include "UlvoTestServer.h"
#include "tests/gui/UlvoTestDesktopShell.h"
#include <QApplication>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include "main/desktop/Widgets/MiniWidgetHeader.h"
#include "main/desktop/Widgets/MiniWidgetUtils.h"
#include "main/desktop/Widgets/SwitchButton.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The result of Parse is not checked, so a typo in a test's JSON shows up only later, as a wrong
// caption or switch state.
Json::Value Parsed(const QString& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}
} // namespace

// Drives the real cards against a local test server and the process-wide stores. The server starts
// once; init resets it and points the login at it before each test, and cleanup undoes what a test
// left in the shared state. Session tests go through LoadSessions, which feeds the server a list
// and waits for the store to load it.
class TestMiniWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void KindKeys_data();
    void KindKeys();
    void HeaderSignals();
    void HomeModeInfoShown_data();
    void HomeModeInfoShown();
    void DeclinedSwitchGoesBack();
    void SwitchWaitsForTheAnswer_data();
    void SwitchWaitsForTheAnswer();
    void IconOpensAppForAdministratorsOnly();
    void DevicesLinkOpensWindow();
    void DurationText_data();
    void DurationText();
    void ConnectionTimesAdvance();
    void ClientKindText();
    void SessionsPagedByFour_data();
    void SessionsPagedByFour();
    void KillOtherAtOnceOwnAsks();
    void EveryPictureIsInTheResources();

private:
    bool LoadSessions(ClientStatusMiniWidget& widget, int count);
    UlvoTestServer m_server;
};

void TestMiniWidgets::initTestCase()
{
    // The port that init puts into the login exists only once the server runs. If this check
    // fails, QtTest runs none of the tests.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
}

void TestMiniWidgets::init()
{
    QVERIFY(m_server.Reset());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // The account name "tester" matters: LoadSessions gives the same name to its first session,
    // which makes that row the user's own.
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("test-sid"));
}

// Runs after each data row, and also after a test that stopped at a failed check, so nothing here
// may assume that the test reached its end.
void TestMiniWidgets::cleanup()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            box->close();
    // Requests are aborted before the short wait, which runs the event loop so that queued events
    // are delivered now and not during the next test.
    AbortAllReq();
    QTest::qWait(20);
    // DevicesLinkOpensWindow installs a lambda that holds a reference to one of its locals; left
    // in place, it would dangle once that test returns.
    SetBindingDevWinOpener(nullptr);
    // Removes the userPriv value that IconOpensAppForAdministratorsOnly sets, which would
    // otherwise carry over into later tests.
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestMiniWidgets::KindKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("roundTrip");
    QTest::newRow("home mode") << "ULVO.TQ.App.HomeMode.Widget" << 0 << true;
    QTest::newRow("client") << "ULVO.TQ.App.Client.Widget" << 1 << true;
    // Keys are matched with case. A key that is not recognised yields 0, the same index as home
    // mode, so it cannot be turned back into itself and the round trip is left out.
    QTest::newRow("client in lower case") << "ulvo.tq.app.client.widget" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
}

void TestMiniWidgets::KindKeys()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(bool, roundTrip);
    QCOMPARE(int(MapKeyToIndex(key)), index);
    if (roundTrip)
        QCOMPARE(MapIndexToKey(index), key);
    // The fallback works in this direction too: an index without a widget, here 7, gives the home
    // mode key.
    QCOMPARE(MapIndexToKey(7), QStringLiteral("ULVO.TQ.App.HomeMode.Widget"));
}

void TestMiniWidgets::HeaderSignals()
{
    HomeModeMiniWidget widget(nullptr);
    QSignalSpy closed(&widget, &DesktopMiniWidget::SigBtnClosed);
    // Emits pressed and not clicked: the card reports its closing as soon as the button goes down.
    emit widget.GetHeader()->GetCloseButton()->pressed();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(widget.GetHeader()->GetTitleLabel()->text(), GetTextByKey(QStringLiteral("home_mode_home_mode")));
    QCOMPARE(widget.sizeHint(), QSize(340, 160));
}

void TestMiniWidgets::HomeModeInfoShown_data()
{
    // The store's times are in microseconds, hence milliseconds times 1000. The date is built in
    // local time, so the expected "08:30" does not depend on the machine's time zone.
    const qint64 may1 = QDateTime(QDate(2024, 5, 1), QTime(8, 30)).toMSecsSinceEpoch() * 1000;
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("reasonCaption");
    QTest::addColumn<QString>("timeCaption");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("devices");
    // A next time of -1 means that no change is planned and is shown as "--".
    QTest::newRow("on by hand, no schedule")
        << R"({"on": true, "reason": 1, "mode_schedule_on": false, "mode_schedule_next_time": -1})"
        << "home_mode_enable_reason"
        << "home_mode_next_disable_time" << GetTextByKey("tq_common_manual") << "--"
        << "--";
    // When the mode is off, the captions swap to the disable reason and the next enable time. The
    // device name is expected escaped, "&" as "&amp;", because it is placed inside link markup.
    QTest::newRow("off, scheduled, one device")
        << QStringLiteral("{\"on\": false, \"reason\": 4, \"mode_schedule_on\": true, "
                          "\"mode_schedule_next_time\": %1, \"geo_mobiles\": [{\"name\": \"Anna & Bo\"}]}")
               .arg(may1)
        << "home_mode_disable_reason"
        << "home_mode_next_enable_time" << GetTextByKey("tq_common_schedule") << "2024-05-01 08:30"
        << "Anna &amp; Bo";
    // A reason code without a text, here 9, leaves the label empty. With several devices the label
    // gives their number instead of the names.
    QTest::newRow("three devices, unknown reason")
        << R"({"on": true, "reason": 9, "geo_mobiles": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})"
        << "home_mode_enable_reason"
        << "home_mode_next_disable_time"
        << ""
        << "--" << QStringLiteral("3 ") + GetTextByKey("home_mode_devices");
    // An empty object counts as off. A missing reason shows the "none" text, unlike the unknown
    // code above, which shows nothing.
    QTest::newRow("nothing known") << "{}"
                                   << "home_mode_disable_reason"
                                   << "home_mode_next_enable_time" << GetTextByKey("tq_common_common_none") << "--"
                                   << "--";
}

// The two caption columns hold text keys that are looked up here, while the reason, time and
// devices columns already hold the final text.
void TestMiniWidgets::HomeModeInfoShown()
{
    QFETCH(QString, info);
    QFETCH(QString, reasonCaption);
    QFETCH(QString, timeCaption);
    QFETCH(QString, reason);
    QFETCH(QString, time);
    QFETCH(QString, devices);
    HomeModeMiniWidget widget(nullptr);
    widget.ShowInfo(Parsed(info));
    // The expected state is read from the row's raw JSON, so a new row has to spell "on": true
    // with exactly one space after the colon.
    QCOMPARE(widget.GetSwitch()->IsOn(), info.contains(QLatin1String("\"on\": true")));
    QCOMPARE(widget.GetReasonCaption()->text(), GetTextByKey(reasonCaption));
    QCOMPARE(widget.GetTimeCaption()->text(), GetTextByKey(timeCaption));
    QCOMPARE(widget.GetReason()->text(), reason);
    QCOMPARE(widget.GetTime()->text(), time);
    // Without devices the label is the bare "--" with no link. Otherwise only the link target and
    // the text are checked, which leaves the rest of the markup free to change.
    if (devices == QLatin1String("--"))
        QCOMPARE(widget.GetDevices()->text(), devices);
    else
        QVERIFY2(widget.GetDevices()->text().contains(QStringLiteral("href=\"HomeModeOverview\"")) &&
                     widget.GetDevices()->text().contains(devices),
                 qPrintable(widget.GetDevices()->text()));
}

void TestMiniWidgets::DeclinedSwitchGoesBack()
{
    HomeModeMiniWidget widget(nullptr);
    widget.ShowInfo(Parsed(R"({"on": true})"));
    const QString caption = widget.GetReasonCaption()->text();
    // An update with 3 as its first argument leaves this card alone, while the one with 0 moves
    // the switch. DevicesLinkOpensWindow sees the same 0 as the card's server id.
    widget.SlotUpdateSwitch(3, false);
    QVERIFY(widget.GetSwitch()->IsOn());
    widget.SlotUpdateSwitch(0, false);
    QVERIFY(!widget.GetSwitch()->IsOn());
    // Putting the switch back does not touch the captions; they still describe the information
    // last given to ShowInfo.
    QCOMPARE(widget.GetReasonCaption()->text(), caption);
}

void TestMiniWidgets::SwitchWaitsForTheAnswer_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("declined") << false;
    QTest::newRow("accepted") << true;
}

// The switch shows the requested state while the reminder asks; nothing reaches the server
// before Yes, and No puts the switch back.
void TestMiniWidgets::SwitchWaitsForTheAnswer()
{
    QFETCH(bool, accepted);
    // The home mode store outlives the test, so what an earlier one left there is dropped before
    // the card is built.
    GlobalStore::GetHomeModeInfo()->Clear();
    QVERIFY(m_server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.HomeMode"}, {"method", "Switch"}}));
    HomeModeMiniWidget widget(nullptr);
    widget.ShowInfo(Parsed(R"({"on": false})"));
    // Enabled by hand because a disabled switch ignores presses, and then no reminder would open.
    widget.GetSwitch()->setEnabled(true);
    widget.show();
    QTest::mousePress(widget.GetSwitch(), Qt::LeftButton);
    UlvoMsgWidget* box = nullptr;
    // The card does not hand out its reminder, so it is looked for among all widgets. Hidden boxes
    // are passed over, as one from an earlier test may still exist.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<UlvoMsgWidget*>(w))
            box = found->isVisible() ? found : box;
    QVERIFY(box);
    QVERIFY(widget.GetSwitch()->IsOn());
    // Gives a request sent too early time to arrive; checking at once would pass even if one were
    // on its way.
    QTest::qWait(200);
    QVERIFY(m_server.Requests("ULVO.Tarnwatch.HomeMode", "Switch").isEmpty());
    box->GetButton(accepted ? MSG_BTN_YES : MSG_BTN_NO)->click();
    if (accepted) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests("ULVO.Tarnwatch.HomeMode", "Switch").size(), 1, 5000);
        const QJsonObject params =
            m_server.Requests("ULVO.Tarnwatch.HomeMode", "Switch").at(0).toObject().value("params").toObject();
        // The parameter has to be the number 1: toInt returns 0 for a JSON true, so sending a
        // boolean would fail here.
        QCOMPARE(params.value("on").toInt(), 1);
        QVERIFY(widget.GetSwitch()->IsOn());
    } else {
        QVERIFY(!widget.GetSwitch()->IsOn());
        // Waits again for the same reason as before the answer: a request sent on No would need a
        // moment to show up.
        QTest::qWait(200);
        QVERIFY(m_server.Requests("ULVO.Tarnwatch.HomeMode", "Switch").isEmpty());
    }
}

void TestMiniWidgets::IconOpensAppForAdministratorsOnly()
{
    TestDesktopShell shell;
    // A userPriv of 2 is refused and gets the plain arrow cursor; 1, set further down, may open
    // the app.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 2}});
    {
        // The scope ends this card before the privilege changes. The second card is built
        // afterwards, so the test does not cover a card that lives through a change.
        HomeModeMiniWidget widget(nullptr);
        widget.GetHeader()->GetIconButton()->click();
        QCOMPARE(widget.GetHeader()->GetIconButton()->cursor().shape(), Qt::ArrowCursor);
    }
    QVERIFY(shell.m_opened.isEmpty());
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    HomeModeMiniWidget widget(nullptr);
    widget.GetHeader()->GetIconButton()->click();
    // Comparing the whole list also proves that the permitted click opened one thing only and that
    // the refused one added nothing.
    QCOMPARE(shell.m_opened, QList<int>{25});
}

void TestMiniWidgets::DevicesLinkOpensWindow()
{
    QList<int> servers;
    // The opener stands in for the real window and records the server id. It refers to the local
    // list, so it must not outlive this test; cleanup removes it.
    SetBindingDevWinOpener([&](QObject*, int serverId) { servers.append(serverId); });
    HomeModeMiniWidget widget(nullptr);
    widget.ShowInfo(Parsed(R"({"geo_mobiles": [{"name": "a"}]})"));
    // Emits the label's signal with the link target that HomeModeInfoShown checks, which avoids
    // having to hit the link text with a mouse click.
    emit widget.GetDevices()->linkActivated(QStringLiteral("HomeModeOverview"));
    QCOMPARE(servers, QList<int>{0});
}

void TestMiniWidgets::DurationText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence "01:02:05".
    QTest::newRow("an hour, two minutes, five seconds") << qint64(3725) << "01:02:05";
    // Hours are not turned into days and may grow beyond two digits.
    QTest::newRow("a hundred hours") << qint64(100 * 3600) << "100:00:00";
    // A login time ahead of the current time, as when two clocks disagree, is held at zero instead
    // of giving negative fields.
    QTest::newRow("login in the future") << qint64(-30) << "00:00:00";
}

void TestMiniWidgets::DurationText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(ClientStatusRow::DurationText(seconds), text);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Both times come from the same now, so the difference is exactly the given seconds however
    // slowly the test runs. For -30 the login lies half a minute ahead.
    ClientStatusRow row(nullptr, 1, "u", "1.2.3.4", "Mac", now.addSecs(-seconds), now);
    QCOMPARE(row.GetTimeLabel()->text(), text);
    QCOMPARE(row.GetUserLabel()->toolTip(), QStringLiteral("u - 1.2.3.4"));
}

// The time since login moves on while the card is shown, without waiting for a reload.
void TestMiniWidgets::ConnectionTimesAdvance()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ClientStatusRow row(nullptr, 1, "u", "1.2.3.4", "Mac", now.addSecs(-3725), now);
    // 3725 + 65 = 3790 seconds, which is one hour, three minutes and ten seconds.
    row.UpdateTime(now.addSecs(65));
    QCOMPARE(row.GetTimeLabel()->text(), QStringLiteral("01:03:10"));

    ClientStatusMiniWidget widget(nullptr);
    widget.show();
    QVERIFY(LoadSessions(widget, 2));
    QLabel* time = widget.GetRows().at(0)->GetTimeLabel();
    const QString first = time->text();
    // LoadSessions dates the logins 60 seconds back. Checking only the minutes leaves almost a
    // minute for a slow load.
    QVERIFY2(first.startsWith(QLatin1String("00:01:")), qPrintable(first));
    QTRY_VERIFY_WITH_TIMEOUT(time->text() != first, 5000);
    // Comparing the texts works as comparing the times, because the fields are padded with zeros
    // and both texts have the same length.
    QVERIFY(time->text() > first);
}

void TestMiniWidgets::ClientKindText()
{
    QCOMPARE(ClientTypeText(Parsed(R"({"client_type": 1, "me": true})")), QStringLiteral("Tarn Client (Me)"));
    QCOMPARE(ClientTypeText(Parsed(R"({"client_type": 5})")), QStringLiteral("Lumeye"));
    // An unknown client type gives an empty text rather than a placeholder.
    QCOMPARE(ClientTypeText(Parsed(R"({"client_type": 42})")), QString());
}

// Returns false if the store does not report within five seconds or the card ends up with another
// number of rows, so callers wrap it in QVERIFY.
bool TestMiniWidgets::LoadSessions(ClientStatusMiniWidget& widget, int count)
{
    QJsonArray list;
    // Ids start at 1, so the row at index i has id i + 1. Login times are in microseconds, passed
    // as a double: about 1.7e15, below 2^53, so the value stays exact.
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"id", i + 1},
                                {"user", i == 0 ? "tester" : QStringLiteral("user%1").arg(i)},
                                {"ip", "127.0.0.1"},
                                {"client_type", 1},
                                {"client_login_time", double(QDateTime::currentSecsSinceEpoch() - 60) * 1000000}});
    m_server.AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Info"},
                    {"method", "GetLoginInfo"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"loginList", list}}}}}});
    // The spy is set up before the refresh so that the signal cannot be missed. It listens to the
    // shared store, not to the card.
    QSignalSpy loaded(ClientStatusStore::Instance(), &ClientStatusStore::SigLoad);
    widget.RefreshData();
    return loaded.wait(5000) && widget.GetRows().size() == count;
}

void TestMiniWidgets::SessionsPagedByFour_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("four") << 4;
    QTest::newRow("five") << 5;
}

void TestMiniWidgets::SessionsPagedByFour()
{
    QFETCH(int, count);
    ClientStatusMiniWidget widget(nullptr);
    QVERIFY(LoadSessions(widget, count));
    QVERIFY(!widget.GetUpArrow()->isEnabled());
    QCOMPARE(widget.GetDownArrow()->isEnabled(), count > 4);
    // isHidden is used because this card is never shown: isVisible would be false for every row,
    // whichever page is set.
    for (int i = 0; i < count; ++i)
        QCOMPARE(!widget.GetRows().at(i)->isHidden(), i < 4);
    // Only the row with five sessions has anything to scroll to.
    if (count <= 4)
        return;
    widget.GetDownArrow()->click();
    // With five sessions the view now starts at row 1 and shows rows 1 to 4. That reaches the end
    // of the list, so the down arrow goes off and the up arrow comes on.
    QCOMPARE(widget.GetViewRowStart(), 1);
    QVERIFY(widget.GetRows().at(0)->isHidden());
    QVERIFY(!widget.GetRows().at(4)->isHidden());
    QVERIFY(widget.GetUpArrow()->isEnabled());
    QVERIFY(!widget.GetDownArrow()->isEnabled());
    // A reload returns to the first page.
    QVERIFY(LoadSessions(widget, count));
    QCOMPARE(widget.GetViewRowStart(), 0);
}

void TestMiniWidgets::KillOtherAtOnceOwnAsks()
{
    ClientStatusMiniWidget widget(nullptr);
    QVERIFY(LoadSessions(widget, 2));
    m_server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Info"}, {"method", "KillSession"}});
    // Asks the server anew at each call, so each count below is the current one.
    const auto kills = [&] { return m_server.Requests("ULVO.Tarnwatch.Info", "KillSession"); };
    // Another account: at once; a second click while it runs sends nothing. The reply reloads.
    QSignalSpy loaded(ClientStatusStore::Instance(), &ClientStatusStore::SigLoad);
    // No event loop runs between the two calls, so the first kill is still pending when the second
    // one arrives.
    widget.GetRows().at(1)->SlotRemove();
    widget.GetRows().at(1)->SlotRemove();
    QVERIFY(widget.IsKillPending());
    QTRY_VERIFY(!widget.IsKillPending());
    QCOMPARE(kills().size(), 1);
    // The row at index 1 carries id 2. The list is sent as a string; toString would give an empty
    // text for a number.
    QCOMPARE(kills()[0].toObject()["params"].toObject()["idList"].toString(), QStringLiteral("2"));
    // The spy was created after LoadSessions had finished, so the one load it counts is the reload
    // that follows the kill.
    QTRY_COMPARE(loaded.size(), 1);
    // The own account asks first; No sends nothing.
    widget.GetRows().at(0)->SlotRemove();
    // The row at index 0 belongs to "tester", the account init logged in, so removing it opens a
    // question first.
    UlvoMsgWidget* box = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* candidate = qobject_cast<UlvoMsgWidget*>(w))
            if (candidate->isVisible())
                box = candidate;
    QVERIFY(box);
    box->GetButton(MSG_BTN_NO)->click();
    // Time for a wrongly sent kill to reach the server; the count must stay at the one from the
    // other account.
    QTest::qWait(100);
    QCOMPARE(kills().size(), 1);
}

// The pictures the widgets' style sheets name (kill button, separator, pager arrows, header
// icon and close button) are all in the resources: without them the rows show no kill button
// and the header a blank square.
void TestMiniWidgets::EveryPictureIsInTheResources()
{
    ClientStatusMiniWidget client(nullptr);
    HomeModeMiniWidget home(nullptr);
    // Sessions are loaded first so that the row widgets exist and their style sheets are searched
    // as well.
    QVERIFY(LoadSessions(client, 2));
    // Captures whatever stands between the parentheses, so a quoted path would keep its quotes and
    // not be found.
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    int named = 0;
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* root : {static_cast<QWidget*>(&client), static_cast<QWidget*>(&home)}) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        // findChildren does not return the root itself, whose own style sheet may name pictures
        // too.
        widgets.prepend(root);
        for (QWidget* widget : qAsConst(widgets)) {
            auto match = url.globalMatch(widget->styleSheet());
            while (match.hasNext()) {
                const QString path = match.next().captured(1);
                ++named;
                QVERIFY2(QFile::exists(path), qPrintable(path));
            }
        }
    }
    // Keeps the test from passing on nothing: if the pattern stopped matching, no path would be
    // checked. Repeated paths count each time.
    QVERIFY(named > 10);
}

// The caller takes ownership, as with the switch suite's factory.
QObject* CreateMiniWidgetTests()
{
    return new TestMiniWidgets;
}

#include "TestMiniWidgets.moc"
