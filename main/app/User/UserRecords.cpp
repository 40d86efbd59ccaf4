#include "main/app/User/UserRecords.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QModelIndex>
#include <QStringList>

#include <climits>

namespace {
// The members a save sends back, checked on the record as it is held: a profile of a big site
// lists 100,000 cameras, and converting it whole to read four members held the window a
// second. A member reads as it would once converted to JSON (FromQVariant): missing or of no
// convertible kind counts as absent, an int member must be an integer within the int range, a
// text member text, a section a list. The sections' elements are not looked at.
class HeldMemberCheck
{
public:
    explicit HeldMemberCheck(const QVariantMap& record) : m_record(record) {}

    void Int(const char* name)
    {
        const QVariant* value = Member(name);
        if (!value)
            return;
        const int type = value->userType();
        const bool readable =
            type == QMetaType::Int ||
            (type == QMetaType::LongLong && value->toLongLong() >= INT_MIN && value->toLongLong() <= INT_MAX);
        if (!readable)
            m_unreadable << QString::fromLatin1(name);
    }
    void Text(const char* name)
    {
        const QVariant* value = Member(name);
        if (value && !IsConvertedToText(*value))
            m_unreadable << QString::fromLatin1(name);
    }
    void List(const QString& name)
    {
        const QVariant* value = Member(name);
        if (value && value->userType() != QMetaType::QVariantList && value->userType() != QMetaType::QStringList)
            m_unreadable << name;
    }
    bool IsReadable(const char* what) const
    {
        if (!m_unreadable.isEmpty())
            ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "Cannot read the %s: unreadable members %s", what,
                     qPrintable(m_unreadable.join(QStringLiteral(", "))));
        return m_unreadable.isEmpty();
    }

private:
    // Null for a member that converts to nothing (missing, invalid, of no convertible kind).
    const QVariant* Member(const QString& name) const
    {
        const auto it = m_record.constFind(name);
        if (it == m_record.cend() || !it.value().isValid())
            return nullptr;
        if (IsStructured(it.value().userType()) || IsNumberOrBool(it.value().userType()))
            return &it.value();
        return it.value().canConvert<QString>() ? &it.value() : nullptr;
    }
    static bool IsNumberOrBool(int type)
    {
        return type == QMetaType::Bool || type == QMetaType::Int || type == QMetaType::UInt ||
               type == QMetaType::LongLong || type == QMetaType::ULongLong || type == QMetaType::Double;
    }
    static bool IsStructured(int type)
    {
        return type == QMetaType::QVariantList || type == QMetaType::QStringList || type == QMetaType::QVariantMap ||
               type == QMetaType::QVariantHash;
    }
    // A present member that becomes a JSON text: a string, or any other kind that is neither a
    // number, a bool nor structured (it goes out as its text).
    static bool IsConvertedToText(const QVariant& value)
    {
        const int type = value.userType();
        return !IsNumberOrBool(type) && !IsStructured(type);
    }

    const QVariantMap& m_record;
    QStringList m_unreadable;
};
} // namespace

bool UserData::IsEditable() const
{
    HeldMemberCheck check(*this);
    for (const char* number : {"id", "status", "authType"})
        check.Int(number);
    for (const char* text : {"user", "fullname", "expiredDate", "lang"})
        check.Text(text);
    return check.IsReadable("user account");
}

bool ProfileData::IsEditable() const
{
    HeldMemberCheck check(*this);
    check.Int("id");
    check.Int("privilege");
    check.Text("name");
    check.Text("desc");
    for (int section : GetPrivilegeSections())
        check.List(GetSectionListKey(section));
    return check.IsReadable("privilege profile");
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
