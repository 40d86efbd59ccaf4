/*
 * Builds one window with a source tree and a category panel, fed from JSON texts in place of
 * server replies. For the tree, the parsed texts go straight into its reply callbacks, and the
 * tree is generated once all of them are in. The category gets its counts from a delegate that
 * declares its data local and passes them back through the category's own slot. The texts belong
 * together: groups refer to cameras by id, and the event counts and event rows reuse the camera
 * names.
 */
#include "tools/gallery/GalleryPanels.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"

#include <QHBoxLayout>
#include <QListView>
#include <QStandardItemModel>

namespace {
// Turns a fixture text into a value that can be passed directly as an argument. The delegate uses
// it for its schema and default filter too.
Json::Value ParseText(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// The total has to match the number of entries, here 6. The ids are referred to from kGroups and
// begin the keys in kEventCounts, so renumbering or renaming a camera means changing those texts
// as well.
const char* const kCameras = R"({"total": 6, "cameras": [
  {"id": 1, "name": "Lobby", "ownerHbId": 0, "camIdOnRecServer": 1, "camStatus": 1, "deviceType": 1},
  {"id": 2, "name": "Atrium fisheye", "ownerHbId": 0, "camIdOnRecServer": 2, "camStatus": 1, "deviceType": 8,
   "stmFisheyeType": 1, "feRegionList": [{"id": 11, "name": "North", "type": 0}, {"id": 12, "name": "Ring", "type": 1}]},
  {"id": 3, "name": "Loading dock", "ownerHbId": 0, "camIdOnRecServer": 3, "camStatus": 3, "deviceType": 4},
  {"id": 4, "name": "Car park east", "ownerHbId": 0, "camIdOnRecServer": 4, "camStatus": 7, "deviceType": 1},
  {"id": 5, "name": "Car park west", "ownerHbId": 0, "camIdOnRecServer": 5, "camStatus": 1, "deviceType": 1},
  {"id": 6, "name": "Reception intercom", "ownerHbId": 0, "camIdOnRecServer": 6, "camStatus": 1, "deviceType": 128}]})";
// Members are given by id alone: group 7 holds cameras 1 and 6 (Lobby and Reception intercom),
// group 8 holds 4 and 5, the two car park cameras. Cameras 2 and 3 are in no group.
const char* const kGroups = R"({"data": [
  {"id": 7, "name": "Entrances", "ownerHbId": 0, "camList": [{"id": 1}, {"id": 6}]},
  {"id": 8, "name": "Outside", "ownerHbId": 0, "camList": [{"id": 4}, {"id": 5}]}]})";
const char* const kEmaps = R"({"total": 1, "emap": [{"id": 30, "name": "Ground floor"}]})";
// Event cameras come one level deeper, per recording server (the logged-in one is "0").
const char* const kEventCounts = R"({"total": 97, "evt_cam": {"-1": 97, "0": {"-1": 97, "1-Lobby": 31,
  "2-Atrium fisheye": 12, "3-Loading dock": 40, "5-Car park west": 14}}})";

// Counts the page would have loaded, given locally.
class GalleryCategoryDelegate : public UlvoCategoryDelegate
{
public:
    // Keeps a plain pointer back to the category and does not own it; BuildPanelGallery ties the
    // delegate's lifetime to that category.
    explicit GalleryCategoryDelegate(UlvoCategory* category) : m_pCategory(category) {}
    UlvoWebApiStoreCallback* CreateStoreCallback() override { return new UlvoWebApiStoreCallback(nullptr); }
    Json::Value MakeFilterParam(const Json::Value&) override { return Json::Value(Json::objectValue); }
    Json::Value GetCategorySchema() override
    {
        // Apart from total, each key must hold an object with an integer under -1, and the other
        // values in it may be integers or objects. The object case is needed for kEventCounts,
        // where evt_cam holds 97 under -1 and a nested object under 0.
        return ParseText(R"({"type": "object", "optional": {"total": "int",
            "*": {"type": "object", "required": {"-1": "int"}, "optional": {"*": "int|object"}}}})");
    }
    Json::Value GetDefaultFilter() override { return ParseText(R"({"evt_cam": {"-1": 0}})"); }
    bool IsLocalData() override { return true; }
    void LoadLocalData(const Json::Value& params) override
    {
        // The counts are parsed anew on each load, and the params are copied to the heap because
        // the reference may not outlive this call. The camera counts 31, 12, 40 and 14 add up to
        // the 97 stated at each level, and an edit should keep that sum.
        m_pCategory->SlotLocalDataCategoryReady(JsonValuePtr(new Json::Value(ParseText(kEventCounts))),
                                                JsonValuePtr(new Json::Value(params)));
    }

