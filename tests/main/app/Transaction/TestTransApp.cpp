// The app window's tabs, mask and privilege, the archive settings page's request chain, limits,
// failed load and migration, and the transactions player's play without a recording.
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoListView.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/app/Transaction/Archive/TransArchivePage.h"
#include "main/app/Transaction/History/TransDetailWin.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/Player/TransactionsPlayerWidget.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "main/app/Transaction/Player/TransPlayerOpen.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QStyleOptionViewItem>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
const char* kTransApi = "ULVO.Tarnwatch.Transactions.Transaction";
const char* kShareApi = "ULVO.Tarnwatch.Share";

bool AppAddRoutes()
{
    const char* trans[][2] = {{"Enum", "pos_tr_enum"},
                              {"CountByCategory", "pos_tr_count"},
                              {"GetArchiveConf", "pos_arch_get"},
                              {"SetArchiveConf", "pos_arch_set"},
                              {"MigratingStatus", "pos_arch_migrating"}};
    for (const auto& route : trans)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kTransApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    const char* device[][2] = {{"Enum", "pos_dev_enum"}, {"CountByCategory", "pos_dev_count"}};
    for (const auto& route : device)
        if (!StoreTest::Server().AddFixture(QJsonObject{
                {"api", "ULVO.Tarnwatch.Transactions.Device"}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    const char* share[][2] = {{"ListShareUsage", "pos_share_usage"}, {"ListRecShare", "pos_share_list"}};
    for (const auto& route : share)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kShareApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

QJsonArray AppRequests(const char* api, const char* method)
{
    return StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method));
}

void AppCloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}
} // namespace

class TestTransApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void windowTabs();
    void archiveTabNeedsItsPrivilege();
    void maskStaysWhileAnyPageAsks();
    void archiveLoadsInOrder();
    void archiveServersInTheirIdsOrder();
    void videoDaysNotAboveLogDays();
    void failedLoadRefusesSave();
    void unreadableSettingsRefuseSave_data();
    void unreadableSettingsRefuseSave();
    void savesAndFollowsTheMigration();
    void sharePathIsShownAsText();
    void playWithoutRecordingTicksFiveSeconds();
    void openedWithoutRecordingReplaysTheText();
    void sixthPlayerIsRefused();
    void playListMoreOpensTheDetail();
    void recordedPlayAsksForTheTransactionsCamera();

private:
    TransArchivePage* OpenArchive();
    std::unique_ptr<TransactionWidget> Window;
    std::unique_ptr<TransArchivePage> Archive;
};

void TestTransApp::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestTransApp::cleanupTestCase()
{
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestTransApp::init()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(AppAddRoutes());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("pos-site"), QJsonObject{{"devices", QJsonArray()},
                                                                  {"transactions", QJsonArray()},
                                                                  {"archive", QJsonObject()},
                                                                  {"usage", QJsonArray()},
                                                                  {"migrate_polls", 2}})
                 .isNull());
}

void TestTransApp::cleanup()
{
    AppCloseBoxes();
    Window.reset();
    Archive.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TransArchivePage* TestTransApp::OpenArchive()
{
    Archive.reset(new TransArchivePage(nullptr));
    Archive->resize(900, 600);
    Archive->show();
    Archive->Refresh();
    if (!StoreTest::WaitFor([this] { return Archive->IsLoaded(); }))
        return nullptr;
    return Archive.get();
}

void TestTransApp::windowTabs()
{
    Window.reset(new TransactionWidget(Json::Value(Json::objectValue)));
    QCOMPARE(Window->minimumSize(), QSize(940, 515));
    UlvoTabWidget* tabs = Window->GetTabs();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(Window->GetListPage()));
    QCOMPARE(tabs->widget(1), static_cast<QWidget*>(Window->GetHistoryPage()));
    QCOMPARE(tabs->widget(2), static_cast<QWidget*>(Window->GetArchivePage()));
    QVERIFY(tabs->isTabEnabled(2));
    QVERIFY(StoreTest::WaitFor([] { return !AppRequests(kTransApi, "GetArchiveConf").isEmpty(); }));
}

