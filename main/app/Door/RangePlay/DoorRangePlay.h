#pragma once
#include "lib/Json/JsonValue.h"

#include <QtGlobal>

class QWidget;

// The recordings of a time window to play, from the answers of the two recording queries:
// the window's own recordings, plus every recording under way when none of those is still
// recording; each kept only when it overlaps [start, end), cut to the window (with its
// "offsetTimeMS" and "playTimeMS"), tagged with "idOnRecServer" and "hbId" on a recording
// server (serverId not 0), in ascending "startTime" order.
Json::Value CutDoorLogPlayEvents(const Json::Value& windowEvents, const Json::Value& nowEvents, qint64 start,
                                 qint64 end, int serverId);

// Plays a camera's recordings over [from, to] (seconds) in the recording player: asks the
// camera's server for them, or tells the operator there are none. Checks first that the user
// may play recordings. The player that door log rows and event spans use; GUI thread.
void PlayDoorLogRange(QWidget* parent, int serverId, int camId, int from, int to);
