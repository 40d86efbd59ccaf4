// The download list window on a prepared history: rows newest first, the buttons
// each selection enables, progress of paused tasks, clearing, and the file manager
// and file openings it asks the desktop for.
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "resources/gui/UlvoGuiResources.h"
#include "gui/Button/UlvoBaseButton.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "resources/translations/TranslationResources.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/Download/DownloadHistory.h"
#include "main/desktop/Download/DownloadListFormat.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "platform/Shell/DesktopShell.h"

#include <QAbstractItemModelTester>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One record to put into the history. Its place in the list given to Prepare decides its id: the
// first row gets id 1, the second id 2.
struct Row
{
    int status;
    QString account;
    int fileType;
};

} // namespace

// Each test builds its history with Prepare, opens the window on it and looks at the window's
// model, its buttons or the desktop actions it asked for. The window lists the newest record
// first, so with two records id 1 is in model row 1 and id 2 in row 0. Model columns 1 to 5 are
// the time left, speed, progress, status and download path.
class TestDownloadList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void RowsNewestFirstAndSelectionSurvives();
    void ButtonsFollowTheSelection_data();
    void ButtonsFollowTheSelection();
    void PausedRowShowsItsPartialProgress();
    void ClearKeepsUnfinishedAndFailed();
    void RevealAndOpenGoToTheDesktop_data();
    void RevealAndOpenGoToTheDesktop();
    void LiveProgressAndStatus();
    void FailedRowSaysWhy();
    void OneWindowOnly();
    void OpensOverTheClientAndCloses_data();
    void OpensOverTheClientAndCloses();
    void FileNameColumnTakesItsShare();
    void ToolBarButtonsShowTheirPictures_data();
    void ToolBarButtonsShowTheirPictures();

private:
    void Prepare(const QList<Row>& rows);
    void SelectRows(DownloadHistory& window, const QList<int>& ids);
    QAbstractButton* Button(DownloadHistory& window, const char* name);

    // One directory serves the whole class, so a file that one test leaves in it is seen by the
    // later ones.
    QTemporaryDir m_dir;
    // What the window asked of the desktop, in order, as recorded by the handler that init
    // installs.
    QList<DesktopShell::Action> m_actions;
};

void TestDownloadList::init()
{
    ClearAllClientSettings();
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // The account name matters: the tests give their records to "tester" or to "other" to tell the
    // current login's downloads from those of another.
    login->SetLoginData(QStringLiteral("127.0.0.1"), 5000, QStringLiteral("tester"), QString(), false);
    login->SetUserLoggedIn(true);
    m_actions.clear();
    // The handler stands in for a desktop with a working file manager: it accepts ShowItems and
    // refuses everything else, but records both. The tests can so check a request even where it
    // was refused.
    DesktopShell::SetActionHandler([this](const DesktopShell::Action& action) {
        m_actions.append(action);
        return action.kind == DesktopShell::ActionKind::ShowItems;
    });
}

// Runs after a failed test as well. The handler captures this object, so it must not stay
// installed once the tests are over.
void TestDownloadList::cleanup()
{
    DesktopShell::SetActionHandler(nullptr);
    GlobalStore::GetLoginInfo()->SetUserLoggedIn(false);
}

// Writes the rows through the real record functions, in order, so that the ids run from 1. The
// records have to be there before the window is built, as most tests read its first load.
void TestDownloadList::Prepare(const QList<Row>& rows)
{
    ClearDownloadHistory();
    int n = 0;
    for (const Row& row : rows) {
        DownloadTaskInfo task;
        task.FileType = row.fileType;
        // The number in the file name equals the record's id, as n is raised before it is used.
        task.FileName = QStringLiteral("file %1.mp4").arg(++n);
        task.DownloadPath = m_dir.filePath(QStringLiteral("with space"));
        // Two MiB, so that a partial file of 1048576 bytes is exactly half.
        task.FileSizeByte = 2097152;
        task.Status = row.status;
        task.Account = row.account;
        task.Host = QStringLiteral("127.0.0.1");
        AddDownloadRecord(task);
    }
}

