// The POS transactions app from the desktop: logged in through the login window, opened from
// the main menu (or from the live view's alert settings), on the test server's POS site: the
// history with its detail window and player, filter, lock, delete and report; the devices
// switched off, on and deleted; the archive settings saved; a pushed transaction shown. The
// requests are checked in the server's log, the outcome in the server's state and on screen.
#include "AlertPageRun.h"
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Window/KeepRecordDialog.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Transaction/Archive/TransArchivePage.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "main/app/Transaction/DeviceWindows/TransEditWindow.h"
#include "main/app/Transaction/History/TransDetailWin.h"
#include "main/app/Transaction/History/TransHistoryFilter.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/Player/TransactionsPlayerWidget.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/TransListDelegate.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/misc/RecordingPlayer/SectionView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The API names serve twice: init() registers the server's handlers under them, and the tests look
// requests up in the log by them.
const char* kDeskTransApi = "ULVO.Tarnwatch.Transactions.Transaction";
const char* kDeskDevApi = "ULVO.Tarnwatch.Transactions.Device";
const char* kDeskShareApi = "ULVO.Tarnwatch.Share";
// A morning of the till's transactions, a minute apart; none has a recording.
const int kDeskMorning = 1773129600;
// Ids 1 to 6 become transactions 501 to 506. Several tests name these numbers outright, and the
// pushed transaction takes 507, so changing the count means changing them as well.
const int kDeskCount = 6;

// Builds the transactions in ascending time. Id 3, for example, is transaction 503 of till 1,
// begins 180 seconds after the start of the morning, lasts 30 seconds and reads "COFFEE 3" and
// "TOTAL 3.50". Id 2 starts out locked and id 4 has a status of its own.
QJsonArray DeskMorning()
{
    QJsonArray records;
    for (int id = 1; id <= kDeskCount; ++id)
        records.append(
            QJsonObject{{"id", id},
                        {"transaction_id", 500 + id},
                        {"pos_id", 1},
                        {"hbId", 0},
                        {"status", id == 4 ? 2 : 1},
                        {"lock", id == 2},
                        {"begin_tmstmp", kDeskMorning + id * 60},
                        {"end_tmstmp", kDeskMorning + id * 60 + 30},
                        {"content", QJsonArray{QJsonObject{{"content", QStringLiteral("COFFEE %1\r\n").arg(id)}},
                                               QJsonObject{{"content", QStringLiteral("TOTAL %1.50").arg(id)}}}}});
    return records;
}

// Two tills and a kiosk that is switched off.
QJsonArray DeskDevices()
{
    // The tills carry no enable field, while the kiosk is the one entry with status 2. The status
    // count under "2" therefore starts at 1 in the device test.
    return QJsonArray{QJsonObject{{"id", 1}, {"name", "Till 1"}}, QJsonObject{{"id", 2}, {"name", "Till 2"}},
                      QJsonObject{{"id", 3}, {"name", "Kiosk"}, {"enable", false}, {"status", 2}}};
}

// Returns the first widget of the type that is on screen, or null. Hidden instances are passed
// over, since a window may exist before it is shown or after it was closed. Callers poll it until
// the window appears.
template <typename T>
T* FindShown()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<T*>(widget))
            if (found->isVisible())
                return found;
    return nullptr;
}
} // namespace

