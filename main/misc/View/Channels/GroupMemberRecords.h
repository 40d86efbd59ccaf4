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
// Threads: a table is filled by the thread reading the reply and only read afterwards, but for
// its members marked for GPU decoding, added on the GUI thread; those and the index of the
// records of every living table are guarded by one mutex, any thread.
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
    // The members of a group as marked for GPU decoding (each one's blHwAcc as
    // CanUseGpuDecoder(false) gives it), when members are the records of a living table: made
    // at the first asking and kept with the records, so that a group marked at each showing of
    // its layout and each reapplication is copied once a list, and not at all when no member
    // changes (the records themselves then). Null when members are no table's records. GUI
    // thread.
    static Members MarkedForGpu(const QVector<ChannelInfo>& members);

private:
    QHash<quint64, Members> m_groups;
    // Guarded by the index's mutex: the members marked for GPU decoding, by the key of the
    // records they were made of.
    mutable QHash<quint64, Members> m_marked;
    qint64 m_members = 0;
};
