// The full camera editor's frame: which page answers each editor index in each mode, the
// executor kind and data sources per mode, the choice of capability source and when it is
// fetched again, the command sets per flag set, the chain that builds one page per
// event-loop turn, and the editor going with its host.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Editor/CamEditIndexRoute.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "../CameraRequestsTestSupport.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"

#include <QApplication>
#include <QTimer>
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace CamEditCmdLists;

namespace {
// The pages in the order their InitUI ran, whatever order they were made in (a command may
// ask for a page's widget, and so make the page, before its turn in the chain).
QList<int> g_builtOrder;

// A page whose widgets are plain combos and line edits, one per index of its range (and
// per stream for the stream fields), built by InitUI.
class FakeTab : public CamEditTab
{
public:
    // Only the page number is fixed here. No widget exists until InitUI runs, so a page that is
    // made but not built answers null for its indexes.
    FakeTab(QWidget* parent, int page) : CamEditTab(parent), page(page) {}

    // The key is the index plus a stream, taken as 0 when no options are given. InitUI inserts
    // widgets under stream 0 only, so a lookup for another stream, or for an index outside the
    // page's range, gives the null that QHash::value returns for a missing key.
    QWidget* GetEditor(int index, const QVariantList& options) override
    {
        const int stm = options.isEmpty() ? 0 : options.first().toInt();
        return widgets.value({index, stm});
    }
    // The call is recorded before the widget is looked up, so a test can see which page was asked
    // even when that page has no widget for the index.
    void SetEditorVisible(int index, bool visible, const QVariantList& options) override
    {
        visibility.append({index, visible});
        if (QWidget* w = GetEditor(index, options))
            w->setVisible(visible);
    }
    // The flag is set before the signal goes out, so a handler that asks IsUIInited or calls
    // InitUI again finds the page already built. The signal comes last because the editor fills
    // the page from it, and every widget must be in place by then.
    void InitUI() override
    {
        if (built)
            return;
        built = true;
        ++initCount;
        g_builtOrder.append(page);
        // The row is picked by the page constant, so the rows must stay in the order of those
        // constants. Both ends are inclusive. The first two rows overlap on purpose: index 9, for
        // example, exists on the device page and on the video page, and the editor has to choose
        // between them.
        static const int ranges[PAGE_COUNT][2] = {{0, 14},    {9, 30},    {79, 88},   {33, 54}, {57, 68},   {71, 76},
                                                  {100, 105}, {108, 117}, {120, 127}, {91, 97}, {130, 151}, {154, 157}};
        for (int index = ranges[page][0]; index <= ranges[page][1]; ++index) {
            // This leaves the video page with 9, 10 and 16 to 30. Index 14 then belongs to the
            // device page alone and 15 to no page, which agrees with the route table tested below.
            if (page == PAGE_VIDEO && index > 10 && index < 16)
                continue;
            // Host and port are typed text. All other indexes become combos, user and password
            // included, so a test that needs text in those two has to replace the widgets first.
            if (index == AbstractCameraEdit::EDITOR_HOST || index == AbstractCameraEdit::EDITOR_PORT)
                widgets.insert({index, 0}, new QLineEdit(this));
            else
                widgets.insert({index, 0}, new QComboBox(this));
        }
        // The editor reacts to this signal directly: a test that calls InitUI on a page by hand
        // can read the resulting command list and data sources straight after the call.
        emit SigUIInited();
    }
    bool IsUIInited() const override { return built; }
    // The count shows how often the editor took the page's original state. After the chain it must
    // be exactly 1 for a built page.
    void SaveOriginalState() override { ++saveCount; }
    QString GetHelpPage() override { return QStringLiteral("page%1.html").arg(page); }
    void ResetToDefault() override {}
    void Revert() override {}
    // Tests set this flag by hand to stand for unsaved user changes. It starts as false, so an
    // editor of fake pages has nothing to save.
    bool IsDirty() override { return dirty; }
    bool IsDefault() override { return true; }
    void Commit() override {}
    void HandleOutsidePress(QObject*, QEvent*) override { ++presses; }

    const int page;
    int presses = 0;
    bool dirty = false;
    bool built = false;
    int initCount = 0;
    int saveCount = 0;
    QHash<QPair<int, int>, QWidget*> widgets;
    QList<QPair<int, bool>> visibility;
};

// The returned function keeps the bare list pointer and runs whenever the editor first needs a
// page, which can be long after this call. The list must therefore outlive the editor, so tests
// declare it before the editor. Without a list the pages are simply not recorded.
FullCameraEdit::PageMaker Maker(QList<FakeTab*>* made = nullptr)
{
    return [made](FullCameraEdit* editor, int page) {
        auto* tab = new FakeTab(editor, page);
        if (made)
            made->append(tab);
        return tab;
    };
}

// The cast is unchecked, so use this only for pages whose maker returns a FakeTab. Asking for a
// page that does not exist yet creates it without building it, so the result can be used right
// after the editor is constructed.
FakeTab* Tab(FullCameraEdit& edit, int page)
{
    return static_cast<FakeTab*>(edit.GetPage(page));
}

// A source of -1 means the command takes none, and the name stays bare. Otherwise the source is
// appended, so {"CmdAudioLoad", 0} becomes "CmdAudioLoad(0)". Expected lists must use the same
// spelling, suffix included.
QStringList Names(const CamEditCmdList& list)
{
    QStringList names;
    for (const CamEditCmdSpec& spec : list)
        names.append(QString::fromLatin1(spec.name) +
                     (spec.source >= 0 ? QStringLiteral("(%1)").arg(spec.source) : QString()));
    return names;
}

// The editor's hidden state, reachable from a test.
class OpenEdit : public FullCameraEdit
{
public:
    using FullCameraEdit::blKeepPort;
    using FullCameraEdit::blKeepUserValues;
    using FullCameraEdit::blPostSaveReload;
    using FullCameraEdit::blRefreshing;
    using FullCameraEdit::FullCameraEdit;
};
} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data supplies its
// rows. Many rows give the editor mode as a plain number: 1 is add, 2 is edit and 3 is batch add.
class TestFullCameraEdit : public QObject
{
    Q_OBJECT
private slots:
    void indexRoutes_data();
    void indexRoutes();
    void unhandledIndexesLog();
    void videoComboOfAUserDefinedAdd();
    void executorKindAndSources_data();
    void executorKindAndSources();
    void capSourceSwitch();
    void timeToRefreshCap_data();
    void timeToRefreshCap();
    void fullCapListHas106Commands();
    void capListFlags_data();
    void capListFlags();
    void postSaveReloadRunsOnlyThePicker();
    void everyListedCommandIsMade_data();
    void everyListedCommandIsMade();
    void initPageLists_data();
    void initPageLists();
    void chainBuildsOnePagePerTurn_data();
    void chainBuildsOnePagePerTurn();
    void onlyTheLastScheduledStepRuns();
    void firstVideoFillSwitchesToTheRuleEngine();
    void everyLeftPageIsOneGroup();
    void goesWithItsHost();
    void waitEndsWhenTheEditorGoes_data();
    void waitEndsWhenTheEditorGoes();
    void refusedFetchIsNotLoaded();
    void editModeAsksBeforeDeviceChanges_data();
    void editModeAsksBeforeDeviceChanges();
    void saveWithNothingChangedSendsNothing();
    void statusRequests_data();
    void statusRequests();
    void closeAsksOnlyWithChanges();
    void hidingStopsTheChain();
    void statePagesAreThoseKeepingAState();
    void editModeEditorGoesWithoutRelayCalls();
    void cardCheckOfTheRecordingTab_data();
    void cardCheckOfTheRecordingTab();
    void editModeHandsPressesToShownTabs_data();
    void editModeHandsPressesToShownTabs();
};

