#include "tools/gallery/GallerySources.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/WebApiSend.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QAbstractButton>
#include <QFile>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QTimer>

namespace {
// Two recording servers, one of them offline, and the layouts of the layout list (a
// sequence, which the list leaves out, and a camera-group layout).
const char* const kStores = R"({"cms": true,
  "servers": [{"id": 3, "name": "Harbour recorder", "status": 0}, {"id": 4, "name": "Depot recorder", "status": 2}],
  "layouts": [{"id": 4, "name": "Entrance wall", "type": 2}, {"id": 2, "name": "Night tour", "type": 0},
              {"id": 9, "name": "All cameras", "type": 4}, {"id": 5, "name": "Entrances group", "type": 1, "camGrpId": 7},
              {"id": 6, "name": "Single view", "type": 1}]})";

using Callback = void (UlvoSrcTreeWidget::*)(bool, const Json::Value&, const Json::Value&, DestructiblePtr);
struct Reply
{
    const char* api;
    const char* method;
    int bit;
    Callback callback;
};

// Which reply answers which part of a load.
const Reply kReplies[] = {
    {"ULVO.Tarnwatch.Camera", "List", UlvoSrcTreeWidget::LOAD_CAMERAS, &UlvoSrcTreeWidget::CamListCallback},
    {"ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", UlvoSrcTreeWidget::LOAD_CAMERAS,
     &UlvoSrcTreeWidget::CamExtraSettingsCallback},
    {"ULVO.Tarnwatch.Camera.Group", "Enum", UlvoSrcTreeWidget::LOAD_CAMGROUPS,
     &UlvoSrcTreeWidget::CamGroupListCallback},
    {"ULVO.Tarnwatch.Emap", "List", UlvoSrcTreeWidget::LOAD_EMAPS, &UlvoSrcTreeWidget::EmapListCallback},
    {"ULVO.Tarnwatch.Recording.Mount", "Load", UlvoSrcTreeWidget::LOAD_MOUNTS,
     &UlvoSrcTreeWidget::RecMountListCallback},
    {"ULVO.Tarnwatch.AddOns", "GetInfo", UlvoSrcTreeWidget::LOAD_DOORS, &UlvoSrcTreeWidget::AddOnsGetInfoCallback},
    {"ULVO.Tarnwatch.AxisAcsCtrler", "ListDoor", UlvoSrcTreeWidget::LOAD_DOORS, &UlvoSrcTreeWidget::DoorListCallback},
    {"ULVO.Tarnwatch.IOModule", "Enum", UlvoSrcTreeWidget::LOAD_IOMODULES, &UlvoSrcTreeWidget::IOModuleListCallback},
    {"ULVO.Tarnwatch.AddOns", "GetInfo", UlvoSrcTreeWidget::LOAD_POS, &UlvoSrcTreeWidget::GetPosInfoCallback},
    {"ULVO.Tarnwatch.Transactions.Device", "Enum", UlvoSrcTreeWidget::LOAD_POS, &UlvoSrcTreeWidget::PosListCallback},
};

Json::Value ReadFixtureEntries()
{
    QFile file(QStringLiteral(ULVO_SOURCE_DIR "/tests/fixtures/gui/source-tree.json"));
    Json::Value fixture;
    if (file.open(QIODevice::ReadOnly))
        Parse(file.readAll().toStdString(), fixture, false);
    return fixture.isObject() ? fixture["entries"] : Json::Value();
}

// Loads the panel as on a session, with the fixture's replies in place of the server's:
// the requests the load sends are dropped, and each part still waiting gets its reply.
void LoadFromFixture(UlvoSrcListWidget* panel, const Json::Value& entries)
{
    panel->Reload();
    UlvoSrcTreeWidget* tree = panel->GetTree();
    AbortAllReq();
    for (const Reply& reply : kReplies) {
        for (const Json::Value& entry : entries) {
            if (GetJsonString(entry, "api", "") != reply.api || GetJsonString(entry, "method", "") != reply.method)
                continue;
            if (tree->GetPendingMask() & reply.bit)
                (tree->*reply.callback)(true, entry["reply"]["data"], Json::Value(), DestructiblePtr());
            // A reply may have asked for the next part of its load.
            AbortAllReq();
        }
    }
}

UlvoSrcListWidget* NewPanel(QWidget* parent, const Json::Value& entries)
{
    auto* panel = new UlvoSrcListWidget(parent, 3, 0, 0);
    panel->setFixedWidth(240);
    LoadFromFixture(panel, entries);
    panel->SetLayoutType(1);
    panel->SetDragDropEnabled(true);
    return panel;
}
} // namespace

UlvoWindow* BuildSourceGallery()
{
    // Lives as long as the gallery: every panel reads the stores through it.
    static TestStoreAccess stores(kStores);
    const Json::Value entries = ReadFixtureEntries();

    auto* window = new UlvoWindow(Json::Value());
    window->SetTitle(QStringLiteral("Source list"));
    auto* row = new QWidget(window->GetContentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(12);

    // All servers, with the mode menu and its server list open.
    UlvoSrcListWidget* all = NewPanel(row, entries);
    layout->addWidget(all);

    // One recording server chosen: its sources under the category headers.
    UlvoSrcListWidget* server = NewPanel(row, entries);
    for (QAbstractButton* entry : server->GetServerEntries()) {
        if (entry->property(UlvoSrcListWidget::kServerIdProperty).toInt() == 3)
            entry->click();
    }
    layout->addWidget(server);

    // The layout list, from which layouts are added to a layout and dropped back to delete.
    UlvoSrcListWidget* layouts = NewPanel(row, entries);
    layouts->SetLayoutType(0);
    QAbstractItemView* list = layouts->GetLayoutList();
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select);
    layout->addWidget(layouts);

    // A keyword that matches nothing: the empty panel over the tree.
    UlvoSrcListWidget* none = NewPanel(row, entries);
    none->GetFilterBar()->setText(QStringLiteral("forklift"));
    layout->addWidget(none);
    layout->addStretch(1);

    window->AddContentWidget(row);
    QTimer::singleShot(200, all, [all] {
        all->GetModeButton()->ShowMenu(true);
        all->GetServerMenu()->ShowMenu(true);
    });
    return window;
}
