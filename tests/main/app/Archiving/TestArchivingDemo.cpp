// The Archiving app on the demo site's own archive tasks, driven with the mouse as an operator
// drives it: the batch edit's task table under a pointer that only moves, and a click on the
// all row's box.
#include "UlvoTestServer.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Archiving/Batch/ArchBatchEditTables.h"
#include "main/app/Archiving/Batch/ArchBatchEditWizard.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// Counts the re-runs of a proxy's filter (each empties its mapping first), and how many of them
// came while a widget was still handling a mouse event. The watched widget gets its mouse
// events through this filter, which marks the time the widget spends on them.
class RefilterWatch : public QObject
{
public:
    RefilterWatch(QAbstractItemModel* proxy, QWidget* widget) : m_pWidget(widget)
    {
        const auto count = [this]() {
            ++m_nRuns;
            if (m_blInEvent)
                ++m_nInEvent;
        };
        connect(proxy, &QAbstractItemModel::layoutAboutToBeChanged, this, count);
        connect(proxy, &QAbstractItemModel::modelAboutToBeReset, this, count);
        connect(proxy, &QAbstractItemModel::rowsAboutToBeRemoved, this, count);
        widget->installEventFilter(this);
    }
    ~RefilterWatch() override
    {
        if (m_pWidget)
            m_pWidget->removeEventFilter(this);
    }
    int Runs() const { return m_nRuns; }
    int RunsInEvent() const { return m_nInEvent; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool mouse =
            type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease;
        if (!mouse || m_blInEvent)
            return false;
        // The event goes on to the widget from here, through every other filter, and this
        // filter knows when the widget is done with it.
        m_blInEvent = true;
        QCoreApplication::sendEvent(watched, event);
        m_blInEvent = false;
        return true;
    }

private:
    QPointer<QWidget> m_pWidget;
    bool m_blInEvent = false;
    int m_nRuns = 0;
    int m_nInEvent = 0;
};

template <typename T>
T* OpenWindowOf()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<T*>(w))
            if (found->isVisible())
                return found;
    return nullptr;
}
} // namespace

class TestArchivingDemo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pointerOverAllBoxLeavesTheFilterAlone();
    void clickOnAllBoxFoldsAfterTheEvent();

private:
    // The demo's task list with its first task selected by a click, the batch edit opened
    // from the Edit menu, "Archiving storage" ticked and Next pressed: the task table.
    ArchBatchEditSelectTable* OpenSelectPage();
    static QPoint AllRowBox(ArchBatchEditSelectTable* table);

    UlvoTestServer Demo;
    std::unique_ptr<TestDesktopHost> Host;
    QPointer<ArchivingMain> Window;
};

void TestArchivingDemo::initTestCase()
{
    Demo.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
    Demo.SetStartTimeout(120000);
    QVERIFY2(AppWindowTest::StartLoggedIn(Demo, QStringLiteral("archiving-demo-session")), Demo.ErrorText());
    UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    store->Clear();
    store->Load();
    QTRY_VERIFY_WITH_TIMEOUT(store->GetTasks().size() >= 3, 10000);
}

void TestArchivingDemo::cleanup()
{
    AppWindowTest::CloseAppWindows(Host);
}

ArchBatchEditSelectTable* TestArchivingDemo::OpenSelectPage()
{
    Host.reset(new TestDesktopHost);
    Window = new ArchivingMain(Json::Value(Json::objectValue));
    Window->resize(940, 515);
    Window->show();
    ArchivingListWidget* list = Window->GetList();
    UlvoMultiSelectListView* view = list->GetListView();
    [&] { QTRY_VERIFY(list->GetProxy()->rowCount() >= 1); }();
    const QRect first = view->visualRect(list->GetProxy()->index(0, 0));
    view->selectionModel()->clearSelection();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first.topLeft() + QPoint(60, 12));
    if (list->SelectedTaskIds().size() != 1 || !list->GetBatchEditItem()->isEnabled())
        return nullptr;
    list->GetEditMenu()->ShowMenu(true);
    QTest::mouseClick(list->GetBatchEditItem(), Qt::LeftButton);
    ArchBatchEditWizard* wizard = nullptr;
    [&] { QTRY_VERIFY((wizard = OpenWindowOf<ArchBatchEditWizard>()) && wizard->GetAttributePage()); }();
    if (!wizard)
        return nullptr;
    ArchBatchEditAttributeTable* attributes = wizard->GetAttributePage()->GetTable();
    const QModelIndex storage = attributes->FindAttribute(QStringLiteral("storagePath"));
    const QModelIndex box = attributes->GetProxyModel()->mapFromSource(storage.sibling(storage.row(), 1));
    QTest::mouseClick(attributes->viewport(), Qt::LeftButton, Qt::NoModifier, attributes->visualRect(box).center());
    if (attributes->GetModel()->itemFromIndex(storage.sibling(storage.row(), 1))->checkState() != Qt::Checked)
        return nullptr;
    QTest::mouseClick(wizard->GetBottomBar()->GetButton(BOTTOM_BAR_NEXT), Qt::LeftButton);
    if (!wizard->GetSelectPage() || wizard->CurrentPage() != wizard->GetSelectPage())
        return nullptr;
    ArchBatchEditSelectTable* table = wizard->GetSelectPage()->GetTable();
    [&] { QTRY_VERIFY(table->isVisible() && table->model()->rowCount() >= 3); }();
    return table;
}

QPoint TestArchivingDemo::AllRowBox(ArchBatchEditSelectTable* table)
{
    return table->visualRect(table->model()->index(0, 1)).center();
}

void TestArchivingDemo::pointerOverAllBoxLeavesTheFilterAlone()
{
    QPointer<ArchBatchEditSelectTable> table = OpenSelectPage();
    QVERIFY(table);
    const int rows = table->model()->rowCount();
    RefilterWatch watch(table->model(), table->viewport());
    // Onto the row's name first, then onto its box: the box lights up under the pointer.
    QTest::mouseMove(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
    QTest::mouseMove(table->viewport(), AllRowBox(table));
    QTest::mouseMove(table->viewport(), AllRowBox(table) + QPoint(2, 1));
    QCoreApplication::processEvents();
    QVERIFY(table);
    QCOMPARE(watch.RunsInEvent(), 0);
    QCOMPARE(watch.Runs(), 0);
    QCOMPARE(table->model()->rowCount(), rows);
    QVERIFY(table->GetCheckedIds().isEmpty());
}

void TestArchivingDemo::clickOnAllBoxFoldsAfterTheEvent()
{
    QPointer<ArchBatchEditSelectTable> table = OpenSelectPage();
    QVERIFY(table);
    const int tasks = table->GetModel()->rowCount();
    RefilterWatch watch(table->model(), table->viewport());
    QTest::mouseMove(table->viewport(), AllRowBox(table));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, AllRowBox(table));
    QTRY_COMPARE(table->model()->rowCount(), 1);
    QCOMPARE(watch.RunsInEvent(), 0);
    QVERIFY(watch.Runs() >= 1);
    QCOMPARE(table->GetCheckedIds().size(), tasks);
    // Unchecked again, the list unfolds with every task unchecked.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, AllRowBox(table));
    QTRY_COMPARE(table->model()->rowCount(), tasks);
    QCOMPARE(watch.RunsInEvent(), 0);
    QVERIFY(table->GetCheckedIds().isEmpty());
}

QObject* NewTestArchivingDemo()
{
    return new TestArchivingDemo;
}

#include "TestArchivingDemo.moc"
