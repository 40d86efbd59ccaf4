#include "main/app/User/UserRecords.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QModelIndex>

bool UserData::IsEditable() const
{
    const Json::Value record = FromQVariant(QVariant(static_cast<const QVariantMap&>(*this)));
    UlvoMemberReader read(record);
    for (const char* number : {"id", "status", "authType"})
        read.Int(number, 0);
    for (const char* text : {"user", "fullname", "expiredDate", "lang"})
        read.Text(text, false);
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::USER, "user account", read);
    return read.IsReadable();
}

bool ProfileData::IsEditable() const
{
    const Json::Value record = FromQVariant(QVariant(static_cast<const QVariantMap&>(*this)));
    UlvoMemberReader read(record);
    read.Int("id", -1);
    read.Int("privilege", 0);
    read.Text("name", false);
    read.Text("desc", false);
    for (int section : GetPrivilegeSections())
        read.Array(GetSectionListKey(section).toUtf8().constData());
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::USER, "privilege profile", read);
    return read.IsReadable();
}

QSize UserData::GetPhotoSize() const
{
    return QSize(value(QStringLiteral("photoWidth"), 0).toInt(), value(QStringLiteral("photoHeight"), 0).toInt());
}

void UserData::SetPhotoSize(const QSize& size)
{
    insert(QStringLiteral("photoWidth"), size.width());
    insert(QStringLiteral("photoHeight"), size.height());
}

QVariantList ProfileData::GetSection(int section) const
{
    return value(GetSectionListKey(section)).toList();
}

void ProfileData::SetSection(int section, const QVariantList& objects)
{
    const QString key = GetSectionListKey(section);
    if (!key.isEmpty())
        insert(key, objects);
}

QString ProfileData::GetPrivilegeText() const
{
    return GetTextByKey(GetPrivilege() == 1 ? QStringLiteral("tq_privilege_privilege_manager")
                                            : QStringLiteral("tq_privilege_privilege_viewer"));
}

bool ProfileData::HasAllSections() const
{
    for (int section : GetPrivilegeSections()) {
        if (!contains(GetSectionListKey(section)))
            return false;
    }
    return true;
}

void ProfileData::SetNewProfileDefaults()
{
    for (int section : GetPrivilegeSections()) {
        QVariantList objects = GetSection(section);
        for (QVariant& element : objects) {
            AuthObject object(element.toMap());
            object.SetNewProfileDefaults();
            element = object.ToMap();
        }
        SetSection(section, objects);
    }
}

int GetAccessColumnCount(int privilege, int section)
{
    const auto texts = PrivObjColumnTexts().constFind({privilege, section});
    return texts == PrivObjColumnTexts().cend() ? -1 : texts.value().size() - 1;
}

QVariantMap GetIndexRecord(const QModelIndex& index, int role)
{
    const QVariant data = index.data(role);
    return data.canConvert<QVariantMap>() && data.type() == QVariant::Map ? data.toMap() : QVariantMap();
}

QVariantMap GetRecordFromIndex(const QModelIndex& index)
{
    return GetIndexRecord(index, kRecordRole);
}

QString GetDefaultUserPhotoPath(int status)
{
    return status == 2 || status == 3 ? QStringLiteral(":/User/images/%x/Thumb/icon_thumb_user_disable.png")
                                      : QStringLiteral(":/User/images/%x/Thumb/icon_thumb_user.png");
}

QPixmap GetDefaultUserPhoto(int status)
{
    return LoadScaledPixmap(GetDefaultUserPhotoPath(status), QSize());
}
