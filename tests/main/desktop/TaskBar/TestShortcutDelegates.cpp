// Shortcuts made inside an app: the description written for a list item or a category
// selection, and the launch chain that finds the item again (item check, category entry,
// list row), with the date entry's round trip through the keyword of the category panel.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryKeys.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// Role under which the test models keep an item's id. RowShortcutDelegate reads it when a shortcut
// is written, and FakeLaunchDelegate passes it to SetItemRole for the search at launch, so both
// directions must use the same role or a stored id would never match a row.
constexpr int kIdRole = Qt::UserRole + 7;

Json::Value J(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Json::Value keeps object keys sorted, so the text does not depend on the order in which a
// delegate sets its fields. Expected strings must therefore list their keys alphabetically, at the
// nested levels too.
QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}

// Texts of the message boxes shown so far, without the box's paragraph markup; the boxes
// are closed.
QStringList TakeMessages()
{
    QStringList texts;
    // allWidgets returns a list by value, so closing a box inside the loop does not disturb the
    // iteration. It also holds hidden widgets, which is why a box that is already closed can turn
    // up again.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<UlvoMsgWidget*>(widget);
        if (!box || box->property("seenByTest").toBool())
            continue;
        // Closing a box need not destroy it at once. The mark keeps a box that lingers until a
        // later call from being reported a second time, which the tests rely on when they expect
        // an empty list after the first take.
        box->setProperty("seenByTest", true);
        QString text = box->GetTextLabel()->text();
        // Removes whatever stands between angle brackets, so "<p>gone</p>" becomes "gone" and can
        // be compared with the plain result of GetText.
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        texts << text;
        box->close();
    }
    return texts;
}

// The app window that holds the list.
class CameraAppWindow : public UlvoAppWindow
{
public:
    // Type 5 is the camera entry of appInfoByType_data, so a list placed inside this window gets
    // the camera class name, description and icon. The overrides are empty because the tests use
    // just the window's type and its content widget.
    CameraAppWindow() : UlvoAppWindow(5, Json::Value()) {}
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};

// Writes the row of the item into the description, as an app does.
class RowShortcutDelegate : public CreateDesktopShortcutDelegate
{
public:
    using CreateDesktopShortcutDelegate::CreateDesktopShortcutDelegate;

protected:
    // Adds to the description instead of replacing it: "param" already carries keys such as
    // blHasPriv, which the golden text expects next to itemId. An item without a value under
    // kIdRole would be written as id 0, since toInt on an invalid QVariant gives 0.
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override
    {
        shortcut["param"]["itemId"] = item.data(kIdRole).toInt();
        shortcut["title"] = item.data().toString().toStdString();
    }
};

// An app with a list whose check request answers with what the test scripts.
class FakeLaunchDelegate : public LaunchDesktopShortcutDelegate
{
public:
    // The role is set here because the search for the row compares the description's itemId with
    // the value each row holds under this role.
    explicit FakeLaunchDelegate(QObject* owner) : LaunchDesktopShortcutDelegate(owner) { SetItemRole(kIdRole); }

    // The three switches choose which parts of the chain take part: the item check and row, the
    // category step, and the date parsing. They have to be set before Launch, which asks for them
    // through the overrides below.
    bool m_blHasList = true;
    bool m_blHasCateg = false;
    bool m_blDateParse = false;
    // The counters record how often the base class called an override, so a test can tell a step
    // that was skipped from one that ran without a visible effect.
    int m_nChecks = 0;
    int m_nCategoryChanges = 0;
    int m_nCategSteps = 0;
    Json::Value m_reply;
    bool m_blReplyOk = true;
    // When false, SelectListItem leaves the request open, and the test can hold the callback and
    // invoke it later, even after the delegate is gone.
    bool m_blAnswerAtOnce = true;

    // Delivers the scripted reply the way the network layer does.
    void Answer()
    {
        // The parameter lives on the stack and starts with null pointers, so it is valid just for
        // the duration of Invoke. Data gets its own shared copy of m_reply, which leaves the
        // script unchanged for the next launch.
        UlvoCustomCallbackParam param{JsonValuePtr(), DestructiblePtr()};
        param.Ok = m_blReplyOk;
        param.Data = JsonValuePtr::create(m_reply);
        GetCheckCallback()->Invoke(&param);
    }
    UlvoNetworkCallbackPtr Callback() const { return GetCheckCallback(); }
    using LaunchDesktopShortcutDelegate::IsEntryAll;

protected:
    bool HasListItem() override { return m_blHasList; }
    void SelectListItem() override
    {
        // Counted before answering, because Answer carries the chain on from inside this call.
        // With m_blAnswerAtOnce set, the tests can look at the selected row or the message box
        // directly after Launch.
        ++m_nChecks;
        if (m_blAnswerAtOnce)
            Answer();
    }
    bool HasCategItem() override { return m_blHasCateg; }
    // Counts the call and does not continue the chain, so whatever would follow the category step
    // does not happen by itself.
    void SelectCategItem() override { ++m_nCategSteps; }
    // Does not load the panel. A test that switches the category type has to emit SigLoad itself
    // to let the waiting entry go on.
    void OnCategoryChanged() override { ++m_nCategoryChanges; }
    void OnParamParsed() override
    {
        // ParseTimeParam turns a stored date range into the panel's keyword, so it applies to the
        // date category alone. Entries of other types, such as "3" for cam_status, stay as they
        // were read.
        if (m_blDateParse && IsDateCategory())
            ParseTimeParam();
    }
};

