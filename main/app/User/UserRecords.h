#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class QModelIndex;

// Item data role of the record a list row holds in its first cell.
constexpr int kRecordRole = Qt::UserRole + 1;

// A user account as the server lists it: the whole JSON object, members no accessor
// reads included. Copied by value.
class UserData : public QVariantMap
{
public:
    UserData() = default;
    UserData(const QVariantMap& map) : QVariantMap(map) {}

    int GetId() const { return value(QStringLiteral("id"), 0).toInt(); }
    qint64 GetUid() const { return value(QStringLiteral("uid"), 0).toLongLong(); }
    QString GetUser() const { return GetString(QStringLiteral("user")); }
    void SetUser(const QString& user) { insert(QStringLiteral("user"), user); }
    QString GetFullname() const { return GetString(QStringLiteral("fullname")); }
    void SetFullname(const QString& text) { insert(QStringLiteral("fullname"), text); }
    int GetStatus() const { return value(QStringLiteral("status"), 0).toInt(); }
    void SetStatus(int status) { insert(QStringLiteral("status"), status); }
    QString GetExpiredDate() const { return GetString(QStringLiteral("expiredDate")); }
    void SetExpiredDate(const QString& date) { insert(QStringLiteral("expiredDate"), date); }
    QString GetLang() const { return GetString(QStringLiteral("lang")); }
    void SetLang(const QString& lang) { insert(QStringLiteral("lang"), lang); }
    int GetPrivilege() const { return value(QStringLiteral("privilege"), 0).toInt(); }
    int GetPrivProfileId() const { return value(QStringLiteral("privProfileId"), 0).toInt(); }
    QString GetPrivProfileName() const { return GetString(QStringLiteral("privProfileName")); }
    int GetAuthType() const { return value(QStringLiteral("authType"), 0).toInt(); }
    QString GetPhotoName() const { return GetString(QStringLiteral("photoName")); }
    void SetPhotoName(const QString& name) { insert(QStringLiteral("photoName"), name); }
    QSize GetPhotoSize() const;
    void SetPhotoSize(const QSize& size);
    qint64 GetPhotoTmstmp() const { return value(QStringLiteral("photoTmstmp"), 0).toLongLong(); }
    QString GetPassword() const { return GetString(QStringLiteral("password")); }
    void SetPassword(const QString& text) { insert(QStringLiteral("password"), text); }
    QString GetPasswordConfirm() const { return GetString(QStringLiteral("passwordConfirm")); }
    void SetPasswordConfirm(const QString& text) { insert(QStringLiteral("passwordConfirm"), text); }

    QString GetString(const QString& key) const { return value(key).toString(); }
    // Holds both "id" and "status", whatever their values.
    bool IsValid() const { return contains(QStringLiteral("id")) && contains(QStringLiteral("status")); }
    // The editor sends the id, name and language back as read and starts its fields from the
    // description, status and expiry date: false when one of them is of another kind (or
    // wider than an int), which would go back as its default. Logs such a record.
    bool IsEditable() const;
};

// A privilege profile: the server's JSON object with one list of privilege objects per
// section. Id -1 marks a profile the server has not stored yet.
class ProfileData : public QVariantMap
{
public:
    ProfileData() = default;
    ProfileData(const QVariantMap& map) : QVariantMap(map) {}

    int GetId() const { return value(QStringLiteral("id"), -1).toInt(); }
    void SetId(int id) { insert(QStringLiteral("id"), id); }
    QString GetName() const { return GetString(QStringLiteral("name")); }
    void SetName(const QString& name) { insert(QStringLiteral("name"), name); }
    QString GetDesc() const { return GetString(QStringLiteral("desc")); }
    void SetDesc(const QString& desc) { insert(QStringLiteral("desc"), desc); }
    int GetPrivilege() const { return value(QStringLiteral("privilege"), 0).toInt(); }
    void SetPrivilege(int privilege) { insert(QStringLiteral("privilege"), privilege); }
    int GetUserNum() const { return value(QStringLiteral("userNum"), 0).toInt(); }
    QVariantList GetSection(int section) const;
    void SetSection(int section, const QVariantList& objects);

    QString GetString(const QString& key) const { return value(key).toString(); }
    // "Manager" for privilege 1, "Spectator" for any other value.
    QString GetPrivilegeText() const;
    // Every section in use has its key (the lists are not looked at).
    bool HasAllSections() const;
    // The starting content of a new profile: every object of each section in use gets its
    // new-profile grants; a missing section becomes an empty list.
    void SetNewProfileDefaults();
    // A save sends the id, name, description and kind back with the sections' lists: false
    // when one of them is of another kind (or wider than an int). Logs such a record.
    bool IsEditable() const;
};

// Check columns of a section's privilege table for a profile type; -1 for an unknown pair.
int GetAccessColumnCount(int privilege, int section);
// The index's data in a role as a map; empty when it is no map.
QVariantMap GetIndexRecord(const QModelIndex& index, int role);
QVariantMap GetRecordFromIndex(const QModelIndex& index);
// The thumbnail of a user without a cached photo: the disabled one for statuses 2 and 3.
QPixmap GetDefaultUserPhoto(int status);
QString GetDefaultUserPhotoPath(int status);
