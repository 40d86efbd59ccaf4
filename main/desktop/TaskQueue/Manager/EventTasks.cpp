#include "main/desktop/TaskQueue/Manager/EventTasks.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {
enum class Join { Equal, WholeKind, IdList };

struct Rule
{
    Join join = Join::Equal;
    int listParam = 0; // 1 to 3: the parameter holding the id list
};

Rule RuleOf(int type)
{
    switch (type) {
    case 6:
    case 7:
    case 10:
    case 13:
    case 14:
    case 18:
    case 19:
    case 22:
    case 23:
    case 27:
    case 28:
        return {Join::WholeKind, 0};
    case 1:  // cameras
    case 2:  // e-maps, with their action time
    case 4:  // users whose privileges changed
    case 15: // camera groups
        return {Join::IdList, 1};
    case 5:  // live-view layouts: action, ids, action time
    case 21: // timeline layouts, alike
        return {Join::IdList, 2};
    default:
        return {Join::Equal, 0};
    }
}

constexpr int kEmapType = 2;

const QString& ParamAt(const EventTask& task, int n)
{
    return n == 1 ? task.param1 : n == 2 ? task.param2 : task.param3;
}

QString& ParamAt(EventTask& task, int n)
{
    return n == 1 ? task.param1 : n == 2 ? task.param2 : task.param3;
}

// Tasks of one key have the same effect, or join into one that has the effects of all.
QString KeyOf(const EventTask& task, const Rule& rule)
{
    const QChar separator(0x1f);
    QString key = QString::number(task.type);
    switch (rule.join) {
    case Join::WholeKind:
        return key;
    case Join::Equal:
        return key + separator + task.param1 + separator + task.param2 + separator + task.param3;
    case Join::IdList:
        break;
    }
    key += separator + (ParamAt(task, rule.listParam).isEmpty() ? QLatin1Char('0') : QLatin1Char('1'));
    // The layout kinds keep their action and action time apart; the others' further
    // parameters reach no signal but the e-maps' time, which joins below.
    if (rule.listParam == 2)
        key += separator + task.param1 + separator + task.param3;
    return key;
}

struct Group
{
    EventTask task;
    Rule rule;
    size_t last = 0;
    int joined = 0;
    QStringList ids;
    QSet<QString> seen;
    bool anyTimeZero = false;
    int latestTime = 0;

    void Take(const EventTask& next, size_t position)
    {
        last = position;
        ++joined;
        if (rule.join == Join::WholeKind)
            task = next;
        if (rule.join != Join::IdList)
            return;
        // Empty pieces name no id for any listener.
        const QStringList pieces = ParamAt(next, rule.listParam).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& id : pieces) {
            if (!seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
        if (next.type == kEmapType) {
            const int time = next.param2.toInt();
            anyTimeZero = anyTimeZero || time == 0;
            latestTime = joined == 1 ? time : std::max(latestTime, time);
        }
    }

    EventTask Joined() const
    {
        if (joined < 2 || rule.join != Join::IdList)
            return task;
        EventTask result = task;
        ParamAt(result, rule.listParam) = ids.join(QLatin1Char(','));
        if (task.type == kEmapType)
            result.param2 = QString::number(anyTimeZero ? 0 : latestTime);
        return result;
    }
};
} // namespace

std::vector<EventTask> CoalesceEventTasks(const std::vector<EventTask>& tasks)
{
    std::vector<Group> groups;
    QHash<QString, size_t> byKey;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const EventTask& task = tasks[i];
        const Rule rule = RuleOf(task.type);
        const QString key = KeyOf(task, rule);
        auto found = byKey.constFind(key);
        if (found == byKey.constEnd()) {
            Group group;
            group.task = task;
            group.rule = rule;
            found = byKey.insert(key, groups.size());
            groups.push_back(std::move(group));
        }
        groups[found.value()].Take(task, i);
    }
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.last < b.last; });
    std::vector<EventTask> result;
    result.reserve(groups.size());
    for (const Group& group : groups)
        result.push_back(group.Joined());
    return result;
}