// A list of rows 12 px high whose ids are 100 + row.
struct SmallRows
{
    // The view does not own its model. Declaring the model first means that it is destroyed last,
    // so the view never outlives the data it shows.
    QStandardItemModel model;
    QListView view;
    SmallRows()
    {
        // Thirty rows of 12 px make 360 px of content in a view 120 px high, so the later rows are
        // out of sight until the view scrolls. Row 25, for example, starts at 300 px.
        for (int row = 0; row < 30; ++row) {
            auto* item = new QStandardItem(QStringLiteral("row %1").arg(row));
            item->setData(100 + row, kIdRole);
            item->setSizeHint(QSize(80, 12));
            model.appendRow(item);
        }
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.resize(200, 120);
        view.show();
    }
    // Returns -1 both for no selection and for more than one selected row, so a launch that picked
    // a wrong extra row fails the comparison as well.
    int SelectedRow() const
    {
        const QModelIndexList rows = view.selectionModel()->selectedIndexes();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
};

} // namespace

// QtTest runs each private slot as a test, feeds it the rows of the slot with the same name plus
// "_data", and calls init and cleanup around each row. Renaming a test without its data slot
// breaks that link. As the class is declared in a .cpp file, the moc output has to be included at
// the end.
class TestShortcutDelegates : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void appInfoByType_data();
    void appInfoByType();
    void listItemGoldenText();
    void rowAcrossColumnsIsOneShortcut();
    void threeCellsOfAListAreThreeShortcuts();
    void withoutViewOrPanelNothingIsMade();
    void categoryBase_data();
    void categoryBase();
    void dateParam_data();
    void dateParam();
    void dateEntryRoundTrip_data();
    void dateEntryRoundTrip();
    void helpers();

    void readTarget_data();
    void readTarget();
    void listLoadingSignal();
    void checkStatus_data();
    void checkStatus();
    void launchClicksTheRightSmallRow();
    void failedCheckStopsTheChain();
    void missingRowShowsNotExist();
    void rowWaitsForTheListLoad();
    void lateReplyAfterDeletionIsDropped();
    void sameCategoryTypeIsNotSwitched();
    void otherCategoryTypeSwitchesAndWaits();
    void categStepWithoutPanelEnds();

private:
    // Descriptions in the order in which the delegates handed them to the hook. The tests check
    // this order as well as the number.
    QList<Json::Value> m_added;
};

void TestShortcutDelegates::init()
{
    m_added.clear();
    // The hook belongs to the class and not to one delegate, so it catches shortcuts from
    // whichever delegate a test creates. It captures this, and so it must not stay set once the
    // test object is gone; cleanup takes it away after each run.
    CreateDesktopShortcutDelegate::SetAddShortcutHook(
        [this](const Json::Value& description) { m_added.append(description); });
}

void TestShortcutDelegates::cleanup()
{
    CreateDesktopShortcutDelegate::SetAddShortcutHook({});
    // Marks and closes boxes left by a test that failed before it read them, since they would
    // otherwise count as messages of the next test.
    TakeMessages();
}

void TestShortcutDelegates::appInfoByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("icon");
    // The placeholders {0} and {1} are expected unfilled: the description stores the pattern of
    // the icon path, not the path for one resolution.
    QTest::newRow("live view") << 1 << "ULVO.TQ.App.Liveview.Instance"
                               << "tq_common:common_liveview"
                               << "images/{0}/liveview_{1}.png";
    QTest::newRow("camera") << 5 << "ULVO.TQ.App.Camera.Instance"
                            << "camera:ip_camera"
                            << "images/{0}/Camera_{1}.png";
    QTest::newRow("central management") << 19 << "ULVO.TQ.App.CMS.Instance"
                                        << "tq_common:common_central_management"
                                        << "images/{0}/cms_{1}.png";
    // Types 8 and 0 give empty texts, not an error, and the test still expects the shortcut to be
    // removable.
    QTest::newRow("type without a picture") << 8 << ""
                                            << ""
                                            << "";
    QTest::newRow("no app") << 0 << ""
                            << ""
                            << "";
}

