#include "lib/GlobalStore/SrcListReplyReaders.h"
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/GlobalStore/GroupMountRead.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/SliceReading.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonListSplit.h"
#include "lib/Json/JsonReader.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
constexpr int kDeletedTextId = 778;

// Reads count devices in slices side by side, each into its own place of the list: take(i,
// device) fills device from the i-th element. Throws as the conversions do, and once the
// client ends.
QList<PosDeviceInfo> ReadPosDevices(size_t count, const std::function<void(size_t, PosDeviceInfo&)>& take)
{
    QList<PosDeviceInfo> devices;
    devices.reserve(int(count));
    for (size_t i = 0; i < count; ++i)
        devices.append(PosDeviceInfo());
    std::vector<PosDeviceInfo*> places(count);
    for (size_t i = 0; i < count; ++i)
        places[i] = &devices[int(i)];
    ReadInSlices(count, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            if ((i - from) % 256 == 0 && IsReplyReadingStopped())
                throw std::runtime_error("reading stopped: the client is ending");
            take(i, *places[i]);
        }
    });
    return devices;
}

// The devices read, in the store's order; none, and the list kept as it was, when a
// conversion refused one.
void TakeReadPosDevices(bool read, QList<PosDeviceInfo> devices, UlvoSrcList::PosRead& into)
{
    into.read = read;
    into.failed = !read;
    if (read)
        into.devices = SortedUniquePosDevices(std::move(devices));
}

// An element of a list cut out of its reply's text that does not parse: the reply then fails
// as the parse of the whole text would have.
struct UnparsablePosDevice
{
};

} // namespace

QString DeletedCameraSuffix()
{
    return QStringLiteral(" (") + GetText(kDeletedTextId) + QLatin1Char(')');
}

// The reader of the camera-list reply, on the network thread: refuses a list past what a
// site holds and builds both camera lists there, so the GUI thread only takes them.
void ReadCameraListReply(ReplyReading& reading, const QString& deletedSuffix, UlvoSrcList::CamListRead& read)
{
    // Read from its text already.
    if (read.read || read.failed)
        return;
    if (!reading.Ok || !reading.Data.isObject())
        return;
    for (const char* member : {"cameras", "delcam"}) {
        if (reading.Data.isMember(member) &&
            RefuseLongReplyList(reading, reading.Data[member], kMaxSiteCameras, "camera list"))
            return;
    }
    read.read = JsonTryConvert(DebugLogger::GENERAL, "camera list", [&] {
        MergeCameraList(reading.Data, true, deletedSuffix, read.lists, [] { return IsReplyReadingStopped(); });
    });
    read.failed = !read.read;
    if (IsReplyReadingStopped())
        reading.Ok = false;
    // The lists hold all the receiver needs: the reply's tree is let go of here.
    ReplaceReplyData(reading, Json::Value(Json::objectValue));
}

// The reader of the camera-list reply's text, on the network thread: each camera is parsed on
// its own, so a site's list of tens of megabytes is never held as one tree beside its text;
// the rest of the reply (without the cameras) is parsed as a whole and is what the callback
// hears. A text of another shape is left to the parse.
bool ReadCameraListText(ReplyTextReading& text, const QString& deletedSuffix, UlvoSrcList::CamListRead& read)
{
    SplitReplyText split;
    if (!SplitReplyLists(text.Body.constData(), text.Body.constData() + text.Body.size(), {"cameras", "delcam"}, split))
        return false;
    Json::Value root;
    if (ParseWebApiBody(QByteArray::fromRawData(split.rest.data(), int(split.rest.size())), root) != 0 ||
        JudgeWebApiReply(root) != 0)
        return false;
    text.Ok = true;
    text.Data.swap(root["data"]);
    for (const std::vector<SplitReplyText::Span>& list : split.elements) {
        if (list.size() > size_t(kMaxSiteCameras)) {
            ReplyReading reading{text.Ok, text.Data, text.Request, text.Custom};
            RefuseLongReplyRows(reading, Json::ArrayIndex(list.size()), kMaxSiteCameras, "camera list");
            return true;
        }
    }
    bool parsed = true;
    read.read = JsonTryConvert(DebugLogger::GENERAL, "camera list", [&] {
        parsed = ReadCameraListTexts(split.elements[0], split.elements[1], deletedSuffix, read.lists,
                                     [] { return IsReplyReadingStopped(); });
    });
    if (!parsed) {
        // As the parse of the whole reply would have ended.
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        read.read = false;
        text.Ok = false;
        text.Data = Json::Value();
        return true;
    }
    read.failed = !read.read;
    if (IsReplyReadingStopped())
        text.Ok = false;
    return true;
}

