#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <memory>

class UlvoWebApiStore;

// What the list's reply reader needs to build records: the store's record shape and its
// rule, fixed when the list is made and shared with every request of it.
struct CmsRecordPlan
{
    WebApiListShape shape;
    // The data each record starts from (BlankListRecordData of the shape), made once for
    // every reply.
    Json::Value blank;
    Json::Value rule;
    // Written into each record to name its store; never followed off the GUI thread.
    const UlvoWebApiStore* owner = nullptr;
};
using CmsRecordPlanPtr = std::shared_ptr<const CmsRecordPlan>;
// A reply a list shows, shared with the reader of its next poll and never changed.
using CmsShownReplyPtr = std::shared_ptr<const Json::Value>;

// The records of a "slavehb" list reply, built by the list call's reply reader on the
// network thread and carried to the GUI thread as the request's context object, so the
// GUI thread only picks from them. The reader first compares the reply with the one the
// list shows: a poll that brings the same list builds and copies nothing.
class CmsReplyRecords : public Destructible
{
public:
    CmsReplyRecords(CmsRecordPlanPtr plan, CmsShownReplyPtr shown);

    // Network thread, once per reply the size check let through.
    void Read(const Json::Value& data);

    // GUI thread, after the reply was handed over.
    bool IsRead() const { return m_read; }
    // The reply equals the one the list showed when the request left.
    bool IsUnchanged() const { return m_unchanged; }
    // The shown reply the reader compared with (null: it compared with none).
    const CmsShownReplyPtr& ComparedWith() const { return m_shown; }
    RecordPtrList TakeRecords() { return std::move(m_records); }
    // The reply as the list keeps it and the next poll's reader compares with it: the one
    // copy made of it, which the records were built from.
    CmsShownReplyPtr TakeReply() { return std::move(m_reply); }

private:
    const CmsRecordPlanPtr m_plan;
    const CmsShownReplyPtr m_shown;
    bool m_read = false;
    bool m_unchanged = false;
    RecordPtrList m_records;
    CmsShownReplyPtr m_reply;
};