void TestShortcutDelegates::appInfoByType()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(QString, desc);
    QFETCH(QString, icon);
    Json::Value description(Json::objectValue);
    CreateDesktopShortcutDelegate::FillAppInfo(type, description);
    if (!className.isEmpty())
        QCOMPARE(QString::fromStdString(description["className"].asString()), className);
    else
        QCOMPARE(QString::fromStdString(description["className"].asString()), QString());
    // A missing key reads as a null value, whose asString is empty. The empty expectations
    // therefore hold whether FillAppInfo leaves the key out or writes an empty text.
    QCOMPARE(QString::fromStdString(description["desc"].asString()), desc);
    QCOMPARE(QString::fromStdString(description["icon"].asString()), icon);
    QCOMPARE(QString::fromStdString(description["title"].asString()), QString());
    QVERIFY(description["removable"].asBool());
}

void TestShortcutDelegates::listItemGoldenText()
{
    TestDesktopHost host;
    auto* app = new CameraAppWindow;
    app->setParent(host.m_pArea);
    QStandardItemModel model;
    auto* item = new QStandardItem(QStringLiteral("Door cam"));
    item->setData(42, kIdRole);
    model.appendRow(item);
    // The view sits inside the app window's content widget so that the delegate can find the app
    // type from its surroundings. Without such a parent the class name would be empty, as the list
    // of loose rows further down shows.
    auto* view = new QListView(app->GetContentWidget());
    view->setModel(&model);
    RowShortcutDelegate delegate(view);
    delegate.SetListView(view);
    view->selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select);
    delegate.SlotAddListItemShortcut();
    QCOMPARE(m_added.size(), 1);
    QCOMPARE(Compact(m_added.first()),
             QStringLiteral(R"({"className":"ULVO.TQ.App.Camera.Instance","desc":"camera:ip_camera",)"
                            R"("icon":"images/{0}/Camera_{1}.png","param":{"blHasPriv":true,)"
                            R"("blIconPathInModule":true,"itemId":42},"removable":true,"title":"Door cam"})"));
    delete app;
}

void TestShortcutDelegates::rowAcrossColumnsIsOneShortcut()
{
    QStandardItemModel model(4, 3);
    // The same id goes into all three columns of a row, so the result does not depend on which
    // cell of the row the delegate reads.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            model.setData(model.index(row, column), 10 + row, kIdRole);
    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    RowShortcutDelegate delegate(&view);
    delegate.SetListView(&view);
    view.selectRow(1);
    // The Rows flag extends the single index to the whole row, and Select without Clear keeps row
    // 1. Two rows of three cells give the six indexes checked next, from which just two shortcuts
    // may come, with ids 10 + 1 and 10 + 3.
    view.selectionModel()->select(model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 6);
    delegate.SlotAddListItemShortcut();
    QCOMPARE(m_added.size(), 2);
    QCOMPARE(m_added[0]["param"]["itemId"].asInt(), 11);
    QCOMPARE(m_added[1]["param"]["itemId"].asInt(), 13);
}

void TestShortcutDelegates::threeCellsOfAListAreThreeShortcuts()
{
    SmallRows rows;
    rows.view.setSelectionMode(QAbstractItemView::MultiSelection);
    RowShortcutDelegate delegate(&rows.view);
    delegate.SetListView(&rows.view);
    for (int row : {4, 1, 7})
        rows.view.selectionModel()->select(rows.model.index(row, 0), QItemSelectionModel::Select);
    delegate.SlotAddListItemShortcut();
    QCOMPARE(m_added.size(), 3);
    // The shortcuts follow the order of selection, 4, 1, 7, and not the order of the rows. Sorting
    // the indexes while merging the cells of a row would break this.
    QCOMPARE(m_added[0]["param"]["itemId"].asInt(), 104);
    QCOMPARE(m_added[1]["param"]["itemId"].asInt(), 101);
    QCOMPARE(m_added[2]["param"]["itemId"].asInt(), 107);
    // Outside an app window the app info is empty but the shortcut still goes.
    QCOMPARE(QString::fromStdString(m_added[0]["className"].asString()), QString());
    QVERIFY(m_added[0]["param"]["blHasPriv"].asBool());
}

void TestShortcutDelegates::withoutViewOrPanelNothingIsMade()
{
    QWidget owner;
    RowShortcutDelegate delegate(&owner);
    // A delegate without a list view or category panel must return quietly: nothing reaches the
    // hook.
    delegate.SlotAddListItemShortcut();
    delegate.SlotAddCategItemShortcut();
    QCOMPARE(m_added.size(), 0);
    // An empty selection makes nothing either.
    SmallRows rows;
    delegate.SetListView(&rows.view);
    delegate.SlotAddListItemShortcut();
    QCOMPARE(m_added.size(), 0);
}