namespace {
// The count covers the whole program, hidden boxes and boxes left by earlier steps included. It
// only means something as a difference, so take it before the action and compare afterwards.
int OpenBoxes()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<UlvoMsgWidget*>(w) ? 1 : 0;
    return n;
}

// The boxes are only marked inside the loop, because deleting one at once would also delete its
// child widgets, which may still be ahead in the list. The final call carries out the marked
// deletions immediately, so the next OpenBoxes no longer counts them.
void DropBoxes()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An editor without a bottom bar and a status that is set but not shown both read as an empty
// string, so a comparison with the expected text also proves that the text is on show.
QString StatusText(FullCameraEdit& edit)
{
    auto* bar = edit.findChild<UlvoBottomBar*>();
    return bar && bar->GetStatusWidget()->IsStatusShown() ? bar->GetStatusWidget()->GetText() : QString();
}
} // namespace

// Fetching a widget and changing its visibility have separate routes, hence two expected columns.
// Index 80 in add mode shows the difference: it can be fetched from the advanced device page, but
// a request to show or hide it has no route.
void TestFullCameraEdit::indexRoutes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("get");
    QTest::addColumn<int>("visible");
    // Unhandled marks an index inside the numbered range that no page answers in the given mode,
    // while invalid marks one beyond the range. The border lies between the last two rows: 158 is
    // still unhandled and 159 is invalid.
    const int U = CamEditIndexRoute::ROUTE_UNHANDLED;
    const int I = CamEditIndexRoute::ROUTE_INVALID;
    QTest::newRow("name") << 0 << 2 << int(PAGE_DEVICE) << int(PAGE_DEVICE);
    QTest::newRow("video format") << 9 << 1 << int(PAGE_VIDEO) << int(PAGE_VIDEO);
    QTest::newRow("audio format") << 10 << 2 << int(PAGE_VIDEO) << int(PAGE_VIDEO);
    QTest::newRow("test row") << 14 << 2 << int(PAGE_DEVICE) << U;
    QTest::newRow("gap 15") << 15 << 2 << U << U;
    QTest::newRow("stream") << 23 << 3 << int(PAGE_VIDEO) << int(PAGE_VIDEO);
    QTest::newRow("recording") << 40 << 1 << int(PAGE_RECORD) << int(PAGE_RECORD);
    QTest::newRow("gap 56") << 56 << 2 << U << U;
    QTest::newRow("profile") << 68 << 1 << int(PAGE_STREAM_PROFILE) << int(PAGE_STREAM_PROFILE);
    QTest::newRow("schedule") << 71 << 3 << int(PAGE_SCHEDULE) << int(PAGE_SCHEDULE);
    QTest::newRow("advanced device, add") << 80 << 1 << int(PAGE_DEV_ADV) << U;
    QTest::newRow("advanced device, edit") << 80 << 2 << int(PAGE_DEV_ADV) << int(PAGE_DEV_ADV);
    QTest::newRow("intercom") << 91 << 1 << int(PAGE_INTERCOM) << int(PAGE_INTERCOM);
    QTest::newRow("advanced recording, batch") << 100 << 3 << int(PAGE_REC_ADV) << U;
    QTest::newRow("live view, add") << 108 << 1 << U << U;
    QTest::newRow("live view, edit") << 108 << 2 << int(PAGE_LIVEVIEW) << int(PAGE_LIVEVIEW);
    QTest::newRow("advanced live view, edit") << 127 << 2 << int(PAGE_LIVEVIEW_ADV) << int(PAGE_LIVEVIEW_ADV);
    QTest::newRow("optimization, batch") << 130 << 3 << U << U;
    QTest::newRow("optimization, edit") << 151 << 2 << int(PAGE_OPTIMIZATION) << int(PAGE_OPTIMIZATION);
    QTest::newRow("advanced optimization") << 155 << 2 << int(PAGE_OPTIMIZATION_ADV) << U;
    QTest::newRow("158") << 158 << 2 << U << U;
    QTest::newRow("159") << 159 << 2 << I << I;
}

void TestFullCameraEdit::indexRoutes()
{
    QFETCH(int, index);
    QFETCH(int, mode);
    // The last argument stays false in all rows. The case where the vendor choice moves index 9 to
    // the device page is tested through a whole editor in videoComboOfAUserDefinedAdd.
    QTEST(CamEditIndexRoute::ForGet(index, mode, false), "get");
    QTEST(CamEditIndexRoute::ForVisible(index, mode), "visible");
}

// A request without a route must return null and leave an error that names the index. The mode
// matters: 108 is a live view index, which has a page in edit mode but none in add mode.
void TestFullCameraEdit::unhandledIndexesLog()
{
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_ADD, Maker());
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    QVERIFY(!edit.GetEditor(15));
    QVERIFY(!edit.GetEditor(108));
    QVERIFY(!edit.GetEditor(159));
    // Index 14 can be fetched from the device page but has no visibility route, so hiding it only
    // writes the error.
    edit.SetEditorVisible(14, false);
    const QString text = capture.Text();
    QVERIFY(text.contains(QStringLiteral("unhandled case, Index = 15")));
    QVERIFY(text.contains(QStringLiteral("unhandled case, Index = 108")));
    QVERIFY(text.contains(QStringLiteral("invalid Index = 159")));
    QVERIFY(text.contains(QStringLiteral("unhandled case, Index = 14")));
    // An index of a page not built yet creates the page and answers null until it builds.
    QVERIFY(!edit.GetEditor(80));
    QVERIFY(edit.GetPage(PAGE_DEV_ADV));
    Tab(edit, PAGE_DEV_ADV)->InitUI();
    QVERIFY(edit.GetEditor(80));
    // Tab may itself create the page at this point. What is checked is that none of the earlier
    // lookups made it build its widgets.
    QVERIFY(!Tab(edit, PAGE_LIVEVIEW)->built);
}

