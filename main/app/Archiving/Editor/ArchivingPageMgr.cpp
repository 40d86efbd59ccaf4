/*
 * Creates the six task pages on first request, links them by signals and passes the task's JSON
 * between them, the task store and the server. Export, the dirty check and commit skip pages that
 * do not exist yet, while import demands all six. A source login takes its parameters from the
 * Source page, and its reply leaves as one of three signals, chosen by the login's purpose. When a
 * one-time code is needed, HandleOtpError opens a window whose submit repeats the login with the
 * code added. The device code and serial held here go into the save.
 */
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Archiving/Editor/ArchivingAdvPage.h"
#include "main/app/Archiving/Editor/ArchivingCamerasPage.h"
#include "main/app/Archiving/Editor/ArchivingGeneralPage.h"
#include "main/app/Archiving/Editor/ArchivingRecordingPage.h"
#include "main/app/Archiving/Editor/ArchivingSourcePage.h"
#include "main/app/Archiving/Editor/ArchivingStoragePage.h"
#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

namespace {
const char* const kArchPullApi = "ULVO.Tarnwatch.Archiving.Pull";

// Only reports the null parent; the getter goes on and creates the page without one. Getters call
// this only on creation, so null is fine for fetching a page that exists.
void LogMissingParent(QWidget* parent, const char* function)
{
    if (!parent && ULVO_LOG_ON(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR))
        DebugLogger::Instance()->Log(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, __FILE__, __LINE__, function,
                                     QStringLiteral("This page should not be null while query page"));
}
} // namespace

std::string TaskTextForLog(const Json::Value& task)
{
    // Works on a copy, because callers log the very parameters they are about to send and those
    // must keep their secrets. Export, import and save all log through here, so a new secret
    // member belongs in this list.
    Json::Value shown = task;
    if (shown.isObject()) {
        for (const char* secret : {"passwd", "didCode", "otpCode"})
            if (shown.isMember(secret))
                shown.removeMember(secret);
    }
    return shown.toStyledString();
}

ArchivingPageMgr::ArchivingPageMgr(QWidget* parent, int taskId) : QObject(parent), m_pParent(parent), m_nTaskId(taskId)
{
    m_pShareFolderInfo = new ShareFolderInfo(this);
    // Connected before SetHbId, so that a refresh caused by that call would not be missed.
    connect(m_pShareFolderInfo, &ShareFolderInfo::SigRefresh, this, &ArchivingPageMgr::SigRecPageDataReady);
    m_pShareFolderInfo->SetHbId(0);
    // Passing this as context ends the connection when the manager is destroyed; otherwise the
    // application-wide signaler could call the lambda with a dangling pointer.
    connect(AppSignaler::Instance(), &AppSignaler::SigRecStorageUpdate, this,
            [this]() { m_pShareFolderInfo->RequestShareFolder(); });
}

// The parent matters only on the first call. Later calls return the same page and ignore it. The
// other five getters work the same way.
ArchivingGeneralPage* ArchivingPageMgr::GetGeneralPage(QWidget* parent)
{
    if (!m_pGeneral) {
        LogMissingParent(parent, "GetGeneralPage");
        m_pGeneral = new ArchivingGeneralPage(parent, this);
    }
    return m_pGeneral;
}

ArchivingStoragePage* ArchivingPageMgr::GetStoragePage(QWidget* parent)
{
    if (!m_pStorage) {
        LogMissingParent(parent, "GetStoragePage");
        m_pStorage = new ArchivingStoragePage(parent, this);
        // Connected inside the creation branch, so exactly once. Outside it, each call of the
        // getter would add a connection and the slots would run several times per signal.
        connect(this, &ArchivingPageMgr::SigRecPageDataReady, m_pStorage, &ArchivingStoragePage::SlotUpdateCmbShared);
        connect(this, &ArchivingPageMgr::SigTaskTypeChanged, m_pStorage, &ArchivingStoragePage::SlotTaskTypeChanged);
    }
    return m_pStorage;
}