void TestTransApp::archiveTabNeedsItsPrivilege()
{
    GlobalStore::GetTqInfo()->SetInfo(
        {{QStringLiteral("userPriv"), 2}, {QStringLiteral("inaAdvancedPriv"), 1ll << 54}});
    Window.reset(new TransactionWidget(Json::Value(Json::objectValue)));
    QVERIFY(!Window->GetTabs()->isTabEnabled(2));
    Window->SlotRefresh();
    StoreTest::Settle(500);
    QVERIFY(AppRequests(kShareApi, "ListShareUsage").isEmpty());
    QVERIFY(AppRequests(kTransApi, "GetArchiveConf").isEmpty());
}

void TestTransApp::maskStaysWhileAnyPageAsks()
{
    Window.reset(new TransactionWidget(Json::Value(Json::objectValue)));
    QVERIFY(StoreTest::WaitFor([this] { return !Window->IsMaskRequested(); }));
    emit Window->GetListPage()->SigShowMask(true);
    emit Window->GetHistoryPage()->SigShowMask(true);
    emit Window->GetListPage()->SigShowMask(false);
    QVERIFY(Window->IsMaskRequested());
    emit Window->GetHistoryPage()->SigShowMask(false);
    QVERIFY(!Window->IsMaskRequested());
}

void TestTransApp::archiveLoadsInOrder()
{
    QVERIFY(OpenArchive());
    const QJsonArray all = StoreTest::Server().Requests();
    QStringList order;
    for (const QJsonValue& request : all) {
        const QString method = request.toObject()["api_method"].toString();
        if (method == "ListShareUsage" || method == "ListRecShare" || method == "GetArchiveConf")
            order << method;
    }
    QCOMPARE(order, (QStringList{"ListShareUsage", "ListRecShare", "GetArchiveConf"}));
    QCOMPARE(AppRequests(kShareApi, "ListShareUsage").first().toObject()["params"].toObject()["shareId"].toInt(), -1);
    QCOMPARE(Archive->GetLogDays()->text(), QStringLiteral("30"));
    QCOMPARE(Archive->GetVideoDays()->text(), QStringLiteral("14"));
    QCOMPARE(Archive->GetStorageCombo()->currentData().toInt(), 1);
    QCOMPARE(Archive->GetStorageCombo()->count(), 2);
    QVERIFY(!Archive->GetSizeLimit()->isEnabled());
    QVERIFY(!Archive->IsDirty());
    QVERIFY(Archive->IsValid());
}

// The side panel lists the logged-in server first, then the recording servers that keep
// transactions by their ids as numbers (10 after 3, not between 1 and 2).
void TestTransApp::archiveServersInTheirIdsOrder()
{
    QJsonArray servers;
    for (int id : {10, 2, 3})
        servers.append(QJsonObject{{"id", id},
                                   {"name", QStringLiteral("Recorder %1").arg(id)},
                                   {"ip", QStringLiteral("127.0.0.%1").arg(20 + id)},
                                   {"port", 5000},
                                   {"status", 0},
                                   {"enable", true},
                                   {"transactionsEnabled", true},
                                   {"slave_mode", 0},
                                   {"failoverStatus", 0},
                                   {"failover_pair_id", -1}});
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("global-stores"),
                          QJsonObject{{"seed", 10},
                                      {"override", QJsonObject{{"slavehb", QJsonObject{{"total", servers.size()},
                                                                                       {"slavehb", servers}}}}}})
                 .isNull());
    UlvoServerList* list = GlobalStore::GetServerList();
    const auto noServers = qScopeGuard([list] { list->Clear(); });
    QSignalSpy loaded(list, &UlvoServerList::SigServerLoadDone);
    list->SlotLoadSlaveHB();
    QVERIFY(StoreTest::WaitFor([&] { return loaded.count() > 0; }));

    QVERIFY(OpenArchive());
    UlvoCategoryTreeWidget* tree = Archive->GetCategory()->GetTree();
    QStringList shown;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        shown << tree->topLevelItem(row)->data(CATEG_COL_ENTRY, Qt::UserRole).toString();
    QCOMPARE(shown, (QStringList{"0", "2", "3", "10"}));
}

