#include "main/app/HomeMode/HomeModeProfilePage.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
const int kManagePriv = 28;
} // namespace

HomeModeProfilePage::HomeModeProfilePage(QWidget* parent) : QWidget(parent)
{
    m_load.SetPending(PAGE_RECORD);
    connect(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated, this, &HomeModeProfilePage::SlotUpdateUi);
    connect(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoFailed, this, &HomeModeProfilePage::SlotInfoFailed);
}

bool HomeModeProfilePage::CanEdit()
{
    return HasAdvancedPriv(kManagePriv);
}

int HomeModeProfilePage::ServerId()
{
    return GetHbIdByWidget(this);
}

void HomeModeProfilePage::ShowStatus(int code)
{
    if (m_pBottomBar)
        m_pBottomBar->ShowStatusByCode(code);
}

void HomeModeProfilePage::ShowUnreadable()
{
    UlvoMsgWidget::ShowMsgBox(this, m_load.WhyNoSave(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void HomeModeProfilePage::Save()
{
    if (m_load.IsFailed(PAGE_RECORD)) {
        ShowUnreadable();
        return;
    }
    if (m_load.RefuseSave(m_pBottomBar))
        return;
    if (!IsDirty()) {
        ShowStatus(STATUS_NOTHING_CHANGED);
        return;
    }
    if (!CheckBeforeSave())
        return;
    m_saving = true;
    ShowStatus(STATUS_SAVING);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.HomeMode"), SaveMethod(), 1, ServerId(), SaveParams(),
               MakeCustomCallback(this, &HomeModeProfilePage::SaveCallback));
}

void HomeModeProfilePage::SaveCallback(bool success, const Json::Value& data)
{
    if (success) {
        // What the page shows is what the server stores now: leaving it asks nothing, even
        // before the reload below refreshes it from the server's record.
        Commit();
        GlobalStore::GetHomeModeInfo()->Load(ServerId());
        return;
    }
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Fail to save, errmsg: %s",
             GetErrorMsg(data).toUtf8().constData());
    // The save is over: no later update may report it applied, and the user learns why.
    m_saving = false;
    if (m_pBottomBar)
        m_pBottomBar->ClearStatusAfter(0);
    ShowErrorMsgBox(this, data);
}

void HomeModeProfilePage::SlotUpdateUi(int HbId)
{
    if (HbId != ServerId())
        return;
    if (m_pBottomBar && m_saving) {
        ShowStatus(STATUS_APPLIED);
        m_saving = false;
    }
    const Json::Value info = GlobalStore::GetHomeModeInfo()->GetInfo(HbId);
    if (!IsJsonObject(info))
        return;
    if (Refresh(info)) {
        m_load.SetLoaded(PAGE_RECORD);
        return;
    }
    MarkUnreadable(TranslateTextKey("tq_common_error_system"));
}

void HomeModeProfilePage::SlotInfoFailed(int HbId, const QString& reason)
{
    if (HbId != ServerId())
        return;
    // The reload after a save failed: the server had answered the save itself with
    // success, so it is applied; the page keeps what it shows.
    if (m_saving) {
        ShowStatus(STATUS_APPLIED);
        m_saving = false;
    }
    if (!m_load.IsLoaded(PAGE_RECORD))
        MarkUnreadable(reason);
}

void HomeModeProfilePage::MarkUnreadable(const QString& reason)
{
    const bool said = m_load.IsFailed(PAGE_RECORD);
    m_load.SetFailed(PAGE_RECORD, reason);
    // Said once, by the page in view; the others say it when asked to save.
    if (!said && isVisible())
        ShowUnreadable();
}
