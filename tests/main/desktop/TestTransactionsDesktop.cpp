// The POS transactions app from the desktop: logged in through the login window, opened from
// the main menu, its history of the test server's POS site loaded, a transaction's detail
// window opened from its "More" link and the transactions player from the detail's play
// button, the requests checked in the server's log.
#include "DesktopLogin.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Transaction/History/TransDetailWin.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/Player/TransactionsPlayerWidget.h"
#include "main/app/Transaction/TransOsdMsgWidget.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/AppIcon.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/PinnableWindow.h"
#include "main/misc/RecordingPlayer/SectionView.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* kDeskTransApi = "ULVO.Tarnwatch.Transactions.Transaction";
// A morning of the till's transactions, a minute apart; none has a recording.
const int kDeskMorning = 1773129600;
const int kDeskCount = 6;

QJsonArray DeskMorning()
{
    QJsonArray records;
    for (int id = 1; id <= kDeskCount; ++id)
        records.append(QJsonObject{
            {"id", id},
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

template <typename T> T* FindShown()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<T*>(widget))
            if (found->isVisible())
                return found;
    return nullptr;
}
} // namespace

class TestTransactionsDesktop : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;

    QJsonArray Sent(const char* method)
    {
        return m_server.Requests(QLatin1String(kDeskTransApi), QLatin1String(method));
    }

    void LogOutAndClose()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                windows << window;
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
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

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY(PrepareDesktopLogin(m_server));
        const char* routes[][2] = {{"Enum", "pos_tr_enum"}, {"CountByCategory", "pos_tr_count"}};
        for (const auto& route : routes)
            QVERIFY(m_server.AddFixture(
                QJsonObject{{"api", kDeskTransApi}, {"method", route[0]}, {"handler", route[1]}}));
        for (const char* method : {"Enum", "CountByCategory"})
            QVERIFY(m_server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Transactions.Device"},
                                                    {"method", method},
                                                    {"handler", QLatin1String(method) == QLatin1String("Enum")
                                                                    ? "pos_dev_enum"
                                                                    : "pos_dev_count"}}));
        QVERIFY(!m_server
                     .Control(QStringLiteral("pos-site"),
                              QJsonObject{{"devices", QJsonArray{QJsonObject{{"id", 1}, {"name", "Till 1"}}}},
                                          {"transactions", DeskMorning()}})
                     .isNull());
    }

    void cleanup() { LogOutAndClose(); }

    void historyOpensTheDetailAndThePlayer()
    {
        m_dialog = new MainDialog(false);
        InstallDailyUpdateQuery(m_dialog.data());
        QVERIFY(LogInThroughLoginWindow(m_dialog, m_server));
        DesktopWinMgr* winMgr = m_dialog->GetWinMgr();

        // The operator's road: the main menu's Transactions icon.
        AppViewIcon* entry = nullptr;
        for (AppViewIcon* icon : winMgr->GetMainMenu()->GetIcons())
            if (icon->GetAppType() == PW_TRANSACTION)
                entry = icon;
        QVERIFY(entry);
        entry->SlotClick();
        TransactionWidget* app = nullptr;
        for (UlvoAppWindow* window : winMgr->GetAppWindows())
            if (auto* transactions = qobject_cast<TransactionWidget*>(window))
                app = transactions;
        QVERIFY(app);
        QTRY_VERIFY_WITH_TIMEOUT(app->isVisible(), 5000);
        QCOMPARE(app->GetTabs()->count(), 3);

        app->GetTabs()->setCurrentIndex(TransactionWidget::TAB_HISTORY);
        TransHistoryPage* history = app->GetHistoryPage();
        QTRY_VERIFY_WITH_TIMEOUT(history->GetModel()->rowCount() == kDeskCount && !history->GetStore()->IsLoading(),
                                 20000);
        // The page of 50 from the first, of the whole site, without the server's mask.
        const QJsonArray enums = Sent("Enum");
        QVERIFY(!enums.isEmpty());
        const QJsonObject enumParams = enums.last().toObject()["params"].toObject();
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
        QCOMPARE(newest.data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount);

        // "More" on the third row opens the detail window with that transaction's text.
        UlvoListView* view = history->GetListView();
        const QModelIndex shownThird = view->model()->index(2, 0);
        // The row as the list paints it (whatever else the desktop shows over it).
        view->scrollTo(shownThird);
        QTRY_VERIFY_WITH_TIMEOUT((view->viewport()->grab(), history->GetDelegate()->GetMoreRect(shownThird).isValid()),
                                 5000);
        const QPoint link = history->GetDelegate()->GetMoreRect(shownThird).center();
        QTest::mouseMove(view->viewport(), link);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, link);
        QPointer<TransDetailWin> detail = app->GetDetailWin();
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->isVisible(), 5000);
        QCOMPARE(detail->GetShownRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount - 2);
        QTRY_VERIFY_WITH_TIMEOUT(detail->GetTextView()->GetText().contains(QStringLiteral("TOTAL 4.50")), 5000);
        // A second "More" shows another row in the same window.
        emit history->GetDelegate()->SigMoreClicked(newest);
        QCOMPARE(app->GetDetailWin(), detail.data());
        QCOMPARE(detail->GetShownRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount);

        // Its play button opens the player on that transaction; without a recording the text
        // is replayed over the grey tile at once, and the history is not asked again.
        const int enumsBefore = Sent("Enum").size();
        QVERIFY(detail->GetPlayButton()->isEnabled());
        detail->GetPlayButton()->click();
        TransactionsPlayerWidget* player = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((player = FindShown<TransactionsPlayerWidget>()) != nullptr, 5000);
        QCOMPARE(player->GetCurrentRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount);
        QCOMPARE(player->GetPlaylistModel()->rowCount(), kDeskCount);
        QTRY_VERIFY_WITH_TIMEOUT(player->IsPlaying(), 5000);
        SectionView* tile = player->GetSection(player->GetCurrentSection());
        QVERIFY(tile && tile->GetTransOsdMsgWidget());
        // The overlay wraps the text to the tile's width.
        const auto shownText = [tile] {
            QString text = tile->GetTransOsdMsgWidget()->GetText();
            return text.remove(QLatin1Char('\n'));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shownText().contains(QStringLiteral("COFFEE %1").arg(kDeskCount)),
                                  qPrintable(shownText()), 5000);
        QVERIFY(shownText().contains(QStringLiteral("TOTAL %1.50").arg(kDeskCount)));

        // The player's own rows have their "More" link, which opens the player's detail window.
        auto* rows = qobject_cast<TransPlayListDelegate*>(player->GetPlaylistDelegate());
        QVERIFY(rows);
        emit rows->SigMoreClicked(player->GetPlaylistModel()->index(1, 0));
        QVERIFY(player->GetDetailWin());
        QVERIFY(player->GetDetailWin() != detail.data());
        QCOMPARE(player->GetDetailWin()->GetShownRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 500 + kDeskCount - 1);
        QCOMPARE(Sent("Enum").size(), enumsBefore);
        LogOutAndClose();
    }
};

QObject* NewTransactionsDesktopTest()
{
    return new TestTransactionsDesktop;
}

#include "TestTransactionsDesktop.moc"