ArchivingSourcePage* ArchivingPageMgr::GetSourcePage(QWidget* parent)
{
    if (!m_pSource) {
        LogMissingParent(parent, "GetSourcePage");
        m_pSource = new ArchivingSourcePage(parent, this);
        connect(this, &ArchivingPageMgr::SigOnEvent, m_pSource, &ArchivingSourcePage::SlotOnEvent);
        connect(this, &ArchivingPageMgr::SigTestBack, m_pSource, &ArchivingSourcePage::SlotTestDone);
    }
    return m_pSource;
}

ArchivingCamerasPage* ArchivingPageMgr::GetCamerasPage(QWidget* parent)
{
    if (!m_pCameras) {
        LogMissingParent(parent, "GetCamerasPage");
        m_pCameras = new ArchivingCamerasPage(parent, this);
    }
    return m_pCameras;
}

ArchivingRecordingPage* ArchivingPageMgr::GetRecordingPage(QWidget* parent)
{
    if (!m_pRecording) {
        LogMissingParent(parent, "GetRecordingPage");
        m_pRecording = new ArchivingRecordingPage(parent, this);
    }
    return m_pRecording;
}

ArchivingAdvPage* ArchivingPageMgr::GetAdvancePage(QWidget* parent)
{
    if (!m_pAdvance) {
        LogMissingParent(parent, "GetAdvancePage");
        m_pAdvance = new ArchivingAdvPage(parent, this);
        // The signal starts at the General page's type box. A type change made before this page
        // exists does not reach it.
        connect(this, &ArchivingPageMgr::SigTaskTypeChanged, m_pAdvance, &ArchivingAdvPage::SlotTaskTypeChanged);
    }
    return m_pAdvance;
}

UlvoWizardPage* ArchivingPageMgr::GetWizardPage(int id)
{
    switch (id) {
    case GENERAL:
        return new ArchivingGeneralWizardPage(m_pParent, this);
    case STORAGE:
        return new ArchivingStorageWizardPage(m_pParent, this);
    case SOURCE:
        return new ArchivingSourceWizardPage(m_pParent, this);
    case CAMERAS:
        return new ArchivingCamerasWizardPage(m_pParent, this);
    case RECORDING:
        return new ArchivingRecordingWizardPage(m_pParent, this);
    case ADVANCED:
        return new ArchivingAdvWizardPage(m_pParent, this);
    default:
        return nullptr;
    }
}

Json::Value ArchivingPageMgr::ExportAllPage()
{
    // Starts as a null value and stays null when no page has been created; BuildSaveParams allows
    // for that.
    Json::Value result;
    if (m_pGeneral)
        result = MergeJson(result, m_pGeneral->Export(), true);
    if (m_pStorage)
        result = MergeJson(result, m_pStorage->Export(), true);
    if (m_pSource)
        result = MergeJson(result, m_pSource->Export(), true);
    if (m_pCameras)
        result = MergeJson(result, m_pCameras->Export(), true);
    if (m_pRecording)
        result = MergeJson(result, m_pRecording->Export(), true);
    if (m_pAdvance)
        result = MergeJson(result, m_pAdvance->Export(), true);
    ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG, "%s", TaskTextForLog(result).c_str());
    return result;
}

void ArchivingPageMgr::ImportAllPage(int taskId)
{
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    // Without a store this is a null value, and the pages then import from that.
    const Json::Value task = store ? store->GetTask(taskId) : Json::Value();
    ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG, "Import %s", TaskTextForLog(task).c_str());
    // Comes before the page check, so the device code and serial are taken even if the import
    // stops below, and the pages can already get them from the manager while they import.
    SetSourceLoginInfo(task);
    // All or nothing: a partly filled editor would mix stored values with defaults, and a save
    // would export both.
    if (!m_pGeneral || !m_pStorage || !m_pSource || !m_pCameras || !m_pRecording || !m_pAdvance) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "Import before every page exists");
        return;
    }
    m_pGeneral->Import(task);
    m_pStorage->Import(task);
    m_pSource->Import(task);
    // Takes no task. The manager's stored-task getters go by m_nTaskId and not by the taskId
    // argument, so both should name the same task.
    m_pCameras->Import();
    m_pRecording->Import(task);
    m_pAdvance->Import(task);
}