// Index 9 has a widget on both the device page and the video page. In add mode the current vendor
// decides which of them GetEditor returns, while visibility requests keep going to the video page.
void TestFullCameraEdit::videoComboOfAUserDefinedAdd()
{
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_ADD, Maker());
    Tab(edit, PAGE_DEVICE)->InitUI();
    Tab(edit, PAGE_VIDEO)->InitUI();
    auto* vendor = qobject_cast<QComboBox*>(edit.GetEditor(AbstractCameraEdit::EDITOR_VENDOR));
    // The blocker lasts until the end of the test, so the editor gets no signal when the vendor
    // changes. The compares below therefore pass only if GetEditor reads the combo's present value
    // on each call.
    const QSignalBlocker block(vendor);
    // The first item added to an empty combo becomes its current item, so the vendor is "Axan" for
    // the first compare and "User" only after setCurrentIndex(1).
    vendor->addItem(QStringLiteral("Axan"), QStringLiteral("Axan"));
    vendor->addItem(QStringLiteral("User"), QStringLiteral("User"));
    QWidget* deviceVideo = Tab(edit, PAGE_DEVICE)->widgets.value({9, 0});
    QWidget* videoVideo = Tab(edit, PAGE_VIDEO)->widgets.value({9, 0});
    QCOMPARE(edit.GetEditor(9), videoVideo);
    vendor->setCurrentIndex(1);
    QCOMPARE(edit.GetEditor(9), deviceVideo);
    // The vendor is still "User" here, yet the request must reach the video page and leave the
    // device page's record empty.
    edit.SetEditorVisible(9, false);
    QCOMPARE(Tab(edit, PAGE_VIDEO)->visibility.last(), qMakePair(9, false));
    QVERIFY(Tab(edit, PAGE_DEVICE)->visibility.isEmpty());
}

// An invalid mode gets the same executor kind as edit, 1, but the data source of the add modes, 0.
// One source column serves both the capability source and the rule source, which must agree after
// ResetDataSource.
void TestFullCameraEdit::executorKindAndSources_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::newRow("add") << 1 << 2 << 0;
    QTest::newRow("edit") << 2 << 1 << 1;
    QTest::newRow("batch add") << 3 << 4 << 0;
    QTest::newRow("invalid 0") << 0 << 1 << 0;
    QTest::newRow("invalid 4") << 4 << 1 << 0;
}

void TestFullCameraEdit::executorKindAndSources()
{
    QFETCH(int, mode);
    // The log capture has to exist before the editor does, so that it also holds an error written
    // while the editor is constructed.
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    FullCameraEdit edit(nullptr, mode, Maker());
    QTEST(edit.GetCmdExecutor()->GetParams().editorKind, "kind");
    edit.ResetDataSource();
    QTEST(edit.GetCmdExecutor()->GetParams().capSource, "source");
    QTEST(edit.GetCmdExecutor()->GetParams().ruleSource, "source");
    // An invalid mode leaves two different errors, and the editor must still be usable afterwards,
    // with its minimum size set.
    if (mode < 1 || mode > 3) {
        QVERIFY(capture.Text().contains(QStringLiteral("camera editor mode invalid '%1'").arg(mode)));
        QVERIFY(capture.Text().contains(QStringLiteral("Unhandled mode '%1'").arg(mode)));
    }
    QCOMPARE(edit.minimumSize(), QSize(1006, 540));
}

// CheckSwitchCap reads vendor and model and returns true only when the source really changes. The
// steps run in sequence, each starting from the source the previous one left: UPnP stays for
// AXIS/Q1, Generic_AXIS moves to ONVIF, ONVIF/ONVIF changes nothing, User/Define moves to
// user-defined, and Axan/Q1 goes back to UPnP. Reordering them changes the expected answers.
void TestFullCameraEdit::capSourceSwitch()
{
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    Tab(edit, PAGE_DEVICE)->InitUI();
    auto* vendor = qobject_cast<QComboBox*>(edit.GetEditor(AbstractCameraEdit::EDITOR_VENDOR));
    auto* model = qobject_cast<QComboBox*>(edit.GetEditor(AbstractCameraEdit::EDITOR_MODEL));
    // The editor's own reactions to the combos are left out here.
    const QSignalBlocker blockVendor(vendor);
    const QSignalBlocker blockModel(model);
    // Clearing before adding makes the new entry the current one, because it is the first item in
    // an empty combo. Text and item data are set alike, so the choice reads the same by either.
    auto choose = [&](const QString& v, const QString& m) {
        vendor->clear();
        vendor->addItem(v, v);
        model->clear();
        model->addItem(m, m);
    };
    QCOMPARE(edit.GetCapInfo(), static_cast<CameraCapInfo*>(edit.GetUpnpCapInfo()));
    choose("AXIS", "Q1");
    QVERIFY(!edit.CheckSwitchCap());
    choose("AXIS", "Generic_AXIS");
    QVERIFY(edit.CheckSwitchCap());
    QCOMPARE(edit.GetCapInfo(), static_cast<CameraCapInfo*>(edit.GetOnvifCapInfo()));
    choose("ONVIF", "ONVIF");
    // The capture starts only now, after the real switch to ONVIF above, so the message found must
    // come from the call that changes nothing. The level is lowered to LOG_DEBUG3 so that a debug
    // message is kept too.
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QVERIFY(!edit.CheckSwitchCap()); // already ONVIF, but still logged
    QVERIFY(capture.Text().contains(QStringLiteral("Switching cap to onvif")));
    choose("User", "Define");
    QVERIFY(edit.CheckSwitchCap());
    QCOMPARE(edit.GetCapInfo(), static_cast<CameraCapInfo*>(edit.GetUserDefinedCapInfo()));
    choose("Axan", "Q1");
    QVERIFY(edit.CheckSwitchCap());
    QCOMPARE(edit.GetCapInfo(), static_cast<CameraCapInfo*>(edit.GetUpnpCapInfo()));
}

// In add mode a UPnP source calls for a fetch, and keeping the user's values turns that answer
// round: then ONVIF does and UPnP does not. In edit mode a running refresh calls for a fetch even
// with ONVIF. The batch add row stays false although refreshing and UPnP are both set.
void TestFullCameraEdit::timeToRefreshCap_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("refreshing");
    QTest::addColumn<bool>("keepUser");
    QTest::addColumn<bool>("upnp");
    QTest::addColumn<bool>("expected");
    QTest::newRow("add, upnp") << 1 << false << false << true << true;
    QTest::newRow("add, onvif") << 1 << false << false << false << false;
    QTest::newRow("add, keep, onvif") << 1 << false << true << false << true;
    QTest::newRow("add, keep, upnp") << 1 << false << true << true << false;
    QTest::newRow("edit, refreshing, onvif") << 2 << true << false << false << true;
    QTest::newRow("edit, onvif") << 2 << false << false << false << false;
    QTest::newRow("edit, upnp") << 2 << false << false << true << true;
    QTest::newRow("batch add") << 3 << true << false << true << false;
}

void TestFullCameraEdit::timeToRefreshCap()
{
    QFETCH(int, mode);
    QFETCH(bool, upnp);
    OpenEdit edit(nullptr, mode, Maker());
    QFETCH(bool, refreshing);
    QFETCH(bool, keepUser);
    // The flags and the source are set straight on the editor, so that the decision is tested
    // alone, without a device page or a request.
    edit.blRefreshing = refreshing;
    edit.blKeepUserValues = keepUser;
    // The two getters return pointers to different classes. Casting one branch to the common base
    // gives the conditional expression a single type.
    edit.SetCapInfo(upnp ? static_cast<CameraCapInfo*>(edit.GetUpnpCapInfo()) : edit.GetOnvifCapInfo());
    QTEST(edit.IsTimeToRefreshCap(), "expected");
}

