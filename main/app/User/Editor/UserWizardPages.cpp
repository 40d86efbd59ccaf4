#include "main/app/User/Editor/UserWizardPages.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/UserController.h"
#include "main/app/User/Editor/UserInfoForm.h"
#include "main/app/User/Editor/UserNameValidators.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kWizardPageInvalid = 0x103;
constexpr int kServerObjectType = 9;
constexpr int kProfileFieldWidth = 400;
constexpr int kMaxProfileName = 32;

QString PageText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

QLabel* RowLabel(const char* key, QWidget* parent)
{
    auto* label = new QLabel(PageText(key) + QLatin1Char(':'), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

ProfileData ProfileField(const UlvoWizardPage* page)
{
    return ProfileData(page->Field(UserWizardField::Profile()).toMap());
}
} // namespace

UserInfoPage::UserInfoPage(UserController* controller) : m_pController(controller)
{
    auto* content = new QWidget(this);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(8, 0, 0, 0);
    m_pForm = new UserInfoForm(controller, USER_FORM_ADD, content);
    layout->addWidget(m_pForm);
    SetPageContent(content);
    SetTitle(PageText("tq_privilege_menu_user_info"));
    // A failed name or rules check ends nothing but the message: what was entered stays.
    connect(m_pForm, &UserInfoForm::SigWebFailure, this, [this] {
        UlvoMsgWidget::ShowMsgBox(this, PageText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    });
}

void UserInfoPage::InitializePage()
{
    m_pForm->SetUser(UserData(Field(UserWizardField::User()).toMap()));
}

void UserInfoPage::ValidatePage(int* result)
{
    QPointer<UserInfoPage> self(this);
    const bool checked = m_pForm->Validate([self](bool verdict) {
        // The verdict may come after the operator has left the page: it then moves nothing.
        if (!self || !self->GetWizard() || self->GetWizard()->CurrentPage() != self)
            return;
        if (!verdict) {
            self->GetWizard()->ShowStatusByCode(kWizardPageInvalid);
            return;
        }
        emit self->SigFieldChanged(UserWizardField::User(), QVariantMap(self->m_pForm->GetUserInfo()));
        self->GetWizard()->GotoNextPage();
    });
    if (result)
        *result = checked ? PENDING_SELF : INVALID;
}

UserProfileSelectPage::UserProfileSelectPage(UserController* controller) : m_pController(controller)
{
    m_pContent = new QWidget(this);
    auto* grid = new QGridLayout(m_pContent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 30);
    grid->setColumnMinimumWidth(1, 155);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    m_pExisting = new UlvoRadioButton(PageText("tq_privilege_choose_existing_profile"), m_pContent);
    m_pExisting->setFixedHeight(22);
    m_pNew = new UlvoRadioButton(PageText("tq_privilege_create_new_profile"), m_pContent);
    m_pNew->setFixedHeight(22);
    m_pCombo = new UlvoComboBox(m_pContent);
    m_pCombo->setFixedWidth(318);
    grid->addWidget(m_pExisting, 0, 0, 1, 3);
    grid->addWidget(RowLabel("tq_privilege_privilege_profile", m_pContent), 1, 1);
    grid->addWidget(m_pCombo, 1, 2);
    grid->addWidget(m_pNew, 2, 0, 1, 3);
    connect(m_pExisting, &QAbstractButton::toggled, m_pCombo, &QWidget::setEnabled);
    SetPageContent(m_pContent);
    SetTitle(PageText("tq_privilege_privilege_profile_header"));
}

int UserProfileSelectPage::NextId()
{
    return m_pExisting->isChecked() ? 2 : 3;
}

void UserProfileSelectPage::InitializePage()
{
    const QVariant field = Field(UserWizardField::Profile());
    const ProfileData chosen(field.toMap());
    m_pCombo->clear();
    int matched = -1;
    if (m_pController) {
        for (const ProfileData& profile : m_pController->GetProfiles()) {
            m_pCombo->AddItem(QStringLiteral("%1 (%2)").arg(profile.GetName(), profile.GetPrivilegeText()),
                              QVariant(QVariantMap(profile)));
            if (field.isValid() && profile.GetId() == chosen.GetId())
                matched = m_pCombo->count() - 1;
        }
    }
    m_pCombo->setEnabled(true);
    if (!field.isValid()) {
        m_pExisting->setChecked(true);
        if (m_pCombo->count() > 0)
            m_pCombo->setCurrentIndex(0);
    } else if (matched < 0) {
        m_pNew->setChecked(true);
        m_pCombo->setEnabled(false);
    } else {
        m_pExisting->setChecked(true);
        m_pCombo->setCurrentIndex(matched);
    }
}

void UserProfileSelectPage::ValidatePage(int* result)
{
    QVariantMap profile;
    if (m_pCombo->isEnabled()) {
        profile = m_pCombo->currentData().toMap();
    } else {
        // A new profile built on the later pages stays what it is when the operator comes
        // back here and goes on with it; only an existing one is replaced by a fresh start.
        const ProfileData current = ProfileField(this);
        bool existing = false;
        for (int i = 0; i < m_pCombo->count() && !existing; ++i)
            existing = ProfileData(m_pCombo->itemData(i).toMap()).GetId() == current.GetId();
        if (!current.isEmpty() && !existing)
            profile = current;
    }
    emit SigFieldChanged(UserWizardField::Profile(), profile);
    if (result)
        *result = VALID;
}

ViewProfilePage::ViewProfilePage()
{
    m_pTabs = new UlvoLeftTabWidget(this);
    m_pTabs->HideBottomBar();
    m_sections = GetPrivilegeSections();
    for (int section : m_sections) {
        auto* page = new QWidget(m_pTabs);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pTabs->AddTab(GetSectionName(section), PrivObjTabTexts().value(section), page, false);
        m_tabPages << page;
        m_forms << nullptr;
    }
    connect(m_pTabs, &UlvoLeftTabWidget::SigLeftTabChanged, this, &ViewProfilePage::SlotInitializeTab);
    SetPageContent(m_pTabs);
}

void ViewProfilePage::LoadForm(int index)
{
    PrivilegeEditForm* form = m_forms.value(index);
    if (!form)
        return;
    const ProfileData profile = ProfileField(this);
    const int section = m_sections.value(index, 0);
    form->SetContent(profile.GetSection(section), section, profile.GetPrivilege());
}

void ViewProfilePage::SlotInitializeTab(int Index)
{
    const bool inList = Index >= 0 && Index < m_forms.size();
    if (inList && m_forms[Index])
        return;
    if (!inList)
        return;
    auto* form = new PrivilegeEditForm(m_sections.value(Index, 0), 2, m_tabPages[Index]);
    m_tabPages[Index]->layout()->addWidget(form);
    m_forms[Index] = form;
    LoadForm(Index);
}

void ViewProfilePage::InitializePage()
{
    if (GetWizard())
        GetWizard()->SetStandardMargins(false);
    SlotInitializeTab(0);
    if (!m_tabPages.isEmpty())
        m_pTabs->ClickPageTab(m_tabPages.first());
    for (int i = 0; i < m_forms.size(); ++i)
        LoadForm(i);
}

void ViewProfilePage::CleanupPage()
{
    if (GetWizard())
        GetWizard()->SetStandardMargins(true);
}

CreateProfilePage::CreateProfilePage(UserController* controller, int nextId)
    : m_pController(controller), m_nNextId(nextId)
{
    setContentsMargins(0, 0, 0, 0);
    m_pContent = new QWidget(this);
    auto* form = new QFormLayout(m_pContent);
    form->setContentsMargins(8, 0, 0, 0);
    form->setHorizontalSpacing(5);
    form->setVerticalSpacing(4);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pName = new UlvoLineEdit(m_pContent, 1, true, kMaxProfileName);
    m_pName->setFixedWidth(kProfileFieldWidth);
    auto* validator = new ProfileNameValidator(m_pName);
    validator->SetController(controller);
    m_pName->AddValidator(validator);
    m_pDesc = new UlvoLineEdit(m_pContent, 0, true, 0);
    m_pDesc->setFixedWidth(kProfileFieldWidth);
    m_pType = new UlvoComboBox(m_pContent);
    m_pType->setFixedWidth(kProfileFieldWidth);
    m_pType->AddItem(PageText("tq_privilege_privilege_manager"), 1);
    m_pType->AddItem(PageText("tq_privilege_privilege_viewer"), 2);
    QLabel* nameLabel = RowLabel("tq_common_common_name", m_pContent);
    nameLabel->setFixedWidth(180);
    form->addRow(nameLabel, m_pName);
    form->addRow(RowLabel("tq_common_common_description", m_pContent), m_pDesc);
    form->addRow(RowLabel("tq_privilege_privilege_status", m_pContent), m_pType);
    SetPageContent(m_pContent);
    SetTitle(PageText("tq_common_device_info"));
}

void CreateProfilePage::InitializePage()
{
    const UserData user(Field(UserWizardField::User()).toMap());
    const ProfileData profile = ProfileField(this);
    QString name = profile.GetName();
    if (name.isEmpty() && !user.GetUser().isEmpty())
        name = QStringLiteral("%1-profile").arg(user.GetUser());
    m_pName->setText(name);
    m_pName->SetLegalWithToolTip(true, QString(), false);
    m_pDesc->setText(profile.GetDesc());
    const int index = m_pType->findData(profile.GetPrivilege());
    m_pType->setCurrentIndex(index >= 0 ? index : 0);
}

void CreateProfilePage::ValidatePage(int* result)
{
    m_pName->Validate();
    if (!m_pName->IsLegal()) {
        if (result)
            *result = INVALID;
        return;
    }
    ProfileData profile = ProfileField(this);
    if (!profile.HasAllSections() && m_pController)
        profile = m_pController->GetNewProfileTemplate();
    profile.SetName(m_pName->text());
    profile.SetDesc(m_pDesc->text());
    profile.SetPrivilege(m_pType->currentData().toInt());
    emit SigFieldChanged(UserWizardField::Profile(), QVariantMap(profile));
    if (result)
        *result = VALID;
}

EditPrivilegeSectionPage::EditPrivilegeSectionPage(int section, int nextId) : m_nSection(section), m_nNextId(nextId)
{
    setContentsMargins(0, 0, 0, 0);
    m_pForm = new PrivilegeEditForm(section, 0, this);
    SetPageContent(m_pForm);
    SetTitle(GetText(PrivObjSectionTexts().value(section)));
    connect(m_pForm, &PrivilegeEditForm::SigModeChanged, this,
            [this](int mode) { emit SigFieldChanged(UserWizardField::FormMode(), mode); });
}

void EditPrivilegeSectionPage::InitializePage()
{
    const ProfileData profile = ProfileField(this);
    const int mode = Field(UserWizardField::FormMode()).toInt();
    QList<QPair<int, bool>> servers;
    for (const QVariant& value : profile.GetSection(SECTION_SERVER)) {
        const AuthObject server(value.toMap());
        if (server.GetType() == kServerObjectType)
            servers << qMakePair(server.GetObjId(), server.GetKeyValue(0));
    }
    m_pForm->SlotFormMode(mode);
    m_pForm->SetContent(profile.GetSection(m_nSection), m_nSection, profile.GetPrivilege());
    for (const auto& server : servers)
        m_pForm->SlotSetServerVisible(server.first, server.second);
    m_pForm->RefreshColumnWidths();
}

void EditPrivilegeSectionPage::ValidatePage(int* result)
{
    ProfileData profile = ProfileField(this);
    profile.SetSection(m_nSection, m_pForm->GetContent(true));
    emit SigFieldChanged(UserWizardField::Profile(), QVariantMap(profile));
    if (result)
        *result = VALID;
}
