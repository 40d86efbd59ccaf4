// Every page of the Home Mode app, opened on the demo site's data and on a record whose
// notification list repeats event types under several groups: visited and left untouched it
// asks nothing and the window closes without a question; edited and saved, the same; and so
// while the first load still hangs.
#include "HomeModeTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/HomeMode/HomeModeProfileActRule.h"
#include "main/app/HomeMode/HomeModeProfileGeneral.h"
#include "main/app/HomeMode/HomeModeProfileNotify.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeProfileStm.h"
#include "main/app/HomeMode/HomeModeProfileWidget.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"
#include "gui/ComboBox/UlvoComboBox.h"

#include <QJsonArray>
#include <QStackedWidget>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

using namespace HomeTest;

namespace {
const char kApi[] = "ULVO.Tarnwatch.HomeMode";
// Profile pages are numbered from 0 by their place in GetPages(), so -1 cannot collide with one of
// them.
const int kSchedulePage = -1;

// The notification list the demo once served: event types 1 to 7 under group 0, 1 to 5 under
// 1, and so on, each with another filter in each group.
QJsonObject RepeatedEventTypes()
{
    // Each pair is a group and its highest event type, which gives 7 + 5 + 4 + 3 + 2 = 21 entries
    // for only 7 different types. The filter stays within three bits: type 2 has 2 in group 0, 3
    // in group 1 and (2 + 11) % 8 = 5 in group 11.
    QJsonArray events;
    const int groups[][2] = {{0, 7}, {1, 5}, {2, 4}, {10, 3}, {11, 2}};
    for (const auto& group : groups)
        for (int type = 1; type <= group[1]; ++type)
            events << QJsonObject{{"eventGroupType", group[0]}, {"eventType", type}, {"filter", (type + group[0]) % 8}};
    // The switches are all on, and actrules names rule 1 but not rule 2 of those in Rules().
    return QJsonObject{{"mode_schedule_on", true},   {"rec_schedule_on", true}, {"notify_on", true},
                       {"streaming_on", true},       {"actrule_on", true},      {"actrules", "1"},
                       {"notify_event_list", events}};
}

// Two rules of different types, each with one valid and enabled event and action. Edit() changes
// the last row of the rule table, so the list must not be empty.
QJsonArray Rules()
{
    const QJsonObject valid{{"valid", true}, {"enabled", true}};
    return QJsonArray{QJsonObject{{"ruleId", 1},
                                  {"name", "Door"},
                                  {"ruleType", 0},
                                  {"events", QJsonArray{valid}},
                                  {"actions", QJsonArray{valid}}},
                      QJsonObject{{"ruleId", 2},
                                  {"name", "Night"},
                                  {"ruleType", 1},
                                  {"events", QJsonArray{valid}},
                                  {"actions", QJsonArray{valid}}}};
}

// The recording, stream and action rule pages share one save method, so a request count by method
// does not tell these three apart.
QString SaveMethodOf(int page)
{
    switch (page) {
    case kSchedulePage:
        return QStringLiteral("SaveSchedule");
    case 0:
        return QStringLiteral("SaveProfileGeneral");
    case 2:
        return QStringLiteral("SaveNotifyFilter");
    default:
        return QStringLiteral("SaveSysSetting");
    }
}
} // namespace

// Runs the same visits against two servers: one started in demo mode that belongs to this class,
// and the shared one loaded with the repeated event types. Open() picks the server, builds the
// window and waits until it is filled; GoTo(), Leave() and Edit() then act on a page by its
// number.
class TestHomeModeUntouched : public QObject
{
    Q_OBJECT

    UlvoTestServer m_demo;
    std::unique_ptr<HomeModeAppWidget> app;
    // Not owned. It points at the server the current test talks to and must be set before Saves()
    // is called.
    UlvoTestServer* m_pServer = nullptr;

    int Saves(const QString& method) const { return m_pServer->Requests(kApi, method).size(); }

