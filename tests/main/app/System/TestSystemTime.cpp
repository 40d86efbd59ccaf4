/*
 * Drives the time tab and the helper functions behind it against a test server whose time settings
 * and failures each test chooses. A test sets the server state first, then builds a LoadedTime,
 * whose Load shows the tab and waits for its first reply, and only then edits fields or calls
 * slots. Results are read from two sides: the requests the server recorded, and the signals,
 * fields and message boxes of the tab. Requests and replies pass through the event loop, so tests
 * wait for a count to be reached, and let things settle before they assert that nothing more was
 * sent.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/System/SysTimeInfo.h"
#include "main/app/System/SysTimeWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// Shared by the fixtures set up in init() and by Calls(): both must use the same name, or the
// recorded requests would not be found.
const char* const kSystemApi = "ULVO.Tarnwatch.System";

// Call this before LoadedTime::Load(), since the tab shows what the server answers at load time. A
// null reply counts as failure, so wrap the call in QVERIFY.
bool SetTime(const QJsonObject& body)
{
    return !StoreTest::Server().Control(QStringLiteral("system-time"), body).isNull();
}

QJsonArray Calls(const char* method)
{
    return StoreTest::Server().Requests(QLatin1String(kSystemApi), QLatin1String(method));
}

// With no TimeSet recorded this gives an empty object, and a missing key then reads as "", 0 or
// false. Check the number of calls first, and use contains() where absent and false must be told
// apart.
QJsonObject LastSetting()
{
    const QJsonArray calls = Calls("TimeSet");
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject()["TimeSetting"].toObject();
}

// allWidgets() also lists hidden widgets, so the visibility check keeps a box that was closed but
// not yet deleted out of the count.
QList<UlvoMsgWidget*> OpenBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

void CloseBoxes()
{
    // OpenBoxes() hands back a finished list, so closing a box does not disturb the widget list
    // being walked.
    for (UlvoMsgWidget* box : OpenBoxes())
        box->close();
}

// A time tab built, shown and loaded, with the window's side of the mask protocol counted.
struct LoadedTime
{
    // Must stay the first member: the spies below are built from tab.get(), and members are
    // destroyed in reverse order, so the spies go before the tab. It has no parent, which leaves
    // the unique_ptr as its one owner.
    std::unique_ptr<SysTimeWidget> tab{new SysTimeWidget(nullptr)};
    // The spies are connected at construction, before Load() calls InitTab(), so the mask and
    // unmask of the first load are counted too.
    QSignalSpy masks{tab.get(), &SysTimeWidget::SigMask};
    QSignalSpy unmasks{tab.get(), &SysTimeWidget::SigUnmask};
    QSignalSpy texts{tab.get(), &SysTimeWidget::SigSetMaskText};
    QSignalSpy zones{tab.get(), &SysTimeWidget::SigTimeZoneChanged};

    bool Load()
    {
        tab->resize(900, 560);
        tab->show();
        tab->InitTab();
        // Waits for the pending flag alone. Tests that depend on the first unmask wait for it
        // separately.
        return StoreTest::WaitFor([this] { return !tab->IsFirstLoadPending(); });
    }
    // The count is a running total that includes the first load: 2 means the first load and one
    // reload. The request is recorded before its reply is handled, so the matching unmask is
    // awaited as well; after that the reloaded state can be checked.
    bool WaitForLoads(int count)
    {
        return StoreTest::WaitFor([count] { return Calls("TimeGet").size() >= count; }) &&
               StoreTest::WaitFor([this, count] { return unmasks.size() >= count; });
    }
};
} // namespace

class TestSystemTime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    void init()
    {
        // Tests compare absolute numbers of calls, such as exactly one TimeSet, so each test and
        // each data row has to start from a reset server.
        QVERIFY(StoreTest::Server().Reset());
        for (const char* method : {"TimeGet", "TimeSet", "SyncNtp"}) {
            const QString name = QLatin1String(method);
            // The last branch catches whatever is not TimeGet or TimeSet, so a method added to the
            // list above needs its own branch or it gets the synchronisation handler.
            const QString handler = name == QLatin1String("TimeGet")   ? QStringLiteral("sys_time_get")
                                    : name == QLatin1String("TimeSet") ? QStringLiteral("sys_time_set")
                                                                       : QStringLiteral("sys_sync_ntp");
            QVERIFY(StoreTest::Server().AddFixture(
                QJsonObject{{"api", kSystemApi}, {"method", name}, {"handler", handler}}));
        }
    }
    // QtTest runs this after a failed test as well, so a box left open cannot be counted by the
    // next test's OpenBoxes().
    void cleanup() { CloseBoxes(); }

    void clockText_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QString>("text");
        // The two rows fix the padding: the day of the month has none ("Jan 5"), while hours,
        // minutes and seconds have two digits ("00:00:07"). UTC keeps the result independent of
        // the machine's time zone.
        QTest::newRow("monday") << QDateTime(QDate(2026, 1, 5), QTime(13, 45, 12), Qt::UTC)
                                << "Mon, Jan 5 2026 13:45:12";
        QTest::newRow("sunday midnight") << QDateTime(QDate(2026, 3, 29), QTime(0, 0, 7), Qt::UTC)
                                         << "Sun, Mar 29 2026 00:00:07";
    }
    void clockText()
    {
        QFETCH(QDateTime, clock);
        QFETCH(QString, text);
        QCOMPARE(FormatServerClock(clock), text);
    }

    // Dates are compared as days, not as text: "2026/01/05" equals January 5 although it is
    // spelled differently. Text that is no date equals no day, so "soon" counts as different.
    void serverDates_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<bool>("same");
        QTest::newRow("plain") << "2026/1/5" << QDate(2026, 1, 5) << true;
        QTest::newRow("leading zeros") << "2026/01/05" << QDate(2026, 1, 5) << true;
        QTest::newRow("other day") << "2026/1/6" << QDate(2026, 1, 5) << false;
        QTest::newRow("no date") << "soon" << QDate(2026, 1, 5) << false;
    }
    void serverDates()
    {
        QFETCH(QString, loaded);
        QFETCH(QDate, shown);
        QFETCH(bool, same);
        QCOMPARE(IsSameServerDate(loaded, shown), same);
    }

    // Two separate outcomes are checked. The return value says whether the reply is an array of
    // two elements; the unreadable text then names the settings that could not be taken from it. A
    // reply can therefore be read and still have unreadable settings.
    void replyShapes_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("unreadable");
        QTest::newRow("object") << R"({"a":1})" << false << QString();
        QTest::newRow("one element") << R"([{}])" << false << QString();
        QTest::newRow("three elements") << R"([{},{},{}])" << false << QString();
        // Two elements are enough for a true result, whatever they are. Neither 3 nor "x" holds
        // any data, so the reply itself is named, followed by the settings that are missing.
        QTest::newRow("two of anything") << R"([3,"x"])" << true
                                         << "(reply), timezone (missing), enable_ntp (missing), "
                                            "server (missing)";
        // A bare name means the value is there but of the wrong type, like the text "7" for the
        // hour; "(missing)" means the key is absent. The absent date, minute and second are not
        // named, since the mode is not manual here.
        QTest::newRow("zones of the wrong kind") << R"([{"data":{"zonedata":"x"}},{"data":{"hour":"7"}}])" << true
                                                 << "hour, timezone (missing), enable_ntp (missing), server (missing)";
        // The first half of a reply, with a valid zone list. It ends in a comma with the array
        // still open, so each row using it must add the second element and the closing bracket.
        const char* const zone = R"([{"data":{"zonedata":[{"display":"A","value":"Amsterdam"}]}},)";
        // With "ntp" the clock fields are not required: none is sent here and nothing is reported.
        QTest::newRow("read whole") << QString(zone) + R"({"data":{"timezone":"Amsterdam","enable_ntp":"ntp",)"
                                                       R"("server":"pool.ntp.org"}}])"
                                    << true << QString();
        // In manual mode it is the server that may be absent: it is not sent and not reported, and
        // the hour is named only for being text.
        QTest::newRow("hour as text, manual")
            << QString(zone) + R"({"data":{"timezone":"Amsterdam","enable_ntp":"manual","date":"2026/1/5",)"
                               R"("hour":"7","minute":0,"second":0}}])"
            << true << "hour";
        QTest::newRow("manual clock missing")
            << QString(zone) + R"({"data":{"timezone":"Amsterdam","enable_ntp":"manual"}}])" << true
            << "date (missing), hour (missing), minute (missing), second (missing)";
        QTest::newRow("way of keeping time of another kind")
            << QString(zone) + R"({"data":{"timezone":"Amsterdam","enable_ntp":true,"server":"x"}}])" << true
            << "enable_ntp";
        QTest::newRow("zone value of another kind")
            << R"([{"data":{"zonedata":[{"display":"A","value":7}]}},{"data":{"timezone":"Amsterdam",)"
               R"("enable_ntp":"ntp","server":"x"}}])"
            << true << "zonedata (value)";
    }
    void replyShapes()
    {
        QFETCH(QString, data);
        QFETCH(bool, read);
        QFETCH(QString, unreadable);
        // The list starts with one entry so that a refused reply can be seen to leave it at that
        // size.
        QList<TimeZoneEntry> zones{{QStringLiteral("kept"), QStringLiteral("kept")}};
        ServerTimeInfo info;
        QCOMPARE(ReadTimeGetReply(StoreTest::J(data), &zones, &info), read);
        if (!read)
            QCOMPARE(zones.size(), 1);
        QCOMPARE(info.unreadable, unreadable);
    }

    // A reply the tab cannot read whole shows no fields and says so; Save sends nothing.
    void unreadableSettingsAreNotSaved()
    {
        // The second element has no timezone. That one gap is enough to make the settings
        // unreadable, although the zone list and the server are fine.
        const QJsonArray data{
            QJsonObject{
                {"data", QJsonObject{{"zonedata", QJsonArray{QJsonObject{{"display", "A"}, {"value", "Amsterdam"}}}}}}},
            QJsonObject{{"data", QJsonObject{{"enable_ntp", "ntp"}, {"server", "pool.ntp.org"}}}}};
        QVERIFY(SetTime(QJsonObject{{"shape", data}}));
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        SysTimeWidget& tab = *loaded.tab;
        QTRY_COMPARE(loaded.unmasks.size(), 1);
        QVERIFY(tab.IsUnreadable());
        QVERIFY(!tab.GetPanel(2)->isVisible());
        QVERIFY(tab.GetBottomBar()->isVisible());
        QVERIFY(!tab.GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
        QCOMPARE(tab.GetBottomBar()->GetStatusWidget()->GetText(), QStringLiteral("The operation failed."));
        tab.GetZoneCombo()->SetCurrentByStringData(QStringLiteral("Amsterdam"), -1);
        // The slots are called directly, past the disabled Save button, so the refusal to send has
        // to come from the slots themselves.
        tab.SlotBeforeSave();
        tab.SlotSave();
        tab.SlotNtpUpdate();
        // Gives a request sent late the time to arrive; without it the zero counts below could
        // pass too early.
        StoreTest::Settle(200);
        QCOMPARE(Calls("TimeSet").size(), 0);
        QCOMPARE(Calls("SyncNtp").size(), 0);
    }

    // A reply of another shape leaves the tab empty but the window unmasked.
    void wrongShapeStillUnmasks()
    {
        // An object instead of the two-element array is refused outright. Here the bottom bar
        // stays hidden too, whereas an unreadable setting leaves it visible with a message.
        QVERIFY(SetTime(QJsonObject{{"shape", QJsonObject{{"a", 1}}}}));
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        QTRY_COMPARE(loaded.unmasks.size(), 1);
        QCOMPARE(loaded.masks.size(), 1);
        QVERIFY(!loaded.tab->GetPanel(0)->isVisible());
        QVERIFY(!loaded.tab->GetBottomBar()->isVisible());
    }

    void loadShowsTheServersSettings()
    {
        // Two zones are sent but one is expected in the combo: an entry with an empty display text
        // is left out.
        QVERIFY(SetTime(QJsonObject{{"time", QJsonObject{{"server", "ntp.example.lan"}}},
                                    {"zones", QJsonArray{QJsonObject{{"display", "Amsterdam"}, {"value", "Amsterdam"}},
                                                         QJsonObject{{"display", ""}, {"value", "Hidden"}}}}}));
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        SysTimeWidget& tab = *loaded.tab;
        QVERIFY(tab.GetPanel(2)->isVisible());
        QCOMPARE(tab.GetZoneCombo()->count(), 1);
        QCOMPARE(tab.GetZoneCombo()->GetCurrentData().toString(), QStringLiteral("Amsterdam"));
        QVERIFY(tab.GetNtpRadio()->isChecked());
        QVERIFY(tab.GetServerField()->isEnabled());
        QVERIFY(!tab.GetHourField()->isEnabled());
        QCOMPARE(tab.GetServerField()->currentText(), QStringLiteral("ntp.example.lan"));
        QCOMPARE(tab.GetClockLabel()->text(), QStringLiteral("Mon, Jan 5 2026 13:45:13"));
        QVERIFY(!tab.IsDirty());
        // One call moves the shown clock on by one second, from 13:45:13 to 13:45:14.
        tab.SlotUpdateCurTime();
        QCOMPARE(tab.GetClockLabel()->text(), QStringLiteral("Mon, Jan 5 2026 13:45:14"));
    }

    // A manual save asks the logout question first; its Yes sends the new clock.
    void manualSaveAsksThenSends()
    {
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        SysTimeWidget& tab = *loaded.tab;
        tab.GetManualRadio()->setChecked(true);
        tab.GetSecondField()->setCurrentIndex(30);
        QVERIFY(tab.IsDirty());
        tab.GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->click();
        // The box has to be up before the next check, which then shows that the save is held back
        // until the question is answered.
        QTRY_COMPARE(OpenBoxes().size(), 1);
        QCOMPARE(Calls("TimeSet").size(), 0);
        emit OpenBoxes().first()->SigYesClicked();
        QTRY_COMPARE(Calls("TimeSet").size(), 1);
        // A successful save loads the settings again, so the fields and the dirty state are
        // checked after that second load.
        QVERIFY(loaded.WaitForLoads(2));
        const QJsonObject setting = LastSetting();
        QCOMPARE(setting["enable_ntp"].toString(), QStringLiteral("manual"));
        QCOMPARE(setting["change_time"].toBool(), true);
        QCOMPARE(setting["second"].toInt(), 30);
        QCOMPARE(setting["date"].toString(), QStringLiteral("2026/1/5"));
        QCOMPARE(setting["country_code"].toInt(), 0);
        // The fields keep what was typed, and that is the new revert point.
        QCOMPARE(tab.GetSecondField()->currentIndex(), 30);
        QVERIFY(!tab.IsDirty());
        // The zone was not changed, so no zone signal is due even though a save went through.
        QVERIFY(loaded.zones.isEmpty());
    }

    // A server date with leading zeros is the same day as the field's: nothing changed, and a
    // zone-only save does not send the clock back to the load.
    void leadingZeroDateIsNoChange()
    {
        const QJsonArray data{
            QJsonObject{
                {"data", QJsonObject{{"zonedata", QJsonArray{QJsonObject{{"display", "A"}, {"value", "Amsterdam"}},
                                                             QJsonObject{{"display", "T"}, {"value", "Taipei"}}}}}}},
            QJsonObject{{"data", QJsonObject{{"date", "2026/01/05"},
                                             {"hour", 9},
                                             {"minute", 5},
                                             {"second", 0},
                                             {"timezone", "Amsterdam"},
                                             {"enable_ntp", "manual"},
                                             {"server", "pool.ntp.org"}}}}};
        QVERIFY(SetTime(QJsonObject{{"shape", data}}));
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        SysTimeWidget& tab = *loaded.tab;
        QVERIFY(tab.GetManualRadio()->isChecked());
        QVERIFY(!tab.IsDirty());
        // With nothing changed this must not raise the question a changed manual clock would. If
        // dates were compared as text, "2026/01/05" against "2026/1/5" would look like a change.
        tab.SlotBeforeSave();
        QVERIFY(OpenBoxes().isEmpty());
        tab.GetZoneCombo()->SetCurrentByStringData(QStringLiteral("Taipei"), -1);
        QVERIFY(tab.IsDirty());
        tab.SlotSave();
        QTRY_COMPARE(Calls("TimeSet").size(), 1);
        QCOMPARE(LastSetting()["change_time"].toBool(), false);
        QCOMPARE(LastSetting()["timezone"].toString(), QStringLiteral("Taipei"));
        QVERIFY(loaded.WaitForLoads(2));
        // The saved zone change reaches the information tab.
        QTRY_COMPARE(loaded.zones.size(), 1);
    }

    // A save is tried at most three times. Two failures give three requests and success on the
    // last; three failures also give three requests, and then the save is given up.
    void saveRetries_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("failed");
        QTest::newRow("second try") << 1 << 2 << false;
        QTest::newRow("third try") << 2 << 3 << false;
        QTest::newRow("three failures") << 3 << 3 << true;
    }
    void saveRetries()
    {
        QFETCH(int, failures);
        QFETCH(int, sent);
        QFETCH(bool, failed);
        QVERIFY(SetTime(QJsonObject{{"set_fail", failures}}));
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        // A zone change alone makes the tab dirty without touching the server or the clock, so the
        // save goes out with no question and no synchronisation before it.
        loaded.tab->GetZoneCombo()->SetCurrentByStringData(QStringLiteral("Taipei"), -1);
        loaded.tab->SlotBeforeSave();
        if (failed)
            QTRY_COMPARE(OpenBoxes().size(), 1);
        else
            QVERIFY(loaded.WaitForLoads(2));
        // Leaves room for a fourth attempt or an extra load to show up before the exact counts are
        // compared.
        StoreTest::Settle(200);
        QCOMPARE(Calls("TimeSet").size(), sent);
        QCOMPARE(Calls("TimeGet").size(), failed ? 1 : 2);
        // Two unmasks in both cases: one from the first load, and one from either the reload after
        // success or the end of the failed save. A failed save does not reload, so the edit stays
        // and the tab remains dirty.
        QCOMPARE(loaded.unmasks.size(), 2);
        QCOMPARE(loaded.tab->IsDirty(), failed);
    }

    // A changed server synchronises first and then saves; three failed synchronisations are
    // reported and the save still follows.
    void serverChangeSynchronisesFirst_data()
    {
        QTest::addColumn<int>("syncFailures");
        QTest::addColumn<int>("syncs");
        QTest::newRow("first try") << 0 << 1;
        QTest::newRow("three failures") << 3 << 3;
    }
    void serverChangeSynchronisesFirst()
    {
        QFETCH(int, syncFailures);
        QFETCH(int, syncs);
        QVERIFY(SetTime(QJsonObject{{"sync_fail", syncFailures}}));
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        loaded.tab->GetServerField()->SetCurrentByStringData(QStringLiteral("time.google.com"), -1);
        QVERIFY(loaded.tab->IsDirty());
        loaded.tab->SlotBeforeSave();
        QTRY_COMPARE(Calls("TimeSet").size(), 1);
        QCOMPARE(Calls("SyncNtp").size(), syncs);
        QCOMPARE(Calls("SyncNtp").last().toObject()["params"].toObject()["server"].toString(),
                 QStringLiteral("time.google.com"));
        QCOMPARE(LastSetting()["server"].toString(), QStringLiteral("time.google.com"));
        // With NTP in use the key is left out altogether. Reading it with toBool() would give
        // false either way, hence contains().
        QVERIFY(!LastSetting().contains(QStringLiteral("change_time")));
        // Three failed attempts are reported in one box, not one each.
        QCOMPARE(OpenBoxes().size(), syncFailures ? 1 : 0);
        QVERIFY(loaded.texts.first().first().toString().contains(QStringLiteral("Hollebox")));
    }

    // "Update Now" with nothing changed synchronises and unmasks without saving.
    void updateNowWithoutChanges()
    {
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        loaded.tab->GetUpdateNowButton()->click();
        // The first unmask belongs to the load and the second to the synchronisation.
        QTRY_COMPARE(loaded.unmasks.size(), 2);
        QCOMPARE(Calls("SyncNtp").size(), 1);
        QCOMPARE(Calls("TimeSet").size(), 0);
        QCOMPARE(loaded.texts.last().first().toString(), QStringLiteral("Loading..."));
    }

    // Every load sets the texts again; the Update Now button keeps the width of its column of
    // the time settings grid (220 px) over every one.
    void updateNowKeepsItsWidthOverReloads()
    {
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        UlvoBaseButton* button = loaded.tab->GetUpdateNowButton();
        const int width = 220;
        QTRY_COMPARE(button->width(), width);
        for (int reload = 2; reload <= 3; ++reload) {
            // Nothing was edited, yet the direct call still leads to another load, which is what
            // sets the texts again. Counting starts at 2 because Load() was the first.
            loaded.tab->SlotSave();
            QVERIFY(loaded.WaitForLoads(reload));
            QTRY_COMPARE(button->width(), width);
            QCOMPARE(button->text(), QStringLiteral("Update Now"));
        }
    }

    void revertRestoresTheLoad()
    {
        LoadedTime loaded;
        QVERIFY(loaded.Load());
        SysTimeWidget& tab = *loaded.tab;
        // Edits the mode, the clock and the zone together. IsDirty() turning false afterwards
        // covers the zone, which has no check of its own here.
        tab.GetManualRadio()->setChecked(true);
        tab.GetHourField()->setCurrentIndex(3);
        tab.GetZoneCombo()->SetCurrentByStringData(QStringLiteral("Taipei"), -1);
        tab.Revert();
        QVERIFY(tab.GetNtpRadio()->isChecked());
        QCOMPARE(tab.GetHourField()->currentIndex(), 13);
        QVERIFY(!tab.IsDirty());
    }
};

// The object has no parent, so whoever calls this has to delete it. The class is defined in a
// source file, and this function is the way to create it from elsewhere.
QObject* NewTestSystemTime()
{
    return new TestSystemTime;
}

#include "TestSystemTime.moc"