void TestShortcutDelegates::categoryBase_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("categInfo");
    // The entry "-1" stands for all entries of a type. It is the one row here whose title has two
    // placeholders, so that both the type and the words for "all" can be filled in.
    QTest::newRow("all entries") << "cam_status"
                                 << R"({"entry": "-1"})"
                                 << "[{0}-{1}]"
                                 << R"({"entryVal":-1,"entryValLocalStr":"tq_common:categ_all_status",)"
                                    R"("type":"cam_status","typeLocalStr":"tq_common:status"})";
    QTest::newRow("integer entry") << "cam_status"
                                   << R"({"entry": "12"})"
                                   << "[{0}]"
                                   << R"({"entryVal":12,"entryValLocalStr":"camera:conn_status_others",)"
                                      R"("type":"cam_status","typeLocalStr":"tq_common:status"})";
    // An entry that is no integer stays a string. The duration leaves no trace in this result; the
    // half of the day is added by FillCategParam, which dateParam tests.
    QTest::newRow("date entry") << "date"
                                << R"({"entry": "2017/05/04", "time_duration": "am"})"
                                << "[{0}]"
                                << R"({"entryVal":"2017/05/04","entryValLocalStr":"2017/05/04",)"
                                   R"("type":"date","typeLocalStr":"event:date"})";
    // An absent entry and one that is a JSON number end alike, as 0: the next row passes 5 and
    // also expects 0. Only a string such as "12" is converted.
    QTest::newRow("missing entry is 0") << "cam_brand"
                                        << R"({})"
                                        << "[{0}]"
                                        << R"({"entryVal":0,"entryValLocalStr":"0",)"
                                           R"("type":"cam_brand","typeLocalStr":"camera:camera_attr_vendor"})";
    QTest::newRow("number entry is 0") << "model"
                                       << R"({"entry": 5})"
                                       << "[{0}]"
                                       << R"({"entryVal":0,"entryValLocalStr":"0",)"
                                          R"("type":"model","typeLocalStr":"tq_common:hb_model"})";
    // A key outside the known vocabulary is not rejected. Its own text serves as the type and as
    // the label.
    QTest::newRow("unknown key kept") << "shoe_size"
                                      << R"({"entry": "x7"})"
                                      << "[{0}]"
                                      << R"({"entryVal":"x7","entryValLocalStr":"x7",)"
                                         R"("type":"shoe_size","typeLocalStr":"shoe_size"})";
}

void TestShortcutDelegates::categoryBase()
{
    QFETCH(QString, key);
    QFETCH(QString, selection);
    QFETCH(QString, title);
    Json::Value description(Json::objectValue);
    CreateDesktopShortcutDelegate::FillCategItemBase(key, J(selection.toUtf8().constData()), description);
    QCOMPARE(QString::fromStdString(description["title"].asString()), title);
    QVERIFY(description["param"]["blCategItem"].asBool());
    QFETCH(QString, categInfo);
    // The tag has to match the row name in categoryBase_data exactly. If the row is renamed, this
    // branch is skipped and the full text, local string included, is compared instead.
    if (QTest::currentDataTag() == QLatin1String("integer entry")) {
        // The entry's local string comes from the category vocabulary; only its presence matters here.
        QCOMPARE(description["param"]["categInfo"]["entryVal"].asInt(), 12);
        QVERIFY(description["param"]["categInfo"]["entryVal"].isInt());
        return;
    }
    QCOMPARE(Compact(description["param"]["categInfo"]), categInfo);
}

void TestShortcutDelegates::dateParam_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("localStr");
    QTest::addColumn<QString>("value");
    // "All" is handled before the duration: even with "am" given, no time range is appended to
    // "-1".
    QTest::newRow("all") << R"({"entry": "-1", "time_duration": "am"})"
                         << "-1"
                         << "-1";
    QTest::newRow("morning") << R"({"entry": "2017/05/04", "time_duration": "am"})"
                             << "2017/05/04 AM"
                             << "2017/05/04 00:00 - 12:00";
    QTest::newRow("afternoon") << R"({"entry": "2017/05/04", "time_duration": "pm"})"
                               << "2017/05/04 PM"
                               << "2017/05/04 12:00 - 24:00";
    // The duration is compared with regard to case. "AM" is neither "am" nor "pm", so it counts as
    // no duration and gives 00:00 - 24:00.
    QTest::newRow("capital AM is the whole day") << R"({"entry": "2017/05/04", "time_duration": "AM"})"
                                                 << "2017/05/04"
                                                 << "2017/05/04 00:00 - 24:00";
    QTest::newRow("no duration") << R"({"entry": "2017/05/04"})"
                                 << "2017/05/04"
                                 << "2017/05/04 00:00 - 24:00";
    // A missing entry falls back to "0", and a duration that is not a string is ignored, hence a
    // whole-day range after the "0".
    QTest::newRow("nothing") << R"({"time_duration": 3})"
                             << "0"
                             << "0 00:00 - 24:00";
}