// Only the mode is set and the other flags keep their defaults, which gives the full list. The
// exact size and the two ends are pinned, so adding, dropping or moving a command at either end
// has to be matched here.
void TestFullCameraEdit::fullCapListHas106Commands()
{
    ApplyCapFlags flags;
    flags.mode = 1;
    const CamEditCmdList list = CamEditCmdLists::ApplyCapInfo(flags);
    QCOMPARE(list.size(), 106);
    QCOMPARE(list.first(), (CamEditCmdSpec{"CmdFirmwareClear", -1}));
    QCOMPARE(list.last(), (CamEditCmdSpec{"CmdOsdEnable", -1}));
    // Every class name appears once.
    QSet<QByteArray> names;
    for (const CamEditCmdSpec& spec : list)
        names.insert(spec.name);
    // The set drops repeated names, so equal sizes prove that no command is listed twice.
    QCOMPARE(names.size(), list.size());
}

// An absent name must be spelt with the source its row really uses. Edit rows run with source 1
// and add rows with 0, so "CmdPasswordSelect(0)" in an edit row would pass without testing
// anything.
void TestFullCameraEdit::capListFlags_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("edit: no credentials") << 2 << "" << QStringList{"CmdPortSelect", "CmdVideoSelect"}
                                          << QStringList{"CmdUserClear", "CmdPasswordSelect(1)"};
    QTest::newRow("firmware chosen") << 2 << "firmware" << QStringList{"CmdTvClear"}
                                     << QStringList{"CmdFirmwareClear", "CmdFirmwareShow"};
    QTest::newRow("keep port") << 2 << "port" << QStringList{"CmdTvClear"}
                               << QStringList{"CmdPortClear", "CmdPortSelect"};
    QTest::newRow("add, onvif vendor") << 1 << "onvif" << QStringList{"CmdUserClear", "CmdPasswordClear"}
                                       << QStringList{"CmdUserSelect(0)", "CmdPasswordSelect(0)"};
    QTest::newRow("add, after a test") << 1 << "force" << QStringList{"CmdPortSelect"}
                                       << QStringList{"CmdUserClear", "CmdPasswordClear"};
    QTest::newRow("add, keep user values, user source")
        << 1 << "keepUser" << QStringList{"CmdSourcePathShow"}
        << QStringList{"CmdVideoClear", "CmdSourcePathClear", "CmdPortClear", "CmdUserClear"};
}

void TestFullCameraEdit::capListFlags()
{
    QFETCH(int, mode);
    QFETCH(QString, flag);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // The flag column is matched against fixed words, and an empty word sets none of them.
    // "keepUser" sets two flags at once, because its row describes a user-defined source whose
    // values are kept.
    ApplyCapFlags flags;
    flags.mode = mode;
    flags.capSource = mode == 2 ? 1 : 0;
    flags.firmwareChosen = flag == "firmware";
    flags.keepPort = flag == "port";
    flags.onvifOrUserDefinedVendor = flag == "onvif";
    flags.forceCapRefetch = flag == "force";
    flags.keepUserValues = flag == "keepUser";
    flags.userDefinedSource = flag == "keepUser";
    const QStringList names = Names(CamEditCmdLists::ApplyCapInfo(flags));
    for (const QString& name : present)
        QVERIFY2(names.contains(name), qPrintable(name));
    for (const QString& name : absent)
        QVERIFY2(!names.contains(name), qPrintable(name));
}

// While the reload after a save is under way, the capability arrival is cut down to one command,
// and the selection and vendor steps must not replace it as the last list. ResetDataSource comes
// first because the expected "(1)" is the data source of edit mode.
void TestFullCameraEdit::postSaveReloadRunsOnlyThePicker()
{
    OpenEdit edit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    edit.ResetDataSource();
    edit.blPostSaveReload = true;
    edit.blKeepPort = true;
    edit.ApplyCapInfo();
    QCOMPARE(Names(edit.GetLastCmdList()), QStringList{"CmdSchedulePickerSelect(1)"});
    QVERIFY(edit.blKeepPort); // one-shot flags are kept for the real arrival
    edit.ApplySelectionInfo();
    edit.ApplyVendorInfo();
    QCOMPARE(Names(edit.GetLastCmdList()), QStringList{"CmdSchedulePickerSelect(1)"});

    // Without the reload the port is left alone once, then reset again.
    edit.blPostSaveReload = false;
    // This call uses up the keep-port flag: its list leaves the port alone and the flag is
    // cleared. The next call has no flag left, so CmdPortClear is back.
    edit.ApplyCapInfo();
    QVERIFY(!Names(edit.GetLastCmdList()).contains("CmdPortClear"));
    QVERIFY(!edit.blKeepPort);
    edit.ApplyCapInfo();
    QVERIFY(Names(edit.GetLastCmdList()).contains("CmdPortClear"));
}

namespace {
// Every set of one kind the editor can queue, over every argument that changes what it holds.
QList<CamEditCmdList> SetsOfKind(const QString& kind)
{
    QList<CamEditCmdList> sets;
    const int sources[] = {0, 1, 2};
    if (kind == QLatin1String("capability arrival")) {
        // Three modes, three sources and 128 flag patterns give 1152 sets. Each bit of the pattern
        // stands for one flag: 5 is 1 + 4, so it sets postSaveReload and keepPort. An eighth flag
        // would need its own bit and a limit of 256.
        for (int mode = 1; mode <= 3; ++mode)
            for (int source : sources)
                for (int bits = 0; bits < 128; ++bits) {
                    ApplyCapFlags flags;
                    flags.mode = mode;
                    flags.capSource = source;
                    flags.postSaveReload = (bits & 1) != 0;
                    flags.firmwareChosen = (bits & 2) != 0;
                    flags.keepPort = (bits & 4) != 0;
                    flags.keepUserValues = (bits & 8) != 0;
                    flags.forceCapRefetch = (bits & 16) != 0;
                    flags.userDefinedSource = (bits & 32) != 0;
                    flags.onvifOrUserDefinedVendor = (bits & 64) != 0;
                    sets.append(ApplyCapInfo(flags));
                }
    } else if (kind == QLatin1String("selection")) {
        sets.append(ApplySelectionInfo());
    } else if (kind == QLatin1String("vendor list")) {
        for (bool edit : {false, true})
            for (int source : sources)
                sets.append(ApplyVendorInfo(edit, source));
    } else if (kind == QLatin1String("page fill")) {
        // Each page contributes 36 sets: edit or not, user-defined add or not, and three
        // capability sources times three rule sources. Some of these combinations may never meet
        // in a running editor, but their names must still be known to the factory.
        for (int page = 0; page < PAGE_COUNT; ++page)
            for (bool edit : {false, true})
                for (bool userDefinedAdd : {false, true})
                    for (int source : sources)
                        for (int rule : sources)
                            sets.append(InitPage(page, edit, userDefinedAdd, source, rule));
    }
    return sets;
}
} // namespace

