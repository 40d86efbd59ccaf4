#include "main/app/User/List/UserListSpec.h"

#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/UserController.h"
#include "main/app/User/UserRecords.h"

namespace {
const QColor kUserText(0x36, 0x43, 0x4D);
const QColor kGreyText(0xA8, 0xAB, 0xAD);

TextElementPtr UserText(const QString& text, const QColor& color, int weight)
{
    return TextElementPtr::create(text, 12, color, weight, false);
}

UserData IndexUser(const QModelIndex& index)
{
    return UserData(GetRecordFromIndex(index));
}
} // namespace

UserListSpec::UserListSpec(UserController* controller) : m_controller(controller)
{
    m_columns = {
        {"tq_common_common_description", &UserListSpec::DescriptionText},
        {"viewdeck_lang_display", [](const UserData& user) { return LanguageText(user.GetLang()); }},
        {"tq_privilege_privilege_profile", &UserListSpec::ProfileText},
    };
}

UserListSpec::~UserListSpec() = default;

QString UserListSpec::GetKey(const QModelIndex& index)
{
    return QString::number(IndexUser(index).GetId());
}

QPixmap UserListSpec::GetIcon(const QModelIndex& index)
{
    const UserData user = IndexUser(index);
    QPixmap photo;
    if (m_controller && m_controller->GetCachedPhoto(user, photo))
        return photo;
    return GetDefaultUserPhoto(user.GetStatus());
}

QColor UserListSpec::GetIconFillColor(const QModelIndex&)
{
    return QColor(0xCA, 0xCE, 0xD3);
}

QColor UserListSpec::GetIconBorderColor(const QModelIndex&)
{
    return QColor(0xB1, 0xBF, 0xC1);
}

TextElementPtr UserListSpec::GetTitle(const QModelIndex& index)
{
    return UserText(IndexUser(index).GetUser(), kUserText, 75);
}

TextElementPtr UserListSpec::GetTitleSuffix(const QModelIndex& index)
{
    const UserData user = IndexUser(index);
    return UserText(StatusText(user), StatusColor(user.GetStatus()), 50);
}

TextElementPtr UserListSpec::GetDescription(const QModelIndex& index)
{
    return UserText(PrivilegeText(IndexUser(index).GetPrivilege()), kUserText, 50);
}

int UserListSpec::GetExpandRowCount()
{
    return m_columns.size();
}

TextElementPtr UserListSpec::GetExpandRowLabel(const QModelIndex&, int row)
{
    const QString title =
        row >= 0 && row < m_columns.size() ? GetTextByKey(QLatin1String(m_columns[row].titleKey)) : QString();
    return UserText(title, kUserText, 75);
}

TextElementPtr UserListSpec::GetExpandRowValue(const QModelIndex& index, int row)
{
    const UserData user = IndexUser(index);
    const QColor color = user.GetStatus() == 2 || user.GetStatus() == 3 ? kGreyText : kUserText;
    const QString value = row >= 0 && row < m_columns.size() ? m_columns[row].value(user) : QString();
    return UserText(value, color, 50);
}

QString UserListSpec::StatusText(const UserData& user)
{
    switch (user.GetStatus()) {
    case 2:
        return GetTextByKey(QStringLiteral("tq_privilege_user_acnt_disabled"));
    case 3:
        return GetTextByKey(QStringLiteral("tq_privilege_user_acnt_expired"));
    case 4:
        return GetTextByKey(QStringLiteral("tq_privilege_user_acnt_expired_date")) + user.GetExpiredDate();
    default:
        return QString();
    }
}

QColor UserListSpec::StatusColor(int status)
{
    switch (status) {
    case 2:
        return kGreyText;
    case 3:
        return QColor(0xFF, 0x7F, 0x00);
    case 4:
        return QColor(0x1C, 0xA6, 0x00);
    default:
        return QColor();
    }
}

QString UserListSpec::PrivilegeText(int privilege)
{
    if (privilege == 1)
        return GetTextByKey(QStringLiteral("tq_privilege_privilege_manager"));
    if (privilege == 2)
        return GetTextByKey(QStringLiteral("tq_privilege_privilege_viewer"));
    return QString();
}

QString UserListSpec::LanguageText(const QString& code)
{
    if (code == QLatin1String("def"))
        return GetTextByKey(QStringLiteral("tq_common_system_default"));
    const int text = code.isEmpty() ? -1 : GetLanguageTextId(code);
    return text < 0 ? QStringLiteral("--") : GetText(text);
}

QString UserListSpec::ProfileText(const UserData& user)
{
    if (user.GetPrivProfileId() == 1)
        return GetTextByKey(QStringLiteral("tq_privilege_privilege_profile_all_obj_manager"));
    if (user.GetPrivProfileId() == 2)
        return GetTextByKey(QStringLiteral("tq_privilege_privilege_profile_all_obj_spectator"));
    return user.GetPrivProfileName();
}

QString UserListSpec::DescriptionText(const UserData& user)
{
    return user.GetFullname().isEmpty() ? QStringLiteral("--") : user.GetFullname();
}