// Selects by record id and not by row, because the row of a record changes whenever a newer one is
// added. An empty list leaves nothing selected, and an id that is not in the model is passed over.
void TestDownloadList::SelectRows(DownloadHistory& window, const QList<int>& ids)
{
    QItemSelectionModel* selection = window.GetTable()->selectionModel();
    selection->clearSelection();
    QStandardItemModel* model = window.GetModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Select adds to what is already selected; ClearAndSelect here would leave only the last
        // match.
        if (ids.contains(model->index(row, 0).data(DownloadHistory::RoleId).toInt()))
            selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Looks up the widget by its object name. When a button is renamed in the window, the name has to
// change here too, or the search returns null.
QAbstractButton* TestDownloadList::Button(DownloadHistory& window, const char* name)
{
    return window.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

void TestDownloadList::RowsNewestFirstAndSelectionSurvives()
{
    Prepare({{DOWNLOAD_FINISHED, "tester", 1}, {DOWNLOAD_PAUSED, "tester", 2}, {DOWNLOAD_FAILED, "tester", 6}});
    DownloadHistory window;
    // Watches the model for as long as the window lives and aborts the test run as soon as a
    // change breaks the rules for item models, for instance rows inserted without the matching
    // signals.
    QAbstractItemModelTester tester(window.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStandardItemModel* model = window.GetModel();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 8);
    QCOMPARE(model->index(0, 0).data(DownloadHistory::RoleId).toInt(), 3);
    QCOMPARE(model->index(2, 0).data(DownloadHistory::RoleId).toInt(), 1);
    QCOMPARE(model->index(0, 5).data().toString(), m_dir.filePath(QStringLiteral("with space")));

    SelectRows(window, {2});
    DownloadTaskInfo task;
    task.FileType = 1;
    task.FileName = QStringLiteral("new.jpg");
    task.Status = DOWNLOAD_WAITING;
    AddDownloadRecord(task);
    // Adding the record changes only the history; this signal is what tells the window to load it.
    emit FileDownloadMgr::Instance()->SigNewTaskCreated();
    QCOMPARE(model->rowCount(), 4);
    const QModelIndexList selected = window.GetTable()->selectionModel()->selectedRows(0);
    QCOMPARE(selected.size(), 1);
    // Before the new record the rows were ids 3, 2, 1, with the selection in row 1. Now they are
    // 4, 3, 2, 1 and row 1 holds id 3, so a selection restored by row number would have moved to
    // the wrong record.
    QCOMPARE(selected.first().data(DownloadHistory::RoleId).toInt(), 2);
}

void TestDownloadList::ButtonsFollowTheSelection_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("enabled"); // P R O X C: pause resume open remove clear
    // Pause is enabled by the waiting record alone, while the paused one does not enable Resume
    // because it belongs to another account.
    QTest::newRow("waiting and another login's paused")
        << QList<int>{1, 4} << QStringList{"tester", "other"} << true << "P..XC";
    QTest::newRow("own paused") << QList<int>{4} << QStringList{"tester"} << true << ".ROXC";
    QTest::newRow("own canceled resumes, no folder") << QList<int>{5} << QStringList{"tester"} << true << ".R.XC";
    QTest::newRow("downloading shows its folder") << QList<int>{3} << QStringList{"tester"} << true << "P.OXC";
    QTest::newRow("own failed log is tried again") << QList<int>{6} << QStringList{"tester"} << true << ".R.XC";
    QTest::newRow("another login's failed") << QList<int>{6} << QStringList{"other"} << true << "...XC";
    // The same record as in "own paused", but without a login Resume goes while opening and
    // removing stay.
    QTest::newRow("logged out keeps remove and open") << QList<int>{4} << QStringList{"tester"} << false << "..OXC";
    QTest::newRow("nothing selected") << QList<int>{} << QStringList{} << true << "....C";
}

void TestDownloadList::ButtonsFollowTheSelection()
{
    QFETCH(QList<int>, statuses);
    QFETCH(QStringList, accounts);
    QFETCH(bool, loggedIn);
    QFETCH(QString, enabled);
    QList<Row> rows;
    for (int i = 0; i < statuses.size(); ++i)
        rows.append({statuses.at(i), accounts.at(i), 6});
    // The row without a selection still needs a record in the list, as Clear would otherwise have
    // nothing to act on. The record is not selected, since the ids below are taken from the
    // statuses.
    if (rows.isEmpty())
        rows.append({DOWNLOAD_FINISHED, "tester", 6});
    Prepare(rows);
    // The login state is set before the window is built, so that its buttons start from it;
    // cleanup logs out again.
    GlobalStore::GetLoginInfo()->SetUserLoggedIn(loggedIn);
    DownloadHistory window;
    QList<int> ids;
    for (int i = 0; i < statuses.size(); ++i)
        ids.append(i + 1);
    SelectRows(window, ids);
    const char* names[] = {"BtnPause", "BtnResume", "BtnOpenDownloadFolder", "BtnRemove", "BtnClearCompleted"};
    QString got;
    // Builds the same form as the expected text: the button's letter where it is enabled, a dot
    // where it is not. One comparison then shows all five states when a row fails.
    for (int i = 0; i < 5; ++i)
        got.append(Button(window, names[i])->isEnabled() ? QString("PROXC").at(i) : QLatin1Char('.'));
    QCOMPARE(got, enabled);

    // The context menu offers what the buttons allow.
    std::unique_ptr<QMenu> menu(window.CreateContextMenu());
    int actions = 0;
    for (QAction* action : menu->actions())
        actions += action->isSeparator() ? 0 : 1;
    // The menu must leave out what is not allowed instead of showing it greyed: "P..XC" has three
    // letters, so three actions are expected and separators do not count.
    QCOMPARE(actions, got.count(QRegularExpression("[A-Z]")));
}

// The progress of a paused task comes from the size of its partial file on disk, which has the
// final name with ".tarndownload" after it.
void TestDownloadList::PausedRowShowsItsPartialProgress()
{
    Prepare({{DOWNLOAD_PAUSED, "tester", 2}, {DOWNLOAD_FINISHED, "tester", 2}});
    // The temporary directory exists, but the download folder in it does not until this call.
    QDir().mkpath(m_dir.filePath("with space"));
    QFile partial(m_dir.filePath("with space/file 1.mp4.tarndownload"));
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.write(QByteArray(1048576, 'x'));
    partial.close();
    DownloadHistory window;
    QStandardItemModel* model = window.GetModel();
    QCOMPARE(model->index(1, 3).data().toString(), FormatProgress(1048576, 2097152));
    // The comparison above uses the same formatter as the window; this one checks the figure
    // itself, 1048576 of 2097152 bytes.
    QVERIFY(model->index(1, 3).data().toString().startsWith("50% "));
    QCOMPARE(model->index(0, 3).data().toString(), FormatProgress(2097152, 2097152));
    QCOMPARE(model->index(1, 4).data(DownloadHistory::RoleStatus).toInt(), int(DOWNLOAD_PAUSED));
    QCOMPARE(model->index(1, 4).data(Qt::ForegroundRole).value<QColor>(), QColor("#FF7F00"));
    // Other tests use the same "file 1.mp4" in the same directory and would find this partial
    // file.
    QFile::remove(partial.fileName());
}

void TestDownloadList::ClearKeepsUnfinishedAndFailed()
{
    Prepare({{DOWNLOAD_FINISHED, "tester", 1},
             {DOWNLOAD_CANCELED, "tester", 1},
             {DOWNLOAD_FAILED, "tester", 1},
             {DOWNLOAD_PAUSED, "tester", 1},
             {DOWNLOAD_WAITING, "tester", 1},
             {DOWNLOAD_DOWNLOADING, "tester", 1}});
    DownloadHistory window;
    Button(window, "BtnClearCompleted")->click();
    QTRY_COMPARE(window.GetModel()->rowCount(), 4);
    QList<int> statuses;
    for (int row = 0; row < 4; ++row)
        statuses.append(window.GetModel()->index(row, 4).data(DownloadHistory::RoleStatus).toInt());
    // Ids 1 and 2, finished and canceled, are gone. The rest stand newest first: downloading (3),
    // waiting (1), paused (4) and failed (6).
    QCOMPARE(statuses, (QList<int>{3, 1, 4, 6}));
}

void TestDownloadList::RevealAndOpenGoToTheDesktop_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("completed file itself") << int(DOWNLOAD_FINISHED) << "file 1.mp4";
    QTest::newRow("downloading shows its partial file") << int(DOWNLOAD_DOWNLOADING) << "file 1.mp4.tarndownload";
}