void TestTransApp::videoDaysNotAboveLogDays()
{
    QVERIFY(OpenArchive());
    Archive->GetVideoDays()->setText(QStringLiteral("31"));
    Archive->GetVideoDays()->Validate();
    QVERIFY(!Archive->GetVideoDays()->IsLegal());
    QVERIFY(!Archive->IsValid());
    // Raising the log days makes the clips' 31 days legal again.
    Archive->GetLogDays()->setText(QStringLiteral("60"));
    emit Archive->GetLogDays()->editingFinished();
    QVERIFY(Archive->GetVideoDays()->IsLegal());
    Archive->GetLogDays()->setText(QStringLiteral("1001"));
    Archive->GetLogDays()->Validate();
    QVERIFY(!Archive->GetLogDays()->IsLegal());
}

void TestTransApp::failedLoadRefusesSave()
{
    // The server's settings could not be read: the page says so and writes nothing over them.
    QVERIFY(
        StoreTest::Server().Script(QJsonObject{{"api", kTransApi}, {"method", "GetArchiveConf"}, {"error_code", 400}}));
    Archive.reset(new TransArchivePage(nullptr));
    Archive->show();
    Archive->Refresh();
    QVERIFY(StoreTest::WaitFor([] { return !AppRequests(kTransApi, "GetArchiveConf").isEmpty(); }));
    QVERIFY(StoreTest::WaitFor([] {
        for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
            if (qobject_cast<UlvoMsgWidget*>(w) && w->isVisible())
                return true;
        return false;
    }));
    QVERIFY(!Archive->IsLoaded());
    Archive->GetLogDays()->setText(QStringLiteral("45"));
    Archive->SlotSetConf();
    StoreTest::Settle(300);
    QVERIFY(AppRequests(kTransApi, "SetArchiveConf").isEmpty());
}

void TestTransApp::unreadableSettingsRefuseSave_data()
{
    QTest::addColumn<QString>("cfg");
    const QString rest = QStringLiteral(R"("limit_by_size":false,"archive":false,"archive_in_text":false,)"
                                        R"("compress_archive":false,"shareId":1)");
    QTest::newRow("days as text") << R"("log_kept_days":"30","video_kept_days":14,"size_limit_gb":100,)" + rest;
    QTest::newRow("size past the int range")
        << R"("log_kept_days":30,"video_kept_days":14,"size_limit_gb":3000000000,)" + rest;
    QTest::newRow("flag as text") << R"("log_kept_days":30,"video_kept_days":14,"size_limit_gb":100,)"
                                     R"("limit_by_size":"false","archive":false,"archive_in_text":false,)"
                                     R"("compress_archive":false,"shareId":1)";
    QTest::newRow("share missing") << R"("log_kept_days":30,"video_kept_days":14,"size_limit_gb":100,)"
                                      R"("limit_by_size":false,"archive":false,"archive_in_text":false,)"
                                      R"("compress_archive":false)";
}

