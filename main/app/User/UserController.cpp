#include "main/app/User/UserController.h"

#include "gui/Category/UlvoCategory.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/WebApiStore/UlvoBuiltRows.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/UserEnumText.h"
#include "main/app/User/UserRowItem.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEventLoop>
#include <QThreadPool>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace {
const QString kUserPrivApi = QStringLiteral("ULVO.Tarnwatch.UserPrivilege");
constexpr int kDomainPollMs = 5000;
constexpr int kReportFileType = 7;

// The list reply's carrier from the network thread: the user rows built there, which took
// the accounts over, and the rest of the reply, which the GUI thread reads its profiles and
// counts from and then hands to a pool thread, so that freeing it does not hold the window.
class UserReplyRows : public UlvoBuiltRows
{
public:
    ~UserReplyRows() override { qDeleteAll(profileRows); }
    Json::Value reply;
    // The profile rows built there too; the profiles model takes them.
    QList<QStandardItem*> profileRows;
};

QString JoinInts(const QList<int>& ids)
{
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}
} // namespace

UserController::UserController(QObject* parent) : QObject(parent), m_photoManager(nullptr)
{
    auto* widget = qobject_cast<QWidget*>(parent);
    m_serverId = widget ? GetHbIdByWidget(widget) : 0;
    Init();
}

UserController::UserController(QObject* parent, int serverId)
    : QObject(parent), m_photoManager(nullptr), m_serverId(serverId)
{
    Init();
}

UserController::~UserController()
{
    // The profiles' records may list a whole site; they are freed on a pool thread. The app
    // window's content, the profile list's copies with it, is deleted before this controller,
    // so these rows hold their last copies.
    const ModelRecordFreeing freeing(m_profileModel);
    delete m_profileModel;
}

void UserController::Init()
{
    m_userModel = new UserRowModel(this);
    m_profileModel = new QStandardItemModel(this);
    m_domainTimer = new QTimer(this);
    m_domainTimer->setInterval(kDomainPollMs);
    for (const auto& type : CategoryCountKeys())
        m_counts << QVector<int>(type.size(), 0);
    connect(&m_photoManager, &UserPhotoManager::SigStartDownloading, this, &UserController::SigStartDownloadingPhoto);
    connect(&m_photoManager, &UserPhotoManager::SigDoneDownloading, this, &UserController::SigDoneDownloadingPhoto);
    connect(m_domainTimer, &QTimer::timeout, this, [this] { Load(true); });
    m_photoManager.SetServerId(m_serverId);
}

void UserController::Load(bool blSilent)
{
    if (!blSilent)
        emit SigStartLoading();
    // The reply is checked against what a server holds and its user rows are built on the
    // network thread; this thread only inserts them. The reply travels in the carrier, not
    // as the callback's data, so that this thread can let go of it off its own time.
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &UserController::LoadCallback);
    // A user row is short: a list far past the bound is ended at its first row past it while
    // it arrives, not parsed whole to be refused.
    std::vector<ReplyListBound> bounds{{{"data", "Account"}, kMaxUsers, "user list"},
                                       {{"data", "ProfList"}, kMaxProfiles, "privilege profile list"}};
    // A profile's sections list a site's devices, more than a reply's list holds by default.
    for (const QString& key : PrivObjListKeys())
        bounds.push_back({{"data", "ProfList", ReplyListBound::kEachElement, key.toStdString()},
                          kMaxPrivilegeEntries,
                          "privilege entries"});
    callback->SetReplyListBounds(std::move(bounds));
    // The profiles list a site's cameras: they are parsed and read side by side from the text.
    callback->SetReplyTextReader([](ReplyTextReading& text) {
        auto* carrier = dynamic_cast<UserReplyRows*>(text.Custom.data());
        return carrier && ReadEnumReplyText(text, carrier->profileRows);
    });
    callback->SetReplyReader([](ReplyReading& reading) {
        RefuseOversizedEnumReply(reading);
        if (!reading.Ok || !reading.Data.isObject())
            return;
        if (auto* carrier = dynamic_cast<UserReplyRows*>(reading.Custom.data())) {
            carrier->Set(TakeUserRows(reading.Data));
            // Read from the text already, the reply's "ProfList" is left empty.
            if (carrier->profileRows.isEmpty())
                carrier->profileRows = TakeProfileRows(reading.Data);
            carrier->reply.swap(reading.Data);
            reading.Data = Json::Value(Json::objectValue);
        }
    });
    SendWebApi(kUserPrivApi, QStringLiteral("Enum"), 1, m_serverId, MakeEnumParams(),
               DestructiblePtr(new UserReplyRows), callback);
}