// A page not yet created counts as unchanged. The others are all asked before the results are
// joined, so the log shows each one's state.
bool ArchivingPageMgr::IsDirty()
{
    const bool general = m_pGeneral && m_pGeneral->IsDirty();
    const bool storage = m_pStorage && m_pStorage->IsDirty();
    const bool source = m_pSource && m_pSource->IsDirty();
    const bool cameras = m_pCameras && m_pCameras->IsDirty();
    const bool recording = m_pRecording && m_pRecording->IsDirty();
    const bool advance = m_pAdvance && m_pAdvance->IsDirty();
    ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG3,
             "General:%d Sotrage:%d Source:%d Cameras:%d, Recording:%d, Advance:%d", general, storage, source, cameras,
             recording, advance);
    return general || storage || source || cameras || recording || advance;
}

void ArchivingPageMgr::CommitAll()
{
    if (m_pGeneral)
        m_pGeneral->Commit();
    if (m_pStorage)
        m_pStorage->Commit();
    if (m_pSource)
        m_pSource->Commit();
    if (m_pCameras)
        m_pCameras->Commit();
    if (m_pRecording)
        m_pRecording->Commit();
    if (m_pAdvance)
        m_pAdvance->Commit();
}

// Stops at the first locked page, so the pages after it are not checked and set no error marks in
// this call. A missing General, Storage or Source page is no obstacle, but a missing Cameras page
// makes the input invalid, since at least one camera must be checked. The Recording and Advanced
// pages are not asked.
bool ArchivingPageMgr::IsInputValid()
{
    if ((m_pGeneral && m_pGeneral->IsLocked()) || (m_pStorage && m_pStorage->IsLocked()) ||
        (m_pSource && m_pSource->IsLocked()))
        return false;
    return m_pCameras && m_pCameras->HasCheckedCamera();
}

// Reads the box, not the stored task. Without a General page both this and IsScheduleTask return
// false, so the negation of one does not stand for the other.
bool ArchivingPageMgr::IsOneTimeTask() const
{
    if (!m_pGeneral) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "GeneralPage is null");
        return false;
    }
    return IsOneTimeType(m_pGeneral->GetTypeBox()->CurrentDataToInt());
}

bool ArchivingPageMgr::IsScheduleTask() const
{
    if (!m_pGeneral) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "GeneralPage is null");
        return false;
    }
    return IsScheduleType(m_pGeneral->GetTypeBox()->CurrentDataToInt());
}

QString ArchivingPageMgr::GetTaskName() const
{
    if (!m_pGeneral) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "GeneralPage is null");
        return QString();
    }
    return m_pGeneral->GetNameEdit()->text();
}

QString ArchivingPageMgr::GetSourceHostname() const
{
    return m_pSource ? m_pSource->GetAddressEdit()->text() : QString();
}

// Gives a null value when there is no store. The getters built on it must cope with that, which
// they do through defaults or an isObject check.
Json::Value ArchivingPageMgr::StoredTask() const
{
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    return store ? store->GetTask(m_nTaskId) : Json::Value();
}

