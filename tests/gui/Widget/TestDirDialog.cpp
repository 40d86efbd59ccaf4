/*
 * Drives the folder dialog against a local test server that answers with prepared lists, and
 * checks the rows, the selection, the signals and the requests that result. Replies arrive through
 * the event loop, so a test opens a dialog, waits for a signal or a condition, and only then looks
 * at the outcome. The helpers at the top build the JSON replies and read the model back. The
 * server lives for the whole run, while its prepared answers and the desktop host are renewed
 * before each test. A few tests need no dialog and call the parsing, naming and parameter
 * functions directly.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/DirData.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoDirDialog.h"
#include "gui/Window/UlvoDirView.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoNewDirDialog.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonReader.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <functional>

namespace {
// Keeps the event loop turning until the condition holds or the time is up. The condition is asked
// once more at the end, so it must be free of side effects, and one that comes true in the last
// turn still counts.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

Json::Value JsonOf(const char* text)
{
    Json::Value value;
    Json::Reader().parse(std::string(text), value);
    return value;
}

// Share("video") has the path "/video" and the real path "/volume1/video". The tests compare both,
// so the two must stay different.
QJsonObject Share(const QString& name)
{
    return QJsonObject{{"isdir", true},
                       {"name", name},
                       {"path", QString("/" + name)},
                       {"additional", QJsonObject{{"real_path", QString("/volume1/" + name)}}}};
}

// The parent is a path with a leading slash and none at its end: "/video" and "cam1" give
// "/video/cam1", with the real path "/volume1/video/cam1".
QJsonObject Folder(const QString& parent, const QString& name)
{
    return QJsonObject{{"isdir", true},
                       {"name", name},
                       {"path", QString(parent + "/" + name)},
                       {"additional", QJsonObject{{"real_path", QString("/volume1" + parent + "/" + name)}}}};
}

// The total has to match the entries, because ReadDirList reads no more of them than the total
// says. The key is "shares" for list_share and "files" for list.
QJsonObject ListReply(const char* key, const QJsonArray& entries)
{
    return QJsonObject{{"success", true},
                       {"data", QJsonObject{{"total", entries.size()}, {QLatin1String(key), entries}}}};
}

// Goes one level deep only: the rows of deeper folders are not included.
QStringList Children(QStandardItemModel* model, const QModelIndex& parent)
{
    QStringList names;
    for (int r = 0; r < model->rowCount(parent); ++r)
        names << model->index(r, 0, parent).data().toString();
    return names;
}

QStringList Names(const QList<DirData>& list)
{
    QStringList names;
    for (const DirData& dir : list)
        names << dir.strName;
    return names;
}

// The screen point of the arrow column of an item of the view.
QPoint ArrowPoint(UlvoDirView* view, const QModelIndex& index)
{
    // The depth is the number of ancestors. A share below the server item has depth 1, so with an
    // indentation of 20 its arrow is at x = 1 * 20 + 10 = 30. The result is in viewport
    // coordinates and has to be clicked on view->viewport().
    int depth = 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ++depth;
    const QRect rect = view->visualRect(index);
    return QPoint(depth * view->indentation() + view->indentation() / 2, rect.center().y());
}

QList<UlvoMsgWidget*> OpenBoxes(TestDesktopHost& host)
{
    QList<UlvoMsgWidget*> boxes;
    // The host's list holds guarded pointers. A window already destroyed reads as null, fails the
    // cast and is left out, while a box that is merely hidden is still counted.
    for (const QPointer<UlvoBaseWindow>& window : qAsConst(host.m_opened)) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(window.data()))
            boxes << box;
    }
    return boxes;
}
} // namespace

// Qt Test runs the private slots in the order they are declared: initTestCase once, init before
// each test, and a slot ending in _data to supply the rows of the test it is named after. A new
// test has to be declared among these slots to be run.
class TestDirDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void readDirList_data();
    void readDirList();
    void createdFolders();
    void folderNames_data();
    void folderNames();
    void listParameters();
    void sharesListedFirstSelected();
    void emptyShareListChoosesNothing();
    void arrowPressListsUnlistedFolder();
    void pressOnEmptySpaceKeepsSelection();
    void serverItemNeverSelected();
    void redirectedListReadsOwnParameters();
    void refreshAbortsRunningList();
    void failedListShowsMessageAndEnables();
    void newFolderCreatedAndSelected();
    void newFolderNameRefusedBeforeSending();
    void newFolderFailureReported();

private:
    // The caller must get rid of the dialog before the test ends, by closing it or by deleting it;
    // it deletes itself when closed.
    UlvoDirDialog* OpenDialog(int serverId = 0);
    UlvoTestServer m_server;
    QScopedPointer<TestDesktopHost> m_host;
};

void TestDirDialog::initTestCase()
{
    InitGuiTest();
    // The server has to run before the login data is set, since its port goes into that data. All
    // requests of the dialogs then go to this local server.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("dir-session"));
}

void TestDirDialog::init()
{
    // The tests count requests from zero and read the first one with at(0), so nothing an earlier
    // test sent may remain.
    QVERIFY(m_server.Reset());
    m_host.reset(); // the old host unregisters itself: drop it before the new one registers
    m_host.reset(new TestDesktopHost);
    // These are the standing answers: two shares, and no sub-folders for any folder. The order
    // matters, as the tests expect "video" in row 0, selected first, and "logs" in row 1. A test
    // that needs something else adds its own answer later, which then takes precedence.
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Filevane.List"},
                                 {"method", "list_share"},
                                 {"reply", ListReply("shares", {Share("video"), Share("logs")})}}));
    QVERIFY(
        m_server.AddFixture({{"api", "ULVO.Filevane.List"}, {"method", "list"}, {"reply", ListReply("files", {})}}));
}

UlvoDirDialog* TestDirDialog::OpenDialog(int serverId)
{
    auto* dialog = new UlvoDirDialog(serverId);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The height leaves empty space below the server item and the two shares, which
    // pressOnEmptySpaceKeepsSelection clicks on.
    dialog->resize(480, 500);
    // Clicks during an expand animation are Qt's to ignore; the tests click at once.
    dialog->GetView()->setAnimated(false);
    m_host->OpenDesktopWin(dialog);
    return dialog;
}

// The rows fix how many entries are read: the smaller of the total and the array's length. A total
// of 1 for two entries gives one name, a total of 5 gives both. A total that is missing, negative
// or not a number gives none.
void TestDirDialog::readDirList_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("total smaller than the array")
        << QByteArray(R"({"total": 1, "files": [{"name": "a"}, {"name": "b"}]})") << QStringList{"a"};
    QTest::newRow("total larger than the array")
        << QByteArray(R"({"total": 5, "files": [{"name": "a"}, {"name": "b"}]})") << QStringList{"a", "b"};
    QTest::newRow("total missing") << QByteArray(R"({"files": [{"name": "a"}]})") << QStringList();
    QTest::newRow("total not an int") << QByteArray(R"({"total": "x", "files": [{"name": "a"}]})") << QStringList();
    // A total too large for an int must not wrap round to a negative or small number, which could
    // drop the entry.
    QTest::newRow("total beyond int") << QByteArray(R"({"total": 99999999999, "files": [{"name": "a"}]})")
                                      << QStringList{"a"};
    QTest::newRow("negative total") << QByteArray(R"({"total": -4, "files": [{"name": "a"}]})") << QStringList();
    QTest::newRow("list missing") << QByteArray(R"({"total": 3})") << QStringList();
    QTest::newRow("list not an array") << QByteArray(R"({"total": 1, "files": {"name": "a"}})") << QStringList();
    QTest::newRow("data is an array") << QByteArray(R"([1, 2])") << QStringList();
    // An entry of the wrong type is not skipped: it keeps its place with an empty name, so the
    // entries after it keep their positions.
    QTest::newRow("entry not an object") << QByteArray(R"({"total": 2, "files": [7, {"name": "b"}]})")
                                         << QStringList{"", "b"};
}

void TestDirDialog::readDirList()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, names);
    QCOMPARE(Names(ReadDirList(JsonOf(reply.constData()), "files")), names);
}

// Only a false or zero "isdir" makes an entry a non-folder. The text "no" and the number 2 both
// leave it a folder, and an entry without a name still counts.
void TestDirDialog::createdFolders()
{
    bool has = false;
    const QList<DirData> list = ReadCreatedFolders(
        JsonOf(R"({"folders": [{"isdir": 0, "name": "n", "path": "/v/n", "additional": {"real_path": "/x"}},
                              {"isdir": "no", "name": "m"}, {"isdir": 2}]})"),
        &has);
    QVERIFY(has);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).blIsDir, false);
    QCOMPARE(list.at(0).strPath, QStringLiteral("/v/n"));
    QVERIFY2(list.at(0).strRealPath.isEmpty(), "a create reply gives no real path");
    QCOMPARE(list.at(1).blIsDir, true);
    QCOMPARE(list.at(2).blIsDir, true);
    // The same "real_path" field that is ignored in a create reply is kept when it comes from a
    // list.
    const QList<DirData> listed = ReadDirList(
        JsonOf(R"({"total": 1, "shares": [{"isdir": false, "name": "s", "additional": {"real_path": "/volume1/s"}}]})"),
        "shares");
    QCOMPARE(listed.at(0).strRealPath, QStringLiteral("/volume1/s"));
    QCOMPARE(listed.at(0).blIsDir, false);
    // The flag tells a reply without "folders" from one that has the list. It was true from the
    // first call, so this also checks that it is set back to false.
    QVERIFY(ReadCreatedFolders(JsonOf(R"({"x": 1})"), &has).isEmpty());
    QVERIFY(!has);
}

// The number is the id of the expected message text, and 0 means the name is accepted.
void TestDirDialog::folderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::newRow("empty") << QString() << 2916;
    QTest::newRow("242 units pass") << QString(242, QLatin1Char('a')) << 0;
    QTest::newRow("243 units refused") << QString(243, QLatin1Char('a')) << 2920;
    // The limit counts UTF-16 units, not characters or bytes: each of these characters takes 2
    // units, so 121 of them make 242 and just pass, though they are 484 bytes in UTF-8.
    QTest::newRow("242 units of surrogate pairs") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(121) << 0;
    QTest::newRow("reserved @eaDir") << "@eaDir" << 2926;
    // The reserved name is compared with case, so only the exact spelling is refused.
    QTest::newRow("@eaDir in other case passes") << "@EADIR" << 0;
    QTest::newRow("one dot") << "." << 2926;
    QTest::newRow("two dots") << ".." << 2926;
    QTest::newRow("three dots pass") << "..." << 0;
    QTest::newRow("colon anywhere") << "a:b" << 2926;
    QTest::newRow("slash at the end") << "ab/" << 2926;
    // The two characters are refused together as a prefix; a leading dot alone passes, as the next
    // row shows.
    QTest::newRow("dot underscore start") << "._cache" << 2926;
    QTest::newRow("dot at start passes") << ".hidden" << 0;
    QTest::newRow("dot at end passes") << "name." << 0;
    // The name is not trimmed before the check, so blanks do not fall under the message for an
    // empty name.
    QTest::newRow("blanks only pass") << "   " << 0;
}

void TestDirDialog::folderNames()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    QCOMPARE(UlvoNewDirDialog::CheckFolderName(name), error ? GetText(error) : QString());
}

// A share list always starts from one fixed node and names no folder. A folder list puts "remote"
// in front of the path, so "/video/cam" becomes "remote/video/cam". The loop checks what both
// kinds of request have in common.
void TestDirDialog::listParameters()
{
    const Json::Value share = UlvoDirLister::MakeShareParams();
    QCOMPARE(QString::fromStdString(share["node"].asString()), QStringLiteral("fm_root"));
    QVERIFY(!share.isMember("folder_path"));
    const Json::Value dir = UlvoDirLister::MakeDirParams("/video/cam", QString());
    QCOMPARE(QString::fromStdString(dir["node"].asString()), QStringLiteral("remote/video/cam"));
    QCOMPARE(QString::fromStdString(dir["child_path"].asString()), QString());
    for (const Json::Value& params : {share, dir}) {
        QCOMPARE(QString::fromStdString(params["sort_by"].asString()), QStringLiteral("name"));
        QCOMPARE(params["onlywritable"].asBool(), true);
        QCOMPARE(QString::fromStdString(params["filetype"].asString()), QStringLiteral("dir"));
        QCOMPARE(QString::fromStdString(params["status_filter"].asString()), QStringLiteral("valid"));
        QCOMPARE(params["enum_cluster"].asBool(), true);
        QCOMPARE(QString::fromStdString(params["additional"][0].asString()), QStringLiteral("real_path"));
    }
}

void TestDirDialog::sharesListedFirstSelected()
{
    UlvoDirDialog* dialog = OpenDialog();
    UlvoDirView* view = dialog->GetView();
    // OpenDialog does not wait for the reply, so the first list is still running here: the button
    // is disabled and the status is shown. Processing events before these two checks could let the
    // reply in and change both.
    QVERIFY(!dialog->GetRefreshButton()->isEnabled());
    QVERIFY(dialog->GetBottomBar()->GetStatusWidget()->IsStatusShown());
    QVERIFY(WaitFor([&] { return view->GetModel()->rowCount(view->GetModel()->index(0, 0)) == 2; }));
    QVERIFY(dialog->GetRefreshButton()->isEnabled());
    QVERIFY(!dialog->GetBottomBar()->GetStatusWidget()->IsStatusShown());
    const QModelIndex server = view->GetModel()->index(0, 0);
    QCOMPARE(server.data().toString(), GetText(3571));
    QVERIFY(view->isExpanded(server));
    QCOMPARE(Children(view->GetModel(), server), QStringList({"video", "logs"}));
    // Nobody has clicked yet: the first share is selected by the arrival of the list itself.
    QCOMPARE(view->GetSelectedDirPath(), QStringLiteral("/video"));

    const QJsonObject params =
        m_server.Requests("ULVO.Filevane.List", "list_share").at(0).toObject()["params"].toObject();
    QCOMPARE(params["node"].toString(), QStringLiteral("fm_root"));
    QCOMPARE(m_server.Requests("ULVO.Filevane.List", "list_share").at(0).toObject()["version"].toInt(), 2);

    // Both paths are passed on with the choice, the share path first and the real path second.
    QSignalSpy selected(dialog, &UlvoDirDialog::SigDirSelected);
    QPointer<UlvoDirDialog> guard(dialog);
    dialog->GetBottomBar()->GetButton(BOTTOM_BAR_CHOOSE)->click();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("/video"));
    QCOMPARE(selected.at(0).at(1).toString(), QStringLiteral("/volume1/video"));
    // Choosing closes the dialog, and its deletion is only posted at that point. Sending the
    // posted deletions here lets the test see it gone without running the event loop; for the same
    // reason there is no delete at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestDirDialog::emptyShareListChoosesNothing()
{
    // This replaces the two shares from init with a successful reply that has no list at all,
    // which must be taken as an empty list and not as a failure.
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Filevane.List"},
                                 {"method", "list_share"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{}}}}}));
    UlvoDirDialog* dialog = OpenDialog();
    // The row count stays 0 here, so the test has to wait for the signal. The spy is attached
    // before any event is processed and cannot miss it.
    QSignalSpy listed(dialog->GetView(), &UlvoDirView::SigListed);
    QVERIFY(listed.wait(10000));
    const QModelIndex server = dialog->GetView()->GetModel()->index(0, 0);
    QVERIFY(dialog->GetView()->isExpanded(server));
    QCOMPARE(dialog->GetView()->GetModel()->rowCount(server), 0);
    QSignalSpy selected(dialog, &UlvoDirDialog::SigDirSelected);
    // Choosing with nothing selected still emits the signal, with two empty strings, so a receiver
    // has to expect an empty path.
    dialog->SlotSelect();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QString());
    QCOMPARE(selected.at(0).at(1).toString(), QString());
}

void TestDirDialog::arrowPressListsUnlistedFolder()
{
    // This answer is good for one request only. The list asked for later in the test falls back to
    // the empty one from init.
    QVERIFY(m_server.Script({{"api", "ULVO.Filevane.List"},
                             {"method", "list"},
                             {"count", 1},
                             {"reply", ListReply("files", {Folder("/logs", "2024"), Folder("/logs", "2025")})}}));
    UlvoDirDialog* dialog = OpenDialog();
    UlvoDirView* view = dialog->GetView();
    QStandardItemModel* model = view->GetModel();
    const QModelIndex server = model->index(0, 0);
    QVERIFY(WaitFor([&] { return model->rowCount(server) == 2; }));
    const QModelIndex logs = model->index(1, 0, server);
    QSignalSpy listed(view, &UlvoDirView::SigListed);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ArrowPoint(view, logs));
    // The selection must still be on the first share: the press on the arrow lists and expands
    // "logs" but does not choose it.
    QVERIFY2(view->GetSelectedDirPath() == QStringLiteral("/video"), "the arrow press does not select");
    QVERIFY(listed.wait(10000));
    const QJsonArray lists = m_server.Requests("ULVO.Filevane.List", "list");
    QCOMPARE(lists.size(), 1);
    const QJsonObject params = lists.at(0).toObject()["params"].toObject();
    QCOMPARE(params["folder_path"].toString(), QStringLiteral("/logs"));
    QCOMPARE(params["node"].toString(), QStringLiteral("remote/logs"));
    QCOMPARE(params["child_path"].toString(), QString());
    QCOMPARE(Children(model, logs), QStringList({"2024", "2025"}));
    QVERIFY(view->isExpanded(logs));
    // The role marks the folder as listed, which is what lets the next press on its arrow pass
    // without a request.
    QVERIFY(logs.data(UlvoDirView::ListedRole).toBool());

    // A listed folder's arrow is Qt's own: it collapses without asking the server.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ArrowPoint(view, logs));
    QTRY_VERIFY(!view->isExpanded(logs));
    QCOMPARE(m_server.Requests("ULVO.Filevane.List", "list").size(), 1);

    // A folder without sub-folders: its old rows go and it stays expanded, empty.
    const QModelIndex year = model->index(0, 0, logs);
    // The scripted answer is used up, so this request gets the standing reply without entries.
    view->GetLister()->ListDir(QStringLiteral("/logs/2024"), QString());
    QVERIFY(listed.wait(10000));
    QCOMPARE(model->rowCount(year), 0);
    QVERIFY(view->isExpanded(year));
    delete dialog;
}

void TestDirDialog::pressOnEmptySpaceKeepsSelection()
{
    UlvoDirDialog* dialog = OpenDialog();
    UlvoDirView* view = dialog->GetView();
    QVERIFY(WaitFor([&] { return view->GetModel()->rowCount(view->GetModel()->index(0, 0)) == 2; }));
    const QModelIndex logs = view->GetModel()->index(1, 0, view->GetModel()->index(0, 0));
    // The selection is first moved off the default share. Otherwise a press that reset it to the
    // first row would go unnoticed.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(logs).center());
    QCOMPARE(view->GetSelectedDirPath(), QStringLiteral("/logs"));
    // Five pixels above the lower edge lies below the last row, so the press hits no item.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(view->viewport()->width() / 2, view->viewport()->height() - 5));
    QCOMPARE(view->GetSelectedDirPath(), QStringLiteral("/logs"));
    QCOMPARE(view->GetSelectedDirRealPath(), QStringLiteral("/volume1/logs"));
    delete dialog;
}

void TestDirDialog::serverItemNeverSelected()
{
    UlvoDirDialog* dialog = OpenDialog();
    UlvoDirView* view = dialog->GetView();
    QVERIFY(WaitFor([&] { return view->GetModel()->rowCount(view->GetModel()->index(0, 0)) == 2; }));
    const QModelIndex server = view->GetModel()->index(0, 0);
    view->setFocus();
    // Home and Up would both lead to the top row, which is the server item; neither key may select
    // it.
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Up);
    QVERIFY(!view->selectionModel()->isSelected(server));
    const QModelIndex video = view->GetModel()->index(0, 0, server);
    // A known share is selected first, so the press on the server item can be shown to leave the
    // selection where it was.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(video).center());
    QCOMPARE(view->GetSelectedDirPath(), QStringLiteral("/video"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(server).center());
    QVERIFY(!view->selectionModel()->isSelected(server));
    QCOMPARE(view->GetSelectedDirPath(), QStringLiteral("/video"));
    delete dialog;
}

void TestDirDialog::redirectedListReadsOwnParameters()
{
    UlvoDirDialog* dialog = OpenDialog(3);
    UlvoDirView* view = dialog->GetView();
    QVERIFY(WaitFor([&] { return view->GetModel()->rowCount(view->GetModel()->index(0, 0)) == 2; }));
    // For a server other than 0 the request also carries the target's id in its "inner" part,
    // while its API and method are still recorded as those of the list.
    QCOMPARE(m_server.Requests("ULVO.Filevane.List", "list_share").at(0).toObject()["inner"].toObject()["hbId"].toInt(),
             3);
    QVERIFY(m_server.Script({{"api", "ULVO.Filevane.List"},
                             {"method", "list"},
                             {"count", 1},
                             {"reply", ListReply("files", {Folder("/video", "cam1")})}}));
    QSignalSpy listed(view->GetLister(), &UlvoDirLister::SigDirListed);
    // The second argument is the folder to select once the list is there. It comes back as the
    // third argument of the signal, and the view has made the selection by the time the wait ends.
    view->GetLister()->ListDir(QStringLiteral("/video"), QStringLiteral("/video/cam1"));
    QVERIFY(listed.wait(10000));
    QCOMPARE(listed.at(0).at(0).toString(), QStringLiteral("/video"));
    QCOMPARE(listed.at(0).at(2).toString(), QStringLiteral("/video/cam1"));
    QCOMPARE(view->GetSelectedDirPath(), QStringLiteral("/video/cam1"));
    delete dialog;
}

void TestDirDialog::refreshAbortsRunningList()
{
    UlvoDirDialog* dialog = OpenDialog();
    UlvoDirView* view = dialog->GetView();
    QVERIFY(WaitFor([&] { return view->GetModel()->rowCount(view->GetModel()->index(0, 0)) == 2; }));
    QVERIFY(m_server.Script({{"api", "ULVO.Filevane.List"},
                             {"method", "list"},
                             {"delay_ms", 1500},
                             {"reply", ListReply("files", {Folder("/video", "late")})}}));
    QSignalSpy dirListed(view->GetLister(), &UlvoDirLister::SigDirListed);
    QSignalSpy shareListed(view->GetLister(), &UlvoDirLister::SigShareDirListed);
    view->GetLister()->ListDir(QStringLiteral("/video"), QString());
    // The server must have received the request before the refresh, or the test would cancel one
    // that was never sent and prove nothing about a late reply.
    QVERIFY(WaitFor([&] { return m_server.Requests("ULVO.Filevane.List", "list").size() == 1; }));
    QVERIFY2(!dialog->GetRefreshButton()->isEnabled(), "no refresh click while a list runs");
    // The slot is called directly because the button is disabled while a list runs.
    view->SlotRefresh();
    QVERIFY(shareListed.wait(10000));
    // Past the late list's 1.5 s: its answer must find nobody to tell.
    QTest::qWait(2000);
    QCOMPARE(dirListed.size(), 0);
    QCOMPARE(Children(view->GetModel(), view->GetModel()->index(0, 0)), QStringList({"video", "logs"}));
    delete dialog;
}

void TestDirDialog::failedListShowsMessageAndEnables()
{
    UlvoDirDialog* dialog = OpenDialog();
    UlvoDirView* view = dialog->GetView();
    QVERIFY(WaitFor([&] { return view->GetModel()->rowCount(view->GetModel()->index(0, 0)) == 2; }));
    QVERIFY(m_server.Script({{"api", "ULVO.Filevane.List"}, {"method", "list"}, {"count", 1}, {"error_code", 408}}));
    QSignalSpy listed(view, &UlvoDirView::SigListed);
    view->GetLister()->ListDir(QStringLiteral("/video"), QString());
    QVERIFY(!dialog->GetNewDirButton()->isEnabled());
    // The view's signal also comes after a failed list. Waiting for it is enough to find the
    // buttons enabled again.
    QVERIFY(listed.wait(10000));
    QVERIFY(dialog->GetNewDirButton()->isEnabled());
    QCOMPARE(OpenBoxes(*m_host).size(), 1);
    QCOMPARE(OpenBoxes(*m_host).at(0)->GetIconKind(), int(MSG_ICON_INFO));
    // A failed list leaves the rows already shown in place.
    QCOMPARE(Children(view->GetModel(), view->GetModel()->index(0, 0)), QStringList({"video", "logs"}));
    delete dialog;
}

void TestDirDialog::newFolderCreatedAndSelected()
{
    UlvoDirDialog* dialog = OpenDialog();
    UlvoDirView* view = dialog->GetView();
    QVERIFY(WaitFor([&] { return view->GetModel()->rowCount(view->GetModel()->index(0, 0)) == 2; }));
    QVERIFY(m_server.AddFixture(
        {{"api", "ULVO.Filevane.CreateFolder"},
         {"method", "create"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"folders", QJsonArray{Folder("/video", "new one")}}}}}}}));
    // Creating a folder is followed by a new list of its parent, so both answers have to be ready
    // before the button is clicked.
    QVERIFY(m_server.Script({{"api", "ULVO.Filevane.List"},
                             {"method", "list"},
                             {"count", 1},
                             {"reply", ListReply("files", {Folder("/video", "a"), Folder("/video", "new one")})}}));
    dialog->GetNewDirButton()->click();
    UlvoNewDirDialog* newDir = dialog->GetNewDirDialog();
    QVERIFY(newDir);
    // The new folder goes below the folder selected in the view, here the first share, since
    // nothing else was clicked.
    QCOMPARE(newDir->GetParentPath(), QStringLiteral("/video"));
    QVERIFY(newDir->isVisible());
    newDir->GetNameEdit()->setText(QStringLiteral("new one"));
    QSignalSpy added(newDir, &UlvoNewDirDialog::SigDirAdded);
    newDir->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
    QVERIFY(added.wait(10000));
    QVERIFY(!newDir->isVisible());
    const QJsonObject params =
        m_server.Requests("ULVO.Filevane.CreateFolder", "create").at(0).toObject()["params"].toObject();
    QCOMPARE(params["folder_path"].toString(), QStringLiteral("/video"));
    QCOMPARE(params["name"].toString(), QStringLiteral("new one"));
    // The default of true makes the comparison fail when the parameter is missing, so it has to be
    // sent and be false.
    QCOMPARE(params["force_parent"].toBool(true), false);
    // The selection changes only when the second list arrives, which is after SigDirAdded, so it
    // needs a wait of its own.
    QVERIFY(WaitFor([&] { return view->GetSelectedDirPath() == QStringLiteral("/video/new one"); }));
    // The parent is listed again with the new folder as its child path; that is how the view knows
    // what to select.
    const QJsonObject relist = m_server.Requests("ULVO.Filevane.List", "list").at(0).toObject()["params"].toObject();
    QCOMPARE(relist["folder_path"].toString(), QStringLiteral("/video"));
    QCOMPARE(relist["child_path"].toString(), QStringLiteral("/video/new one"));

    // The next new-folder dialog replaces the kept one.
    QPointer<UlvoNewDirDialog> first(newDir);
    dialog->SlotNewDir();
    // The replaced dialog is deleted through a posted event, so it is still there until the posted
    // deletions are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QPointer<UlvoNewDirDialog> second(dialog->GetNewDirDialog());
    delete dialog;
    // The kept dialog belongs to the folder dialog and is destroyed with it at once, without the
    // event loop.
    QVERIFY(second.isNull());
}

void TestDirDialog::newFolderNameRefusedBeforeSending()
{
    UlvoNewDirDialog dialog(0);
    dialog.SetParentPath(QString());
    // One unit over the limit is refused with a message, and the same dialog is then used again
    // with a name that just fits.
    dialog.GetNameEdit()->setText(QString(243, QLatin1Char('x')));
    dialog.SlotOk();
    QCOMPARE(OpenBoxes(*m_host).size(), 1);
    QVERIFY(OpenBoxes(*m_host).at(0)->GetTextLabel()->text().contains(GetText(2920)));
    dialog.GetNameEdit()->setText(QString(242, QLatin1Char('x')));
    QSignalSpy added(&dialog, &UlvoNewDirDialog::SigDirAdded);
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Filevane.CreateFolder"},
                                 {"method", "create"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{}}}}}));
    dialog.SlotOk();
    QVERIFY2(added.wait(10000), "a reply without folders still counts as added");
    QCOMPARE(added.at(0).at(0).value<QList<DirData>>().size(), 0);
    const QJsonArray creates = m_server.Requests("ULVO.Filevane.CreateFolder", "create");
    // A single request in total shows that the refused name never reached the server.
    QCOMPARE(creates.size(), 1);
    // An empty parent path is no reason to refuse: it is sent as it is.
    QCOMPARE(creates.at(0).toObject()["params"].toObject()["folder_path"].toString(), QString());
}

void TestDirDialog::newFolderFailureReported()
{
    UlvoDirDialog* dialog = OpenDialog();
    // The refresh button is enabled once the first list is finished, so that list can no longer
    // interfere with what follows.
    QVERIFY(WaitFor([&] { return dialog->GetRefreshButton()->isEnabled(); }));
    QVERIFY(m_server.Script({{"api", "ULVO.Filevane.CreateFolder"}, {"count", 1}, {"error_code", 414}}));
    dialog->SlotNewDir();
    UlvoNewDirDialog* newDir = dialog->GetNewDirDialog();
    newDir->GetNameEdit()->setText(QStringLiteral("taken"));
    QSignalSpy failed(newDir, &UlvoNewDirDialog::SigDirAddFailed);
    newDir->SlotOk();
    QVERIFY(failed.wait(10000));
    // The name dialog closes on a failure of the server too; the user learns of it from the
    // message box.
    QVERIFY(!newDir->isVisible());
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QList<UlvoMsgWidget*> boxes = OpenBoxes(*m_host);
    QCOMPARE(boxes.size(), 1);
    // This box has no icon, unlike the one for a failed list, which carries the info icon.
    QCOMPARE(boxes.at(0)->GetIconKind(), int(MSG_ICON_NONE));
    // The box contains the same error text that the signal passed on, so both come from one reply.
    QVERIFY(boxes.at(0)->GetTextLabel()->text().contains(failed.at(0).at(0).toString()));
    delete dialog;
}

// The test class is defined in this .cpp, so a runner elsewhere gets it through this function. The
// object has no parent, and the caller has to delete it.
QObject* CreateDirDialogTests()
{
    return new TestDirDialog;
}

#include "TestDirDialog.moc"
