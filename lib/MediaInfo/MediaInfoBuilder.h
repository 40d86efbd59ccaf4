#pragma once
#include "lib/MediaInfo/MediaInfo.h"

class ChannelInfo;
struct RecordingSegment;
struct SrcItemInfo;
namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// Stream descriptions for the players and the addresses of live and recorded streams.
// GUI thread; nothing here blocks or sends.

// A layout channel: an e-map description for video type 4, else a camera description.
sMediaInfo FillMediaInfoFromItem(const ChannelInfo& channel);
sMediaInfo FillMediaInfoFromCamItem(const ChannelInfo& channel);
sMediaInfo FillMediaInfoFromEmapItem(const ChannelInfo& channel);
// The first camera of a camera-list reply ("cameras"); missing members take defaults.
sMediaInfo FillMediaInfoFromCamJson(const Json::Value& reply);
// A recording of the timeline: the segment, its camera's source entry and the cell's
// channel for the camera's audio, fisheye and stream settings.
sMediaInfo FillMediaInfoFromRecording(const RecordingSegment& segment, const SrcItemInfo& entry,
                                      const ChannelInfo& channel);
// The same with a camera object of a camera-list reply in place of the channel.
sMediaInfo FillMediaInfoFromRecordingJson(const RecordingSegment& segment, const SrcItemInfo& entry,
                                          const Json::Value& cam);
// The stream profiles of a camera object, as the layout reader fills a channel's.
void FillStmInfoFromJson(sMediaInfo& info, const Json::Value& cam);

// The live stream of a camera through the web API (redirected for a recording server
// while the central management relays video).
QString DoMakeLiveviewPath(int hbId, int camId, int profileType);
// The camera's multicast RTSP address; profile 0, 1, 2 pick the high, medium, low stream.
QString MakeMulticastPath(int hbId, int camId, int idOnHost, int profileType);
QString MakeLiveviewPath(int hbId, int camId, int idOnHost, int profileType, bool multicast);
QString DoMakeRecordingPath(int hbId, int eventId, int mountId, int archId, int recEvtType);
QString MakeRecordingPath(int hbId, int eventId, int mountId, int archId);
QString MakeAlertRecordingPath(int hbId, int id, int idOnRecServer);
QString MakeTransactionRecordingPath(int hbId, int eventId, int mountId, int archId);
// Whether the stream of a server is reached over HTTPS: the login's scheme for the
// logged-in server and for relayed video, else that server's own.
bool IsStreamHttps(int hbId);