// The editor makes each command of a set by its name through the command factory and skips a
// name the factory does not know: a misspelt name would leave a field unfilled without a sound.
void TestFullCameraEdit::everyListedCommandIsMade_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"capability arrival", "selection", "vendor list", "page fill"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestFullCameraEdit::everyListedCommandIsMade()
{
    QFETCH(QString, kind);
    // The sets repeat the same commands many times over. Collecting pairs of name and source means
    // each distinct command is created once, and the same name with another source is tried
    // separately.
    QSet<QPair<QByteArray, int>> listed;
    for (const CamEditCmdList& list : SetsOfKind(kind))
        for (const CamEditCmdSpec& entry : list)
            listed.insert({entry.name, entry.source});
    QVERIFY(!listed.isEmpty());
    for (const QPair<QByteArray, int>& named : qAsConst(listed)) {
        const std::unique_ptr<AbstractCamEditCmd> cmd(CreateCamEditCmd(named.first, named.second));
        QVERIFY2(cmd, named.first.constData());
        // And it is the class the name says, not a neighbour of the factory's table.
        QCOMPARE(QByteArray(cmd->metaObject()->className()), named.first);
    }
}

// The lists are compared in order, since a field is cleared, loaded and selected in that sequence.
// The suffixes tell the two sources apart: with capability source 1 and rule source 0,
// "CmdAudioLoad(0)" was given the rule source and "CmdAudioSelect(1)" the capability source.
void TestFullCameraEdit::initPageLists_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("userDefinedAdd");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("stream profile") << int(PAGE_STREAM_PROFILE) << true << false
                                    << QStringList{"CmdRecStreamProfileClear", "CmdRecStreamProfileLoad",
                                                   "CmdRecStreamProfileSelect(1)"};
    QTest::newRow("advanced recording") << int(PAGE_REC_ADV) << true << false
                                        << QStringList{"CmdRecordingSelect(1)", "CmdRotateSettingSelect(1)",
                                                       "CmdIOModuleLoad"};
    QTest::newRow("advanced optimization") << int(PAGE_OPTIMIZATION_ADV) << true << false
                                           << QStringList{"CmdForceRestartClear", "CmdForceRestartSelect(1)"};
    QTest::newRow("video, user-defined add")
        << int(PAGE_VIDEO) << false << true << QStringList{"CmdAudioClear",        "CmdAudioLoad(0)",
                                                           "CmdAudioSelect(1)",    "CmdAudioShow",
                                                           "CmdFovClear",          "CmdFovLoad",
                                                           "CmdFovSelect(0)",      "CmdFovShow",
                                                           "CmdStmSetupClear",     "CmdStmSetupLoad",
                                                           "CmdStmSetupSelect(0)", "CmdStmProfileClear",
                                                           "CmdStmProfileLoad",    "CmdStmProfileSelect(0)",
                                                           "CmdStmProfileShow",    "CmdStmProfileEnable"};
}

void TestFullCameraEdit::initPageLists()
{
    QFETCH(int, page);
    QFETCH(bool, edit);
    QFETCH(bool, userDefinedAdd);
    // Capability source 1, rule source 0: each command shows which one it was given.
    QTEST(Names(InitPage(page, edit, userDefinedAdd, 1, 0)), "expected");
    // These two sizes do not depend on the row and are checked again for each one. The device page
    // gets four more commands in edit mode than in add mode, 33 against 29.
    QCOMPARE(InitPage(PAGE_DEVICE, true, false, 1, 1).size(), 33);
    QCOMPARE(InitPage(PAGE_DEVICE, false, false, 0, 0).size(), 29);
}

// The device page is in none of the orders, because the chain is started at the video step. Edit
// mode goes on through eleven pages, while both add modes stop after the schedule page.
void TestFullCameraEdit::chainBuildsOnePagePerTurn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("edit") << 2
                          << QList<int>{PAGE_VIDEO,          PAGE_RECORD,           PAGE_SCHEDULE, PAGE_DEV_ADV,
                                        PAGE_STREAM_PROFILE, PAGE_REC_ADV,          PAGE_LIVEVIEW, PAGE_LIVEVIEW_ADV,
                                        PAGE_OPTIMIZATION,   PAGE_OPTIMIZATION_ADV, PAGE_INTERCOM};
    QTest::newRow("add") << 1 << QList<int>{PAGE_VIDEO, PAGE_RECORD, PAGE_SCHEDULE};
    QTest::newRow("batch add") << 3 << QList<int>{PAGE_VIDEO, PAGE_RECORD, PAGE_SCHEDULE};
}

void TestFullCameraEdit::chainBuildsOnePagePerTurn()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, order);
    QList<FakeTab*> made;
    FullCameraEdit edit(nullptr, mode, Maker(&made));
    edit.ResetDataSource();
    // The order list is shared by the whole program and earlier tests append to it, so it has to
    // be emptied before the chain starts.
    g_builtOrder.clear();
    edit.RunSlotLater(SLOT(SlotEnsureVideoEditInited()));
    // Fourteen turns are more than the eleven steps of the longest chain, so a chain that builds a
    // page too many shows up in the compare as well as one that stops early.
    for (int turn = 0; turn < 14; ++turn) {
        QCoreApplication::sendPostedEvents();
        QTest::qWait(0); // one event-loop turn: a zero timer fires once
        QCoreApplication::processEvents();
    }
    QCOMPARE(g_builtOrder, order);
    // The list holds every page that was made, and some of those may never have been built.
    // Building twice is ruled out for all of them, while the saved state is expected only from
    // built ones.
    for (FakeTab* tab : made) {
        QVERIFY(tab->initCount <= 1);
        if (tab->built)
            QCOMPARE(tab->saveCount, 1); // filled once by its own init slot
    }
}

// The second request must replace the first instead of queuing behind it. The schedule step is
// chosen because it ends the add chain, so no later page is built after it. Had the video step
// survived, it would have built the video page and then led on to the recording page.
void TestFullCameraEdit::onlyTheLastScheduledStepRuns()
{
    QList<FakeTab*> made;
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_ADD, Maker(&made));
    edit.RunSlotLater(SLOT(SlotEnsureVideoEditInited()));
    edit.RunSlotLater(SLOT(SlotEnsureScheduleEditInited()));
    QTRY_VERIFY(Tab(edit, PAGE_SCHEDULE)->built);
    // The extra wait gives a first step that is still pending the time to run before its absence
    // is checked.
    QTest::qWait(20);
    QVERIFY(!Tab(edit, PAGE_VIDEO)->built);
    QVERIFY(!Tab(edit, PAGE_RECORD)->built);
}

