// The camera group editor and the camera picker, each beside a reference measured in the same
// run on the same input:
//  1. the group editor taking 100 groups of up to 60 cameras (list, first group shown) and
//     switching through every group, with the change test after each switch, beside a plain
//     QStandardItemModel fill of the group list and of each group's cameras; goal: at most 2x;
//  2. a picker whose tree holds 3,000 cameras taking 500 of them (rows filled, the chosen
//     hidden in the tree) beside a plain model fill of the 500 rows and a loop hiding the same
//     500 of 3,000 tree rows; goal: at most 2x.
#include "BenchGuiRun.h"
#include "BenchTiming.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"
#include "main/app/Camera/Groups/CamGroupWidget.h"
#include "resources/Camera/UlvoCameraResources.h"

#include <QApplication>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <random>

namespace {
constexpr int kGroups = 100;
constexpr int kCameras = 3000;
constexpr int kChosen = 500;

struct Camera
{
    // Unique over the whole list, 1 to 3,000, whereas idOnServer runs from 1 to 375 and repeats
    // under each hbId.
    int id;
    int hbId;
    int idOnServer;
    QString name;
};

std::vector<Camera> MakeCameras()
{
    std::vector<Camera> cameras;
    // Deals the cameras out over eight hbId values in turn, so the pair of hbId and idOnServer is
    // unique too: i = 9 gives id 10, hbId 1 and idOnServer 2, and i = 17 gives id 18, hbId 1 and
    // idOnServer 3.
    for (int i = 0; i < kCameras; ++i)
        cameras.push_back({i + 1, i % 8, i / 8 + 1, QStringLiteral("Camera %1").arg(i + 1, 4, 10, QLatin1Char('0'))});
    return cameras;
}

// 100 groups of 1 to 60 cameras, as an Enum reply's data.
Json::Value MakeGroups(const std::vector<Camera>& cameras)
{
    // The fixed seed makes the groups the same in every run, so results from different runs can be
    // compared.
    std::mt19937 rng(7);
    Json::Value data(Json::objectValue);
    Json::Value& list = data["data"] = Json::Value(Json::arrayValue);
    for (int g = 0; g < kGroups; ++g) {
        Json::Value group(Json::objectValue);
        group["id"] = g + 1;
        group["name"] = QStringLiteral("Group %1").arg(g + 1, 3, 10, QLatin1Char('0')).toStdString();
        group["desc"] = "";
        Json::Value& cams = group["camList"] = Json::Value(Json::arrayValue);
        const int size = int(rng() % 60) + 1;
        for (int c = 0; c < size; ++c) {
            // Drawn with replacement: a group may hold the same camera twice, and a camera may be
            // in several groups.
            const Camera& cam = cameras[rng() % cameras.size()];
            Json::Value member(Json::objectValue);
            member["id"] = cam.id;
            member["hbId"] = cam.hbId;
            member["camIdOnRecServer"] = cam.idOnServer;
            member["name"] = cam.name.toStdString();
            cams.append(member);
        }
        // append() copies the group here, so it has to come after the member loop; cameras added
        // through cams later would not reach the list.
        list.append(group);
    }
    return data;
}

// Builds one reference row: a text, three integers under custom roles (257 is Qt::UserRole + 1)
// and a fixed height of 29. The item has no owner until appendRow() hands it to a model.
QStandardItem* Row(const QString& name, int a, int b, int c)
{
    auto* item = new QStandardItem(name);
    item->setData(a, 257);
    item->setData(b, 258);
    item->setData(c, 259);
    item->setData(QSize(0, 29), Qt::SizeHintRole);
    return item;
}

void BenchGroupEditor(const std::vector<Camera>& cameras)
{
    const Json::Value data = MakeGroups(cameras);
    CamGroupWidget editor;
    UlvoAddDelGridPanel* panel = editor.GetGroupPanel();
    const double ours = BestNsPerCall(5, 3, [&] {
        // The groups are loaded anew in each timed call, so the cost of the list fill is part of
        // the result and not just that of the switches.
        editor.FillGroups(data, -1);
        for (int row = 0; row < panel->GetRowCount(); ++row) {
            panel->SelectRow(row);
            // Nothing is edited here, so a switch that reports a change is unexpected. It is
            // printed but does not stop the run, and the test itself is part of the measured time.
            if (editor.IsChanged())
                std::printf("group editor: a switch counts as a change\n");
        }
    });
    // Both models live outside the timed function, so their construction is not measured; clear()
    // drops the rows of the call before.
    QStandardItemModel groups;
    QStandardItemModel members;
    const double reference = BestNsPerCall(5, 3, [&] {
        groups.clear();
        const Json::Value& list = data["data"];
        for (Json::ArrayIndex g = 0; g < list.size(); ++g) {
            groups.appendRow(Row(QString::fromStdString(list[g]["name"].asString()), int(g), list[g]["id"].asInt(), 0));
        }
        // The counterpart of switching through the groups: the one member model is emptied and
        // refilled for each group, so at the end it holds the cameras of the last group alone.
        for (Json::ArrayIndex g = 0; g < list.size(); ++g) {
            members.clear();
            for (const Json::Value& cam : list[g]["camList"])
                members.appendRow(Row(QString::fromStdString(cam["name"].asString()), cam["id"].asInt(),
                                      cam["camIdOnRecServer"].asInt(), cam["hbId"].asInt()));
        }
    });
    const double ratio = ours / reference;
    std::printf("group editor: 100 groups of up to 60 cameras, loaded and switched through:\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (plain model fills of the list and of each group's cameras)\n", reference / 1e6);
    // The times are in nanoseconds, hence the division by 1e6 for milliseconds. The ratio has no
    // unit, and a value of exactly 2 still counts as met.
    std::printf("  ratio      %.2fx; goal 2x: %s\n", ratio, ratio <= 2 ? "met" : "missed");
}

// Used for the picker's tree and for the plain one, so both hold items with the same columns and
// data. The caller's tree takes ownership in addTopLevelItem().
QTreeWidgetItem* TreeCam(const Camera& cam)
{
    auto* item = new QTreeWidgetItem;
    item->setText(SRC_COL_NAME, cam.name);
    item->setData(SRC_COL_TYPE, Qt::EditRole, SRC_TREE_CAMERA);
    item->setData(SRC_COL_HBID, Qt::EditRole, cam.hbId);
    item->setData(SRC_COL_ID, Qt::EditRole, cam.id);
    item->setData(SRC_COL_ID_ON_SERVER, Qt::EditRole, cam.idOnServer);
    return item;
}

void BenchPicker(const std::vector<Camera>& cameras)
{
    QList<SrcItemInfo> chosen;
    for (int i = 0; i < kChosen; ++i) {
        // Every sixth camera, so the chosen rows are spread over the whole tree: indexes 0, 6, 12
        // and so on up to 499 * 6 = 2,994. kChosen * 6 must not exceed kCameras, or the index runs
        // past the end.
        const Camera& cam = cameras[size_t(i) * 6];
        SrcItemInfo info{cam.name};
        info.id = cam.id;
        info.ownerHbId = cam.hbId;
        info.idOnRecServer = cam.idOnServer;
        info.auxText = QStringLiteral("Server %1").arg(cam.hbId);
        chosen.append(info);
    }
    CamGroupCamSelectWidget picker(nullptr);
    UlvoSrcTreeWidget* tree = picker.GetSrcList()->GetTree();
    // The tree is filled before the timing starts; the measurement covers the choosing of cameras,
    // not the building of 3,000 items.
    for (const Camera& cam : cameras)
        tree->addTopLevelItem(TreeCam(cam));
    const double ours = BestNsPerCall(5, 5, [&] {
        // Empties the choice first, so that a repeated call starts from the same state as the
        // first one and has the full work to do again.
        picker.ClearSelectedCams();
        picker.SetSelectedCams(chosen);
    });

    QTreeWidget plainTree;
    for (const Camera& cam : cameras)
        plainTree.addTopLevelItem(TreeCam(cam));
    QStandardItemModel rows;
    const double reference = BestNsPerCall(5, 5, [&] {
        rows.clear();
        // Shows the whole tree again, the counterpart of clearing the picker's choice; otherwise
        // later calls would find the chosen rows already hidden.
        for (int i = 0; i < plainTree.topLevelItemCount(); ++i)
            plainTree.topLevelItem(i)->setHidden(false);
        // Collecting the keys first lets one pass over the 3,000 rows decide each by a hash
        // lookup, instead of searching the tree once for each of the 500 cameras. The camera at
        // index 6, for example, is hidden by the key {6, 7}: hbId 6, id 7.
        QSet<QPair<int, int>> hidden;
        for (const SrcItemInfo& cam : chosen) {
            rows.appendRow(Row(cam.name, cam.id, cam.idOnRecServer, cam.ownerHbId));
            hidden.insert({cam.ownerHbId, cam.id});
        }
        for (int i = 0; i < plainTree.topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = plainTree.topLevelItem(i);
            item->setHidden(hidden.contains(
                {item->data(SRC_COL_HBID, Qt::EditRole).toInt(), item->data(SRC_COL_ID, Qt::EditRole).toInt()}));
        }
    });
    const double ratio = ours / reference;
    std::printf("camera picker: 500 of 3,000 cameras chosen (rows filled, the chosen hidden in the tree):\n");
    std::printf("  ours       %.2f ms\n", ours / 1e6);
    std::printf("  reference  %.2f ms  (a plain model fill and a hide loop over a plain tree)\n", reference / 1e6);
    std::printf("  ratio      %.2fx; goal 2x: %s\n", ratio, ratio <= 2 ? "met" : "missed");
}
} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last, after the application object and the widgets of both
    // benchmarks are gone.
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    QApplication app(argc, argv);
    InitCameraResources();
    const std::vector<Camera> cameras = MakeCameras();
    BenchGroupEditor(cameras);
    BenchPicker(cameras);
    return 0;
}
