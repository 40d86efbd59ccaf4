/*
 * Holds the state behind the add wizard and the edit window: it creates the two pages, fills them
 * and saves what they contain. Data comes in either from the server through SendLoad and
 * LoadCallback or from a found server through SetDataFromRecord. A save starts in TestAndSave,
 * passes through the info page's test, and comes back to SendSave directly or by way of the code
 * window. The results reach the outside as SigLoadDone and SigSaveDone. It also decides whether a
 * found server can be added, using an index of the group's servers by address.
 */
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/CMS/Wizard/CMSAddWizard.h"
#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"
#include "main/app/CMS/Pages/CMSPageAdv.h"
#include "main/app/CMS/Pages/CMSPageInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

CMSPageMgr::CMSPageMgr(QObject* parent, int slaveMode, const Json::Value& listData, int editServerId,
                       const QString& serverName)
    : QObject(parent), m_nSlaveMode(slaveMode), m_nEditServerId(editServerId), m_strServerName(serverName),
      m_listData(listData)
{
    // A search checks every found server against the group: one lookup by address each,
    // not a pass over the whole group.
    if (m_listData.isObject() && m_listData["slavehb"].isArray())
        for (const Json::Value& server : m_listData["slavehb"])
            m_serversByAddress.insert(
                QString::fromUtf8(GetJsonString(server, "ip", "").c_str()),
                qMakePair(GetJsonIntInRange(server, "id", -1), GetJsonIntInRange(server, "port", -1)));
}

// Returns the first reason that applies, or an empty string if the server can be added. The
// version comes first, so an incompatible server that is also locked gets the upgrade text.
QString CMSPageMgr::GetAddErrorText(const HbRecord& record) const
{
    if (!IsCompatibleVersion(record.version))
        return TranslateTextKey("tq_centralized_upgrade_notification");
    if (record.cmsMode == 4)
        return TranslateTextKey("tq_centralized_rec_server_has_been_locked");
    if (record.cmsMode == 3)
        return TranslateTextKey("tq_centralized_click_disable_rec_server_msg");
    // Excluding id 0 leaves out no listed server with a real id, since 0 stands for a server not
    // yet added.
    if (IsDuplicate(0, record.address, record.port, record.httpsPort))
        return TranslateTextKey("tq_centralized_dup_server");
    return QString();
}

bool CMSPageMgr::IsCmsDisabledButCompatible(const HbRecord& record) const
{
    return IsCompatibleVersion(record.version) && record.cmsMode == 3;
}

// Several servers can share one address on different ports, so every entry under that key is
// tried. The address has to match as exact text; a host name and its IP count as different.
bool CMSPageMgr::IsDuplicate(int excludeId, const QString& address, int port, int httpsPort) const
{
    for (auto it = m_serversByAddress.constFind(address); it != m_serversByAddress.cend() && it.key() == address;
         ++it) {
        if (it.value().first == excludeId)
            continue;
        const int serverPort = it.value().second;
        // The listed port may match either port of the candidate. With a server listed on 5001, a
        // candidate with port 5000 and HTTPS port 5001 is a duplicate.
        if (serverPort == port || serverPort == httpsPort)
            return true;
    }
    return false;
}

bool CMSPageMgr::IsCompatibleVersion(const QString& version) const
{
    // An exact text comparison, not an ordering: a higher version is turned down just like a lower
    // one.
    return GlobalStore::GetTqInfo()->GetString(QStringLiteral("CMSMinVersion"), QString()) == version;
}

namespace {
const char* kWizardApiMgr = "ULVO.Tarnwatch.CMS.SlavehbWizard";
constexpr int kOtpWrong = 404;
constexpr int kOtpEnforced = 406;
} // namespace

CMSPageMgr::~CMSPageMgr()
{
    // Both callbacks are bound to this object, so requests still under way are aborted before it
    // goes.
    if (m_nLoadReqId > 0)
        AbortReq(m_nLoadReqId);
    if (m_nSaveReqId > 0)
        AbortReq(m_nSaveReqId);
}

QWidget* CMSPageMgr::ParentWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

// Creates the page on first use. While it exists, later calls return the same one and ignore their
// parent argument, so the first caller decides where it lives.
CMSPageInfo* CMSPageMgr::GetPageInfo(QWidget* parent)
{
    if (!m_pPageInfo)
        m_pPageInfo = new CMSPageInfo(parent, this);
    return m_pPageInfo;
}

CMSPageAdv* CMSPageMgr::GetPageAdv(QWidget* parent)
{
    if (!m_pPageAdv)
        m_pPageAdv = new CMSPageAdv(parent);
    return m_pPageAdv;
}