void UserController::LoadCallback(bool ok, const Json::Value& data, DestructiblePtr custom)
{
    if (!ok || !data.isObject()) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "Failed to load the user and profile lists");
        // A list refused at its bound is the client's own refusal, told as the other windows
        // tell it; any other failure keeps the app's own words.
        m_loadFailureText = IsRefusedForRows(data) ? GetText(GetReplyErrorTextId(data))
                                                   : GetTextByKey(QStringLiteral("tq_common_error_system"));
        emit SigFailLoading();
        return;
    }
    auto* carrier = dynamic_cast<UserReplyRows*>(custom.data());
    EnumReplyState state;
    if (carrier && carrier->IsBuilt()) {
        state = ApplyEnumReply(carrier->reply, m_userModel, m_profileModel, carrier->Take(),
                               std::exchange(carrier->profileRows, {}));
        // Both models hold copies now: what is left of the reply goes to a pool thread.
        FreeOnPoolThread(std::exchange(carrier->reply, Json::Value()));
    } else {
        state = ApplyEnumReply(data, m_userModel, m_profileModel);
    }
    m_accountNumOverLimit = state.accountNumOverLimit;
    m_domainEnabled = state.domainEnabled;
    m_domainSyncing = state.domainSyncing;
    emit SigUpdatingDomain(m_domainSyncing);
    if (m_domainSyncing && !m_domainTimer->isActive())
        m_domainTimer->start();
    else if (!m_domainSyncing)
        m_domainTimer->stop();
    m_counts = state.counts;
    emit SigUserSort(state.userSort.key, state.userSort.order);
    emit SigPrivilegeSort(state.profileSort.key, state.profileSort.order);
    emit SigDoneLoading();
}

UserData UserController::GetUserAt(int row) const
{
    return UserData(GetRecordFromIndex(m_userModel->index(row, 0)));
}

ProfileData UserController::GetProfileAt(int row) const
{
    return ProfileData(GetRecordFromIndex(m_profileModel->index(row, 0)));
}

namespace {
// The first row's record that the test accepts, in row order; an empty record for none.
// The test sees the record read from the row in the given role.
template <typename Record, typename Test>
Record FindRecord(const QStandardItemModel* model, Test accepts, int testRole = kRecordRole)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (accepts(Record(testRole == kRecordRole ? GetRecordFromIndex(index) : GetUserListKeys(index))))
            return Record(GetRecordFromIndex(index));
    }
    return Record();
}
} // namespace

// Both look at the members the list filters and sorts by, so that a search of 10,000 rows
// converts the found one only.
UserData UserController::GetUserById(int id) const
{
    return FindRecord<UserData>(
        m_userModel, [id](const UserData& user) { return user.GetId() == id; }, kUserListKeysRole);
}

UserData UserController::GetUserByName(const QString& name) const
{
    return FindRecord<UserData>(
        m_userModel, [&name](const UserData& user) { return user.GetUser() == name; }, kUserListKeysRole);
}

ProfileData UserController::GetProfileById(int id) const
{
    return FindRecord<ProfileData>(m_profileModel, [id](const ProfileData& profile) { return profile.GetId() == id; });
}

ProfileData UserController::GetProfileByName(const QString& name) const
{
    return FindRecord<ProfileData>(m_profileModel,
                                   [&name](const ProfileData& profile) { return profile.GetName() == name; });
}

QList<ProfileData> UserController::GetProfiles() const
{
    QList<ProfileData> profiles;
    for (int row = 0; row < m_profileModel->rowCount(); ++row)
        profiles << GetProfileAt(row);
    return profiles;
}