void TestFullCameraEdit::firstVideoFillSwitchesToTheRuleEngine()
{
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    edit.ResetDataSource();
    QCOMPARE(edit.GetCmdExecutor()->GetParams().ruleSource, 1);
    // Building the video page by hand triggers its fill through SigUIInited. In edit mode the
    // first fill moves the rule source from 1 to 0 and leaves the capability source at 1.
    Tab(edit, PAGE_VIDEO)->InitUI();
    QCOMPARE(edit.GetCmdExecutor()->GetParams().ruleSource, 0);
    QCOMPARE(edit.GetCmdExecutor()->GetParams().capSource, 1);
    // The last set of the first fill is the rule engine's selection.
    QCOMPARE(edit.GetLastCmdList(), ApplySelectionInfo());
}

void TestFullCameraEdit::everyLeftPageIsOneGroup()
{
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    edit.InitUI();
    QWidget* device = edit.GetPage(PAGE_DEVICE)->parentWidget();
    // The group is registered for the tab widget that holds the pages, not for a page, so the loop
    // climbs until it meets one. If there is none it ends with null, which the check below
    // reports.
    while (device && !qobject_cast<QTabWidget*>(device))
        device = device->parentWidget();
    QWidget* intercom = edit.GetPage(PAGE_INTERCOM);
    QVERIFY(device);
    QVERIFY(edit.IsSameGroup(device, intercom));
    QVERIFY(edit.GetGroupRevertable(device));
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    QWidget stranger;
    // A widget that belongs to no group is still answered as being in the same group, but it has
    // no revertable, and the error log must say that it was not found.
    QVERIFY(edit.IsSameGroup(&stranger, intercom));
    QVERIFY(!edit.GetGroupRevertable(&stranger));
    QVERIFY(capture.Text().contains(QStringLiteral("first widget not found in group hash")));
}

// A step is left pending when the host goes. The editor must go too, and the retrying check allows
// for a deletion that is completed only in a later event-loop turn.
void TestFullCameraEdit::goesWithItsHost()
{
    auto* host = new QWidget;
    QPointer<FullCameraEdit> edit = new FullCameraEdit(host, FullCameraEdit::MODE_ADD, Maker());
    edit->RunSlotLater(SLOT(SlotEnsureVideoEditInited()));
    delete host;
    QTRY_VERIFY(edit.isNull());
}

void TestFullCameraEdit::waitEndsWhenTheEditorGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window closed") << "close";
    QTest::newRow("host destroyed") << "host";
    QTest::newRow("editor deleted") << "delete";
}

void TestFullCameraEdit::waitEndsWhenTheEditorGoes()
{
    QFETCH(QString, how);
    QVERIFY(CameraTest::Start());
    QVERIFY(CameraTest::Reset());
    // The capability answer comes only after the editor went and the wait ended.
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.CameraCap"}, {"hold", "cap"}, {"count", 1}}));
    auto* host = new QWidget;
    // Only the "host" row gives the editor a parent. In the other rows the host is an unrelated
    // widget, which the test deletes itself near the end.
    QPointer<FullCameraEdit> edit =
        new FullCameraEdit(how == "host" ? host : nullptr, FullCameraEdit::MODE_EDIT, Maker());
    Tab(*edit, PAGE_DEVICE)->InitUI();
    auto* vendor = qobject_cast<QComboBox*>(edit->GetEditor(AbstractCameraEdit::EDITOR_VENDOR));
    auto* model = qobject_cast<QComboBox*>(edit->GetEditor(AbstractCameraEdit::EDITOR_MODEL));
    {
        // Filling the combos must not set off the editor's own reactions, which could send a
        // request of their own before the one under test.
        const QSignalBlocker blockVendor(vendor);
        const QSignalBlocker blockModel(model);
        vendor->addItem(QStringLiteral("Vivex"), QStringLiteral("Vivex"));
        model->addItem(QStringLiteral("VX-3200"), QStringLiteral("VX-3200"));
    }
    qobject_cast<QComboBox*>(edit->GetEditor(AbstractCameraEdit::EDITOR_CHANNEL))->addItem(QStringLiteral("1"));
    // The timer dies with the row, so a row that fails early leaves no call behind it.
    QObject rowScope;
    // RefreshCapInfoAndWait runs an event loop while it waits, so this timer fires in the middle
    // of that call. The captured locals are still alive then, because the test function has not
    // returned.
    QTimer::singleShot(200, &rowScope, [&] {
        if (how == "close")
            edit->close();
        else if (how == "host")
            delete host;
        else
            delete edit.data();
    });
    // False means that the editor went during the wait. From here on the editor may be gone, so it
    // is reached only through the guarded pointer.
    QVERIFY(!edit->RefreshCapInfoAndWait());
    // The wait ended with the editor, while the server still held the answer.
    QTRY_COMPARE(CameraTest::Requests("ULVO.Tarnwatch.CameraCap", "CamCap").size(), 1);
    QVERIFY2(!CameraTest::Requests("ULVO.Tarnwatch.CameraCap", "CamCap").at(0).toObject().value("answered").toBool(),
             "the wait outlived the editor");
    // Letting the answer go now makes it arrive after its editor has ended the wait, which must do
    // no harm.
    QVERIFY(CameraTest::Server().Release(QStringLiteral("cap")));
    QTRY_VERIFY(edit.isNull());
    // In the "host" row the timer has already deleted the host, so deleting it here would be a
    // second delete.
    if (how != "host")
        delete host;
    QTRY_VERIFY(CameraTest::Requests("ULVO.Tarnwatch.CameraCap", "CamCap").at(0).toObject().value("answered").toBool());
}

// The return value tells only whether the editor outlived the call, not whether the fetch worked.
// A refused request therefore returns true, and the failure shows in IsCapLoaded and in a single
// SigRefresh whose first argument is 1.
void TestFullCameraEdit::refusedFetchIsNotLoaded()
{
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    QSignalSpy refresh(&edit, &FullCameraEdit::SigRefresh);
    // A user-defined source without the device page's fields cannot form its request: it
    // fails at once, before any wait.
    edit.SetCapInfo(edit.GetUserDefinedCapInfo());
    QVERIFY(edit.RefreshCapInfoAndWait());
    QVERIFY(!edit.IsCapLoaded());
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.first().first().toInt(), 1);
}

// The question belongs to edit mode. A reload changes the device fields by itself, so the channel
// change must then pass without asking.
void TestFullCameraEdit::editModeAsksBeforeDeviceChanges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("refreshing");
    QTest::addColumn<bool>("asks");
    QTest::newRow("edit") << 2 << false << true;
    QTest::newRow("edit, reloading") << 2 << true << false;
    QTest::newRow("add") << 1 << false << false;
}

