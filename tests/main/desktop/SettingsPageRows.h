#pragma once
// The rows of the settings page table (TestSettingsPages.cpp): every page that loads settings
// or a record from the server and sends them back, with how a row reaches it, edits it and
// saves, and what the save must carry. The rows live in files by area.
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include <QApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTabWidget>
#include <QtTest>
#include <array>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class UlvoTestServer;

// A namespace of its own: the program's test files share unity batches.
namespace SettingsPagesTest {
constexpr char kDemoPassword[] = "pw";

// The page under test as a row drives it: the app window, and the widget whose fields the
// row edits (the page itself, or the editor window it opened).
struct PageRun
{
    MainDialog* dialog = nullptr;
    UlvoTestServer* server = nullptr;
    QPointer<UlvoBaseWindow> app;
    QPointer<QWidget> page;
};

// One page: where its settings come from and go to, the two answers of its load, how to reach
// it, when the good answer has been read, one edit, the save, and what the save must carry.
struct PageRow
{
    const char* name;
    int appType;
    const char* loadApi;
    const char* loadMethod;
    const char* saveApi;
    const char* saveMethod;
    // Data of the load's reply, written as text so that wide numbers stay integers.
    const char* badData;
    const char* goodData;
    // The save's own answer.
    const char* saveData;
    std::function<bool(PageRun&)> open;
    std::function<bool(PageRun&)> loaded;
    std::function<void(PageRun&)> edit;
    std::function<void(PageRun&)> save;
    // Empty when the parameters of the save are what was read plus the edit.
    std::function<QString(const QJsonObject&)> check;
    // Further answers the page needs, as {api, method, data}.
    QList<std::array<const char*, 3>> extra = {};
    // What the page says when its settings cannot be read, when it is not the common failure.
    std::function<QString()> failure = {};
    // The parameters that single out the load among the calls of its method, when others
    // (the desktop's own) call it too.
    QJsonObject loadWhere = {};
    // What the save carries for a value typed into the page's first field, when it is not the
    // text typed (a count of minutes sent in seconds).
    std::function<QString(const QString&)> sentAs = {};
    // The page shows no Cancel or Close and its window is neither a dialog nor an app window
    // (the task queue's list of every message): Escape leaves it as it is.
    bool noCancel = false;
};

// Every row of the table (TestSettingsPages.cpp), and the rows by area.
QList<PageRow> Rows();
QList<PageRow> ServerSettingRows();
QList<PageRow> NotificationAndSnapshotRows();
QList<PageRow> HomeModeRows();
QList<PageRow> CameraWindowRows();
QList<PageRow> RecordEditorRows();

// The demo site the pages open on, started once for a test class, with the client settings
// and the hooks a logged-in main window needs; false (the server says why) when it did not start.
bool StartDemoClient(UlvoTestServer& server);
// Before each row: the demo as seeded, without the windows of an earlier session and without a
// default app.
bool ResetDemo(UlvoTestServer& server);
// After each row: its boxes closed, the main window logged out and deleted, no app window left.
void CloseAll(QPointer<MainDialog>& dialog);

QJsonValue JsonOf(const QByteArray& text);
// Minutes typed, as the seconds a save sends.
QString MinutesInSeconds(const QString& minutes);
QString FailureText();
// The page shows that its settings could not be read: in a message box, or on a status line
// of any window.
bool SaysCannotRead(const QString& text);
void CloseBoxes();
// Shows the tab or left-hand page that holds the widget, at every level.
void ShowPage(QWidget* widget);
void Click(QAbstractButton* button);
// Empty when ok, else what the save lacks.
QString Expect(bool ok, const QString& what);
QString Join(std::initializer_list<QString> faults);
// The record of the first camera of the demo site that holds every member of `like` with
// its value (the site's stores as the test server keeps them), or an empty object.
QJsonObject DemoCamera(const PageRun& run, const QJsonObject& like);

// A window shown on the desktop or of its own.
template <typename T>
T* TopLevel()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<T*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

template <typename T>
T* PageOf(const PageRun& run)
{
    return qobject_cast<T*>(run.page.data());
}

// Waits for a shown window of the kind and makes it the row's page.
template <typename T>
bool TakeTopLevel(PageRun& run, int timeoutMs = 5000)
{
    if (!QTest::qWaitFor([] { return TopLevel<T>() != nullptr; }, timeoutMs))
        return false;
    run.page = TopLevel<T>();
    return true;
}

// Opens the app and shows its page of the given kind.
template <typename T>
bool OpenAppPage(PageRun& run, int type)
{
    run.app = run.dialog->GetWinMgr()->CreateApp(type, Json::Value());
    if (!run.app || !QTest::qWaitFor([&] { return run.app && run.app->isVisible(); }, 10000))
        return false;
    // A window may build a tab's page only on the tab's first showing: when the page does
    // not come with the window, show its tabs in turn, as a user looking for it would.
    if (!QTest::qWaitFor([&] { return run.app && run.app->findChild<T*>(); }, 2000) && run.app)
        for (QTabWidget* tabs : run.app->findChildren<QTabWidget*>())
            for (int tab = 0; tab < tabs->count() && !run.app->findChild<T*>(); ++tab)
                tabs->setCurrentIndex(tab);
    if (!QTest::qWaitFor([&] { return run.app && run.app->findChild<T*>(); }, 10000))
        return false;
    T* page = run.app->findChild<T*>();
    ShowPage(page);
    run.page = page;
    return true;
}
} // namespace SettingsPagesTest