void TestDownloadList::RevealAndOpenGoToTheDesktop()
{
    QFETCH(int, status);
    QFETCH(QString, shown);
    Prepare({{status, "tester", 2}});
    DownloadHistory window;
    SelectRows(window, {1});
    Button(window, "BtnOpenDownloadFolder")->click();
    // Exactly one action: the handler accepted ShowItems, so nothing further may be asked of the
    // desktop.
    QCOMPARE(m_actions.size(), 1);
    QCOMPARE(int(m_actions.at(0).kind), int(DesktopShell::ActionKind::ShowItems));
    QCOMPARE(m_actions.at(0).target.toLocalFile(), m_dir.filePath("with space/") + shown);

    m_actions.clear();
    // Opening is only for a completed file; a partial one must not be handed to another program,
    // so no action is expected for it.
    window.SlotOpenFile();
    if (status == DOWNLOAD_FINISHED) {
        QCOMPARE(m_actions.size(), 1);
        QCOMPARE(int(m_actions.at(0).kind), int(DesktopShell::ActionKind::OpenUrl));
        QCOMPARE(m_actions.at(0).target, QUrl::fromLocalFile(m_dir.filePath("with space/file 1.mp4")));
    } else {
        QCOMPARE(m_actions.size(), 0);
    }

    // Without a file manager on the bus the folder itself opens.
    DesktopShell::SetActionHandler([this](const DesktopShell::Action& action) {
        m_actions.append(action);
        return action.kind == DesktopShell::ActionKind::OpenUrl;
    });
    m_actions.clear();
    QVERIFY(DesktopShell::RevealInFolder(m_dir.filePath("with space/file 1.mp4")));
    // The first action is the refused ShowItems, the second the folder as a URL. The handler
    // accepts that one, which makes the whole call succeed.
    QCOMPARE(m_actions.size(), 2);
    QCOMPARE(m_actions.at(1).target, QUrl::fromLocalFile(m_dir.filePath("with space")));
}