ProfileData UserController::GetNewProfileTemplate() const
{
    ProfileData profile = m_profileModel->rowCount() > 0 ? GetProfileAt(0) : ProfileData();
    profile.SetId(-1);
    profile.SetNewProfileDefaults();
    return profile;
}

bool UserController::SendMutation(const QString& method, Json::Value params)
{
    auto held = std::make_shared<Json::Value>(std::move(params));
    return SendMutation(method, [held] { return std::move(*held); });
}

bool UserController::SendMutation(const QString& method, std::function<Json::Value()> buildParams)
{
    // The reply arrives on this same thread, so a second change waiting for the first
    // would wait for ever: it is refused instead.
    if (m_mutationRunning) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "Refused %s while another change waits",
                 qUtf8Printable(method));
        return false;
    }
    m_mutationRunning = true;
    m_mutationResult = false;
    QPointer<UserController> self(this);
    QEventLoop loop;
    connect(this, &UserController::SigDoneMutation, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A profile of a big site lists every camera, and its sections are a text of tens of MB:
    // the parameters are built, and sent, on a pool thread while this one goes on. Sending
    // is allowed from any thread; the reply comes back here.
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &UserController::MutationCallback);
    const int serverId = m_serverId;
    QThreadPool::globalInstance()->start([method, buildParams = std::move(buildParams), callback, serverId] {
        Json::Value params = buildParams();
        if (serverId != 0)
            params["redirectHbId"] = serverId;
        SendWebApi(kUserPrivApi, method, 1, serverId, params, callback);
    });
    loop.exec();
    // The window, and this controller with it, may have closed while the loop ran.
    if (!self)
        return false;
    m_mutationRunning = false;
    return m_mutationResult;
}

void UserController::MutationCallback(bool ok)
{
    m_mutationResult = ok;
    emit SigDoneMutation();
    if (ok)
        Load(false);
}

bool UserController::SendUsersMutation(const QString& method, const QStringList& userNames, Json::Value params)
{
    params["users"] = userNames.join(QLatin1Char(',')).toStdString();
    return SendMutation(method, params);
}

Json::Value UserController::MakeProfileParams(const ProfileData& profile, const QList<int>& sections)
{
    Json::Value params(Json::objectValue);
    params["name"] = profile.GetName().toStdString();
    params["privilege"] = profile.GetPrivilege();
    params["desc"] = profile.GetDesc().toStdString();
    params["privProfileId"] = profile.GetId();
    AddPrivilegeSections(params, profile, sections);
    return params;
}

bool UserController::CreateUser(const UserData& user, const ProfileData& profile)
{
    Json::Value params(Json::objectValue);
    params["userName"] = user.GetUser().toStdString();
    params["userDesc"] = user.GetFullname().toStdString();
    params["userPwd"] = user.GetPassword().toStdString();
    params["userConfirmPwd"] = user.GetPasswordConfirm().toStdString();
    params["displayLang"] = user.GetLang().toStdString();
    params["editPrivContent"] = false;
    if (!user.GetPhotoName().isEmpty()) {
        const QString photo = UploadPhoto(user.GetPhotoName());
        // A photo that did not reach the server must not leave a user without it: the
        // caller stays where it is and may try again.
        if (photo.isEmpty()) {
            ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "The photo upload failed; the user is not created");
            return false;
        }
        params["photoName"] = photo.toStdString();
        params["photoWidth"] = user.GetPhotoSize().width();
        params["photoHeight"] = user.GetPhotoSize().height();
    }
    return SendMutation(QStringLiteral("CreateUser"), [profile, params, sections = GetPrivilegeSections()] {
        Json::Value all = MakeProfileParams(profile, sections);
        for (const std::string& name : params.getMemberNames())
            all[name] = params[name];
        return all;
    });
}

bool UserController::EditUser(const QVariantMap& params)
{
    Json::Value json = FromQVariant(params);
    if (!json.isObject())
        json = Json::Value(Json::objectValue);
    return SendMutation(QStringLiteral("EditUser"), json);
}