// Every setting goes back with a save: a reply the page cannot read whole is said on the bar,
// Save is off, and an edit sends nothing.
void TestTransApp::unreadableSettingsRefuseSave()
{
    QFETCH(QString, cfg);
    QVERIFY(StoreTest::Server().AddFixture(
        QJsonObject{{"api", kTransApi},
                    {"method", "GetArchiveConf"},
                    {"content_type", "application/json"},
                    {"body", QStringLiteral(R"({"success":true,"data":{"log_archive_cfg":{%1}}})").arg(cfg)}}));
    Archive.reset(new TransArchivePage(nullptr));
    Archive->show();
    Archive->Refresh();
    QVERIFY(StoreTest::WaitFor([] { return !AppRequests(kTransApi, "GetArchiveConf").isEmpty(); }));
    UlvoBottomBar* bar = Archive->GetPanel()->GetBottomBar();
    QVERIFY(StoreTest::WaitFor(
        [bar] { return bar->GetStatusWidget()->GetText() == TranslateTextKey("tq_common_error_system"); }));
    QVERIFY(!Archive->IsLoaded());
    QVERIFY(!bar->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    Archive->GetLogDays()->setText(QStringLiteral("45"));
    Archive->SlotSetConf();
    StoreTest::Settle(300);
    QVERIFY(AppRequests(kTransApi, "SetArchiveConf").isEmpty());
}

void TestTransApp::savesAndFollowsTheMigration()
{
    QVERIFY(OpenArchive());
    Archive->GetLimitBox()->setChecked(true);
    Archive->GetSizeLimit()->setText(QStringLiteral("500"));
    Archive->GetStorageCombo()->setCurrentIndex(Archive->GetStorageCombo()->findData(2));
    Archive->GetArchiveBox()->setChecked(false);
    Archive->SlotSetConf();
    QVERIFY(StoreTest::WaitFor([] { return AppRequests(kTransApi, "SetArchiveConf").size() == 1; }));
    const QJsonObject cfg =
        AppRequests(kTransApi, "SetArchiveConf").first().toObject()["params"].toObject()["log_archive_cfg"].toObject();
    QCOMPARE(cfg["log_kept_days"].toInt(), 30);
    QCOMPARE(cfg["size_limit_gb"].toInt(), 500);
    QCOMPARE(cfg["limit_by_size"].toBool(), true);
    QCOMPARE(cfg["shareId"].toInt(), 2);
    QCOMPARE(cfg["archive_path"].toString(), QString());
    // The share changed: the page polls until the server stops migrating.
    QVERIFY(StoreTest::WaitFor([this] { return Archive->GetMigrationIndicator()->isVisibleTo(Archive.get()); }));
    QVERIFY(!Archive->GetStorageCombo()->isEnabled());
    Archive->GetMigrationTimer()->setInterval(50);
    QVERIFY(StoreTest::WaitFor([this] { return Archive->GetStorageCombo()->isEnabled(); }));
    QVERIFY(!Archive->GetMigrationIndicator()->isVisibleTo(Archive.get()));
    const int polls = AppRequests(kTransApi, "MigratingStatus").size();
    QCOMPARE(polls, 3);
    QCOMPARE(AppRequests(kTransApi, "MigratingStatus").first().toObject()["version"].toInt(), 2);
    StoreTest::Settle(300);
    QCOMPARE(AppRequests(kTransApi, "MigratingStatus").size(), polls);
    QVERIFY(!Archive->IsDirty());
}

void TestTransApp::sharePathIsShownAsText()
{
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("pos-site"),
                          QJsonObject{{"shares", QJsonArray{QJsonObject{{"shareName", "odd"},
                                                                        {"shareId", 1},
                                                                        {"shareVolume", "/volume3"},
                                                                        {"mountType", 0},
                                                                        {"sharePath", "/volume3/<i>odd</i>"}}}}})
                 .isNull());
    QVERIFY(OpenArchive());
    QLabel* path = Archive->GetFullPathLabel();
    QVERIFY(path->isVisibleTo(Archive.get()));
    QVERIFY(path->text().contains(QStringLiteral("<b>/volume3/&lt;i&gt;odd&lt;/i&gt;</b>")));
    QVERIFY(!path->text().contains(QStringLiteral("<i>")));
    QVERIFY(Archive->GetStorageCombo()->itemText(0).contains(QStringLiteral("odd")));
    QCOMPARE(TransArchivePage::GetVolumeLabel(QStringLiteral("/volume3"), 0, 0),
             GetTextByKey(QStringLiteral("camera_recording_volume")) + QStringLiteral(" 3"));
    QCOMPARE(TransArchivePage::GetVolumeLabel(QStringLiteral("/volume3"), 1, 0),
             GetTextByKey(QStringLiteral("share_folder_remote_folder")));
}