void TestShortcutDelegates::dateParam()
{
    QFETCH(QString, selection);
    QFETCH(QString, localStr);
    QFETCH(QString, value);
    Json::Value categInfo(Json::objectValue);
    CreateDesktopShortcutDelegate::FillCategParam(J(selection.toUtf8().constData()), categInfo);
    // Here the entry is a string even for "-1", unlike FillCategItemBase, which writes the integer
    // -1 for the same selection.
    QVERIFY(categInfo["entryVal"].isString());
    QCOMPARE(QString::fromStdString(categInfo["entryValLocalStr"].asString()), localStr);
    QCOMPARE(QString::fromStdString(categInfo["entryVal"].asString()), value);
}

void TestShortcutDelegates::dateEntryRoundTrip_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("half");
    // An empty entry column means that the test builds the entry from the duration; the last three
    // rows give the entry directly, because FillCategParam would not produce such texts.
    QTest::newRow("morning") << "am"
                             << ""
                             << "2017/05/04"
                             << "am";
    QTest::newRow("afternoon") << "pm"
                               << ""
                               << "2017/05/04"
                               << "pm";
    QTest::newRow("whole day") << ""
                               << ""
                               << "2017/05/04"
                               << "";
    // A stored range has four parts separated by spaces: day, start, dash, end. With three or five
    // parts nothing is taken over, so even the day is empty in the expected key.
    QTest::newRow("three parts") << ""
                                 << "2017/05/04 00:00 12:00"
                                 << ""
                                 << "";
    QTest::newRow("five parts") << ""
                                << "2017/05/04 00:00 - 12:00 x"
                                << ""
                                << "";
    // Four parts are enough for the day to be kept, but 01:00 - 12:00 is neither half of the day.
    // The half stays empty, just as for the whole day.
    QTest::newRow("odd half") << ""
                              << "2017/05/04 01:00 - 12:00"
                              << "2017/05/04"
                              << "";
}

void TestShortcutDelegates::dateEntryRoundTrip()
{
    QFETCH(QString, duration);
    QFETCH(QString, entry);
    QFETCH(QString, day);
    QFETCH(QString, half);
    // For the morning row this writes "2017/05/04 00:00 - 12:00", which the launch side must turn
    // back into the day and "am". Changing the format on one side alone fails here.
    if (entry.isEmpty()) {
        Json::Value selection(Json::objectValue);
        selection["entry"] = "2017/05/04";
        selection["time_duration"] = duration.toStdString();
        Json::Value categInfo(Json::objectValue);
        CreateDesktopShortcutDelegate::FillCategParam(selection, categInfo);
        entry = QString::fromStdString(categInfo["entryVal"].asString());
    }
    QCOMPARE(LaunchDesktopShortcutDelegate::DateEntryKeyword(entry, Json::Value()), DateItemKey(day, half));

    // The same through a launch of a date shortcut.
    QWidget owner;
    FakeLaunchDelegate launch(&owner);
    // With no list and no panel set, the launch just reads and parses the description, so GetEntry
    // shows the keyword that ParseTimeParam left behind.
    launch.m_blHasList = false;
    launch.m_blDateParse = true;
    Json::Value description(Json::objectValue);
    description["param"]["categInfo"]["type"] = "date";
    description["param"]["categInfo"]["entryVal"] = entry.toStdString();
    launch.Launch(description);
    QCOMPARE(launch.GetEntry(), DateItemKey(day, half));
}

void TestShortcutDelegates::helpers()
{
    // Scale 0 leaves the name untouched, while 1 and 2 put it under the image folder of that
    // resolution.
    QCOMPARE(CreateDesktopShortcutDelegate::MakeModuleIconPath(QStringLiteral("a.png"), 0), QStringLiteral("a.png"));
    QCOMPARE(CreateDesktopShortcutDelegate::MakeModuleIconPath(QStringLiteral("a.png"), 1),
             QStringLiteral("resources/images/1x/a.png"));
    QCOMPARE(CreateDesktopShortcutDelegate::MakeModuleIconPath(QStringLiteral("a.png"), 2),
             QStringLiteral("resources/images/2x/a.png"));
    QCOMPARE(CreateDesktopShortcutDelegate::MakeJpegDataUrl(QStringLiteral("QUJD")),
             QStringLiteral("data:image/jpeg;base64,QUJD"));

    const QString url = CreateDesktopShortcutDelegate::MakeImageUrl(QStringLiteral("ULVO.Tarnwatch.Emap.Image"), 0,
                                                                    QStringLiteral("map 1.png"));
    QVERIFY2(url.startsWith(QStringLiteral("/webapi/entry.cgi?")), qPrintable(url));
    QVERIFY2(url.endsWith(QStringLiteral("&UlvoToken=--------")), qPrintable(url));
    // %22 is an encoded quotation mark: the parameter values are JSON texts, so a string keeps its
    // quotes inside the URL. The space of the file name likewise has to arrive as %20.
    QVERIFY2(url.contains(QStringLiteral("method=%22Load%22")), qPrintable(url));
    QVERIFY2(url.contains(QStringLiteral("map%201.png")), qPrintable(url));
    QVERIFY2(!url.contains(QStringLiteral("Redirect")), qPrintable(url));
    const QString redirected = CreateDesktopShortcutDelegate::MakeImageUrl(QStringLiteral("ULVO.Tarnwatch.Emap.Image"),
                                                                           3, QStringLiteral("map.png"));
    // Through the central management server, with the outer isImage parameter.
    QVERIFY2(redirected.contains(QStringLiteral("Redirect")), qPrintable(redirected));
    QVERIFY2(redirected.contains(QStringLiteral("isImage=true")), qPrintable(redirected));
    QVERIFY2(redirected.endsWith(QStringLiteral("&UlvoToken=--------")), qPrintable(redirected));

    // The pattern checks the shape alone, name and date in one block and the time in a second, so
    // the test does not depend on the time zone of the machine.
    const QString title = CreateDesktopShortcutDelegate::MakeTimeTitle(QStringLiteral("Cam"), 1493900000);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^<div>Cam_\d{4}/\d\d/\d\d</div><div>\d\d:\d\d:\d\d</div>$)"))
                 .match(title)
                 .hasMatch(),
             qPrintable(title));
}