// The reader of the POS device list's text, on the network thread: each device is parsed on
// its own, so a site's list is never held as one tree beside its text (100,000 devices with
// their parsing rules are a gigabyte as a tree). The rest of the reply is what the callback
// hears. A text of another shape is left to the parse.
bool ReadPosDeviceText(ReplyTextReading& text, UlvoSrcList::PosRead& read)
{
    SplitReplyText split;
    if (!SplitReplyLists(text.Body.constData(), text.Body.constData() + text.Body.size(), {"data"}, split))
        return false;
    Json::Value root;
    if (ParseWebApiBody(QByteArray::fromRawData(split.rest.data(), int(split.rest.size())), root) != 0 ||
        JudgeWebApiReply(root) != 0)
        return false;
    // Without its list the reply is left to the parse, which says so.
    if (!root["data"].isObject() || root["data"]["data"].type() != Json::arrayValue)
        return false;
    text.Ok = true;
    text.Data.swap(root["data"]);
    const std::vector<SplitReplyText::Span>& elements = split.elements[0];
    bool parsed = true;
    QList<PosDeviceInfo> devices;
    const bool converted = JsonTryConvert(DebugLogger::GENERAL, "POS device list", [&] {
        try {
            devices = ReadPosDevices(elements.size(), [&elements](size_t i, PosDeviceInfo& device) {
                Json::Value element;
                Json::Reader reader;
                if (!reader.parse(elements[i].first, elements[i].second, element, false))
                    throw UnparsablePosDevice();
                TakePosDevice(device, element);
            });
        } catch (const UnparsablePosDevice&) {
            parsed = false;
        }
    });
    if (!parsed) {
        // As the parse of the whole reply would have ended.
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        text.Ok = false;
        text.Data = Json::Value();
        return true;
    }
    TakeReadPosDevices(converted, std::move(devices), read);
    if (IsReplyReadingStopped())
        text.Ok = false;
    return true;
}

// The reader of the POS device list, on the network thread: a site's devices are read in
// slices side by side, each into its own place of the list, then put in the store's order.
void ReadPosDeviceReply(ReplyReading& reading, UlvoSrcList::PosRead& read)
{
    // Read from its text already.
    if (read.read || read.failed)
        return;
    if (!reading.Ok || !reading.Data.isObject())
        return;
    // The list replaces the store's: a reply without one must not empty it.
    if (static_cast<const Json::Value&>(reading.Data)["data"].type() != Json::arrayValue) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR,
                 "POS device list: the reply holds no device list; the devices stay");
        read.failed = true;
        return;
    }
    // Read once, then let go: the devices take their rules out of it.
    Json::Value& list = reading.Data["data"];
    QList<PosDeviceInfo> devices;
    const bool converted = JsonTryConvert(DebugLogger::GENERAL, "POS device list", [&] {
        devices = ReadPosDevices(list.size(), [&list](size_t i, PosDeviceInfo& device) {
            TakePosDevice(device, list[Json::ArrayIndex(i)]);
        });
    });
    TakeReadPosDevices(converted, std::move(devices), read);
    // Read or failed, the receiver takes nothing more from the reply.
    ReplaceReplyData(reading, Json::Value(Json::objectValue));
    // Stopped half-way: nobody reads the reply (the client is ending).
    if (IsReplyReadingStopped())
        reading.Ok = false;
}

// The reader of the group-and-mount reply, on the network thread: refuses lists past what a
// site holds and builds the groups, the mounts and the members of all groups there, so the
// GUI thread only takes them.
void ReadGroupMountReply(ReplyReading& reading, UlvoSrcList::GroupMountRead& read)
{
    if (!reading.Ok || !reading.Data.isObject())
        return;
    const GroupMountBound past = GroupMountPastBound(reading.Data);
    if (past.what) {
        RefuseLongReplyRows(reading, past.rows, past.bound, past.what);
        return;
    }
    read.read = JsonTryConvert(DebugLogger::GENERAL, "group and mount list", [&] {
        ReadGroupsAndMounts(reading.Data, read.lists, [] { return IsReplyReadingStopped(); });
    });
    read.failed = !read.read;
    if (IsReplyReadingStopped())
        reading.Ok = false;
    ReplaceReplyData(reading, Json::Value(Json::objectValue));
}
