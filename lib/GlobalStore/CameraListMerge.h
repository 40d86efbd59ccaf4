#pragma once
#include "lib/GlobalStore/SrcItemInfo.h"

#include <QList>
#include <QString>

#include <functional>

// The two camera lists the source list keeps: cameras that are not deleted, and deleted ones.
struct CameraLists
{
    QList<SrcItemInfo> cameras;
    QList<SrcItemInfo> deleted;
};

// The most cameras, and the most deleted cameras, one camera-list reply may hold: a central
// server's group of recording servers with room to spare. A reply past either is refused.
constexpr int kMaxSiteCameras = 100000;

// Merges the "cameras" and "delcam" arrays of a camera-list reply (replace: the whole list,
// the lists start empty) or of a camera push (replace false: into what the lists hold). A
// camera of "delcam" is named with deletedSuffix after its name. Names are kept to what a
// row shows. Every camera is read once and the lists are rebuilt once, whatever their size.
// Plain function of values (any thread); it throws as the lenient conversions do, and then
// leaves `lists` unchanged. A full list is read no further once `stopped` says so (the
// client ends): that throws too. A long full list is read on a few threads at once, each of
// which asks `stopped`.
void MergeCameraList(const Json::Value& data, bool replace, const QString& deletedSuffix, CameraLists& lists,
                     const std::function<bool()>& stopped = {});

// The first entry with each id of ids is taken out of each list; an id is returned once
// for each list that did not hold it, in order.
QList<int> RemoveCameras(const QList<int>& ids, CameraLists& lists);