void TestDownloadList::LiveProgressAndStatus()
{
    Prepare({{DOWNLOAD_DOWNLOADING, "tester", 2}, {DOWNLOAD_WAITING, "tester", 2}});
    DownloadHistory window;
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    QStandardItemModel* model = window.GetModel();
    // The arguments are the record's id, the speed in bytes a second, the bytes received and the
    // total.
    emit mgr->SigDownloadProgress(1, 1536.0, 0, 3 * 1048576);
    QCOMPARE(model->index(1, 3).data().toString(), FormatProgress(0, 3 * 1048576));
    // The progress is compared at once, but the speed and the time left may appear later, so this
    // check polls for up to two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(model->index(1, 2).data().toString(), QStringLiteral("1.5 KB/s"), 2000);
    // 3145728 bytes at 1536 a second take 2048 seconds, which is 34 minutes and 8 seconds.
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("34:08"));
    // A waiting row ignores progress; an unknown id changes nothing.
    emit mgr->SigDownloadProgress(2, 10.0, 1, 2);
    emit mgr->SigStatusChanged(77, DOWNLOAD_FAILED);
    QCOMPARE(model->index(0, 3).data().toString(), QString());
    // With all bytes received there is no speed left to show, and the cell must be empty without
    // waiting.
    emit mgr->SigDownloadProgress(1, 1536.0, 3 * 1048576, 3 * 1048576);
    QCOMPARE(model->index(1, 2).data().toString(), QString());
    emit mgr->SigStatusChanged(1, DOWNLOAD_FINISHED);
    QCOMPARE(model->index(1, 4).data(DownloadHistory::RoleStatus).toInt(), int(DOWNLOAD_FINISHED));
}

