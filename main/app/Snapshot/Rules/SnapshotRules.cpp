/*
 * Holds the snapshot rules that need no window: download names, command bodies, date ranges and
 * the editor's geometry. The functions keep no state of their own; what they need comes in as
 * arguments, apart from the time zone and translated texts, which are looked up globally. The
 * command functions belong together: SnapshotCmdMethod names the request, BuildSnapshotCmdBody
 * fills it, and MakeSnapshotObjList and ParseSnapshotObjList write and read the same id format.
 */
#include "main/app/Snapshot/Rules/SnapshotRules.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

const char* const kSnapshotApi = "ULVO.Tarnwatch.SnapShot";

namespace {
// Reads an unsigned 32-bit value the way the server writes times: ints, uints or absent.
uint ReadUInt(const Json::Value& object, const char* key)
{
    if (!object.isObject() || !object.isMember(key))
        return 0;
    const Json::Value& v = object[key];
    // A number outside the range of its kind's 32-bit type reads as 0, like any other
    // member that cannot be read.
    if (v.isUInt())
        return v.asUInt64() <= std::numeric_limits<uint>::max() ? uint(v.asUInt64()) : 0;
    // A negative int wraps, so -1 reads as 4294967295. ApplyDateEntryRange relies on this: a range
    // already emptied to -1 lies past a smaller from_end and is emptied again.
    if (v.isInt())
        return static_cast<uint>(IntInRange(v, 0));
    return 0;
}

qint64 ReadInt64(const Json::Value& object, const char* key)
{
    if (!object.isObject() || !object.isMember(key))
        return 0;
    const Json::Value& v = object[key];
    return v.isIntegral() ? NumberInInt64Range(v, 0) : 0;
}
} // namespace

// For "Cam-0007.jpg" the suffix starts at 8 and the tail is "0007.jpg"; "Cam-0007-Modified.jpg"
// gives "0007-Modified.jpg".
QString SnapshotNameTail(const QString& fileName)
{
    const QString suffix =
        fileName.contains(QLatin1String("-Modified")) ? QStringLiteral("-Modified") : QStringLiteral(".jpg");
    const int at = fileName.lastIndexOf(suffix);
    if (at < 4)
        return fileName;
    return fileName.mid(at - 4);
}

QString MakeSnapshotDownloadNameAt(const QString& fileName, const QString& camName, const QString& timeText)
{
    // The three texts go into one arg call, which fills the markers in a single pass; chained
    // calls would also replace a "%2" inside a camera name.
    return QStringLiteral("%1-%2%3").arg(camName, timeText, SnapshotNameTail(fileName));
}

QString MakeSnapshotDownloadName(const QString& fileName, const QString& camName, uint time)
{
    return MakeSnapshotDownloadNameAt(fileName, camName,
                                      GlobalStore::GetTimeInfo()->FormatTime(time, QStringLiteral("yyyyMMdd-hhmmss")));
}

QString LocalizeSnapshotDownloadName(const QString& downloadName, const QString& camName, uint time)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time);
    const QString prefix = QStringLiteral("%1-%2-").arg(camName, local.toString(QStringLiteral("yyyyMMdd")));
    const QString clock = local.toString(QStringLiteral("HHmmss"));
    QString name = downloadName;
    // Just the length of the prefix counts, its text is not compared. With camera "Door" it has 14
    // characters, so the six digits from index 14 of "Door-20240102-0304050007.jpg" are replaced
    // and the date stays. A name shorter than the prefix is returned unchanged.
    if (name.size() >= prefix.size())
        name.replace(prefix.size(), clock.size(), clock);
    return name;
}