void TestFullCameraEdit::editModeAsksBeforeDeviceChanges()
{
    QFETCH(int, mode);
    QFETCH(bool, refreshing);
    QFETCH(bool, asks);
    OpenEdit edit(nullptr, mode, Maker());
    edit.blRefreshing = refreshing;
    Tab(edit, PAGE_DEVICE)->InitUI();
    auto boxes = [] {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += qobject_cast<UlvoMsgWidget*>(w) ? 1 : 0;
        return n;
    };
    const int before = boxes();
    // The slot returns while its box is still open, so counting the boxes straight afterwards is
    // enough. The count is taken afresh before the second slot so that a box from this one is not
    // counted again.
    edit.SlotChannelChanged();
    QCOMPARE(boxes() > before, asks);
    // Video format changes ask in edit mode even during a reload.
    const int mid = boxes();
    edit.SlotVideoFormatChanged();
    QCOMPARE(boxes() > mid, mode == 2);
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// All fake pages report themselves as not dirty, so the save must stop at the status text. The
// logged error checked at the end would show that the request had gone on to the group.
void TestFullCameraEdit::saveWithNothingChangedSendsNothing()
{
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    edit.InitUI();
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    edit.SlotSave();
    QCOMPARE(StatusText(edit), TranslateTextKey("tq_common_setting_nochange"));
    // The group was never asked to save.
    QVERIFY(!capture.Text().contains(QStringLiteral("base class save is called")));
}

// The types used are 0 for loading, 1 for success and 2 for a warning. After a save only the
// loading text is held back and the success text still appears. The add mode row expects its
// status not to be shown.
void TestFullCameraEdit::statusRequests_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("postSave");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::newRow("edit, loading") << 2 << false << 0 << true;
    QTest::newRow("edit, loading after a save") << 2 << true << 0 << false;
    QTest::newRow("edit, success after a save") << 2 << true << 1 << true;
    QTest::newRow("add, warning") << 1 << false << 2 << false;
}

void TestFullCameraEdit::statusRequests()
{
    QFETCH(int, mode);
    QFETCH(bool, postSave);
    QFETCH(int, type);
    OpenEdit edit(nullptr, mode, Maker());
    edit.InitUI();
    // The flag is set after InitUI, so it affects only the status request that follows and not the
    // setting up of the editor.
    edit.blPostSaveReload = postSave;
    edit.SlotSetStatusWidget(type, QStringLiteral("status"), 0, 0);
    QTEST(StatusText(edit) == QStringLiteral("status"), "shown");
}

void TestFullCameraEdit::closeAsksOnlyWithChanges()
{
    // The editor lives on the heap because an accepted close makes it delete itself. The guarded
    // pointer then turns null, which is how the test sees it.
    QPointer<FullCameraEdit> edit = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    edit->InitUI();
    Tab(*edit, PAGE_VIDEO)->dirty = true;
    const int before = OpenBoxes();
    edit->SlotClose();
    QCOMPARE(OpenBoxes(), before + 1);
    QVERIFY(!edit.isNull());
    // The question from the first close is removed before the second one, so that the second close
    // is decided by the pages alone.
    DropBoxes();
    Tab(*edit, PAGE_VIDEO)->dirty = false;
    edit->SlotClose();
    QTRY_VERIFY(edit.isNull());
}

// The editor is shown first because Qt sends a hide event only to a widget that had been shown.
// The step is still pending when the editor is hidden, and the 50 ms wait gives it time to run if
// it was not cancelled.
void TestFullCameraEdit::hidingStopsTheChain()
{
    QList<FakeTab*> made;
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, Maker(&made));
    edit.InitUI();
    edit.show();
    edit.RunSlotLater(SLOT(SlotEnsureVideoEditInited()));
    edit.hide();
    QTest::qWait(50);
    QVERIFY(!Tab(edit, PAGE_VIDEO)->built);
}

namespace {
// A page that also keeps a state for the save.
class StateTab : public FakeTab, public CamStatePage
{
public:
    using FakeTab::FakeTab;
    // The state carries the page's own number, so a test can tell which page object it was handed
    // and not merely that it got one.
    QVariantHash ExportState() override { return {{QStringLiteral("page"), page}}; }
};
} // namespace

void TestFullCameraEdit::statePagesAreThoseKeepingAState()
{
    // The return type is written out because the branches return a null pointer and two different
    // classes, from which a lambda cannot deduce one type.
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, [](FullCameraEdit* editor, int page) -> CamEditTab* {
        if (page == PAGE_INTERCOM)
            return nullptr;
        if (page == PAGE_SCHEDULE || page == PAGE_OPTIMIZATION_ADV)
            return new StateTab(editor, page);
        return new FakeTab(editor, page);
    });
    CamSaveSource* source = &edit;
    QCOMPARE(source->GetSaveMode(), int(FullCameraEdit::MODE_EDIT));
    QCOMPARE(source->GetSaveEditor(), static_cast<AbstractCameraEdit*>(&edit));
    // CamSaveSource has page constants of its own, such as PAGE_OPTIMIZATION_ADVANCED beside the
    // editor's PAGE_OPTIMIZATION_ADV. Comparing the exported number shows that one set is
    // translated into the other correctly.
    CamStatePage* schedule = source->GetStatePage(CamSaveSource::PAGE_SCHEDULE);
    QVERIFY(schedule);
    QCOMPARE(schedule->ExportState().value("page").toInt(), int(PAGE_SCHEDULE));
    CamStatePage* advanced = source->GetStatePage(CamSaveSource::PAGE_OPTIMIZATION_ADVANCED);
    QVERIFY(advanced);
    QCOMPARE(advanced->ExportState().value("page").toInt(), int(PAGE_OPTIMIZATION_ADV));
    QVERIFY(!source->GetStatePage(CamSaveSource::PAGE_DEVICE));   // no state of its own
    QVERIFY(!source->GetStatePage(CamSaveSource::PAGE_INTERCOM)); // not in this build
}

void TestFullCameraEdit::editModeHandsPressesToShownTabs_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("presses");
    QTest::newRow("edit mode takes the desktop's presses") << int(FullCameraEdit::MODE_EDIT) << 1;
    QTest::newRow("add mode leaves them to its wizard") << int(FullCameraEdit::MODE_ADD) << 0;
}

// The optimization tab's drop-downs close (and take a choice) on the application's presses:
// the edit-mode editor takes them from the desktop's event relay and hands them to the
// shown tabs only.
void TestFullCameraEdit::editModeHandsPressesToShownTabs()
{
    QFETCH(int, mode);
    QFETCH(int, presses);
    // The host is declared before the editor, so its relay is there when the editor is made and is
    // destroyed only after the editor.
    TestDesktopHost host;
    FullCameraEdit edit(nullptr, mode, Maker());
    edit.InitUI();
    edit.show();
    FakeTab* optimization = static_cast<FakeTab*>(edit.GetPage(PAGE_OPTIMIZATION));
    FakeTab* record = static_cast<FakeTab*>(edit.GetPage(PAGE_RECORD));
    QVERIFY(optimization && record);
    // The walk goes from the page up to the top window and brings the branch it came from to the
    // front in each stack on the way. It works for tabs as well, since QTabWidget keeps its pages
    // in a QStackedWidget. The child has to move up together with the parent, because a stack
    // accepts only its own direct pages.
    for (QWidget *child = optimization, *parent = child->parentWidget(); parent;
         child = parent, parent = parent->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(parent))
            stack->setCurrentWidget(child);
    }
    QTRY_VERIFY(optimization->isVisible());
    QVERIFY(!record->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    emit host.m_pRelay->SigQEvent(&edit, &press);
    // The move goes through the same relay but must not be handed on as a press, so the expected
    // count in edit mode stays at 1.
    QEvent move(QEvent::MouseMove);
    emit host.m_pRelay->SigQEvent(&edit, &move);
    QCOMPARE(optimization->presses, presses);
    QCOMPARE(record->presses, 0);
}

