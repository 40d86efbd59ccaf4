#include "gui/Tree/UlvoSrcTreeText.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/Json/JsonListSplit.h"
#include "lib/Json/JsonReader.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/WebApiReply.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <string>

namespace {
// Elements parsed and read at a time.
constexpr Json::ArrayIndex kRun = 512;

// The position a reader gave each item it added (its index in the run) made the index in the
// whole list.
void ShiftPositions(const QList<QTreeWidgetItem*>& items, int from, Json::ArrayIndex base)
{
    for (int i = from; i < items.size(); ++i)
        items[i]->setData(SRC_COL_POSITION, Qt::EditRole,
                          items[i]->data(SRC_COL_POSITION, Qt::EditRole).toInt() + int(base));
}
} // namespace

bool ReadSourceListText(ReplyTextReading& text, const char* member, Json::ArrayIndex bound, const char* what,
                        const std::function<void(const Json::Value&, SrcItemList*)>& read, SrcItemList* out)
{
    SplitReplyText split;
    if (!SplitReplyLists(text.Body.constData(), text.Body.constData() + text.Body.size(), {member}, split))
        return false;
    Json::Value root;
    if (ParseWebApiBody(QByteArray::fromRawData(split.rest.data(), int(split.rest.size())), root) != 0 ||
        JudgeWebApiReply(root) != 0)
        return false;
    Json::Value data = root["data"];
    // Without its list the reply is left to the parse and the readers, which say so.
    if (!data.isObject() || data[member].type() != Json::arrayValue)
        return false;
    const std::vector<SplitReplyText::Span>& elements = split.elements[0];
    text.Ok = true;
    if (elements.size() > size_t(bound)) {
        text.Data.swap(data);
        ReplyReading reading{text.Ok, text.Data, text.Request, text.Custom};
        RefuseLongReplyRows(reading, Json::ArrayIndex(elements.size()), bound, what);
        return true;
    }
    // The rows the reader would take of the whole list: "total" may claim fewer or more.
    const int total = data.isMember("total") ? GetJsonIntInRange(data, "total", 0) : 0;
    const Json::ArrayIndex count =
        total <= 0 ? 0 : std::min<Json::ArrayIndex>(Json::ArrayIndex(elements.size()), Json::ArrayIndex(total));
    if (count == 0 || !data.isMember("total")) {
        read(data, out);
    } else {
        Json::Reader reader;
        for (Json::ArrayIndex base = 0; base < count; base += kRun) {
            if (IsReplyReadingStopped()) {
                text.Ok = false;
                return true;
            }
            const Json::ArrayIndex end = std::min(count, base + kRun);
            Json::Value run = data;
            // The run's elements stand side by side in the text: parsed as one array, at once.
            std::string runText;
            runText.reserve(size_t(elements[end - 1].second - elements[base].first) + 2);
            runText += '[';
            runText.append(elements[base].first, elements[end - 1].second);
            runText += ']';
            Json::Value list;
            if (!reader.parse(runText.data(), runText.data() + runText.size(), list, false) || !list.isArray() ||
                list.size() != end - base) {
                // As the parse of the whole reply would have ended.
                out->Clear();
                text.Ok = false;
                text.Data = Json::Value();
                return true;
            }
            run[member] = std::move(list);
            run["total"] = int(end - base);
            const int items = out->items.size();
            const int inactive = out->inactive.size();
            read(run, out);
            ShiftPositions(out->items, items, base);
            ShiftPositions(out->inactive, inactive, base);
        }
    }
    text.Data.swap(data);
    return true;
}