// Page 0 is the information page and page 1 the advanced one; any other id gives null.
UlvoWizardPage* CMSPageMgr::CreatePage(int id, UlvoWizard* wizard)
{
    if (id == 0)
        return new CMSWizardPageInfo(wizard, this);
    if (id == 1)
        return new CMSWizardPageAdv(wizard, this);
    return nullptr;
}

void CMSPageMgr::SendLoad()
{
    Json::Value params(Json::objectValue);
    params["hbId"] = m_nEditServerId;
    if (m_nLoadReqId > 0)
        AbortReq(m_nLoadReqId);
    m_nLoadReqId = SendWebApi(QString::fromLatin1(kWizardApiMgr), QStringLiteral("Load"), 1, 0, params,
                              MakeCustomCallback(this, &CMSPageMgr::LoadCallback));
}

namespace {
// The pages show and send back every member of the page data: one of another kind, or a
// hidden one the save sends as it came (the server's id above all: without it the save adds
// a server) that is missing, would go back as a default.
bool IsPageDataReadable(const Json::Value& data)
{
    UlvoMemberReader read(data);
    // These are the members the user has no field for. A missing one could not be noticed or
    // corrected on the page, so the whole reply is refused.
    read.Require({"slavehbId", "slavehbModel", "slavehbVersion", "slavehbEnable", "slavehbCamCnt"});
    for (const char* name : {"connectType", "slavehbPort", "slavehbId", "slavehbCamCnt"})
        read.Int(name, 0);
    for (const char* name : {"slavehbName", "slavehbModel", "slavehbVersion", "slavehbIP", "slavehbEnable",
                             "adminUsername", "adminPasswd", "hopwireId", "failoverServer"})
        read.Text(name, false);
    for (const char* name : {"useHttps", "cms_locked", "cms_masked"})
        read.BoolOrNumber(name, false);
    // Each entry gets its own reader, whose errors do not show up in the outer one. One bad entry
    // is enough to refuse the reply.
    for (const Json::Value& server : read.Array("allFailoverServer")) {
        UlvoMemberReader entry(server);
        entry.Int("id", 0);
        entry.Text("name", false);
        if (!entry.IsReadable()) {
            ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR,
                     "Cannot read the recording server's page data: unreadable members allFailoverServer (%s)",
                     qUtf8Printable(entry.UnreadableText()));
            return false;
        }
    }
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::CMS, "recording server's page data", read);
        return false;
    }
    return true;
}
} // namespace

void CMSPageMgr::LoadCallback(bool blSuccess, const Json::Value& data)
{
    m_nLoadReqId = 0;
    // The object test has to come before the member checks, which expect named members. A reply
    // that cannot be read counts as a failed load, even if the request itself succeeded.
    const bool loaded = blSuccess && data.isObject() && IsPageDataReadable(data);
    if (!loaded)
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "Failed to load slave hb");
    // After a failure the pages are loaded from an empty object, so they show defaults and not
    // leftovers from an earlier load.
    const Json::Value pageData = loaded ? data : Json::Value(Json::objectValue);
    if (m_pPageInfo) {
        m_pPageInfo->LoadData(pageData);
        // Makes the loaded values the baseline, so that IsDirty() reports only what the user
        // changes afterwards.
        m_pPageInfo->Commit();
    }
    if (m_pPageAdv) {
        m_pPageAdv->LoadData(pageData);
        m_pPageAdv->Commit();
    }
    emit SigLoadDone(loaded);
}

// Merges the pages that exist into one object; a page that was never created adds no members.
Json::Value CMSPageMgr::ExportAllPageData() const
{
    Json::Value data(Json::objectValue);
    if (m_pPageInfo)
        m_pPageInfo->ExportData(data);
    if (m_pPageAdv)
        m_pPageAdv->ExportData(data);
    // Comes after the info page, which always writes otpCode from its own field, so a value the
    // code window sets under that name takes its place.
    if (m_pOtpWin)
        m_pOtpWin->FillOtpParam(data);
    data["slaveMode"] = m_nSlaveMode;
    // The log gets a copy with the password and code replaced, while data keeps the real values
    // for the request.
    Json::Value logged = data;
    for (const char* secret : {"adminPasswd", "otpCode"})
        if (logged.isMember(secret))
            logged[secret] = "***";
    ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_DEBUG, "Slave hb page data: %s", MaskedJsonText(logged).constData());
    return data;
}

bool CMSPageMgr::IsDirty() const
{
    bool dirty = m_pPageInfo && m_pPageInfo->IsDirty();
    if (m_pPageAdv && m_pPageAdv->IsDirty())
        dirty = true;
    return dirty;
}

bool CMSPageMgr::IsInfoValid() const
{
    return m_pPageInfo && m_pPageInfo->IsValid();
}

// Only starts the test. The info page's callback then calls SendSave, opens the code window or
// emits SigSaveDone with false.
void CMSPageMgr::TestAndSave()
{
    if (m_pPageInfo)
        m_pPageInfo->SendTest(CMSPageInfo::TEST_SAVE);
}

