#pragma once
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoCameraListIndex.h"
#include "lib/Network/UlvoReplyListCounter.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The two camera lists the source list keeps: cameras that are not deleted, and deleted ones.
struct CameraLists
{
    QList<SrcItemInfo> cameras;
    QList<SrcItemInfo> deleted;
};

// The most cameras, and the most deleted cameras, one camera-list reply may hold: the rows of
// a site's list, a central server's group of recording servers with room to spare. A reply
// past either is refused.
constexpr int kMaxSiteCameras = int(kSiteListBound);

// The steps a push's camera data takes on each of the two lists, in order.
struct CameraPushSteps
{
    std::vector<CameraStep> live;
    std::vector<CameraStep> deleted;
};

// Merges the "cameras" and "delcam" arrays of a camera-list reply (replace: the whole list,
// the lists start empty) or of a camera push (replace false: into what the lists hold). A
// camera of "delcam" is named with deletedSuffix after its name. Names are kept to what a
// row shows. Every camera is read once and the lists are rebuilt at most once, whatever their
// size. Plain function of values (any thread); it throws as the lenient conversions do, and
// then leaves `lists` unchanged. A full list is read no further once `stopped` says so (the
// client ends): that throws too. A long full list is read on a few threads at once, each of
// which asks `stopped`.
void MergeCameraList(const Json::Value& data, bool replace, const QString& deletedSuffix, CameraLists& lists,
                     const std::function<bool()>& stopped = {});

// A full camera list read from the texts of the elements of its reply's "cameras" and "delcam"
// (SplitReplyLists), each parsed on its own, so the reply is never held as one tree: the lists
// MergeCameraList (replace) gives for the parsed reply. False, lists unchanged, when an
// element does not parse (nor would the reply); throws as MergeCameraList does.
using TextSpan = std::pair<const char*, const char*>;
bool ReadCameraListTexts(const std::vector<TextSpan>& cameras, const std::vector<TextSpan>& delcam,
                         const QString& deletedSuffix, CameraLists& lists, const std::function<bool()>& stopped = {});

// Reads the "cameras" and "delcam" arrays of a push's camera data into the steps they take
// (appended to steps): every element is read before anything changes. Throws as the lenient
// conversions do; steps then holds what was read before.
void ReadCameraPushData(const Json::Value& data, const QString& deletedSuffix, CameraPushSteps& steps);