// Empty parts are dropped, so "3,,7" gives 3 and 7, and an empty text gives an empty list rather
// than a list with one empty id.
QStringList ArchivingPageMgr::GetTaskCamIds() const
{
    return QString::fromStdString(GetJsonString(StoredTask(), "camIds", ""))
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

Json::Value ArchivingPageMgr::GetTaskCameras() const
{
    const Json::Value task = StoredTask();
    return task.isObject() && task.isMember("cameras") ? task["cameras"] : Json::Value();
}

Json::Value ArchivingPageMgr::GetTaskCamera(const QString& id) const
{
    const Json::Value cameras = GetTaskCameras();
    if (cameras.isArray()) {
        // Ids are compared as decimal text, so "7" finds the camera 7 but "07" does not. An entry
        // without an id reads as 0, and the isMember test keeps it from matching "0". The first
        // match wins.
        for (Json::ArrayIndex i = 0; i < cameras.size(); ++i)
            if (cameras[i].isObject() && QString::number(GetJsonIntInRange(cameras[i], "id", 0)) == id &&
                cameras[i].isMember("id"))
                return cameras[i];
    }
    // An empty object rather than null, so a caller can treat the result as an object in either
    // case.
    return Json::Value(Json::objectValue);
}

bool ArchivingPageMgr::IsTaskAllCam() const
{
    return GetJsonBool(StoredTask(), "blAllCam", false);
}

bool ArchivingPageMgr::IsTaskUnauthorized() const
{
    return GetJsonIntInRange(StoredTask(), "status", 0) == 5;
}

bool ArchivingPageMgr::IsTaskAbnormal() const
{
    const Json::Value task = StoredTask();
    // The leading :: is needed: the member of the same name hides the free function, and it takes
    // no arguments.
    return ::IsTaskAbnormal(GetJsonBool(task, "enabled", false), GetJsonIntInRange(task, "status", 0),
                            GetJsonBool(task, "storageAvailable", false));
}

void ArchivingPageMgr::ListCamFromTask()
{
    if (m_pCameras)
        m_pCameras->ListCamFromTask();
}

void ArchivingPageMgr::Mask()
{
    emit SigMask();
}

void ArchivingPageMgr::Unmask()
{
    emit SigUnmask();
}

Json::Value ArchivingPageMgr::BuildLoginParams() const
{
    Json::Value params = m_pSource ? m_pSource->Export() : Json::Value(Json::objectValue);
    // The code is added only while the window exists, which is how a login repeated from that
    // window differs from the first attempt.
    if (m_pOtpWin)
        m_pOtpWin->FillOtpParam(params);
    // Only a stored task has an id to send, and its device code goes with it. For a new task
    // neither is added here.
    if (m_nTaskId != -1) {
        params["id"] = m_nTaskId;
        params["didCode"] = m_strDidCode.toStdString();
    }
    return params;
}

// The mode does not change the request, only which callback, and so which signal, receives the
// reply.
void ArchivingPageMgr::SendLoginSourceWebapi(LoginSourceMode mode)
{
    const Json::Value params = BuildLoginParams();
    UlvoNetworkCallbackPtr callback;
    switch (mode) {
    case TestConn:
        callback = MakeCustomCallback(this, &ArchivingPageMgr::TestConnCallback);
        break;
    case GoNext:
        callback = MakeCustomCallback(this, &ArchivingPageMgr::GoNextCallback);
        break;
    // Takes ShowEditor and any other value.
    default:
        callback = MakeCustomCallback(this, &ArchivingPageMgr::ShowEditorCallback);
        break;
    }
    SendWebApi(QString::fromLatin1(kArchPullApi), QStringLiteral("LoginSourceHB"), 1, 0, params, DestructiblePtr(),
               callback);
}

void ArchivingPageMgr::TestConnCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    emit SigTestBack(ok, data);
}

void ArchivingPageMgr::GoNextCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    emit SigGoNextBack(ok, data);
}

void ArchivingPageMgr::ShowEditorCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    emit SigShowEditorBack(ok, data);
}

Json::Value ArchivingPageMgr::BuildSaveParams()
{
    Json::Value params = ExportAllPage();
    // With no page created the export is null; the members below need an object.
    if (!params.isObject())
        params = Json::Value(Json::objectValue);
    // A new task starts enabled. For a stored one the id is sent instead and the enabled state is
    // not set here.
    if (m_nTaskId == -1)
        params["enabled"] = true;
    else
        params["id"] = m_nTaskId;
    // Unlike in the login, these go out for a new task too. They are filled only by
    // SetSourceLoginInfo, so for a new task that must be called before the save; until then both
    // are empty.
    params["didCode"] = m_strDidCode.toStdString();
    params["hbSerial"] = m_strHbSerial.toStdString();
    return params;
}

void ArchivingPageMgr::SendSaveWebapi()
{
    const Json::Value params = BuildSaveParams();
    ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG, "Save %s", TaskTextForLog(params).c_str());
    SendWebApi(QString::fromLatin1(kArchPullApi), QStringLiteral("SaveTask"), 1, 0, params, DestructiblePtr(),
               MakeCustomCallback(this, &ArchivingPageMgr::SaveTaskCallback));
}

// The error text is taken from the reply only on failure; on success listeners get an empty
// string.
void ArchivingPageMgr::SaveTaskCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    emit SigSaveBack(ok, ok ? QString() : GetErrorMsg(data));
}

