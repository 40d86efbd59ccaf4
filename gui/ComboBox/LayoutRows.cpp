/*
 * Turns a layout list and a sort text into the ordered rows of a combo box. BuildLayoutRows reads
 * each layout leniently, puts it in a live-view or a timeline list by its place relative to
 * FirstTimelineLayoutIndex, sorts the two lists separately and joins them. Nothing is kept between
 * calls.
 */
#include "gui/ComboBox/LayoutRows.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/LenientMembers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>
#include <functional>

bool ParseLayoutSortInfo(const std::string& sortInfo, QString* key, QString* order)
{
    if (sortInfo.empty())
        return false;
    const std::vector<std::string> parts = StringSplit(sortInfo, ",");
    // "name,desc" gives key "name" and order "desc"; "name" alone or "a,b,c" is refused. Whether
    // the key is a known one is checked only when sorting.
    if (parts.size() != 2)
        return false;
    // Either output may be null when the caller does not need it.
    if (key)
        *key = QString::fromStdString(parts.at(0));
    if (order)
        *order = QString::fromStdString(parts.at(1));
    return true;
}

void SortLayoutItems(QList<LayoutItem>& items, const QString& key, const QString& order)
{
    if (items.isEmpty())
        return;
    std::function<bool(const LayoutItem&, const LayoutItem&)> before;
    const auto byName = [](const LayoutItem& a, const LayoutItem& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    };
    if (key == QLatin1String("id") || key == QLatin1String("default")) {
        before = [](const LayoutItem& a, const LayoutItem& b) { return a.id < b.id; };
    } else if (key == QLatin1String("type")) {
        // Camera-group layouts, being type -2, come before types -1 and up. Ascending, (1, "b"),
        // (1, "A"), (-2, "z") becomes z, A, b.
        before = [byName](const LayoutItem& a, const LayoutItem& b) {
            return a.type != b.type ? a.type < b.type : byName(a, b);
        };
    } else if (key == QLatin1String("name")) {
        before = byName;
    } else {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Sort info has wrong.");
        return;
    }
    // Stable, so layouts that compare equal keep the order the owner gave them.
    if (order == QLatin1String("desc"))
        std::stable_sort(items.begin(), items.end(),
                         [&before](const LayoutItem& a, const LayoutItem& b) { return before(b, a); });
    else
        std::stable_sort(items.begin(), items.end(), before);
}

int FirstTimelineLayoutIndex(const Json::Value& layouts)
{
    int index = 0;
    for (const Json::Value& layout : layouts) {
        if (BoolMember(layout, "blLiveviewLayoutForTimeline"))
            return index;
        ++index;
    }
    // With no marked layout this is the element count, so every place counts as lying before the
    // live-view part.
    return index;
}

QList<LayoutRow> BuildLayoutRows(const Json::Value& layouts, const QString& key, const QString& order, int appType,
                                 int archId, const QString& defaultWord, const QString& liveViewTitle)
{
    QList<LayoutRow> rows;
    QList<LayoutItem> live;
    QList<LayoutItem> timeline;
    const int firstLive = FirstTimelineLayoutIndex(layouts);
    int index = 0;
    for (const Json::Value& layout : layouts) {
        // Advanced before any skip, so that i counts the same places as firstLive.
        const int i = index++;
        if (!layout.isObject() || layout.isNull())
            continue;
        LayoutItem item;
        item.id = IntMember(layout, "id", -1);
        // A camera group overrides the stored type, so such a layout also passes the type 0 test
        // below.
        item.type = IntMember(layout, "camGrpId", -1) >= 0 ? -2 : IntMember(layout, "type", -1);
        item.name = StringMember(layout, "name");
        if (item.name.isEmpty() || (appType == 1 && item.type == 0) || item.id == -1)
            continue;
        if (BoolMember(layout, "isDefault"))
            item.name += QStringLiteral(" (") + defaultWord + QLatin1Char(')');
        // Id 0 skips the sort and stays on top with a separator under it. At or after the first
        // marked place it is treated like any other layout.
        if (item.id == 0 && i < firstLive) {
            rows.append({LayoutRow::MEMBER, item.name, item.id});
            rows.append({LayoutRow::SEPARATOR, QString(), 0});
        } else if (appType == 0 || i >= firstLive) {
            // In a timeline of four layouts with the mark on place 2, places 0 and 1 go to the
            // timeline list, 2 and 3 to the live one.
            live.append(item);
        } else {
            timeline.append(item);
        }
    }
    SortLayoutItems(live, key, order);
    SortLayoutItems(timeline, key, order);
    const auto addAll = [&rows](const QList<LayoutItem>& items) {
        for (const LayoutItem& item : items)
            rows.append({LayoutRow::MEMBER, item.name, item.id});
    };
    if (appType == 0) {
        addAll(live);
    } else {
        addAll(timeline);
        if (archId == 0) {
            // The title is added even if no live-view layout follows it.
            rows.append({LayoutRow::GROUP, liveViewTitle, 0});
            addAll(live);
        }
    }
    return rows;
}