void TestTransApp::playWithoutRecordingTicksFiveSeconds()
{
    TransactionsPlayerWidget player;
    QCOMPARE(player.CurrentEventId(), 0);
    QVERIFY(player.IsStopped());
    QVERIFY(player.SeekSection(0, 3000));
    QCOMPARE(player.GetPseudoCounter(), 3);
    QVERIFY(player.IsPlaying());
    QVERIFY(player.GetTickTimer()->isActive());
    QVERIFY(!player.SeekSection(0, 7000));
    QCOMPARE(player.GetPseudoCounter(), -1);
    QVERIFY(!player.GetTickTimer()->isActive());
    // From 0 the counter runs to 4 and stops after the fifth second.
    QVERIFY(player.SeekSection(0, 0));
    QCOMPARE(player.GetTimeText(0).left(8), QStringLiteral("00:00:00"));
    QTimer* tick = player.GetTickTimer();
    QCOMPARE(tick->interval(), 1000);
    QList<int> seen;
    for (int i = 0; i < 5; ++i) {
        player.SlotTick();
        seen << player.GetPseudoCounter();
    }
    QCOMPARE(seen, (QList<int>{1, 2, 3, 4, -1}));
    QVERIFY(player.IsStopped());
}

// Opened from the history on a transaction that has no recording, the player plays it: the
// grey tile with the transaction's text at once, and five seconds on the clock.
void TestTransApp::openedWithoutRecordingReplaysTheText()
{
    QStandardItemModel history;
    Json::Value record;
    Parse(R"({"id": 1, "transaction_id": 41, "pos_id": 1, "hbId": 0, "status": 1, "begin_tmstmp": 1700000015,
        "end_tmstmp": 1700000055, "content": [{"content": "Tea 2.20", "linebreak": "1"}]})",
          record, false);
    auto* item = new QStandardItem;
    FillTransactionItem(item, record);
    history.appendRow(item);
    QWidget owner;
    QPointer<TransactionsPlayerWidget> player = OpenTransactionsPlayer(&owner, &owner, history.index(0, 0));
    QVERIFY(player);
    QVERIFY(StoreTest::WaitFor([&] { return player->GetState() == RecPlayerMainWin::STATE_PLAYING; }));
    QVERIFY(player->GetPseudoCounter() >= 0);
    SectionView* section = player->GetSection(player->GetCurrentSection());
    QVERIFY(section);
    QVERIFY(section->GetTransOsdMsgWidget());
    QVERIFY2(section->GetTransOsdMsgWidget()->GetText().contains(QStringLiteral("Tea 2.20")),
             qPrintable(section->GetTransOsdMsgWidget()->GetText()));
    QCOMPARE(player->GetTimeText(0), QStringLiteral("00:00:00 / 00:00:05"));
    // Past the first second, and past the player's look at whether a recording still exists.
    QVERIFY(StoreTest::WaitFor([&] { return player->GetPseudoCounter() == 4; }, 6000));
    QCOMPARE(player->GetState(), int(RecPlayerMainWin::STATE_PLAYING));
    QCOMPARE(player->GetTimeText(0), QStringLiteral("00:00:04 / 00:00:05"));
    // The tile's clock counts from the transaction's start, not from 1970.
    QVERIFY2(StoreTest::WaitFor([&] { return section->GetTimeLabelText() == SectionView::ClockText(1700000015 + 4); }),
             qPrintable(section->GetTimeLabelText()));
    QVERIFY(section->GetTransOsdMsgWidget()->GetText().contains(QStringLiteral("Tea 2.20")));
    QVERIFY(StoreTest::WaitFor([&] { return player->GetState() != RecPlayerMainWin::STATE_PLAYING; }, 3000));
    QCOMPARE(AppRequests("ULVO.Tarnwatch.Recording", "CheckEventValid").size(), 0);
    delete player.data();
}

void TestTransApp::sixthPlayerIsRefused()
{
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(0, TRANS_ROLE_EVENT_ID);
    item->setData(256, TRANS_ROLE_DEVICE_TYPE);
    model.appendRow(item);
    QWidget owner;
    QList<QPointer<TransactionsPlayerWidget>> players;
    for (int i = 0; i < 5; ++i) {
        TransactionsPlayerWidget* player = OpenTransactionsPlayer(&owner, &owner, model.index(0, 0));
        QVERIFY(player);
        players << player;
    }
    QCOMPARE(TransactionsPlayerWidget::OpenPlayerCount(), 5);
    QVERIFY(!OpenTransactionsPlayer(&owner, &owner, model.index(0, 0)));
    QCOMPARE(TransactionsPlayerWidget::OpenPlayerCount(), 5);
    for (const QPointer<TransactionsPlayerWidget>& player : players)
        delete player.data();
    QCOMPARE(TransactionsPlayerWidget::OpenPlayerCount(), 0);
}