// Replaces both values together, so data lacking one of them clears it instead of keeping the
// previous source's value.
void ArchivingPageMgr::SetSourceLoginInfo(const Json::Value& data)
{
    m_strDidCode = QString::fromStdString(GetJsonString(data, "didCode", ""));
    m_strHbSerial = QString::fromStdString(GetJsonString(data, "hbSerial", ""));
}

namespace {
// Walks down error, errors, loginCode and checks each level, because indexing a value that is not
// an object would fail. A reply of {"error":{"errors":{"loginCode":404}}} gives 404; anything
// incomplete gives 0, which IsOtpError does not accept.
int LoginCodeOf(const Json::Value& reply)
{
    if (!reply.isObject() || !reply.isMember("error") || !reply["error"].isObject())
        return 0;
    const Json::Value& error = reply["error"];
    if (!error.isMember("errors") || !error["errors"].isObject())
        return 0;
    return GetJsonIntInRange(error["errors"], "loginCode", 0);
}
} // namespace

bool ArchivingPageMgr::IsOtpError(const Json::Value& reply)
{
    const int code = LoginCodeOf(reply);
    return code == 403 || code == 404 || code == 406;
}

// Meant for replies that IsOtpError accepts: any code besides 404 and 406, even 0, opens the
// window. These two are sent as a failure with its text through SigVerifyOtpDone, which ShowOtpWin
// connects to the window.
void ArchivingPageMgr::HandleOtpError(const Json::Value& reply)
{
    const int code = LoginCodeOf(reply);
    if (code == 404)
        emit SigVerifyOtpDone(false, TranslateTextKey("login_error_otp_failed"));
    else if (code == 406)
        emit SigVerifyOtpDone(false, TranslateTextKey("login_error_otp_enforced"));
    else
        ShowOtpWin();
}

void ArchivingPageMgr::ShowOtpWin()
{
    // At most one window. m_pOtpWin is a QPointer and turns null when the widget is destroyed,
    // after which a new one can be opened.
    if (m_pOtpWin)
        return;
    m_pOtpWin = new CMSOTPVerificationWidget();
    UlvoBaseWindow* base = GetParentBaseWin(m_pParent);
    m_pOtpWin->SetParentModalWin(base);
    if (base)
        m_pOtpWin->SetParentAppWin(base->GetParentAppWin());
    // Repeats the login, and BuildLoginParams picks up the code from the window. The mode depends
    // on the task, not on the login that asked for the code: a new task (-1) continues as GoNext,
    // a stored one as ShowEditor.
    connect(m_pOtpWin, &CMSOTPVerificationWidget::SigSubmitOtp, this,
            [this]() { SendLoginSourceWebapi(m_nTaskId == -1 ? GoNext : ShowEditor); });
    connect(this, &ArchivingPageMgr::SigVerifyOtpDone, m_pOtpWin, &CMSOTPVerificationWidget::SlotVerifyAndSaveDone);
    OpenDesktopWin(m_pOtpWin, GetMainWidget());
}

// Closing alone does not clear m_pOtpWin; IsOtpWinOpen turns false once the widget is destroyed.
void ArchivingPageMgr::CloseOtpWin()
{
    if (m_pOtpWin)
        m_pOtpWin->close();
}

// Reads each member as the kind the pages expect and drops the value; only the reader's record of
// failures matters. A member that a page newly reads and saves has to join the list of its kind,
// or an unreadable value would go unnoticed and could be overwritten by a save.
QString UnreadableTaskMembers(const Json::Value& task)
{
    UlvoMemberReader read(task);
    for (const char* name : {"name", "schedule", "recMode", "camIds", "recSchedule", "hostname", "username", "passwd",
                             "storagePath", "customFolder"})
        read.Text(name, false);
    for (const char* name :
         {"type", "execTime", "status", "srcHbId", "port", "recStartTm", "recEndTm", "dayLimit", "sizeLimitGB"})
        read.Int(name, 0);
    // These flags may be stored as a boolean or as a number, so both kinds count as readable.
    for (const char* name : {"blUseRecDet", "blSrcRecNoOverlap", "blAllCam", "enabled", "storageAvailable", "protocol",
                             "blCustomFolder", "blLimitBySize", "blRotateFile", "blLimitByDate"})
        read.BoolOrNumber(name, false);
    return read.UnreadableText();
}