    // The window of the row's site, with the devices a login loads and the record shown.
    bool Open(bool demo)
    {
        if (demo) {
            LoginTo(m_demo);
            // The demo keeps its own data and gets no Reset(), so a record loaded earlier from the
            // other server is cleared on the client instead.
            GlobalStore::GetHomeModeInfo()->Clear();
            m_pServer = &m_demo;
        } else {
            LoginTo(Server());
            // The record and the rules have to be in place before the window is built, because
            // building it starts the load.
            if (!Reset(RepeatedEventTypes(), Rules()))
                return false;
            m_pServer = &Server();
        }
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        // The spy is connected before the update is asked for, so that a signal sent early is
        // still counted.
        QSignalSpy devices(sources, &UlvoSrcList::SigDeviceLoaded);
        sources->SlotUpdateDevList();
        if (!WaitFor([&] { return devices.count() > 0; }))
            return false;
        // Also created ahead of its trigger: the window's first load raises this signal.
        QSignalSpy updated(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated);
        app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
        app->show();
        if (!WaitFor([&] { return updated.count() > 0; }))
            return false;
        // The action rules come with a request of their own.
        Settle(500);
        return true;
    }

    // Goes to the page as a click on its tab does; false when that asked a question.
    bool GoTo(int page)
    {
        UlvoLeftTabWidget* tabs = app->GetTabs();
        const int tab = page == kSchedulePage ? HomeModeAppWidget::TAB_SCHEDULE : HomeModeAppWidget::TAB_PROFILE;
        // On the right tab already, there is nothing to leave and so nothing to ask.
        if (tabs->GetStack()->currentIndex() != tab) {
            // HandleChangePage() only asks whether the current tab may be left, and true means it
            // was held back. The change itself is made by SlotChangePage().
            if (tabs->HandleChangePage(tab))
                return false;
            tabs->SlotChangePage(tab);
        }
        if (page != kSchedulePage) {
            HomeModeProfileWidget* profile = app->GetProfile();
            profile->SetCurrentPage(profile->GetPages().at(page));
            // SetCurrentPage() can leave the old page in place, so the index shows whether the
            // move went through.
            if (profile->currentIndex() != page)
                return false;
        }
        Settle(100);
        return OpenBox() == nullptr;
    }

    // Leaves for another tab, as a click on it does; false when that asked a question.
    bool Leave(int page)
    {
        // This only asks and does not switch, so the schedule tab stays current and a later GoTo()
        // finds it there.
        if (page == kSchedulePage)
            return !app->GetTabs()->HandleChangePage(HomeModeAppWidget::TAB_OVERVIEW);
        HomeModeProfileWidget* profile = app->GetProfile();
        // Page 0 is left for page 1 and all others for page 0, so the target always differs from
        // the page being left.
        profile->SetCurrentPage(profile->GetPages().at(page == 0 ? 1 : 0));
        Settle(100);
        return OpenBox() == nullptr && profile->currentIndex() != page;
    }