// The server is shared by all tests, but each test logs in with its own dialog. init() lays the
// POS site out anew and cleanup() takes the desktop down, so no test depends on what an earlier
// one locked, deleted or saved.
class TestTransactionsDesktop : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;

    // Shorthand for the transaction API; the overload with two arguments takes any API. Both
    // return the logged requests with the oldest first, so last() is the newest.
    QJsonArray Sent(const char* method)
    {
        return m_server.Requests(QLatin1String(kDeskTransApi), QLatin1String(method));
    }

    // Logs out, deletes the dialog and then whatever windows are left at the top level. The first
    // test calls it at its end and cleanup() calls it again; the second call finds a null m_dialog
    // and passes over it.
    void LogOutAndClose()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        // Deleting one window can take others with it. The list therefore holds QPointers, which
        // turn null when that happens, and deleting null does nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                windows << window;
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        // Objects given to deleteLater() would otherwise wait for an event loop and could live on
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The parameters of the newest matching request. If none was sent the object is empty, and
    // every field read from it gives its default value.
    QJsonObject LastParams(const char* api, const char* method)
    {
        const QJsonArray requests = m_server.Requests(QLatin1String(api), QLatin1String(method));
        return requests.isEmpty() ? QJsonObject() : requests.last().toObject()["params"].toObject();
    }

    QJsonArray Sent(const char* api, const char* method)
    {
        return m_server.Requests(QLatin1String(api), QLatin1String(method));
    }

    // The POS site as the server holds it now.
    QJsonObject Site() { return m_server.Control(QStringLiteral("pos-site"), QJsonObject()).toObject(); }

    // Asks the server for its state on each call, so the answer is current and not the client's
    // view of it. An empty object means that no entry has this id. A missing key reads as 0, so
    // look up ids other than 0.
    QJsonObject OnServer(const char* list, const char* key, int id)
    {
        for (const QJsonValue& value : Site()[QLatin1String(list)].toArray())
            if (value.toObject()[QLatin1String(key)].toInt() == id)
                return value.toObject();
        return QJsonObject();
    }
    QJsonObject DeviceOnServer(int id) { return OnServer("devices", "id", id); }
    // Looks up by the transaction number, not by the record's id: 503 finds the record whose id is
    // 3.
    QJsonObject TransactionOnServer(int transactionId)
    {
        return OnServer("transactions", "transaction_id", transactionId);
    }

    // Sends the notices down the push channel once the client's socket is open.
    bool PushNotices(const QJsonObject& notices)
    {
        // The server answers with the number of sockets it reached. A push that reached none is
        // repeated, and the first that reaches one ends the loop, so the client gets the notices
        // once. After 10 seconds without a socket the result is false.
        return QTest::qWaitFor(
            [&] {
                const QJsonValue reply = m_server.Control(QStringLiteral("push"), QJsonObject{{"notices", notices}});
                return reply.toObject()["sockets"].toInt() > 0;
            },
            10000);
    }

    // A click on a row's title line, clear of its thumbnail and links.
    static void ClickRow(QAbstractItemView* view, const QModelIndex& index, Qt::KeyboardModifiers keys = {})
    {
        QVERIFY(index.isValid());
        // Scrolling comes first because visualRect() depends on the scroll position, and a row
        // outside the viewport could not be clicked.
        view->scrollTo(index);
        const QRect rect = view->visualRect(index);
        // The point lies two fifths along the row and 14 pixels below its top: in a row 500 wide
        // that starts at 0, x is 200.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                          QPoint(rect.left() + rect.width() * 2 / 5, rect.top() + 14));
    }

    // Returns an invalid index when no row has the number, which the delete test uses as proof
    // that a row is gone. Look the row up again after each reload, because a plain QModelIndex
    // does not survive a change of the model.
    static QModelIndex RowOfTransaction(TransHistoryPage* history, int transactionId)
    {
        QStandardItemModel* model = history->GetModel();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt() == transactionId)
                return model->index(row, 0);
        return QModelIndex();
    }

    // Switches to the history tab and waits until the rows are there and the store is idle. The
    // row count alone could be met while a further request is still under way. It expects the six
    // seeded rows, so it suits a history that has not been changed yet.
    TransHistoryPage* OpenHistory(TransactionWidget* app)
    {
        app->GetTabs()->setCurrentIndex(TransactionWidget::TAB_HISTORY);
        TransHistoryPage* history = app->GetHistoryPage();
        if (!QTest::qWaitFor(
                [history] {
                    return history->GetModel()->rowCount() == kDeskCount && !history->GetStore()->IsLoading();
                },
                20000)) {
            qWarning("the history did not show the site's transactions");
            return nullptr;
        }
        return history;
    }

    // Builds a new main dialog and logs in through the login window. On failure the dialog stays
    // in m_dialog, where cleanup() finds and deletes it.
    bool LogIn()
    {
        m_dialog = new MainDialog(false);
        InstallDailyUpdateQuery(m_dialog.data());
        if (LogInThroughLoginWindow(m_dialog, m_server))
            return true;
        qWarning("the login did not build the desktop");
        return false;
    }

    // Logs in through the login window and opens the app the operator's way, from the main
    // menu's Transactions icon; null (with a warning) when any step fails.
    TransactionWidget* LogInAndOpenTheApp(const QSize& mainSize = QSize())
    {
        if (!LogIn())
            return nullptr;
        // A default QSize is invalid, so tests that give no size keep the one the dialog chose.
        // showNormal() comes first because a maximised window would not take the new size.
        if (mainSize.isValid()) {
            m_dialog->showNormal();
            m_dialog->resize(mainSize);
        }
        AppViewIcon* entry = nullptr;
        for (AppViewIcon* icon : m_dialog->GetWinMgr()->GetMainMenu()->GetIcons())
            if (icon->GetAppType() == PW_TRANSACTION)
                entry = icon;
        if (!entry) {
            qWarning("the main menu has no Transactions icon");
            return nullptr;
        }
        entry->SlotClick();
        // The window is looked up once, straight after the click, so the click has to create it at
        // once. Only its becoming visible is waited for.
        TransactionWidget* app = OpenedApp();
        if (!app || !QTest::qWaitFor([app] { return app->isVisible(); }, 5000)) {
            qWarning("the Transactions window did not open");
            return nullptr;
        }
        return app;
    }

    // Returns the first Transactions window the window manager knows, or null when there is none
    // or no dialog. The alert settings test relies on that null to show that the app was not open
    // before.
    TransactionWidget* OpenedApp() const
    {
        if (!m_dialog)
            return nullptr;
        for (UlvoAppWindow* window : m_dialog->GetWinMgr()->GetAppWindows())
            if (auto* transactions = qobject_cast<TransactionWidget*>(window))
                return transactions;
        return nullptr;
    }

