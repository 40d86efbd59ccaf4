#pragma once
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoReplyListCounter.h"

#include <QList>

#include <functional>
#include <vector>

// The most camera groups and recording mounts one group-and-mount reply may list, and the
// most members of all its groups together (a camera may be in several groups): a reply past
// any of them, or with a group or a mount of more members than a site has cameras
// (kMaxSiteCameras), is refused.
constexpr int kMaxCameraGroups = kMaxSiteCameras;
constexpr int kMaxRecordingMounts = kMaxSiteCameras;
constexpr int kMaxGroupMembers = 10 * kMaxSiteCameras;

// What the source list keeps of a group-and-mount reply.
struct GroupMountLists
{
    // The reply listed a group: the root of all groups is rebuilt from allGroupCameras.
    bool hasGroups = false;
    QList<RecServerSrc> groups;         // in reply order
    QList<SrcItemInfo> allGroupCameras; // the members of every group, each once (SrcItemInfo::Equals)
    QList<RecServerSrc> mounts;         // the enabled ones, by name; a later one of a name wins
    // The members looked at while each was kept once: one per member and one per like one.
    qint64 memberLookups = 0;
};

// Reads "camGroup" "data" and "eventmount" of the reply data. Each member is read once and
// looked up once among the members kept so far, whatever the groups' size. Plain function of
// values (any thread); it throws as the lenient conversions do, and once `stopped` says so
// (the client ends).
void ReadGroupsAndMounts(const Json::Value& data, GroupMountLists& lists, const std::function<bool()>& stopped = {});

// The first list of a reply past its bound above: what the log names it, its rows and the
// bound; what is null when the reply keeps within them all. Plain function; any thread.
struct GroupMountBound
{
    const char* what = nullptr;
    Json::ArrayIndex rows = 0;
    Json::ArrayIndex bound = 0;
};
GroupMountBound GroupMountPastBound(const Json::Value& data);
// The lists of the reply past the default bound of a reply's lists, each held to its bound
// above while the reply arrives (the sum of all groups' members is left to the check after
// the parse).
std::vector<ReplyListBound> GroupMountListBounds();