// A failed row says why, at once when it fails and after every refresh; the speed and
// time left of its last moments go.
void TestDownloadList::FailedRowSaysWhy()
{
    // The status reads "Failed" in English, the reason after it.
    InitTextKeyTable();
    InitTranslationResources();
    LanguageTranslator english(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&english);
    // A failed comparison returns from the test at once, so the translator is removed by a guard.
    // The guard is declared after the translator and therefore runs before it is destroyed.
    auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    Prepare({{DOWNLOAD_DOWNLOADING, "tester", 2}, {DOWNLOAD_FAILED, "tester", 1}});
    // Stored before the window exists, so this row checks the reason on the first load; the other
    // row checks it on a live change.
    SetDownloadRecordFailReason(2, MakeDownloadFailReason(DOWNLOAD_FAIL_DISK));
    DownloadHistory window;
    QStandardItemModel* model = window.GetModel();
    const QString storage = GetText(4723);
    // Makes sure a real translation was found; otherwise both sides of the next comparisons could
    // hold the same untranslated text.
    QVERIFY(storage.startsWith(QLatin1String("Unable to download")));
    const QString failed = QStringLiteral("Failed: ");
    QCOMPARE(model->index(0, 4).data().toString(), failed + storage);
    QCOMPARE(model->index(0, 4).data(Qt::ToolTipRole).toString(), failed + storage);

    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    // Gives the row a speed first, so that there is something to clear when it fails.
    emit mgr->SigDownloadProgress(1, 1536.0, 0, 3 * 1048576);
    QTRY_COMPARE_WITH_TIMEOUT(model->index(1, 2).data().toString(), QStringLiteral("1.5 KB/s"), 2000);
    // The reason and the status are stored before the signal, because the signal carries only the
    // id and the status and the row has to show the reason right away.
    SetDownloadRecordFailReason(1, MakeDownloadFailReason(DOWNLOAD_FAIL_HTTP, 500));
    SetDownloadRecordStatus(1, DOWNLOAD_FAILED);
    emit mgr->SigStatusChanged(1, DOWNLOAD_FAILED);
    QCOMPARE(model->index(1, 4).data().toString(),
             failed + QStringLiteral("%1 (HTTP 500)").arg(GetTextByKey("common_error_contact_support")));
    QCOMPARE(model->index(1, 2).data().toString(), QString());
    QCOMPARE(model->index(1, 1).data().toString(), QString());
    QCOMPARE(model->index(1, 3).data().toString(), QString());
    // A speed update still pending from the progress above must not write into the failed row
    // afterwards.
    QTest::qWait(600);
    QCOMPARE(model->index(1, 2).data().toString(), QString());
    // The other statuses read as the list names them.
    const QStringList words{"Waiting", "Completed", "Downloading", "Paused", "Canceled"};
    // The index works because the statuses from waiting to canceled run from 1 to 5 without a gap.
    for (int status = DOWNLOAD_WAITING; status <= DOWNLOAD_CANCELED; ++status) {
        emit mgr->SigStatusChanged(1, DOWNLOAD_TASK_STATUS(status));
        QCOMPARE(model->index(1, 4).data().toString(), words.at(status - 1));
    }
    // A reason of no known form adds nothing to the status.
    SetDownloadRecordFailReason(2, QStringLiteral("nonsense"));
    window.RefreshList();
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("Failed"));
}

void TestDownloadList::OneWindowOnly()
{
    Prepare({});
    // The pointers become null when the window is deleted, which is how the last check sees that
    // closing also destroys it.
    QPointer<DownloadHistory> first = ShowDownloadHistory();
    QPointer<DownloadHistory> second = ShowDownloadHistory();
    QCOMPARE(first.data(), second.data());
    QVERIFY(first->isVisible());
    first->close();
    QTRY_VERIFY(first.isNull());
}

void TestDownloadList::OpensOverTheClientAndCloses_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Close button") << false;
    QTest::newRow("Escape key") << true;
}