private slots:
    // Runs once. The update and login settings are saved before any dialog exists, so that each
    // dialog made later starts without an automatic login.
    void initTestCase()
    {
        InitTextKeyTable();
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        // The daily update query goes to a closed local port: nothing leaves this machine.
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
    }

    // Runs before each test, and a failed check here keeps the test itself from running. It clears
    // the login state, registers the request handlers and then fills the site with fresh data.
    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY(PrepareDesktopLogin(m_server));
        // The whole POS site: devices, transactions, reports, archive settings and shares.
        const char* routes[][3] = {{kDeskDevApi, "Enum", "pos_dev_enum"},
                                   {kDeskDevApi, "CountByCategory", "pos_dev_count"},
                                   {kDeskDevApi, "Enable", "pos_dev_command"},
                                   {kDeskDevApi, "Disable", "pos_dev_command"},
                                   {kDeskDevApi, "Delete", "pos_dev_command"},
                                   {kDeskTransApi, "Enum", "pos_tr_enum"},
                                   {kDeskTransApi, "CountByCategory", "pos_tr_count"},
                                   {kDeskTransApi, "Lock", "pos_tr_command"},
                                   {kDeskTransApi, "Unlock", "pos_tr_command"},
                                   {kDeskTransApi, "Delete", "pos_tr_command"},
                                   {kDeskTransApi, "DownloadLog", "pos_tr_download"},
                                   {kDeskTransApi, "GetArchiveConf", "pos_arch_get"},
                                   {kDeskTransApi, "SetArchiveConf", "pos_arch_set"},
                                   {kDeskTransApi, "MigratingStatus", "pos_arch_migrating"},
                                   {kDeskShareApi, "ListShareUsage", "pos_share_usage"},
                                   {kDeskShareApi, "ListRecShare", "pos_share_list"}};
        // Each row holds API, method and handler name. Commands that change the site share a
        // handler: Lock, Unlock and Delete of transactions all go to pos_tr_command.
        for (const auto& route : routes)
            QVERIFY(m_server.AddFixture(QJsonObject{{"api", route[0]}, {"method", route[1]}, {"handler", route[2]}}));
        // A null reply means that the server did not take the data. The archive object is
        // deliberately empty, so the archive test begins with what the server answers when nothing
        // has been saved.
        QVERIFY(!m_server
                     .Control(QStringLiteral("pos-site"), QJsonObject{{"devices", DeskDevices()},
                                                                      {"transactions", DeskMorning()},
                                                                      {"archive", QJsonObject()},
                                                                      {"usage", QJsonArray()}})
                     .isNull());
    }

    void cleanup() { LogOutAndClose(); }

    // Follows one transaction from the history list to the detail window and on to the player,
    // then checks that the player has a detail window of its own.
    void historyOpensTheDetailAndThePlayer()
    {
        TransactionWidget* app = LogInAndOpenTheApp();
        QVERIFY(app);
        QCOMPARE(app->GetTabs()->count(), 3);

        app->GetTabs()->setCurrentIndex(TransactionWidget::TAB_HISTORY);
        TransHistoryPage* history = app->GetHistoryPage();
        QTRY_VERIFY_WITH_TIMEOUT(history->GetModel()->rowCount() == kDeskCount && !history->GetStore()->IsLoading(),
                                 20000);
        // The page of 50 from the first, of the whole site, without the server's mask.
        const QJsonArray enums = Sent("Enum");
        QVERIFY(!enums.isEmpty());
        const QJsonObject enumParams = enums.last().toObject()["params"].toObject();
        // The defaults given to these reads differ from the expected values. A field missing from
        // the request would read as -1, true or "-" and fail, so the checks also prove that each
        // field was sent.
        QCOMPARE(enumParams["start"].toInt(-1), 0);
        QCOMPARE(enumParams["limit"].toInt(), 50);
        QCOMPARE(enumParams["all"].toBool(true), false);
        QCOMPARE(enumParams["needMask"].toBool(true), false);
        QCOMPARE(enumParams["keywordHbId"].toString(QStringLiteral("-")), QString());
        const QJsonArray counts = Sent("CountByCategory");
        QVERIFY(!counts.isEmpty());
        QVERIFY(counts.last().toObject()["params"].toObject().contains(QStringLiteral("timezoneOffset")));
        // Newest first.
        const QModelIndex newest = history->GetModel()->index(0, 0);
        // The newest of the six is 506, although the site was filled with the oldest first.
        QCOMPARE(newest.data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount);

        // "More" on the third row opens the detail window with that transaction's text.
        UlvoListView* view = history->GetListView();
        const QModelIndex shownThird = view->model()->index(2, 0);
        // The row as the list paints it (whatever else the desktop shows over it).
        view->scrollTo(shownThird);
        // The comma expression paints the viewport and then asks the delegate for the link. The
        // delegate has a place for the link once the row has been painted, so the grab is repeated
        // at each try.
        QTRY_VERIFY_WITH_TIMEOUT((view->viewport()->grab(), history->GetDelegate()->GetMoreRect(shownThird).isValid()),
                                 5000);
        const QPoint link = history->GetDelegate()->GetMoreRect(shownThird).center();
        QTest::mouseMove(view->viewport(), link);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, link);
        QPointer<TransDetailWin> detail = app->GetDetailWin();
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->isVisible(), 5000);
        // With the newest first the rows are 506, 505 and 504, so the third one gives 500 + 6 - 2
        // = 504. Its text ends in "TOTAL 4.50".
        QCOMPARE(detail->GetShownRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount - 2);
        QTRY_VERIFY_WITH_TIMEOUT(detail->GetTextView()->GetText().contains(QStringLiteral("TOTAL 4.50")), 5000);
        // A second "More" shows another row in the same window.
        emit history->GetDelegate()->SigMoreClicked(newest);
        // The same window object has to be reused, with its row changed from 504 to 506.
        QCOMPARE(app->GetDetailWin(), detail.data());
        QCOMPARE(detail->GetShownRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount);

        // Its play button opens the player on that transaction; without a recording the text
        // is replayed over the grey tile at once, and the history is not asked again.
        const int enumsBefore = Sent("Enum").size();
        QVERIFY(detail->GetPlayButton()->isEnabled());
        detail->GetPlayButton()->click();
        TransactionsPlayerWidget* player = nullptr;
        // The search is repeated inside the condition, so player holds the window found by the
        // last try. The outer brackets keep the assignment apart from the comparison.
        QTRY_VERIFY_WITH_TIMEOUT((player = FindShown<TransactionsPlayerWidget>()) != nullptr, 5000);
        QCOMPARE(player->GetCurrentRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount);
        QCOMPARE(player->GetPlaylistModel()->rowCount(), kDeskCount);
        QTRY_VERIFY_WITH_TIMEOUT(player->IsPlaying(), 5000);
        SectionView* tile = player->GetSection(player->GetCurrentSection());
        QVERIFY(tile && tile->GetTransOsdMsgWidget());
        // The overlay wraps the text to the tile's width.
        const auto shownText = [tile] {
            // Line breaks are taken out because wrapping could split "COFFEE 6" in two, and the
            // search for it would then fail on a narrow tile.
            QString text = tile->GetTransOsdMsgWidget()->GetText();
            return text.remove(QLatin1Char('\n'));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shownText().contains(QStringLiteral("COFFEE %1").arg(kDeskCount)),
                                  qPrintable(shownText()), 5000);
        QVERIFY(shownText().contains(QStringLiteral("TOTAL %1.50").arg(kDeskCount)));
        // ... laid over the whole picture, not left in a corner under it.
        QVERIFY(tile->GetVideoRect().width() > 200 && tile->GetVideoRect().height() > 100);
        // The size check before this one is needed: two empty rectangles would also be equal.
        QCOMPARE(tile->GetTransOsdMsgWidget()->geometry(), tile->GetVideoRect());
        QVERIFY(tile->GetTransOsdMsgWidget()->IsOverlayEnabled());

        // The player's own rows have their "More" link, which opens the player's detail window.
        auto* rows = qobject_cast<TransPlayListDelegate*>(player->GetPlaylistDelegate());
        QVERIFY(rows);
        // Row 1 of the playlist is the second newest, 505. The signal is sent directly, since the
        // way from a click to the link was tested on the history list above.
        emit rows->SigMoreClicked(player->GetPlaylistModel()->index(1, 0));
        QVERIFY(player->GetDetailWin());
        QVERIFY(player->GetDetailWin() != detail.data());
        QCOMPARE(player->GetDetailWin()->GetShownRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount - 1);
        // The count was taken before the play button was pressed, so neither the player nor its
        // detail window may have loaded the list again.
        QCOMPARE(Sent("Enum").size(), enumsBefore);
        LogOutAndClose();
    }

    // The device tab: a till switched off and the kiosk on again from the enable menu, a till
    // deleted through the keep-record question without keeping its transactions, which leaves
    // the history empty.
    void devicesAreDisabledEnabledAndDeleted()
    {
        TransactionWidget* app = LogInAndOpenTheApp();
        QVERIFY(app);
        QCOMPARE(app->GetTabs()->currentIndex(), int(TransactionWidget::TAB_DEVICE));
        TransListPage* devices = app->GetListPage();
        QTRY_VERIFY_WITH_TIMEOUT(devices->GetModel()->rowCount() == 3 && !devices->GetStore()->IsLoading(), 20000);
        // Finds the device's row anew on each call, because the list may be rebuilt after a
        // command and an index kept from before would be stale. A deleted device gives an invalid
        // index.
        const auto row = [devices](int id) {
            QStandardItem* item = devices->ItemOfDevice(id);
            return item ? item->index() : QModelIndex();
        };
        // Reads the number the category tree shows for a status. The entry "2" counts switched-off
        // devices: 1 at first for the kiosk, 2 once till 2 is off, and 1 again when the kiosk is
        // on.
        const auto statusCount = [devices](const char* entry) {
            return devices->GetCategory()->GetCategoryData()["pos_status"][entry].asInt();
        };
        QCOMPARE(statusCount("2"), 1);

        ClickRow(devices->GetListView(), row(2));
        QVERIFY(devices->GetDisableItem()->isEnabled());
        devices->GetDisableItem()->click();
        QTRY_COMPARE_WITH_TIMEOUT(Sent(kDeskDevApi, "Disable").size(), 1, 10000);
        // The ids travel as a string that holds a JSON array and a closing line break, not as an
        // array, so the comparison includes the "\n".
        QCOMPARE(LastParams(kDeskDevApi, "Disable")["ids"].toString(), QStringLiteral("[2]\n"));
        // The operator sees it switched off: the disabled picture and two under "Disabled".
        QTRY_VERIFY_WITH_TIMEOUT(row(2).isValid() && !row(2).data(POS_ROLE_ENABLE).toBool(), 10000);
        QVERIFY(TransListDelegate::IconPath(row(2)).endsWith(QLatin1String("icon_thumb_transaction_disable.png")));
        QTRY_COMPARE_WITH_TIMEOUT(statusCount("2"), 2, 10000);
        // The default is the opposite of what is expected, so a device that is missing or has no
        // enable field fails here instead of passing by chance.
        QCOMPARE(DeviceOnServer(2)["enable"].toBool(true), false);

        ClickRow(devices->GetListView(), row(3));
        QVERIFY(devices->GetEnableItem()->isEnabled());
        // With a single switched-off device selected, enabling is the one choice left. This shows
        // that the menu follows the selection and not the previous command.
        QVERIFY(!devices->GetDisableItem()->isEnabled());
        devices->GetEnableItem()->click();
        QTRY_COMPARE_WITH_TIMEOUT(Sent(kDeskDevApi, "Enable").size(), 1, 10000);
        QCOMPARE(LastParams(kDeskDevApi, "Enable")["ids"].toString(), QStringLiteral("[3]\n"));
        QTRY_VERIFY_WITH_TIMEOUT(row(3).isValid() && row(3).data(POS_ROLE_ENABLE).toBool(), 10000);
        QVERIFY(TransListDelegate::IconPath(row(3)).endsWith(QLatin1String("icon_thumb_transaction_normal.png")));
        QTRY_COMPARE_WITH_TIMEOUT(statusCount("2"), 1, 10000);
        QCOMPARE(DeviceOnServer(3)["enable"].toBool(false), true);

        // Deleting asks first; the first choice takes the device's transactions with it.
        ClickRow(devices->GetListView(), row(1));
        devices->GetDeleteButton()->click();
        KeepRecordDialog* question = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((question = FindShown<KeepRecordDialog>()) != nullptr, 5000);
        // Nothing may be sent while the question is open; the request counted next must come from
        // the OK button.
        QCOMPARE(Sent(kDeskDevApi, "Delete").size(), 0);
        question->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
        QTRY_COMPARE_WITH_TIMEOUT(Sent(kDeskDevApi, "Delete").size(), 1, 10000);
        const QJsonObject deleted = LastParams(kDeskDevApi, "Delete");
        QCOMPARE(deleted["ids"].toString(), QStringLiteral("[1]\n"));
        QCOMPARE(deleted["keepLogs"].toBool(true), false);
        QTRY_VERIFY_WITH_TIMEOUT(devices->GetModel()->rowCount() == 2 && !row(1).isValid(), 10000);
        QVERIFY(DeviceOnServer(1).isEmpty());
        // All six transactions belong to till 1, so deleting it without keeping its records leaves
        // the server with none.
        QCOMPARE(Site()["transactions"].toArray().size(), 0);
        // The history, loaded when the app opened, shows none once the operator refreshes it.
        TransHistoryPage* history = OpenHistory(app);
        // OpenHistory waits for six rows although the server has none left. It succeeds because
        // the history still shows what it loaded earlier; the refresh that follows brings it up to
        // date.
        QVERIFY(history);
        history->GetCategoryPage()->GetPageBar()->GetButton(PAGEBAR_REFRESH)->click();
        QTRY_VERIFY_WITH_TIMEOUT(history->IsHintShown(), 20000);
        QCOMPARE(history->GetModel()->rowCount(), 0);
    }

    void deviceWindowsOpenWholeOnALowDesktop_data()
    {
        QTest::addColumn<bool>("wizard");
        QTest::newRow("add wizard") << true;
        QTest::newRow("edit window") << false;
    }

    // On a main window of 1300x650 the add wizard and the editor open where the desktop
    // area holds them whole: their bottom bar's buttons can be pressed without moving them.
    void deviceWindowsOpenWholeOnALowDesktop()
    {
        QFETCH(bool, wizard);
        TransactionWidget* app = LogInAndOpenTheApp(QSize(1300, 650));
        QVERIFY(app);
        QWidget* area = m_dialog->GetDesktopArea();
        // The area has to be lower than the main window and still high enough to hold the windows,
        // otherwise the checks below would prove nothing.
        QTRY_VERIFY(area->height() < 650 && area->height() > 500);
        // The app lies low on the desktop: a window centred on it would reach below the area.
        app->move(40, 180);
        // Makes sure the case is a real one: a window 610 high and centred on the app reaches 305
        // pixels below the app's centre. With the centre at 400 that is 705, beyond an area less
        // than 650 high.
        QVERIFY(app->geometry().center().y() + 610 / 2 > area->height());
        TransListPage* devices = app->GetListPage();
        QTRY_VERIFY_WITH_TIMEOUT(devices->GetModel()->rowCount() == 3 && !devices->GetStore()->IsLoading(), 20000);
        UlvoBaseWindow* opened = nullptr;
        UlvoBottomBar* bar = nullptr;
        if (wizard) {
            QTest::mouseClick(devices->GetAddButton(), Qt::LeftButton);
            TransAddWizard* add = nullptr;
            QTRY_VERIFY((add = FindShown<TransAddWizard>()) != nullptr);
            opened = add;
            bar = add->GetBottomBar();
        } else {
            // The editor works on the selected device, so a row is selected before the button is
            // pressed. The wizard needs no selection.
            ClickRow(devices->GetListView(), devices->ItemOfDevice(1)->index());
            QTest::mouseClick(devices->GetEditButton(), Qt::LeftButton);
            TransEditWindow* edit = nullptr;
            QTRY_VERIFY((edit = FindShown<TransEditWindow>()) != nullptr);
            opened = edit;
            bar = edit->GetBottomBar();
        }
        // As a child of the desktop area the window has its geometry in the area's coordinates,
        // which is what allows a direct comparison with area->rect().
        QCOMPARE(opened->parentWidget(), area);
        // Layout work that is still queued could change the size after the check, so it is carried
        // out before the geometry is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect placed = opened->geometry();
        const QString where = QStringLiteral("top %1, bottom %2").arg(placed.top()).arg(placed.bottom());
        QVERIFY2(area->rect().contains(placed), qPrintable(where));
        int buttons = 0;
        for (QPushButton* button : bar->findChildren<QPushButton*>()) {
            // Buttons hidden within the window, which the operator cannot press, are left out of
            // both the count and the check.
            if (!button->isVisibleTo(opened))
                continue;
            ++buttons;
            // The button's position is relative to its own parent, so it is mapped to the area
            // before the rectangles are compared.
            QVERIFY2(area->rect().contains(QRect(button->mapTo(area, QPoint(0, 0)), button->size())),
                     qPrintable(button->text()));
        }
        // Without this count a bar with no visible buttons would pass, as the loop would have
        // checked nothing.
        QVERIFY(buttons >= 2);
    }

    // The history narrowed by a keyword and back, a transaction locked, and two deleted after
    // the question, of which the locked one stays.
    void historyIsFilteredLockedAndDeleted()
    {
        TransactionWidget* app = LogInAndOpenTheApp();
        QVERIFY(app);
        TransHistoryPage* history = OpenHistory(app);
        QVERIFY(history);
        UlvoListView* view = history->GetListView();

        // The request as sent without a filter, kept to be compared with the one sent after the
        // filter is removed.
        const QJsonObject unfiltered = LastParams(kDeskTransApi, "Enum");
        TransHistoryFilter* filter = history->GetFilter();
        filter->GetFilterButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(filter->isVisible(), 5000);
        // The keyword entry is switched on before the typing, as keys sent to a field that is off
        // would not enter text.
        filter->SetEntryOn(filter->GetKeywordEdit(), true);
        // Of the texts "TOTAL 1.50" to "TOTAL 6.50" only that of 504 contains this keyword, so
        // exactly one row is expected.
        QTest::keyClicks(filter->GetKeywordEdit(), QStringLiteral("TOTAL 4"));
        filter->GetOkButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(history->GetModel()->rowCount() == 1 && !history->GetStore()->IsLoading(), 10000);
        QCOMPARE(LastParams(kDeskTransApi, "Enum")["filterKeyword"].toString(), QStringLiteral("TOTAL 4"));
        QCOMPARE(history->GetModel()->index(0, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt(), 504);
        QTRY_VERIFY_WITH_TIMEOUT(history->GetConditionBar()->isVisible(), 5000);
        // Closing the condition bar brings every transaction back.
        history->GetConditionBar()->GetCloseButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(history->GetModel()->rowCount() == kDeskCount && !history->GetStore()->IsLoading(),
                                 10000);
        // The same request as before the filter: the cleared keyword is no longer asked for.
        QCOMPARE(LastParams(kDeskTransApi, "Enum"), unfiltered);

        ClickRow(view, RowOfTransaction(history, 503));
        QVERIFY(history->GetActionItem(TransHistoryPage::LOCK_SELECTED)->isEnabled());
        history->GetActionItem(TransHistoryPage::LOCK_SELECTED)->click();
        QTRY_COMPARE_WITH_TIMEOUT(Sent(kDeskTransApi, "Lock").size(), 1, 10000);
        // filterIds is a string that holds JSON inside the JSON request, so it is parsed a second
        // time. Each entry names a transaction by its till and its number together.
        const QJsonArray locked =
            QJsonDocument::fromJson(LastParams(kDeskTransApi, "Lock")["filterIds"].toString().toUtf8()).array();
        QCOMPARE(locked.size(), 1);
        QCOMPARE(locked[0].toObject()["pos_id"].toInt(), 1);
        QCOMPARE(locked[0].toObject()["transaction_id"].toInt(), 503);
        // The row comes back with its lock badge.
        QTRY_VERIFY_WITH_TIMEOUT(RowOfTransaction(history, 503).data(TRANS_ROLE_LOCK).toBool(), 10000);
        QCOMPARE(TransactionOnServer(503)["lock"].toBool(), true);

        // The plain click selects 503 alone and the click with Ctrl adds 505, which gives one
        // locked and one unlocked transaction for the delete.
        ClickRow(view, RowOfTransaction(history, 503));
        ClickRow(view, RowOfTransaction(history, 505), Qt::ControlModifier);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 2);
        QVERIFY(history->GetActionItem(TransHistoryPage::DELETE_SELECTED)->isEnabled());
        history->GetActionItem(TransHistoryPage::DELETE_SELECTED)->click();
        UlvoMsgWidget* question = history->GetLastMessage();
        QVERIFY(question);
        QTRY_VERIFY_WITH_TIMEOUT(question->isVisible(), 5000);
        // The server must not have been asked yet, since the question has not been answered.
        QCOMPARE(Sent(kDeskTransApi, "Delete").size(), 0);
        question->GetButton(MSG_BTN_YES)->click();
        QTRY_COMPARE_WITH_TIMEOUT(Sent(kDeskTransApi, "Delete").size(), 1, 10000);
        // Both rows are selected, but only 505 goes: six rows become five, and the locked 503
        // stays in the list and on the server.
        QTRY_VERIFY_WITH_TIMEOUT(history->GetModel()->rowCount() == kDeskCount - 1 && !history->GetStore()->IsLoading(),
                                 10000);
        QVERIFY(!RowOfTransaction(history, 505).isValid());
        QVERIFY(RowOfTransaction(history, 503).isValid());
        QVERIFY(TransactionOnServer(505).isEmpty());
        QVERIFY(!TransactionOnServer(503).isEmpty());
    }

    // The report of two selected transactions is saved in the download folder, byte for byte
    // the page the server made for the request it got.
    void reportDownloadsTheServedPage()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const ClientSettings before;
        ClientSettings settings = before;
        settings.DownloadLocation = folder.path();
        settings.AlwaysAskDownloadLocation = false;
        SaveClientSettings(settings);
        // Writes the old settings back on every way out, including a failed check. Being declared
        // after the folder it is destroyed first, so the settings no longer point there when the
        // folder is removed.
        struct Restore
        {
            const ClientSettings& settings;
            ~Restore() { SaveClientSettings(settings); }
        } restore{before};

        TransactionWidget* app = LogInAndOpenTheApp();
        QVERIFY(app);
        TransHistoryPage* history = OpenHistory(app);
        QVERIFY(history);
        ClickRow(history->GetListView(), RowOfTransaction(history, 503));
        // 501 and 503 are chosen with 502 between them left out, so a report of the whole range
        // instead of the selection would be noticed.
        ClickRow(history->GetListView(), RowOfTransaction(history, 501), Qt::ControlModifier);
        QVERIFY(history->GetActionItem(TransHistoryPage::REPORT_SELECTED)->isEnabled());
        // The spy is in place before the click, so that even a download that finishes quickly is
        // recorded.
        QSignalSpy statuses(FileDownloadMgr::Instance(), &FileDownloadMgr::SigStatusChanged);
        history->GetActionItem(TransHistoryPage::REPORT_SELECTED)->click();
        const auto finished = [&statuses] {
            // All recorded signals are searched, not just the last, because the finished status
            // may be followed by others. The status is the signal's second argument.
            for (const QList<QVariant>& status : statuses)
                if (status.value(1).value<DOWNLOAD_TASK_STATUS>() == DOWNLOAD_FINISHED)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(finished(), 20000);
        QCOMPARE(Sent(kDeskTransApi, "DownloadLog").size(), 1);
        const QJsonObject asked = LastParams(kDeskTransApi, "DownloadLog");
        QVERIFY(asked.contains(QStringLiteral("timezoneOffset")));
        // The server builds the page again from the very parameters the client sent, time zone
        // included, so the expected text does not have to be written out here.
        const QString served = m_server.Control(QStringLiteral("pos-site-report"), QJsonObject{{"params", asked}})
                                   .toObject()["html"]
                                   .toString();
        QVERIFY(served.contains(QLatin1String("<td>503</td>")) && served.contains(QLatin1String("<td>501</td>")));
        QVERIFY(!served.contains(QLatin1String("<td>502</td>")));
        // The file name is fixed. If it cannot be opened, the failure message lists what the
        // folder holds instead.
        QFile saved(QDir(folder.path()).filePath(QStringLiteral("tq_transactionlog.html")));
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(QDir(folder.path()).entryList().join(' ')));
        QCOMPARE(QString::fromUtf8(saved.readAll()), served);
    }

    // The archive tab: the server's settings shown, changed and saved, the page says so.
    void archiveSettingsAreSaved()
    {
        TransactionWidget* app = LogInAndOpenTheApp();
        QVERIFY(app);
        app->GetTabs()->setCurrentIndex(TransactionWidget::TAB_ARCHIVE);
        TransArchivePage* archive = app->GetArchivePage();
        QTRY_VERIFY_WITH_TIMEOUT(archive->IsLoaded(), 20000);
        // init() stored an empty archive, so the 30 shown here comes from the answer for a site
        // without saved settings.
        QCOMPARE(archive->GetLogDays()->text(), QStringLiteral("30"));
        // Selecting the old text lets the typed digits replace it; otherwise they would be added
        // to it, and 30 would become something like 3045.
        archive->GetLogDays()->selectAll();
        QTest::keyClicks(archive->GetLogDays(), QStringLiteral("45"));
        // Typed keys alone do not end the editing, which takes Enter or a loss of focus. The
        // signal is sent by hand so that the page takes the value over before Save is clicked.
        emit archive->GetLogDays()->editingFinished();
        archive->GetVideoDays()->selectAll();
        QTest::keyClicks(archive->GetVideoDays(), QStringLiteral("20"));
        emit archive->GetVideoDays()->editingFinished();
        UlvoBottomBar* bar = archive->GetPanel()->GetBottomBar();
        bar->GetButton(BOTTOM_BAR_SAVE)->click();
        QTRY_COMPARE_WITH_TIMEOUT(Sent(kDeskTransApi, "SetArchiveConf").size(), 1, 10000);
        const QJsonObject cfg = LastParams(kDeskTransApi, "SetArchiveConf")["log_archive_cfg"].toObject();
        QCOMPARE(cfg["log_kept_days"].toInt(), 45);
        QCOMPARE(cfg["video_kept_days"].toInt(), 20);
        QCOMPARE(cfg["shareId"].toInt(), 1);
        // The request reaching the server is not the end: the page shows its message after the
        // answer has arrived, so this is waited for separately.
        QTRY_COMPARE_WITH_TIMEOUT(bar->GetStatusWidget()->GetText(), UlvoStatusWidget::StatusCodeText(STATUS_APPLIED),
                                  10000);
        // The server keeps the settings under the key "0". Reading them back shows that they were
        // stored and not just received.
        const QJsonObject stored = Site()["archive"].toObject()["0"].toObject();
        QCOMPARE(stored["log_kept_days"].toInt(), 45);
        QCOMPARE(stored["video_kept_days"].toInt(), 20);
        QVERIFY(!archive->IsDirty());
    }

    // A push of another server's transaction leaves the history alone; one of this server's
    // reloads it once, and the new transaction heads the list.
    void pushedTransactionReloadsTheHistory()
    {
        TransactionWidget* app = LogInAndOpenTheApp();
        QVERIFY(app);
        TransHistoryPage* history = OpenHistory(app);
        QVERIFY(history);
        // The history has already counted its categories while opening, so the reloads below are
        // measured from this number.
        const int counts = Sent(kDeskTransApi, "CountByCategory").size();
        QVERIFY(PushNotices(
            QJsonObject{{"transactionsLogUpdate",
                         QJsonObject{{"transactionslog", QJsonArray{QJsonObject{{"hbId", 7}, {"status", 1}}}}}}}));
        // There is no event to wait for when nothing should happen. The half second gives a
        // wrongly started reload time to reach the log before the count is compared.
        QTest::qWait(500);
        QCOMPARE(Sent(kDeskTransApi, "CountByCategory").size(), counts);

        // The seventh transaction begins 420 seconds into the morning, a minute after 506, and so
        // belongs at the top of a list with the newest first. Its hbId of 0 is that of the seeded
        // ones, unlike the 7 pushed before.
        const QJsonObject filed{{"id", 7},
                                {"transaction_id", 507},
                                {"pos_id", 1},
                                {"hbId", 0},
                                {"status", 1},
                                {"begin_tmstmp", kDeskMorning + 7 * 60},
                                {"end_tmstmp", kDeskMorning + 7 * 60 + 30},
                                {"content", QJsonArray{QJsonObject{{"content", "COFFEE 7"}}}}};
        // "append" keeps the six seeded transactions. The new one has to be on the server before
        // the push, because the push makes the client load the list again from there.
        QVERIFY(!m_server
                     .Control(QStringLiteral("pos-site"),
                              QJsonObject{{"transactions", QJsonArray{filed}}, {"append", true}})
                     .isNull());
        QVERIFY(
            PushNotices(QJsonObject{{"transactionsLogUpdate", QJsonObject{{"transactionslog", QJsonArray{filed}}}}}));
        QTRY_VERIFY_WITH_TIMEOUT(history->GetModel()->rowCount() == kDeskCount + 1 && !history->GetStore()->IsLoading(),
                                 10000);
        QCOMPARE(history->GetModel()->index(0, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt(), 507);
        // One more count request than before, in exchange for two pushes, shows that only the
        // second one led to a reload.
        QTRY_COMPARE_WITH_TIMEOUT(Sent(kDeskTransApi, "CountByCategory").size(), counts + 1, 10000);
    }

    // The live view's alert settings: the till's event row opens the app on that till.
    void alertSettingsOpenTheAppOnTheTill()
    {
        // The alert settings have to be in place before the login, so that the client can find
        // them whenever it asks. The value 256 in the second entry is what AlertEventRow searches
        // for further down.
        QVERIFY(ServeAlertSettings(m_server, {AlertSettingEntry(1, QStringLiteral("Lobby"), 1, 1),
                                              AlertSettingEntry(2, QStringLiteral("Till 2"), 256, 1)}));
        QVERIFY(LogIn());
        DesktopWinMgr* winMgr = m_dialog->GetWinMgr();
        winMgr->CreateApp(PW_LIVEVIEW, Json::Value(Json::objectValue));
        LiveviewWidget* live = nullptr;
        for (UlvoAppWindow* window : winMgr->GetAppWindows())
            if (auto* found = qobject_cast<LiveviewWidget*>(window))
                live = found;
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->GetAlertManagementButton()->isEnabled(), 20000);
        live->GetAlertManagementButton()->click();
        LiveviewAlertWidget* alerts = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alerts = FindShown<LiveviewAlertWidget>()) != nullptr, 10000);
        LiveviewAlertSettingsWidget* settings = alerts->GetSettingsPage();
        QTRY_VERIFY_WITH_TIMEOUT(AlertEventRow(settings, 256).isValid(), 20000);
        UlvoTable* table = settings->GetTable();
        // The row is looked up once more after the wait, as the condition above only tells that it
        // exists.
        const QModelIndex till = AlertEventRow(settings, 256);
        table->scrollTo(till);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(till).center());
        QVERIFY(settings->GetOpenAppButton()->isEnabled());
        // The Transactions app must not be open yet, so that the window found next is known to
        // come from this button.
        QVERIFY(!OpenedApp());
        settings->GetOpenAppButton()->click();
        TransactionWidget* app = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((app = OpenedApp()) != nullptr && app->isVisible(), 10000);
        QCOMPARE(app->GetTabs()->currentIndex(), int(TransactionWidget::TAB_DEVICE));
        TransListPage* devices = app->GetListPage();
        // The list may still be loading when the window appears, so the selection is waited for.
        // Without a current row the read gives 0, which is not the expected till 2.
        QTRY_COMPARE_WITH_TIMEOUT(devices->GetListView()->currentIndex().data(POS_ROLE_ID).toInt(), 2, 20000);
        // The device to be selected is held back until the list has loaded; 0 shows that the
        // request has been carried out and will not move the selection again.
        QCOMPARE(devices->GetPendingDeviceId(), 0);
    }
};

// Returns an object without a parent, which the caller has to delete.
QObject* NewTransactionsDesktopTest()
{
    return new TestTransactionsDesktop;
}

#include "TestTransactionsDesktop.moc"