void TestShortcutDelegates::readTarget_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QVariant>("itemId");
    QTest::newRow("int entry") << R"({"param": {"categInfo": {"type": "cam_status", "entryVal": -1}}})"
                               << "cam_status"
                               << "-1" << QVariant();
    QTest::newRow("string entry") << R"({"param": {"categInfo": {"type": "date", "entryVal": "2017/05/04 x"}}})"
                                  << "date"
                                  << "2017/05/04 x" << QVariant();
    // Entries may be integers or strings, and integers become text. Any other kind, such as true,
    // falls back to "-1", the same value as for a missing entry.
    QTest::newRow("bool entry") << R"({"param": {"categInfo": {"type": "x", "entryVal": true}}})"
                                << "x"
                                << "-1" << QVariant();
    // Type and entry are read independently: a type that is no string becomes empty, yet the entry
    // 7 is still taken.
    QTest::newRow("type not a string") << R"({"param": {"categInfo": {"type": 4, "entryVal": 7}}})"
                                       << ""
                                       << "7" << QVariant();
    QTest::newRow("int id") << R"({"param": {"itemId": 12}})"
                            << ""
                            << "-1" << QVariant(12);
    QTest::newRow("string id") << R"({"param": {"itemId": "ab"}})"
                               << ""
                               << "-1" << QVariant(QStringLiteral("ab"));
    // 3.0 is refused although its value is whole. Just integers and strings count as ids, and each
    // keeps its kind.
    QTest::newRow("real id is no id") << R"({"param": {"itemId": 3.0}})"
                                      << ""
                                      << "-1" << QVariant();
    QTest::newRow("no param") << R"({"title": "x"})"
                              << ""
                              << "-1" << QVariant();
    // A param or categInfo of the wrong kind must be treated like a missing one. Looking up a key
    // in a number or a string is an error in the JSON library, so the kind has to be checked
    // first.
    QTest::newRow("param not an object") << R"({"param": 5})"
                                         << ""
                                         << "-1" << QVariant();
    QTest::newRow("categInfo not an object") << R"({"param": {"categInfo": "date"}})"
                                             << ""
                                             << "-1" << QVariant();
}

void TestShortcutDelegates::readTarget()
{
    QFETCH(QString, description);
    QFETCH(QString, type);
    QFETCH(QString, entry);
    QFETCH(QVariant, itemId);
    const DesktopShortcutTarget target = LaunchDesktopShortcutDelegate::ReadTarget(J(description.toUtf8().constData()));
    QCOMPARE(target.categoryType, type);
    QCOMPARE(target.entry, entry);
    QCOMPARE(target.itemId.isValid(), itemId.isValid());
    if (itemId.isValid()) {
        QCOMPARE(target.itemId, itemId);
        // QVariant can convert between types when it compares, so 12 and "12" may count as equal.
        // The separate check of the type makes sure that a string id was not turned into a number.
        QCOMPARE(target.itemId.type(), itemId.type());
    }
}

void TestShortcutDelegates::listLoadingSignal()
{
    QWidget owner;
    FakeLaunchDelegate launch(&owner);
    QSignalSpy loaded(&launch, &LaunchDesktopShortcutDelegate::SigListItemLoaded);
    // The signal marks the change from loading to loaded. Ending a load that never began sends
    // nothing, and two starts in a row are ended by a single stop, so calls are not counted.
    launch.SetListLoading(false);
    QCOMPARE(loaded.count(), 0);
    launch.SetListLoading(true);
    launch.SetListLoading(true);
    QCOMPARE(loaded.count(), 0);
    launch.SetListLoading(false);
    QCOMPARE(loaded.count(), 1);
    launch.SetListLoading(false);
    QCOMPARE(loaded.count(), 1);
}