void TestDownloadList::OpensOverTheClientAndCloses()
{
    QFETCH(bool, escape);
    Prepare({});
    TestDesktopHost host(QSize(1300, 800));
    // Moves the client away from the corner of the screen, so that a window placed at the origin
    // by default would be noticed.
    host.m_pMain->move(150, 100);
    QPointer<DownloadHistory> window = ShowDownloadHistory();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // In the middle of the client's window as far as the screen allows, not at its corner.
    const QRect screen = window->screen()->availableGeometry();
    QRect expected(QPoint(0, 0), window->frameGeometry().size());
    expected.moveCenter(host.m_pMain->frameGeometry().center());
    // QRect's right() is left plus width minus 1, hence the + 1. On a screen from 0 to 1279 a
    // window 950 wide may start at 330 at most.
    expected.moveLeft(qBound(screen.left(), expected.left(), screen.right() + 1 - expected.width()));
    expected.moveTop(qBound(screen.top(), expected.top(), screen.bottom() + 1 - expected.height()));
    QCOMPARE(window->frameGeometry().topLeft(), expected.topLeft());
    if (escape) {
        QTest::keyClick(window.data(), Qt::Key_Escape);
    } else {
        auto* close = window->findChild<UlvoBottomBar*>()->GetButton(BOTTOM_BAR_CLOSE);
        QVERIFY(close->isVisible());
        QCOMPARE(close->text(), GetText(3363));
        close->click();
    }
    // The deletion may come only with a later turn of the event loop, so the check polls.
    QTRY_VERIFY(window.isNull());
}

void TestDownloadList::FileNameColumnTakesItsShare()
{
    // The column titles read as the client shows them: a text key in their place is longer
    // than the title, and a column widens to show its title whole.
    InitTranslationResources();
    LanguageTranslator english(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&english);
    auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    Prepare({{DOWNLOAD_FINISHED, "tester", 2}});
    DownloadHistory window;
    // At this width one share is about one pixel, which makes the column widths easy to compare
    // with the shares.
    window.resize(950, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    UlvoTable* table = window.GetTable();
    // Hidden columns take no room, so the widths checked below are those the remaining columns
    // divide among themselves.
    for (int column : {DownloadHistory::ColPath, DownloadHistory::ColAccount, DownloadHistory::ColHost})
        QVERIFY(table->isColumnHidden(column));
    // 430 of the 950 shares: well over twice the status column's 150.
    const int name = table->columnWidth(DownloadHistory::ColFileName);
    QVERIFY2(name > 2 * table->columnWidth(DownloadHistory::ColStatus), qPrintable(QString::number(name)));
    QVERIFY(name > 3 * table->columnWidth(DownloadHistory::ColSpeed));
    // The multiplication comes first, as 430 / 950 alone is 0 in integers. A table 950 wide would
    // give 430, and the 20 pixels of slack accept 410.
    QVERIFY(name >= table->width() * 430 / 950 - 20);
}

void TestDownloadList::ToolBarButtonsShowTheirPictures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("glyph");
    QTest::addColumn<QString>("colour");
    // Nothing selected: Pause is disabled; Clear is enabled while the list has a row.
    QTest::newRow("pause, disabled: its left bar")
        << QStringLiteral("BtnPause") << QPoint(10, 14) << QStringLiteral("#C0C6CA");
    QTest::newRow("clear, enabled: its top line")
        << QStringLiteral("BtnClearCompleted") << QPoint(8, 8) << QStringLiteral("#6E7A82");
}

void TestDownloadList::ToolBarButtonsShowTheirPictures()
{
    QFETCH(QString, button);
    QFETCH(QPoint, glyph);
    QFETCH(QString, colour);
    // The style sheet is read from a resource path, so the resources have to be registered first.
    InitGuiResources();
    // The style sheet belongs to the application and would change the look of the windows in later
    // tests, so the old one is kept and put back at the end.
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    Prepare({{DOWNLOAD_FINISHED, "tester", 2}});
    {
        // The inner block destroys the window before the old style sheet returns, so it is not
        // styled a second time.
        DownloadHistory window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* found = window.findChild<QAbstractButton*>(button);
        QVERIFY(found);
        const QImage image = found->grab().toImage();
        QCOMPARE(image.size(), QSize(28, 28) * image.devicePixelRatio());
        // One pixel inside the glyph tells whether the picture was drawn and in which state, since
        // the two states use different greys. The name comes in lower case and is raised to match
        // the table.
        QCOMPARE(QColor(image.pixel(glyph)).name(QColor::HexRgb).toUpper(), colour);
    }
    qApp->setStyleSheet(before);
}

// Returns a new object without a parent, which the caller has to run and delete.
QObject* MakeDownloadListTests()
{
    return new TestDownloadList;
}

#include "TestDownloadList.moc"
