/*
 * Keeps the layout list last delivered for one archive task: construction and Refresh start a
 * fetch, and the slot stores its result and signals listeners.
 */
#include "main/misc/View/Fetcher/ArchLayoutInfo.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"

namespace {
// The archive task's layouts are asked for as those of app type 1.
constexpr int kArchiveLayoutAppType = 1;
} // namespace

ArchLayoutInfo::ArchLayoutInfo(QObject* parent, int archId) : QObject(parent), m_nArchId(archId)
{
    m_pFetcher = new ViewLayoutFetcher(this, kArchiveLayoutAppType);
    // Must precede the fetch, whose request carries the archive id.
    m_pFetcher->SetArchId(archId);
    connect(m_pFetcher, &ViewLayoutFetcher::SigLayoutListFetched, this, &ArchLayoutInfo::SlotFetchLayoutListDone);
    m_pFetcher->FetchLayoutList();
}

void ArchLayoutInfo::Refresh()
{
    m_pFetcher->FetchLayoutList();
}

void ArchLayoutInfo::SlotFetchLayoutListDone(bool blSuccess, const Json::Value& jsonLayoutList)
{
    // A failure is only logged: the list that came with it is still stored and the done signal
    // still goes out.
    if (!blSuccess)
        ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_INFO, "Part of layout list may not complete. [%s]",
                 JsonToString(jsonLayoutList, true).c_str());
    m_LayoutList = jsonLayoutList;
    emit SigLoadArchLayoutDone();
}
