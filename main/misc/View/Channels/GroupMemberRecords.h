#pragma once
#include "main/misc/View/Channels/ChannelRecordReader.h"

#include <QHash>
#include <QVector>

#include <functional>
#include <memory>

class ChannelInfo;

// The members of the camera-group channels of a layout list, read into channel records where
// the list is read (its reply's reader, off the GUI thread), so that showing a layout whose
// cells show groups of a site's cameras reads none of them on the GUI thread. The reading
// marks each group channel with the key of its records (kKeyMember); the copies of the list
// carry the mark, and the layout model finds the records by it while the table lives. A
// channel whose table is gone, or whose members changed since, is read as before.
// Threads: a table is filled by the thread reading the reply and only read afterwards; the
// index of the records of every living table is guarded by one mutex, any thread.
class GroupMemberTable
{
public:
    using Members = std::shared_ptr<const QVector<ChannelInfo>>;
    static const char* const kKeyMember; // "grpCamListRecords"

    GroupMemberTable() = default;
    ~GroupMemberTable();
    GroupMemberTable(const GroupMemberTable&) = delete;
    GroupMemberTable& operator=(const GroupMemberTable&) = delete;

    // Reads the members of every group channel of the layouts (an array of layout objects) and
    // marks each channel. False once stopped() holds (the client ends): the channels read by
    // then are marked, the others left as they came.
    bool ReadLayouts(Json::Value& layouts, const ChannelServerLookup& servers, const std::function<bool()>& stopped);
    int GroupCount() const { return m_groups.size(); }
    qint64 MemberCount() const { return m_members; }

    // The records of a marked group channel while its table lives and its members are as many
    // as were read; null otherwise.
    static Members Find(const Json::Value& groupChannel);

private:
    QHash<quint64, Members> m_groups;
    qint64 m_members = 0;
};