void TestTransApp::playListMoreOpensTheDetail()
{
    // The player's rows are transaction rows: their "More" link opens the row in the
    // player's one detail window, a second click raises the same window.
    QStandardItemModel history;
    for (int n = 0; n < 2; ++n) {
        Json::Value record;
        Parse(QStringLiteral(R"({"id": %1, "transaction_id": %2, "pos_id": 3, "hbId": 0, "status": 1,
            "begin_tmstmp": 1700000000, "end_tmstmp": 1700000060, "content": [{"content": "Milk 1.20"}]})")
                  .arg(n + 1)
                  .arg(40 + n)
                  .toStdString(),
              record, false);
        auto* item = new QStandardItem;
        FillTransactionItem(item, record);
        history.appendRow(item);
    }
    TransactionsPlayerWidget player;
    player.InitPlayback();
    player.CopyPlaylist(&history);
    QCOMPARE(player.GetPlaylistModel()->rowCount(), 2);
    auto* rows = qobject_cast<TransPlayListDelegate*>(player.GetPlaylistDelegate());
    QVERIFY(rows);
    QCOMPARE(rows->GetRowKind(), int(TransPlayListDelegate::kPlayListKind));
    QCOMPARE(player.GetPlaylistView()->itemDelegate(), static_cast<QAbstractItemDelegate*>(rows));

    // Painted as the list paints it, at the list's width: the link is drawn inside the row.
    QImage canvas(350, 68, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 350, 68);
    const QModelIndex second = player.GetPlaylistModel()->index(1, 0);
    rows->paint(&painter, option, second);
    const QRect link = rows->GetMoreRect(second);
    QVERIFY(link.isValid());
    QVERIFY(option.rect.contains(link));
    rows->OnMouseMove(QEvent::MouseButtonRelease, second, QPoint(1, 1));
    QVERIFY(!player.GetDetailWin());
    rows->OnMouseMove(QEvent::MouseButtonRelease, second, link.center());
    QPointer<TransDetailWin> detail = player.GetDetailWin();
    QVERIFY(detail);
    QCOMPARE(detail->GetShownRow(), second);
    rows->OnMouseMove(QEvent::MouseButtonRelease, second, link.center());
    QCOMPARE(player.GetDetailWin(), detail.data());
    delete detail.data();
}

// A recorded transaction plays its camera's recording: the player's rows carry the
// transaction's camera where the player reads a row's camera (its audio settings are asked for
// that camera), not camera 0.
void TestTransApp::recordedPlayAsksForTheTransactionsCamera()
{
    QStandardItemModel history;
    Json::Value record;
    Parse(R"({"id": 1, "transaction_id": 41, "pos_id": 1, "hbId": 0, "status": 1, "begin_tmstmp": 1700000015,
        "end_tmstmp": 1700000055, "content": [{"content": "Tea 2.20", "linebreak": "1"}], "eventId": 500012,
        "camera_id": 7, "startTime": 1700000000, "startOffset": 15, "customEndTime": 55, "recording": true,
        "video_type": 3, "video_width": 320, "video_height": 180, "audio_format": "", "closing": false})",
          record, false);
    auto* item = new QStandardItem;
    FillTransactionItem(item, record);
    history.appendRow(item);
    QWidget owner;
    QPointer<TransactionsPlayerWidget> player = OpenTransactionsPlayer(&owner, &owner, history.index(0, 0));
    QVERIFY(player);
    QCOMPARE(player->GetPlaylistModel()->rowCount(), 1);
    QCOMPARE(player->GetPlaylistModel()->item(0)->data(ROLE_REC_CAMERA_ID).toInt(), 7);
    QCOMPARE(player->GetCurrentRow().data(ROLE_REC_CAMERA_ID).toInt(), 7);
    delete player.data();
}

QObject* NewTestTransApp()
{
    return new TestTransApp;
}

#include "TestTransApp.moc"
