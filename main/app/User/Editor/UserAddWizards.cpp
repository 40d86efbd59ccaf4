#include "main/app/User/Editor/UserAddWizards.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/UserController.h"
#include "main/app/User/Editor/UserWizardPages.h"

namespace {
constexpr int kUserSectionBase = 4;
constexpr int kProfileSectionBase = 1;

// The section page of an id, counted from the first section page's id; null past the last.
EditPrivilegeSectionPage* NewSectionPage(int id, int firstId)
{
    const QList<int> sections = GetPrivilegeSections();
    const int position = id - firstId;
    if (position < 0 || position >= sections.size())
        return nullptr;
    const int nextId = position + 1 == sections.size() ? -1 : id + 1;
    return new EditPrivilegeSectionPage(sections[position], nextId);
}

// The failure message over the wizard (its modal parent, and its app window's), which stays
// open with what was entered.
void ShowFailure(UlvoWizard* wizard)
{
    UlvoMsgWidget::ShowMsgBox(wizard, GetTextByKey(QStringLiteral("tq_common_error_system")), MSG_ICON_NONE,
                              MSG_BUTTONS_OK, true);
}
} // namespace

UserAddWizard::UserAddWizard(UserController* controller) : m_pController(controller)
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetWizardTitle(GetTextByKey(QStringLiteral("tq_privilege_user_add_wizard")));
    CreatePage(0);
    CreatePage(2);
    SetStartId(0);
    setFixedSize(815, 494);
}

UserAddWizard::~UserAddWizard() = default;

void UserAddWizard::CreatePage(int id)
{
    if (HasPage(id))
        return;
    UlvoWizardPage* page = nullptr;
    switch (id) {
    case 0:
        page = new UserInfoPage(m_pController);
        break;
    case 1:
        page = new UserProfileSelectPage(m_pController);
        break;
    case 2:
        page = new ViewProfilePage;
        break;
    case 3:
        page = new CreateProfilePage(m_pController, kUserSectionBase);
        break;
    default:
        page = NewSectionPage(id, kUserSectionBase);
        break;
    }
    if (page)
        SetPage(id, page);
}

bool UserAddWizard::CreateUser()
{
    if (!m_pController)
        return false;
    emit SigMask();
    QPointer<UserAddWizard> self(this);
    const bool ok = m_pController->CreateUser(UserData(Field(UserWizardField::User()).toMap()),
                                              ProfileData(Field(UserWizardField::Profile()).toMap()));
    if (!self)
        return false;
    emit SigUnmask();
    if (ok) {
        ClearFields();
        return true;
    }
    ShowFailure(this);
    return false;
}

void UserAddWizard::DoFinish()
{
    if (CreateUser())
        SlotClose();
}

ProfileAddWizard::ProfileAddWizard(UserController* controller) : m_pController(controller)
{
    SetWizardTitle(GetTextByKey(QStringLiteral("tq_privilege_add_privilege_wizard_title")));
    setAttribute(Qt::WA_DeleteOnClose);
    CreatePage(0);
    SetStartId(0);
    setMinimumSize(815, 494);
    AddWindowFlags(WIN_FLAG_MAXIMIZE);
}

ProfileAddWizard::~ProfileAddWizard() = default;

void ProfileAddWizard::CreatePage(int id)
{
    if (HasPage(id))
        return;
    UlvoWizardPage* page = nullptr;
    if (id == 0)
        page = new CreateProfilePage(m_pController, kProfileSectionBase);
    else
        page = NewSectionPage(id, kProfileSectionBase);
    if (page)
        SetPage(id, page);
}

bool ProfileAddWizard::CreateProfile()
{
    if (!m_pController)
        return false;
    emit SigMask();
    QPointer<ProfileAddWizard> self(this);
    const bool ok = m_pController->CreateProfile(ProfileData(Field(UserWizardField::Profile()).toMap()));
    if (!self)
        return false;
    emit SigUnmask();
    if (ok) {
        ClearFields();
        return true;
    }
    ShowFailure(this);
    return false;
}

void ProfileAddWizard::DoFinish()
{
    if (CreateProfile())
        SlotClose();
}