void CMSPageMgr::SendSave()
{
    // A repeated save, such as a second code submitted, replaces the one still pending, so only
    // the latest reply is handled.
    if (m_nSaveReqId > 0)
        AbortReq(m_nSaveReqId);
    m_nSaveReqId = SendWebApi(QString::fromLatin1(kWizardApiMgr), QStringLiteral("Save"), 1, 0, ExportAllPageData(),
                              MakeCustomCallback(this, &CMSPageMgr::SaveCallback));
}

// Reads error.errors.loginCode and returns -1 if any level is missing. Each level is checked to be
// an object before a member is looked up, because the JSON library does not allow that on other
// kinds.
int CMSPageMgr::GetSaveLoginCode(const Json::Value& reply)
{
    if (reply.isObject() && reply.isMember("error") && reply["error"].isObject() && reply["error"].isMember("errors") &&
        reply["error"]["errors"].isObject())
        return GetJsonIntInRange(reply["error"]["errors"], "loginCode", -1);
    return -1;
}

void CMSPageMgr::SaveCallback(bool blSuccess, const Json::Value& data)
{
    m_nSaveReqId = 0;
    QString message;
    if (!blSuccess) {
        const int loginCode = GetSaveLoginCode(data);
        // Any login code goes without a message box. Only 404 and 406 get a text here, so with
        // another code, such as 403, the signal carries false and an empty message.
        if (loginCode != -1) {
            // The code window shows these itself.
            if (loginCode == kOtpWrong)
                message = TranslateTextKey("login_error_otp_failed");
            else if (loginCode == kOtpEnforced)
                message = TranslateTextKey("login_error_otp_enforced");
        } else {
            message = GetText(GetReplyErrorTextId(data));
            ShowMsgBox(parent(), message, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        }
    }
    emit SigSaveDone(blSuccess, message);
}

void CMSPageMgr::ShowOtpWindow()
{
    // One code window at a time: a further request while it is open leaves the current window and
    // its connections as they are.
    if (m_pOtpWin)
        return;
    UlvoBaseWindow* base = GetParentBaseWin(ParentWidget());
    m_pOtpWin = new CMSOTPVerificationWidget;
    if (base) {
        m_pOtpWin->SetParentModalWin(base);
        m_pOtpWin->SetParentAppWin(base->GetParentAppWin());
    }
    // The submitted code goes straight to SendSave without another test. ExportAllPageData takes
    // it from the window, and SigSaveDone then brings the result back to it.
    connect(m_pOtpWin.data(), &CMSOTPVerificationWidget::SigSubmitOtp, this, &CMSPageMgr::SendSave);
    connect(this, &CMSPageMgr::SigSaveDone, m_pOtpWin.data(), &CMSOTPVerificationWidget::SlotVerifyAndSaveDone);
    OpenDesktopWin(m_pOtpWin.data(), GetMainWidget());
}

// Fills the pages for adding a found server, with no request to load it. Unlike LoadCallback it
// does not commit, so the pages' earlier baseline stays in place.
void CMSPageMgr::SetDataFromRecord(const HbRecord& record)
{
    Json::Value data(Json::objectValue);
    Json::Value failovers(Json::arrayValue);
    for (const RecServerInfo& info : GlobalStore::GetServerList()->GetServerList(1)) {
        Json::Value entry(Json::objectValue);
        // A server in a failover pair is offered under its pair id, any other under its own: id 5
        // with pair id -1 is listed as 5, with pair id 8 as 8.
        entry["id"] = info.failover_pair_id == -1 ? info.id : info.failover_pair_id;
        entry["name"] = info.name.toStdString();
        failovers.append(entry);
    }
    data["allFailoverServer"] = failovers;
    // Id 0 marks the server as new.
    data["slavehbId"] = 0;
    data["slavehbEnable"] = "1";
    data["slavehbVersion"] = record.version.toStdString();
    data["slavehbModel"] = record.model.toStdString();
    data["slavehbCamCnt"] = record.camCount;
    data["connectType"] = 0;
    data["useHttps"] = false;
    data["adminUsername"] = "admin";
    data["slavehbIP"] = record.address.toStdString();
    data["slavehbName"] = record.name.toStdString();
    data["slavehbPort"] = record.port;
    data["adminPasswd"] = "";
    data["hopwireId"] = "";
    data["cms_locked"] = record.foundBySearch;
    data["cms_masked"] = record.cmsMasked;
    data["cms_sync_time"] = record.timeSync;
    // Only pages that already exist are filled and the data is not kept, so the pages must be
    // created before this call.
    if (m_pPageInfo)
        m_pPageInfo->LoadData(data);
    if (m_pPageAdv)
        m_pPageAdv->LoadData(data);
}