    // Makes one change on the page, derived from the value it shows now. A fixed value could equal
    // the loaded one and leave the page unchanged, and the data differs between the two servers.
    void Edit(int page)
    {
        HomeModeProfileWidget* profile = app->GetProfile();
        switch (page) {
        case kSchedulePage: {
            QCheckBox* box = app->GetSchedule()->GetCheckBox()->GetCheckBox();
            box->setChecked(!box->isChecked());
            break;
        }
        case 0: {
            UlvoCheckBox* box = profile->GetGeneral()->GetSwitch(HomeModeProfileGeneral::SWITCH_ACTRULE);
            box->setChecked(!box->isChecked());
            break;
        }
        case 1: {
            DigitalInputMenu* menu = profile->GetRec()->GetInputMenu(2);
            // The XOR flips the lowest bit and keeps the others, so the exported value changes
            // whatever it was.
            menu->Import(menu->Export() ^ 1);
            break;
        }
        case 2: {
            QStandardItemModel* model = profile->GetNotify()->GetModel();
            QStandardItem* mail = model->item(1, 1);
            mail->setData(!mail->data(Qt::DisplayRole).toBool(), Qt::DisplayRole);
            break;
        }
        case 3: {
            UlvoComboBox* choice = profile->GetStream()->GetChoice(1);
            // Steps to the next entry and wraps at the end: with 3 entries, index 2 becomes 0. The
            // combo needs at least two entries for this to be a change.
            choice->setCurrentIndex((choice->currentIndex() + 1) % choice->count());
            break;
        }
        case 4: {
            HomeModeProfileActRule* rules = profile->GetActRule();
            QStandardItemModel* model = rules->GetModel();
            const QModelIndex last = model->index(model->rowCount() - 1, 1);
            model->setData(last, !last.data(Qt::DisplayRole).toBool(), Qt::DisplayRole);
            // The slot gets the index of the cell just changed, so it has to come after setData().
            rules->SlotUpdateEnableColumn(last);
            break;
        }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(Start(), Server().ErrorText());
        RecordingMapView::Install();
        // The arguments are for the server's start and so are set before it.
        m_demo.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
        QVERIFY2(m_demo.Start(), m_demo.ErrorText());
    }

    void cleanup()
    {
        app.reset();
        CloseBoxes();
        // A demo row leaves the client logged in to the demo server. The hanging load test does
        // not log in by itself and relies on being back on the shared one.
        LoginTo(Server());
    }

    // Two sites times six pages give 12 rows, named like "demo site: schedule".
    void UntouchedAndSavedPagesCloseWithoutAQuestion_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("page");
        const QPair<const char*, int> pages[] = {{"schedule", kSchedulePage}, {"general", 0}, {"recording", 1},
                                                 {"notification", 2},         {"stream", 3},  {"action rules", 4}};
        for (bool demo : {true, false})
            for (const auto& page : pages)
                QTest::addRow("%s: %s", demo ? "demo site" : "repeated event types", page.first) << demo << page.second;
    }

    // Visits the page and leaves it untouched, then comes back, edits, saves and leaves again. The
    // window must report a change only between the edit and the end of the save.
    void UntouchedAndSavedPagesCloseWithoutAQuestion()
    {
        QFETCH(bool, demo);
        QFETCH(int, page);
        QVERIFY(Open(demo));
        QVERIFY2(GoTo(page), "opening the page asked a question");
        QVERIFY2(!app->IsDirty(), "the untouched window would ask at its close");
        QVERIFY2(Leave(page), "leaving the untouched page asked a question");
        QVERIFY(GoTo(page));

        Edit(page);
        QVERIFY(app->IsDirty());
        const QString method = SaveMethodOf(page);
        // The demo server is not reset between rows and its log keeps growing, so the save is
        // recognised by one request more than before.
        const int before = Saves(method);
        app->SlotSave();
        QVERIFY(WaitFor([&] { return Saves(method) == before + 1; }));
        // The two branches meet as QWidget, and the cast then finds the page class they share. A
        // page of another kind would give null, which the next check catches.
        auto* saved = dynamic_cast<HomeModeProfilePage*>(
            page == kSchedulePage ? static_cast<QWidget*>(app->GetSchedule()) : app->GetProfile()->GetPages().at(page));
        QVERIFY(saved);
        QVERIFY(WaitFor([&] { return !saved->IsSaving(); }));
        // The reload the save brings in.
        Settle(500);
        QVERIFY(OpenBox() == nullptr);
        QVERIFY2(!app->IsDirty(), "the saved window would ask at its close");
        QVERIFY2(Leave(page), "leaving the saved page asked a question");
    }

