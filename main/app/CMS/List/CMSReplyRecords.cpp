#include "main/app/CMS/List/CMSReplyRecords.h"

#include "main/app/CMS/List/CMSListShared.h"

#include <utility>

CmsReplyRecords::CmsReplyRecords(CmsRecordPlanPtr plan, CmsShownReplyPtr shown)
    : m_plan(std::move(plan)), m_shown(std::move(shown))
{
}

void CmsReplyRecords::Read(const Json::Value& data)
{
    m_read = true;
    m_unchanged = m_shown && *m_shown == data;
    if (m_unchanged)
        return;
    m_reply = std::make_shared<const Json::Value>(data);
    m_records = BuildCmsServerRecords(*m_plan, *m_reply);
}