namespace {
// Hands every event of the program to the desktop's relay, as the main window does.
class RelayEveryEvent : public QObject
{
public:
    // A filter on the application object sees events before their receivers do, including those
    // sent while a widget is being destroyed. It returns false so that they are still delivered as
    // usual.
    explicit RelayEveryEvent(UlvoAppEventRelay* relay) : relay(relay) { qApp->installEventFilter(this); }
    ~RelayEveryEvent() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        emit relay->SigQEvent(watched, event);
        return false;
    }
    // The relay is not owned here. The desktop host that holds it must live longer than this
    // filter, so the test declares the host first.
    UlvoAppEventRelay* relay;
};
} // namespace

// The widget bases send events while they tear the editor down (a child removed, a layout
// deleted): the relay must no longer reach the editor's handler then (the sanitizer build
// stops at the call into the half-destroyed editor, ending the client as it closed an editor).
void TestFullCameraEdit::editModeEditorGoesWithoutRelayCalls()
{
    TestDesktopHost host;
    RelayEveryEvent relayed(host.m_pRelay);
    auto* edit = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT, Maker());
    edit->InitUI();
    edit->show();
    QCoreApplication::processEvents();
    QPointer<FullCameraEdit> guard(edit);
    // The editor is deleted directly, with the filter still installed, so every event of the
    // teardown passes through the relay. Showing the editor and processing events first makes sure
    // that it is fully set up by then.
    delete edit;
    QVERIFY(!guard);
    QCoreApplication::processEvents();
}

void TestFullCameraEdit::cardCheckOfTheRecordingTab_data()
{
    const QString ready = GetTextByKey("edge_storage_sd_card_ready");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    // The sizes in the scripted answer are divided by 1048576: 1048576 used gives 1.0, and
    // 31116288 in total gives 29.67, shown as 29.7. The words come from the text lookup, so the
    // row holds in whatever language is loaded.
    QTest::newRow("card ready") << false
                                << QStringLiteral("%1: 1.0 / 29.7 (%2)").arg(ready, GetTextByKey("tq_common_size_gb"))
                                << "#0079BC";
    QTest::newRow("call failed") << true << GetTextByKey("edge_storage_sd_card_no_card") << "#FA4B4B";
}

// The recording tab asks, the editor's request reaches the server with the device tab's
// fields as they stand, and the answer ends on the tab's card row.
void TestFullCameraEdit::cardCheckOfTheRecordingTab()
{
    QFETCH(bool, fails);
    const QString wizard = QStringLiteral("ULVO.Tarnwatch.Camera.Wizard");
    QVERIFY(CameraTest::Start());
    QVERIFY(CameraRequestsTest::Reset());
    if (fails)
        QVERIFY(CameraRequestsTest::ScriptError(wizard, "CheckSDCardSize", 400));
    else
        QVERIFY(CameraRequestsTest::ScriptData(wizard, "CheckSDCardSize",
                                               {{"status", 0}, {"size", 31116288}, {"usedSize", 1048576}}));
    // Only the recording page is the real one. The device page stays fake, so its fields can be
    // filled freely and then looked for in the request.
    FullCameraEdit edit(nullptr, FullCameraEdit::MODE_EDIT, [](FullCameraEdit* editor, int page) -> CamEditTab* {
        if (page == PAGE_RECORD)
            return new RecordEdit(editor);
        return new FakeTab(editor, page);
    });
    edit.SetCamId(5);
    FakeTab* device = Tab(edit, PAGE_DEVICE);
    device->InitUI();
    // FakeTab made combos for these two, but the text is set through line edits below. Inserting
    // under the same key replaces the pointer to the deleted combo, so none is left dangling in
    // the table.
    for (int index : {int(AbstractCameraEdit::EDITOR_USER), int(AbstractCameraEdit::EDITOR_PASSWORD)}) {
        delete device->widgets.value({index, 0});
        device->widgets.insert({index, 0}, new QLineEdit(device));
    }
    const QList<QPair<int, QString>> fields = {{AbstractCameraEdit::EDITOR_HOST, "127.0.0.51"},
                                               {AbstractCameraEdit::EDITOR_PORT, "8080"},
                                               {AbstractCameraEdit::EDITOR_USER, "admin"},
                                               {AbstractCameraEdit::EDITOR_PASSWORD, "pw"}};
    for (const auto& field : fields)
        qobject_cast<QLineEdit*>(edit.GetEditor(field.first))->setText(field.second);
    for (const auto& item : QList<QPair<int, QString>>{{AbstractCameraEdit::EDITOR_VENDOR, "Axan"},
                                                       {AbstractCameraEdit::EDITOR_MODEL, "AX-100M"},
                                                       {AbstractCameraEdit::EDITOR_CHANNEL, "2"}}) {
        auto* combo = qobject_cast<QComboBox*>(edit.GetEditor(item.first));
        // The values must be in place without the editor reacting to a change of vendor, model or
        // channel.
        const QSignalBlocker blocker(combo);
        combo->addItem(item.second, item.second);
    }
    auto* record = qobject_cast<RecordEdit*>(edit.GetPage(PAGE_RECORD));
    QVERIFY(record);
    record->InitUI();
    auto* check = qobject_cast<QAbstractButton*>(record->GetEditor(RecordEdit::INDEX_CHECK, {}));
    QVERIFY(check);
    QVERIFY(check->isEnabled());
    check->click();
    // The answer comes through the event loop, so the check is retried until the row appears. It
    // uses isHidden because the editor itself is never shown, and isVisible would stay false for a
    // label inside it.
    QTRY_VERIFY(!record->GetCardLabel()->isHidden());
    QTEST(record->GetCardLabel()->text(), "text");
    QFETCH(QString, color);
    QVERIFY(record->GetCardLabel()->styleSheet().contains(color));
    // The button must be usable again after either outcome, a failed call included, so that the
    // user can repeat the check.
    QVERIFY(check->isEnabled());
    const QJsonArray sent = CameraTest::Requests(wizard, "CheckSDCardSize");
    // One click must send exactly one request. The values compared below come from the editor's
    // camera id and from the fields of the device page, not from the recording page.
    QCOMPARE(sent.size(), 1);
    const QJsonObject params = CameraRequestsTest::ParamsOf(sent.first());
    QCOMPARE(params.value("camId").toInt(), 5);
    QCOMPARE(params.value("host").toString(), QStringLiteral("127.0.0.51"));
    QCOMPARE(params.value("vendor").toString(), QStringLiteral("Axan"));
    QCOMPARE(params.value("ch").toString(), QStringLiteral("2"));
}

// The test class exists only in this source file, so code elsewhere gets an instance through this
// function. The object has no parent, so whoever calls the function has to delete it.
QObject* NewTestFullCameraEdit()
{
    return new TestFullCameraEdit;
}

#include "TestFullCameraEdit.moc"