    // The first load hangs: the pages show nothing of the server's yet and nothing was
    // changed, so visiting them asks nothing and the window closes without a question.
    void HangingFirstLoadClosesWithoutAQuestion()
    {
        QVERIFY(Reset(RepeatedEventTypes(), Rules()));
        m_pServer = &Server();
        // Set before the window exists, because its construction sends the first GetInfo.
        QVERIFY(Server().Script(QJsonObject{{"api", kApi}, {"method", "GetInfo"}, {"delay_ms", 4000}}));
        QSignalSpy updated(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated);
        app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
        app->show();
        // Once the server has logged the request, the load is known to be under way and
        // unanswered.
        QVERIFY(WaitFor([&] { return Server().Requests(kApi, QStringLiteral("GetInfo")).size() == 1; }));
        QVERIFY2(!app->IsDirty(), "the window would ask at its close");
        for (int page : {kSchedulePage, 0, 1, 2, 3, 4}) {
            QVERIFY2(GoTo(page), qPrintable(QStringLiteral("opening page %1 asked a question").arg(page)));
            QVERIFY2(!app->IsDirty(), qPrintable(QStringLiteral("on page %1 the window would ask").arg(page)));
        }
        // No update has come during the visits, which proves that they all ran against unfilled
        // pages. Six stops of 100 ms each fit well into the 4 s delay.
        QCOMPARE(updated.count(), 0);
        // The late records must not reach the next test's pages.
        QVERIFY(WaitFor([&] {
            // Every logged GetInfo must be answered, and the client must have raised its update as
            // well, since an answer sent is not yet an answer read.
            for (const QJsonValue& request : Server().Requests(kApi, QStringLiteral("GetInfo")))
                if (!request.toObject()["answered"].toBool())
                    return false;
            return updated.count() > 0;
        }));
    }

    // The repeated event type is one setting: one row, in the first group that lists it, and
    // the save names it once with what that row shows.
    void RepeatedEventTypeIsOneRow()
    {
        QVERIFY(Open(false));
        HomeModeProfileNotify* page = app->GetProfile()->GetNotify();
        QStandardItemModel* model = page->GetModel();
        // Counts the rows per event type. The map sorts its keys, so they can be compared with a
        // plain list.
        QMap<QString, int> rows;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 1).data(3589).toBool())
                ++rows[model->index(row, 0).data(4667).toString()];
        QCOMPARE(rows.keys(), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        for (int count : qAsConst(rows))
            QCOMPARE(count, 1);
        // Event type 2 first comes in group 0 with the filter 2: SMS only.
        int typeTwo = -1;
        // Stops at the first match, which is the row under the first group that lists the type.
        for (int row = 0; row < model->rowCount() && typeTwo < 0; ++row)
            if (model->index(row, 0).data(4667).toString() == QLatin1String("2"))
                typeTwo = row;
        QCOMPARE(model->index(typeTwo, 0).data(922).toString(), QStringLiteral("0"));
        // Columns 1, 2 and 3 stand for the filter bits 1, 2 and 4, so a filter of 2 sets only
        // column 2.
        QVERIFY(!model->index(typeTwo, 1).data().toBool());
        QVERIFY(model->index(typeTwo, 2).data().toBool());
        model->setData(model->index(typeTwo, 3), true, Qt::DisplayRole);
        page->Save();
        QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveNotifyFilter")).size() == 1; }));
        const QJsonObject params = HomeParams(QStringLiteral("SaveNotifyFilter")).first();
        QStringList types;
        // Keeps the parameters whose name is a number above 0; toInt() gives 0 for names that are
        // words.
        for (const QString& key : params.keys())
            if (key.toInt() > 0)
                types << key;
        QCOMPARE(types, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        // The loaded 2 plus the bit 4 ticked above gives 6. A filter from one of the later groups
        // would show up here as another number.
        QCOMPARE(params["2"], QJsonValue(2 | 4));
        // Type 7 was not edited and is sent as well, with the filter it was loaded with: (7 + 0) %
        // 8 = 7.
        QCOMPARE(params["7"], QJsonValue(7));
    }
};

QObject* NewTestHomeModeUntouched()
{
    return new TestHomeModeUntouched;
}

#include "TestHomeModeUntouched.moc"