private:
    UlvoCategory* m_pCategory;
};
// The second of five pages of the 97 counted events, framed by the category page with
// its page bar (first and previous enabled, as are next and last).
UlvoCategoryPage* BuildEventPage(QWidget* parent)
{
    auto* page = new UlvoCategoryPage(parent, false, true);
    auto* list = new QListView(page);
    // A stand-in for the page's own event list, in the lists' text size.
    list->setStyleSheet(QStringLiteral("QListView{font-size: 12px; color: #575757; border: none;}"));
    auto* model = new QStandardItemModel(list);
    const QStringList cameras{QStringLiteral("Lobby"), QStringLiteral("Atrium fisheye"), QStringLiteral("Loading dock"),
                              QStringLiteral("Car park west")};
    for (int row = 0; row < 20; ++row) {
        // Numbering starts at 20 because the first page of 20 covers events 0 to 19. Row 0 reads
        // "Motion 20  -  Lobby  -  10:59:07"; row 19 is event 39, takes camera 19 % 4 = 3, Car
        // park west, and the time 10:40:07. Minutes count down from 59, so the loop must stay
        // within 60 rows.
        const int event = 20 + row;
        model->appendRow(new QStandardItem(QStringLiteral("Motion %1  -  %2  -  10:%3:07")
                                               .arg(event)
                                               .arg(cameras.at(row % cameras.size()))
                                               .arg(59 - row, 2, 10, QLatin1Char('0'))));
    }
    list->setModel(model);
    page->AddContentWidget(list);
    // 97 events at 20 per page make four full pages and a fifth with 17. The current page counts
    // from zero, so 1 is the second page and agrees with the event numbers above.
    page->SetPageSize(20);
    page->SetCurrentPage(1);
    page->SetTotalCount(97);
    return page;
}
} // namespace

UlvoWindow* BuildPanelGallery()
{
    auto* window = new UlvoWindow(Json::Value());
    window->SetTitle(QStringLiteral("Sources and categories"));
    auto* row = new QWidget(window->GetContentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(16);

    auto* tree = new UlvoSrcTreeWidget(row, 3, 0, 0);
    tree->setFixedWidth(240);
    // The three lists are delivered before SlotGenTreeList, which builds the tree from them.
    // expandAll comes last since it affects just the items that exist by then.
    tree->CamListCallback(true, ParseText(kCameras), Json::Value(), DestructiblePtr());
    tree->CamGroupListCallback(true, ParseText(kGroups), Json::Value(), DestructiblePtr());
    tree->EmapListCallback(true, ParseText(kEmaps), Json::Value(), DestructiblePtr());
    tree->SlotGenTreeList();
    tree->expandAll();
    layout->addWidget(tree);

    auto* category = new UlvoCategory(row);
    auto* delegate = new GalleryCategoryDelegate(category);
    // The delegate is no QObject child, so it is deleted by hand on the destroyed signal. That
    // signal comes from the QObject destructor, after the category's own destructor has run, so
    // the category can still use its delegate while it is being torn down.
    QObject::connect(category, &QObject::destroyed, [delegate]() { delete delegate; });
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    store->SetApi(QStringLiteral("ULVO.Tarnwatch.Event"), QStringLiteral("List"), 1);
    // Init is given the shared pointer to the very store it is called on, so the store has to be
    // held by a QSharedPointer before this call.
    store->Init(store);
    category->SetStore(store);
    category->SetDelegate(delegate);
    category->SetCategoryKey(QStringLiteral("evt_cam"));
    category->AddContentWidget(BuildEventPage(category));
    // Comes after the store, delegate and key are set, because the load depends on them.
    category->LoadCategory(false, false);
    // With stretch 1 the category takes all the width that the tree, fixed at 240, leaves free.
    layout->addWidget(category, 1);

    window->AddContentWidget(row);
    return window;
}