bool UserController::DeleteUsers(const QStringList& userNames, bool blHollex)
{
    Json::Value params(Json::objectValue);
    params["mode"] = blHollex ? "2" : "1";
    return SendUsersMutation(QStringLiteral("DeleteUser"), userNames, params);
}

bool UserController::EnableUsers(const QStringList& userNames)
{
    return SendUsersMutation(QStringLiteral("Enable"), userNames, Json::Value(Json::objectValue));
}

bool UserController::DisableUsers(const QStringList& userNames)
{
    return SendUsersMutation(QStringLiteral("Disable"), userNames, Json::Value(Json::objectValue));
}

bool UserController::CreateProfile(const ProfileData& profile)
{
    return SendMutation(QStringLiteral("EditPrivilege"),
                        [profile, sections = GetPrivilegeSections()] { return MakeProfileParams(profile, sections); });
}

bool UserController::EditProfile(const ProfileData& profile, bool editPrivContent)
{
    return SendMutation(QStringLiteral("EditPrivilege"), [profile, editPrivContent, sections = GetPrivilegeSections()] {
        Json::Value params = MakeProfileParams(profile, sections);
        params["editPrivContent"] = editPrivContent;
        return params;
    });
}

bool UserController::EditUsersPrivilege(const QList<int>& userIds, const ProfileData& profile, bool editPrivContent)
{
    const std::string ids = JoinInts(userIds).toStdString();
    return SendMutation(QStringLiteral("EditPrivilege"),
                        [profile, editPrivContent, ids, sections = GetPrivilegeSections()] {
                            Json::Value params = MakeProfileParams(profile, sections);
                            params["editPrivContent"] = editPrivContent;
                            params["id"] = ids;
                            return params;
                        });
}

bool UserController::DeleteProfiles(const QStringList& profileIds)
{
    Json::Value params(Json::objectValue);
    params["id"] = profileIds.join(QLatin1Char(',')).toStdString();
    return SendMutation(QStringLiteral("DeleteProfile"), params);
}

void UserController::UpdateDomain()
{
    emit SigStartLoading();
    SendWebApi(kUserPrivApi, QStringLiteral("UpdateDomain"), 1, m_serverId, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &UserController::UpdateDomainCallback));
}

void UserController::UpdateDomainCallback(bool)
{
    Load(false);
}

void UserController::RequestUserDetail(const QString& userName, UlvoNetworkCallbackPtr callback)
{
    Json::Value params(Json::objectValue);
    params["userName"] = userName.toStdString();
    SendWebApi(kUserPrivApi, QStringLiteral("Detail"), 1, m_serverId, params, callback);
}

void UserController::CheckPwdRules(UlvoNetworkCallbackPtr callback)
{
    SendWebApi(kUserPrivApi, QStringLiteral("CheckPwdrules"), 1, m_serverId, Json::Value(Json::objectValue), callback);
}

void UserController::CancelPhoto(const QString& photoName)
{
    Json::Value params(Json::objectValue);
    params["photoName"] = photoName.toStdString();
    SendWebApi(kUserPrivApi, QStringLiteral("Cancel"), 1, m_serverId, params, UlvoNetworkCallbackPtr());
}

DownloadTaskInfo UserController::MakeReportTask(const QStringList& uids) const
{
    DownloadTaskInfo task;
    task.FileType = kReportFileType;
    task.FileName = QStringLiteral("userPrivReport.html");
    task.HbId = m_serverId;
    Json::Value params(Json::objectValue);
    params["uidList"] = uids.join(QLatin1Char(',')).toStdString();
    params["isDownloadFile"] = true;
    // The language the client shows: the record has it also when only the installer chose it.
    params["lang"] = CurrentClientSettings()->LoginLang.toStdString();
    params["hbId"] = m_serverId;
    task.JsonParams = params;
    return task;
}

void UserController::DownloadReport(const QStringList& uids)
{
    FileDownloadMgr::Instance()->InsertTask(MakeReportTask(uids));
}

bool UserController::GetCachedPhoto(const UserData& user, QPixmap& out)
{
    return m_photoManager.GetPhoto(user.GetPhotoName(), user.GetPhotoTmstmp(), out);
}
