#pragma once
#include <QString>
#include <tuple>

// The ids of the camera a timeline cell shows, as the day and month requests group them.
// The window fills one per cell from its layout channel.
struct TimelineCellChannel
{
    int id = -1;            // the layout channel's camera id; -1 when the cell holds no camera
    int idOnRecServer = -1; // its id on the server that records it
    int recServerId = 0;    // 0: the logged-in server
    int mountId = 0;
    int archId = 0;
    QString name; // the layout channel's name

    bool HasCamera() const { return id != -1; }
    // A camera of a recording server is asked for by its id there.
    int RequestCameraId() const { return recServerId != 0 ? idOnRecServer : id; }
};

// Groups the cameras of one request entry; ordered as the entries go out.
struct TimelineSourceKey
{
    int archId = 0;
    int camGrpId = 0;
    int recServerId = 0;
    int mountId = 0;

    static TimelineSourceKey Of(const TimelineCellChannel& channel)
    {
        return {channel.archId, 0, channel.recServerId, channel.mountId};
    }
    bool operator<(const TimelineSourceKey& o) const
    {
        return std::tie(archId, camGrpId, recServerId, mountId) <
               std::tie(o.archId, o.camGrpId, o.recServerId, o.mountId);
    }
};

// Matches a camera entry of the day reply to the cells that show it.
struct TimelineDayKey
{
    int recServerId = 0;
    int mountId = 0;
    int cameraId = 0;
    int archId = 0;

    static TimelineDayKey Of(const TimelineCellChannel& channel)
    {
        return {channel.recServerId, channel.mountId, channel.RequestCameraId(), channel.archId};
    }
    bool operator<(const TimelineDayKey& o) const
    {
        return std::tie(recServerId, mountId, cameraId, archId) <
               std::tie(o.recServerId, o.mountId, o.cameraId, o.archId);
    }
};
