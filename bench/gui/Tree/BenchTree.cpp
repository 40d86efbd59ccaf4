// Cost of the source tree and the category panel at a large site, each beside a plain
// Qt reference measured in the same run:
//  - source tree, 3,000 fisheye cameras (two views each) and 100 camera groups: replies
//    read into items, the tree filled, and one keystroke of the keyword filter with 500
//    hidden keys;
//    the reference is a plain QTreeWidget filled with as many items;
//  - category panel, 1,000 entries: the count reply read and the tree built, then a poll
//    that changes every count in place; the reference fills and updates a plain
//    QTreeWidget of 1,000 rows.
// Prints milliseconds (best of several rounds), items per second and the ratios.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategoryData.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Tree/UlvoSrcTreeReaders.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {
constexpr int kCameras = 3000;
constexpr int kViews = 2;
constexpr int kGroups = 100;
constexpr int kHidden = 500;
constexpr int kEntries = 1000;
constexpr int kRounds = 5;

Json::Value ParseText(const std::string& text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

Json::Value CameraReply()
{
    std::string text = "{\"total\": " + std::to_string(kCameras) + ", \"cameras\": [";
    for (int i = 0; i < kCameras; ++i) {
        const std::string n = std::to_string(i + 1);
        text += std::string(i ? "," : "") + "{\"id\": " + n + ", \"name\": \"Camera " + n +
                "\", \"ownerHbId\": 0, \"camIdOnRecServer\": " + n +
                ", \"camStatus\": " + std::to_string(i % 4 == 3 ? 3 : 1) +
                ", \"deviceType\": 8, \"stmFisheyeType\": 1, \"feRegionList\": [";
        for (int v = 0; v < kViews; ++v)
            text += std::string(v ? "," : "") + "{\"id\": " + std::to_string(v + 1) + ", \"name\": \"View " +
                    std::to_string(v + 1) + "\", \"type\": " + std::to_string(v) + "}";
        text += "]}";
    }
    return ParseText(text + "]}");
}

Json::Value GroupReply()
{
    std::string text = "{\"data\": [";
    for (int g = 0; g < kGroups; ++g) {
        text += std::string(g ? "," : "") + "{\"id\": " + std::to_string(g + 1) + ", \"name\": \"Group " +
                std::to_string(g + 1) + "\", \"ownerHbId\": 0, \"camList\": [";
        for (int c = 0; c < kCameras / kGroups; ++c)
            text += std::string(c ? "," : "") + "{\"id\": " + std::to_string(g * (kCameras / kGroups) + c + 1) + "}";
        text += "]}";
    }
    return ParseText(text + "]}");
}

Json::Value CategoryReplyJson(int round)
{
    std::string text = "{\"total\": " + std::to_string(kEntries * 3) +
                       ", \"evt_cam\": {\"-1\": " + std::to_string(kEntries * 3 + round) + "";
    for (int e = 0; e < kEntries; ++e)
        text += ", \"" + std::to_string(e + 1) + "\": " + std::to_string(3 + (e + round) % 5);
    return ParseText(text + "}}");
}

template <typename F>
double BestMs(F&& run)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run(round);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void Report(const char* what, double ours, double reference, int items)
{
    std::printf("%-44s ours %8.2f ms  reference %8.2f ms  ratio %5.2f  %9.0f items/s\n", what, ours, reference,
                reference > 0 ? ours / reference : 0.0, ours > 0 ? items / (ours / 1000.0) : 0.0);
}

// The same number of items in a plain QTreeWidget: one parent per group, one item per
// camera with its views as children.
void PlainFill(QTreeWidget* tree)
{
    tree->clear();
    for (int g = 0; g < kGroups; ++g) {
        auto* group = new QTreeWidgetItem(tree, QStringList(QStringLiteral("Group %1").arg(g + 1)));
        for (int c = 0; c < kCameras / kGroups; ++c) {
            auto* camera = new QTreeWidgetItem(group, QStringList(QStringLiteral("Camera %1").arg(g * 30 + c + 1)));
            for (int v = 0; v < kViews; ++v)
                new QTreeWidgetItem(camera, QStringList(QStringLiteral("View %1").arg(v + 1)));
        }
    }
}

int g_sink = 0;
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitGuiResources();
    const Json::Value cameras = CameraReply();
    const Json::Value groups = GroupReply();
    const int treeItems = kCameras * (1 + kViews) + kGroups;

    std::printf("Source tree: %d fisheye cameras with %d views, %d groups (%d items)\n", kCameras, kViews, kGroups,
                treeItems);
    const double read = BestMs([&](int) {
        SrcItemList list;
        ReadCameraList(cameras, 3, &list);
        ReadCamGroupList(groups, &list);
        g_sink += list.items.size();
        list.Clear();
    });
    QTreeWidget plain;
    const double plainFill = BestMs([&](int) { PlainFill(&plain); });
    Report("replies to items", read, plainFill, treeItems);

    QScopedPointer<UlvoSrcTreeWidget> tree;
    const double fill = BestMs([&](int) {
        tree.reset(new UlvoSrcTreeWidget(nullptr, 3, 0, 0));
        tree->CamListCallback(true, cameras, Json::Value(), DestructiblePtr());
        tree->CamGroupListCallback(true, groups, Json::Value(), DestructiblePtr());
        tree->SlotGenTreeList();
    });
    Report("replies read and tree filled", fill, plainFill, treeItems);

    QList<UlvoSrcKey> hidden;
    for (int i = 0; i < kHidden; ++i)
        hidden << UlvoSrcKey(0, 0, i * 6 + 1);
    // One keystroke in the filter field: the tree refilters once, as it does for a new
    // keyword (the hidden keys were set before, as the owner sets them on opening).
    tree->SetHiddenKeys(hidden);
    const double filter =
        BestMs([&](int round) { tree->SetKeyword(round % 2 ? QStringLiteral("Camera 1") : QStringLiteral("View 2")); });
    const double plainFilter = BestMs([&](int round) {
        const QString keyword = round % 2 ? QStringLiteral("Camera 1") : QStringLiteral("View 2");
        for (QTreeWidgetItemIterator it(&plain); *it; ++it)
            (*it)->setHidden(!(*it)->text(0).contains(keyword, Qt::CaseInsensitive));
    });
    Report("keyword filter, 500 hidden keys", filter, plainFilter, treeItems);

    std::printf("Category panel: %d entries\n", kEntries);
    static const Json::Value schema = ParseText(
        R"({"type": "object", "optional": {"total": "int", "*": {"type": "object", "required": {"-1": "int"}, "optional": {"*": "int|object"}}}})");
    const auto lessThan = [](const std::string& a, const std::string& b) { return a > b; };
    const auto buildOrPoll = [&](UlvoCategoryTreeWidget* categoryTree, int round) {
        const CategoryReply reply = ReadCategoryReply(CategoryReplyJson(round), schema, Json::Value(), true, "evt_cam");
        int index = 0;
        for (const auto& entry : FlattenCategoryEntries(reply.key, reply.data[reply.key], lessThan))
            categoryTree->UpdateEntry(reply.key, entry.first, entry.second, index++, round + 1, false);
        categoryTree->RemoveDeletedEntries();
    };
    const double build = BestMs([&](int round) {
        UlvoCategoryTreeWidget categoryTree;
        buildOrPoll(&categoryTree, round);
    });
    UlvoCategoryTreeWidget polled;
    buildOrPoll(&polled, 0);
    const double poll = BestMs([&](int round) { buildOrPoll(&polled, round + 1); });
    const auto plainRows = [](QTreeWidget* rows, int round) {
        if (rows->topLevelItemCount() == 0)
            for (int e = 0; e < kEntries; ++e)
                new QTreeWidgetItem(rows, QStringList{QStringLiteral("Camera %1").arg(e + 1), QString()});
        for (int e = 0; e < kEntries; ++e)
            rows->topLevelItem(e)->setText(1, QString::number(3 + (e + round) % 5));
    };
    const double plainBuild = BestMs([&](int round) {
        QTreeWidget rows;
        plainRows(&rows, round);
    });
    QTreeWidget plainPolled;
    plainRows(&plainPolled, 0);
    const double plainPoll = BestMs([&](int round) { plainRows(&plainPolled, round + 1); });
    Report("count reply read and tree built", build, plainBuild, kEntries);
    Report("poll with every count changed", poll, plainPoll, kEntries);
    return g_sink < 0 ? 1 : 0;
}