void TestShortcutDelegates::checkStatus_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("textId");
    // A failed request outweighs its data: itemStatus 0 would mean present, but the result is
    // still false. A textId of 0 in this table means that no box is expected.
    QTest::newRow("request failed") << false << R"({"itemStatus": 0})" << false << 1251;
    QTest::newRow("gone") << true << R"({"itemStatus": 1})" << false << 1251;
    QTest::newRow("status missing") << true << R"({})" << false << 1251;
    QTest::newRow("status a string") << true << R"({"itemStatus": "0"})" << false << 1251;
    QTest::newRow("no privilege") << true << R"({"itemStatus": 2})" << false << 1252;
    QTest::newRow("present") << true << R"({"itemStatus": 0})" << true << 0;
    // Just 1 and 2 refuse the item. An unknown number such as 3 lets the launch go on, whereas a
    // missing status or one that is a string refuses it.
    QTest::newRow("other status") << true << R"({"itemStatus": 3})" << true << 0;
    // 4294967298 is 2^32 + 2. Cut to 32 bits it would become 2 and show text 1252; the expected
    // 1251 requires that a value outside the int range is treated like an unreadable status.
    QTest::newRow("status beyond int") << true << R"({"itemStatus": 4294967298})" << false << 1251;
}

void TestShortcutDelegates::checkStatus()
{
    TestDesktopHost host;
    QFETCH(bool, ok);
    QFETCH(QString, data);
    QFETCH(int, textId);
    QFETCH(bool, result);
    QCOMPARE(LaunchDesktopShortcutDelegate::CheckShortcutItemStatus(host.m_pArea, ok, J(data.toUtf8().constData())),
             result);
    const QStringList messages = TakeMessages();
    QCOMPARE(messages, textId ? QStringList{GetText(textId)} : QStringList{});
}

void TestShortcutDelegates::launchClicksTheRightSmallRow()
{
    TestDesktopHost host;
    SmallRows rows;
    FakeLaunchDelegate launch(host.m_pArea);
    launch.SetListView(&rows.view);
    launch.m_reply = J(R"({"itemStatus": 0})");
    // Neighbours 103 and 104 reveal a position that is off by one small row, 100 tests the very
    // first row, and 125 lies below the visible part, so the view has to scroll before the row can
    // be hit.
    for (int id : {103, 104, 100, 125}) {
        // Puts the view back to the same start before each launch, so a scroll position left by
        // the previous id cannot help or hide an error.
        rows.view.scrollToTop();
        launch.Launch(J(qPrintable(QStringLiteral(R"({"param": {"itemId": %1}})").arg(id))));
        QCOMPARE(rows.SelectedRow(), id - 100);
    }
    QCOMPARE(launch.m_nChecks, 4);
    QVERIFY(TakeMessages().isEmpty());
}

void TestShortcutDelegates::failedCheckStopsTheChain()
{
    TestDesktopHost host;
    SmallRows rows;
    FakeLaunchDelegate launch(host.m_pArea);
    launch.SetListView(&rows.view);
    launch.m_reply = J(R"({"itemStatus": 2})");
    launch.Launch(J(R"({"param": {"itemId": 105}})"));
    QCOMPARE(rows.SelectedRow(), -1);
    QCOMPARE(TakeMessages(), QStringList{GetText(1252)});
    // Without an id or a filter the app's check is not asked.
    launch.Launch(J(R"({"param": {}})"));
    // The count still stands at 1 from the first launch, which proves that the second one did not
    // send a request.
    QCOMPARE(launch.m_nChecks, 1);
    QCOMPARE(rows.SelectedRow(), -1);
    QVERIFY(TakeMessages().isEmpty());
}

void TestShortcutDelegates::missingRowShowsNotExist()
{
    TestDesktopHost host;
    SmallRows rows;
    FakeLaunchDelegate launch(host.m_pArea);
    launch.SetListView(&rows.view);
    launch.m_reply = J(R"({"itemStatus": 0})");
    // The ids end at 129. The check reports the item as present, so the message comes from the
    // later search in the list and not from the check itself.
    launch.Launch(J(R"({"param": {"itemId": 555}})"));
    QCOMPARE(rows.SelectedRow(), -1);
    QCOMPARE(TakeMessages(), QStringList{GetText(1251)});
}

