#pragma once
#include "lib/Json/JsonValue.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/User/UserRecords.h"
#include "gui/Widget/Photo/UserPhotoManager.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <functional>

class QStandardItemModel;
class QTimer;

// The users app's one partner of the server's user-privilege API: loads the user and
// profile lists into two models, keeps their counts, stored sorts and the directory
// synchronisation state, and sends every change, one at a time, each waiting for its
// reply in a local event loop. A second change asked for while one waits is refused with
// false. Lives on the GUI thread as the child of its window.
class UserController : public QObject
{
    Q_OBJECT
public:
    // The server id comes from the parent's window (0 = the logged-in server).
    explicit UserController(QObject* parent);
    // For tests and windows that know their server already.
    UserController(QObject* parent, int serverId);
    ~UserController() override;

    int GetServerId() const { return m_serverId; }

    void Load(bool blSilent);
    QStandardItemModel* GetUserModel() const { return m_userModel; }
    QStandardItemModel* GetProfileModel() const { return m_profileModel; }
    QVector<QVector<int>> GetCategoryCounts() const { return m_counts; }
    bool IsDomainEnabled() const { return m_domainEnabled; }
    bool IsAccountNumOverLimit() const { return m_accountNumOverLimit; }
    bool IsDomainSyncing() const { return m_domainSyncing; }
    // What the last failed list load tells the user.
    QString GetLoadFailureText() const { return m_loadFailureText; }
    // True while a change waits for its reply.
    bool IsMutationRunning() const { return m_mutationRunning; }

    UserData GetUserAt(int row) const;
    UserData GetUserById(int id) const;
    UserData GetUserByName(const QString& name) const;
    ProfileData GetProfileAt(int row) const;
    ProfileData GetProfileById(int id) const;
    ProfileData GetProfileByName(const QString& name) const;
    QList<ProfileData> GetProfiles() const;
    ProfileData GetNewProfileTemplate() const;

    bool CreateUser(const UserData& user, const ProfileData& profile);
    bool EditUser(const QVariantMap& params);
    bool DeleteUsers(const QStringList& userNames, bool blHollex);
    bool EnableUsers(const QStringList& userNames);
    bool DisableUsers(const QStringList& userNames);
    bool CreateProfile(const ProfileData& profile);
    bool EditProfile(const ProfileData& profile, bool editPrivContent);
    bool EditUsersPrivilege(const QList<int>& userIds, const ProfileData& profile, bool editPrivContent);
    bool DeleteProfiles(const QStringList& profileIds);

    void UpdateDomain();
    void RequestUserDetail(const QString& userName, UlvoNetworkCallbackPtr callback);
    void CheckPwdRules(UlvoNetworkCallbackPtr callback);
    void CancelPhoto(const QString& photoName);
    // The server's file name of the uploaded photo; empty after any failure.
    QString UploadPhoto(const QString& path);
    // The file name in an upload reply's body; empty unless it reports success with one.
    static QString ReadUploadReply(const QByteArray& bytes);
    void DownloadReport(const QStringList& uids);
    // The report's download task as DownloadReport queues it.
    DownloadTaskInfo MakeReportTask(const QStringList& uids) const;
    bool GetCachedPhoto(const UserData& user, QPixmap& out);
    // The users' photos, fetched once and kept for the list and the editors.
    UserPhotoManager* GetPhotoManager() { return &m_photoManager; }

    // Whether a chosen photo file may be sent: at most the photo manager's bytes, and a
    // picture whose header claims at most its pixels.
    static bool IsPhotoFileAcceptable(const QString& path);

signals:
    void SigStartLoading();
    void SigDoneLoading();
    void SigFailLoading();
    void SigDoneMutation();
    void SigUpdatingDomain(bool blUpdatingDomain);
    void SigUserSort(int sortKey, int sortOrder);
    void SigPrivilegeSort(int sortKey, int sortOrder);
    void SigStartDownloadingPhoto();
    void SigDoneDownloadingPhoto();

private:
    void Init();
    void LoadCallback(bool ok, const Json::Value& data, DestructiblePtr custom);
    void MutationCallback(bool ok);
    void UpdateDomainCallback(bool ok);
    bool SendMutation(const QString& method, Json::Value params);
    // The parameters are built by buildParams on a pool thread, which sends them: it must
    // read only what it holds.
    bool SendMutation(const QString& method, std::function<Json::Value()> buildParams);
    bool SendUsersMutation(const QString& method, const QStringList& userNames, Json::Value params);
    // The sections as GetPrivilegeSections gives them on the GUI thread. Any thread.
    static Json::Value MakeProfileParams(const ProfileData& profile, const QList<int>& sections);

    QStandardItemModel* m_userModel = nullptr;
    QStandardItemModel* m_profileModel = nullptr;
    UserPhotoManager m_photoManager;
    QVector<QVector<int>> m_counts;
    QTimer* m_domainTimer = nullptr;
    bool m_accountNumOverLimit = false;
    bool m_domainEnabled = false;
    bool m_domainSyncing = false;
    bool m_mutationRunning = false;
    bool m_mutationResult = false;
    int m_serverId = 0;
    QString m_loadFailureText;
};
