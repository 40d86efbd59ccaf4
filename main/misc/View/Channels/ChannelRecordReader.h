#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

#include <functional>

class ChannelInfo;

// The address of a recording server as a channel record carries it.
struct ChannelServerAddress
{
    QString host;
    int port = 0;
};
// The address of each recording server by its id (0: the logged-in server). The server list
// lives on the GUI thread: a lookup used elsewhere holds a copy taken there.
using ChannelServerLookup = std::function<ChannelServerAddress(int hbId)>;

// Reads one channel object of a layout record into a channel record, the address of its
// server through servers; with logLines the channel's debug lines are written. Mistyped or
// out-of-range members leave what is read so far and log one line; never throws. A plain
// function of values: any thread.
void ReadChannelRecord(ChannelInfo& channel, const Json::Value& object, const ChannelServerLookup& servers,
                       bool logLines);

// The members of a camera-group channel logged each with its own lines; one line counts the
// others, so that a group of a site's cameras is not tens of thousands of log lines.
constexpr int kLoggedGroupMembers = 8;

// Reads the members of a camera-group channel ("grpCamList") as channels, each named by its
// own name. False (and *out partly filled) when stopped() held before the last member.
bool ReadGroupMemberRecords(const Json::Value& members, const ChannelServerLookup& servers, QVector<ChannelInfo>* out,
                            const std::function<bool()>& stopped = {});

// The channel objects read since the start or the last reset, on the GUI thread and on the
// others: what showing a layout costs the GUI thread. Any thread.
struct ChannelRecordReads
{
    qint64 guiThread = 0;
    qint64 otherThreads = 0;
};
ChannelRecordReads GetChannelRecordReads();
void ResetChannelRecordReads();