void TestShortcutDelegates::rowWaitsForTheListLoad()
{
    TestDesktopHost host;
    SmallRows rows;
    FakeLaunchDelegate launch(host.m_pArea);
    launch.SetListView(&rows.view);
    launch.m_reply = J(R"({"itemStatus": 0})");
    launch.SetListLoading(true);
    // The check is answered at once, but the row is looked up only after the list has finished
    // loading. Searching earlier could miss a row that is still to come and report the item as
    // gone.
    launch.Launch(J(R"({"param": {"itemId": 102}})"));
    QCOMPARE(rows.SelectedRow(), -1);
    launch.SetListLoading(false);
    QCOMPARE(rows.SelectedRow(), 2);
    // The wait ran once: a later load selects nothing again.
    rows.view.clearSelection();
    launch.SetListLoading(true);
    launch.SetListLoading(false);
    QCOMPARE(rows.SelectedRow(), -1);
}

void TestShortcutDelegates::lateReplyAfterDeletionIsDropped()
{
    TestDesktopHost host;
    auto launch = std::make_unique<FakeLaunchDelegate>(host.m_pArea);
    launch->m_blAnswerAtOnce = false;
    launch->Launch(J(R"({"param": {"itemId": 1}})"));
    // Taken before the reset, because the delegate can no longer be asked afterwards. This pointer
    // keeps the callback alive beyond the delegate, as a request under way would.
    const UlvoNetworkCallbackPtr callback = launch->Callback();
    launch.reset();
    UlvoCustomCallbackParam param{JsonValuePtr(), DestructiblePtr()};
    // A failed reply would normally bring up text 1251, so the absence of a box shows that the
    // callback no longer reaches the deleted delegate.
    param.Ok = false;
    callback->Invoke(&param);
    QVERIFY(TakeMessages().isEmpty());
}

void TestShortcutDelegates::sameCategoryTypeIsNotSwitched()
{
    TestDesktopHost host;
    UlvoCategory panel;
    // The key equals the type in the description, so the entry is applied without a switch and
    // without waiting for SigLoad. That is why the message can be read directly after Launch.
    panel.SetCategoryKey(QStringLiteral("cam_status"));
    FakeLaunchDelegate launch(host.m_pArea);
    launch.m_blHasList = false;
    launch.SetCategory(&panel);
    launch.Launch(J(R"({"param": {"categInfo": {"type": "cam_status", "entryVal": 3}}})"));
    QCOMPARE(launch.m_nCategoryChanges, 0);
    // The panel has no entries yet, so the keyword finds nothing.
    QCOMPARE(TakeMessages(), QStringList{GetText(1251)});
}

void TestShortcutDelegates::otherCategoryTypeSwitchesAndWaits()
{
    TestDesktopHost host;
    UlvoCategory panel;
    panel.SetCategoryKey(QStringLiteral("cam_status"));
    FakeLaunchDelegate launch(host.m_pArea);
    launch.m_blHasList = false;
    launch.SetCategory(&panel);
    launch.Launch(J(R"({"param": {"categInfo": {"type": "date", "entryVal": "2017/05/04"}}})"));
    QCOMPARE(launch.m_nCategoryChanges, 1);
    QVERIFY(TakeMessages().isEmpty());
    // The entry is applied once the panel has loaded, after the signal's other receivers.
    emit panel.SigLoad();
    // Nothing may appear during the emit itself. The entry is applied later from the event loop,
    // when the other receivers of SigLoad have finished with the panel.
    QVERIFY(TakeMessages().isEmpty());
    QStringList messages;
    // The macro evaluates its condition repeatedly, and again after it first holds, while
    // TakeMessages returns each text just once. Collecting the texts with += keeps a message that
    // an earlier evaluation already took.
    QTRY_VERIFY_WITH_TIMEOUT(!(messages += TakeMessages()).isEmpty(), 10000);
    QCOMPARE(messages, QStringList{GetText(1251)});
    // The wait ran once.
    emit panel.SigLoad();
    // Lets any deferred call run before the check. Without it, a second application of the entry
    // would still be waiting in the queue and go unnoticed.
    QCoreApplication::processEvents();
    QVERIFY(TakeMessages().isEmpty());
}

void TestShortcutDelegates::categStepWithoutPanelEnds()
{
    TestDesktopHost host;
    SmallRows rows;
    FakeLaunchDelegate launch(host.m_pArea);
    launch.m_blHasList = false;
    launch.m_blHasCateg = true;
    launch.SetListView(&rows.view);
    // Row 1 does carry id 101, so the missing selection is not due to a missing item: the category
    // step runs once and, with no panel set, the chain ends there.
    launch.Launch(J(R"({"param": {"itemId": 101}})"));
    QCOMPARE(launch.m_nCategSteps, 1);
    QCOMPARE(rows.SelectedRow(), -1);
    QVERIFY(TakeMessages().isEmpty());
}

// The test class is visible only in this .cpp file, so a runner gets it through this function as a
// plain QObject. The object has no parent, which leaves its deletion to the caller.
QObject* CreateShortcutDelegatesTests()
{
    return new TestShortcutDelegates;
}

#include "TestShortcutDelegates.moc"