QString FormatSize(qint64 bytes)
{
    static const char* const kUnits[] = {"tq_common_size_byte", "tq_common_size_kb", "tq_common_size_mb",
                                         "tq_common_size_gb", "tq_common_size_tb"};
    double v = double(std::max<qint64>(bytes, 0));
    int unit = 0;
    // 1536 bytes become 1.5 and are shown as 2 of the next unit. The unit is chosen before
    // rounding, so 1048575 bytes stop at 1023.999 and read 1024, not 1 of the unit above. Negative
    // counts are shown as 0.
    while (unit < 4 && std::floor(v / 1024) > 0) {
        v /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(qint64(std::llround(v))).arg(TranslateTextKey(kUnits[unit]));
}

QString SnapshotCmdMethod(int cmd)
{
    switch (cmd) {
    case 0:
        return QStringLiteral("Delete");
    case 1:
        return QStringLiteral("Lock");
    case 2:
        return QStringLiteral("Unlock");
    // The pairs 3 and 6, 4 and 7, 5 and 8 share a method; 3 and 6 still differ in the body, where
    // 3 alone adds deleteAllCommand.
    case 3:
    case 6:
        return QStringLiteral("DeleteFiltered");
    case 4:
    case 7:
        return QStringLiteral("LockFiltered");
    case 5:
    case 8:
        return QStringLiteral("UnlockFiltered");
    default:
        return QString();
    }
}

Json::Value MakeSnapshotObjList(int serverId, const QList<int>& ids)
{
    Json::Value list(Json::arrayValue);
    for (int id : ids) {
        Json::Value entry(Json::objectValue);
        entry["id"] = QStringLiteral("%1:%2").arg(serverId).arg(id).toStdString();
        list.append(entry);
    }
    return list;
}

Json::Value BuildSnapshotCmdBody(int cmd, const Json::Value& params, bool filtered)
{
    Json::Value body(Json::objectValue);
    // For these commands params is the finished objList itself, not a set of filter parameters.
    if (cmd >= 0 && cmd <= 2) {
        body["objList"] = params;
        return body;
    }
    if (params.isObject())
        body = params;
    for (const char* key : {"start", "limit", "sortInfo"})
        body.removeMember(key);
    if (cmd == 3)
        body["deleteAllCommand"] = !filtered;
    return body;
}

QList<int> ParseSnapshotObjList(const Json::Value& objList)
{
    QList<int> ids;
    if (!objList.isArray())
        return ids;
    for (const Json::Value& entry : objList) {
        const QString text = QString::fromStdString(GetJsonString(entry, "id", ""));
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        bool ok = false;
        // "3:42" gives 42. The whole rest after the first colon must be a number, so "3:4x" and
        // "1:2:3" are skipped.
        const int id = text.mid(colon + 1).toInt(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

void ApplyDateEntryRange(Json::Value& params, const Json::Value& entry)
{
    if (!entry.isObject() || !entry.isMember("from_start") || !entry.isMember("from_end"))
        return;
    const uint fromStart = ReadUInt(entry, "from_start");
    const uint fromEnd = ReadUInt(entry, "from_end");
    uint from = ReadUInt(params, "from");
    uint to = ReadUInt(params, "to");
    // A filter bound of 0 means open. For an entry of 100 to 200, a filter from 150 to 0 becomes
    // 150 to 200, while one that ends at 50 misses the entry.
    if ((to != 0 && to < fromStart) || (from != 0 && from > fromEnd)) {
        params["from"] = -1;
        params["to"] = -1;
        return;
    }
    if (from < fromStart)
        from = fromStart;
    if (to == 0 || to > fromEnd)
        to = fromEnd;
    params["from"] = from;
    params["to"] = to;
}

QString SnapshotCameraName(const Json::Value& record)
{
    return CutDisplayText(GetJsonString(record, "camName", ""), kDisplayNameChars, "camera name");
}

uint SnapshotTimeOf(const Json::Value& record, const char* key)
{
    const Json::Value& v = record[key];
    return v.isIntegral() ? uint(NumberInInt64Range(v, 0)) : 0u;
}

bool IsSnapshotInEntry(const Json::Value& record, const Json::Value& entry, const QString& categoryKey)
{
    // An entry without an "entry" member counts as "-1" and so takes every record.
    if (GetJsonString(entry, "entry", "-1") == "-1")
        return true;
    if (categoryKey != QLatin1String("date"))
        return false;
    const qint64 created = ReadInt64(record, "createdTm");
    // The end is exclusive, so a record right on the border of two adjoining entries belongs to
    // the later one alone.
    return ReadInt64(entry, "from_start") <= created && created < ReadInt64(entry, "from_end");
}

QString SnapshotSortKeyOf(const QString& sortInfo)
{
    return sortInfo.section(QLatin1Char(','), 0, 0);
}

QRect MapSnapshotRegion(const QRect& rect, int left, int top, double k, const QSize& imageSize)
{
    // A scale of 0 would divide by zero below; the caller gets an empty rectangle instead.
    if (k <= 0)
        return QRect();
    int w = int(rect.width() / k);
    int h = int(rect.height() / k);
    int x = int((rect.x() - left) / k);
    int y = int((rect.y() - top) / k);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (w >= imageSize.width()) {
        x = 0;
        // With k = 0.5, left 10 and top 0, a rectangle at (60, 20) of 100 x 50 maps to (100, 40)
        // of 200 x 100. In an image 250 wide, 100 + 200 passes the edge and the width is cut to
        // 150.
        w = imageSize.width();
    } else if (x + w > imageSize.width())
        w = imageSize.width() - x;
    if (h >= imageSize.height()) {
        y = 0;
        h = imageSize.height();
    } else if (y + h > imageSize.height())
        h = imageSize.height() - y;
    return QRect(x, y, w, h);
}

int AddSnapshotRotation(int sum, int delta)
{
    sum += delta;
    // 270 + 90 gives 0. The sum is cleared, not wrapped, which is right for quarter turns: 300 +
    // 90 would give 0 too, not 30.
    if (sum >= 360 || sum <= -360)
        sum = 0;
    return sum;
}

int SnapshotZoomAfterWheel(int zoom, int angleDelta)
{
    // The division drops fractions, so a delta below 120 leaves the zoom alone; 19 with a delta of
    // 240 stops at 20.
    return std::max(0, std::min(20, zoom + angleDelta / 120));
}
