#include "main/app/User/Profile/ProfileEditors.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoInvalidPage.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/UserController.h"
#include "main/app/User/Editor/UserNameValidators.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/desktop/CoreTables/ServerDataTables.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {
constexpr int kStatusNoChange = 0x101;
constexpr int kStatusInvalid = 0x103;
constexpr int kStatusApplied = 0x401;
constexpr int kFieldWidth = 400;
constexpr int kMaxProfileText = 32;
// Rows of all sections that are freed with the window itself.
constexpr int kRowsFreedAtOnce = 5000;

QString EditorText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

bool IsBuiltIn(const ProfileData& profile)
{
    return BuiltInProfileIds().contains(profile.GetId());
}

// A field's label ends in a colon, as in every other form of the app.
QLabel* RowLabel(const char* key, QWidget* parent, int width)
{
    auto* label = new QLabel(EditorText(key) + QLatin1Char(':'), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}
} // namespace

ProfileWindowBase::ProfileWindowBase(UserController* controller, QWidget* infoPage)
    : UlvoBaseWindow(Json::Value()), m_pController(controller)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_pTabs = new UlvoLeftTabWidget(this);
    AddContentWidget(m_pTabs);
    infoPage->setParent(m_pTabs);
    m_pTabs->AddTab(QStringLiteral("ProfileInfo"), GetTextIdByKey(QStringLiteral("tq_common_device_info")), infoPage,
                    false);
    m_sections = GetPrivilegeSections();
    for (int section : m_sections) {
        auto* form = new PrivilegeEditForm(section, 0, m_pTabs);
        m_pTabs->AddTab(GetSectionName(section), PrivObjTabTexts().value(section), form, false);
        m_forms << form;
    }
    for (PrivilegeEditForm* form : m_forms)
        connect(form, &PrivilegeEditForm::SigContentReady, this, &ProfileWindowBase::SlotFormContentReady);
    for (PrivilegeEditForm* a : m_forms)
        for (PrivilegeEditForm* b : m_forms) {
            if (a == b)
                continue;
            connect(a, &PrivilegeEditForm::SigServerToggled, b, &PrivilegeEditForm::SlotSetServerVisible);
            connect(a, &PrivilegeEditForm::SigModeChanged, b, &PrivilegeEditForm::SlotFormMode);
        }
    m_pDesc = new UlvoLineEdit(infoPage, 0, true, kMaxProfileText);
    m_pDesc->setFixedWidth(kFieldWidth);
    m_pType = new UlvoComboBox(infoPage);
    m_pType->setFixedWidth(kFieldWidth);
    m_pType->AddItem(EditorText("tq_privilege_privilege_manager"), 1);
    m_pType->AddItem(EditorText("tq_privilege_privilege_viewer"), 2);

    UlvoBottomBar* bar = m_pTabs->GetBottomBar();
    bar->AddRight(BOTTOM_BAR_CLOSE);
    bar->AddRight(BOTTOM_BAR_SAVE);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &ProfileWindowBase::SlotClose);
    connect(bar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, [this] { SlotClose(); });
    connect(bar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, [this] { SlotSave(); });
    connect(m_pType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ProfileWindowBase::SlotTypeComboBoxChanged);
}

ProfileWindowBase::~ProfileWindowBase() = default;

void ProfileWindowBase::LoadForms(const ProfileData& profile, bool readOnly)
{
    for (int i = 0; i < m_forms.size(); ++i) {
        m_forms[i]->SetContent(profile.GetSection(m_sections[i]), m_sections[i], profile.GetPrivilege());
        m_forms[i]->SetReadOnly(readOnly);
    }
    ShowFormsLoading();
    for (const QVariant& value : profile.GetSection(SECTION_SERVER)) {
        const AuthObject server(value.toMap());
        if (server.GetType() != 9)
            continue;
        for (PrivilegeEditForm* form : m_forms)
            form->SlotSetServerVisible(server.GetObjId(), server.GetKeyValue(0));
    }
}

bool ProfileWindowBase::StoreForms(ProfileData& profile)
{
    bool changed = false;
    for (int i = 0; i < m_forms.size(); ++i) {
        profile.SetSection(m_sections[i], m_forms[i]->GetContent(true));
        changed = m_forms[i]->IsDirty() || changed;
    }
    return changed;
}

bool ProfileWindowBase::RunSave(const std::function<bool()>& send)
{
    UlvoBottomBar* bar = m_pTabs->GetBottomBar();
    bar->ShowLoadingStatus(EditorText("tq_common_common_saving"), 0);
    SlotMask(false);
    QPointer<ProfileWindowBase> self(this);
    const bool ok = send();
    if (!self)
        return false;
    SlotUnmask();
    bar->ClearStatusAfter(0);
    if (ok) {
        bar->ShowStatusByCode(kStatusApplied);
        return true;
    }
    UlvoMsgWidget::ShowMsgBox(this, EditorText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    return false;
}

void ProfileWindowBase::SlotTypeComboBoxChanged(int Index)
{
    if (Index < 0)
        return;
    const int type = m_pType->itemData(Index).toInt();
    for (PrivilegeEditForm* form : m_forms)
        form->ChangePrivilegeType(type);
    ShowFormsLoading();
}

bool ProfileWindowBase::IsLoadingForms() const
{
    for (PrivilegeEditForm* form : m_forms)
        if (form->IsContentPending())
            return true;
    return false;
}

// A big site's sections are made in slices: the window shows that it is loading and takes no
// click meanwhile, so that no click made on the list lands in a half-made form. Its close
// button still closes it.
void ProfileWindowBase::ShowFormsLoading()
{
    if (!IsLoadingForms() || m_blFormsLoading)
        return;
    m_blFormsLoading = true;
    SlotMask(true);
}

void ProfileWindowBase::SlotFormContentReady()
{
    if (!m_blFormsLoading || IsLoadingForms())
        return;
    m_blFormsLoading = false;
    SlotUnmask();
}

// A big site's sections hold 600,000 cells, whose freeing took longer than a close may hold
// the window: the window goes at once, and its rows go in slices after it.
void ProfileWindowBase::closeEvent(QCloseEvent* event)
{
    UlvoBaseWindow::closeEvent(event);
    if (!event->isAccepted() || !testAttribute(Qt::WA_DeleteOnClose))
        return;
    int rows = 0;
    for (PrivilegeEditForm* form : m_forms)
        rows += form->RowCountToDrop();
    if (rows <= kRowsFreedAtOnce)
        return;
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* slices = new QTimer(this);
    slices->setInterval(0);
    connect(slices, &QTimer::timeout, this, [this, slices] {
        for (PrivilegeEditForm* form : m_forms)
            if (!form->DropRowsSlice())
                return;
        slices->stop();
        deleteLater();
    });
    slices->start();
}

void ProfileWindowBase::SlotClose()
{
    if (!IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

namespace {
QWidget* NewProfileInfoPage()
{
    return new QWidget;
}
} // namespace

ProfileEditor::ProfileEditor(UserController* controller) : ProfileWindowBase(controller, NewProfileInfoPage())
{
    setMinimumSize(1000, 515);
    QWidget* page = m_pDesc->parentWidget();
    m_pName = new UlvoLineEdit(page, 1, true, kMaxProfileText);
    m_pName->setFixedWidth(kFieldWidth);
    m_pNameValidator = new ProfileNameValidator(m_pName);
    m_pNameValidator->SetController(m_pController);
    m_pName->AddValidator(m_pNameValidator);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(8, 0, 0, 0);
    form->setHorizontalSpacing(5);
    form->setVerticalSpacing(4);
    form->addRow(RowLabel("tq_common_common_name", page, 180), m_pName);
    form->addRow(RowLabel("tq_common_common_description", page, 0), m_pDesc);
    form->addRow(RowLabel("tq_privilege_privilege_status", page, 0), m_pType);
    AddRevertable(m_pName);
    AddRevertable(m_pDesc);
    AddRevertable(m_pType);
    for (PrivilegeEditForm* sectionForm : m_forms)
        AddRevertable(sectionForm);
}

ProfileEditor::~ProfileEditor()
{
    // The record may be the last to hold a big site's 100,000 camera objects (the rows shared
    // them, and the lists were reloaded since): they are freed on a pool thread.
    FreeOnPoolThread(ProfileData(std::exchange(m_profile, ProfileData())));
}

void ProfileEditor::SetProfile(const ProfileData& profile)
{
    m_pTabs->ClickPageTab(m_pDesc->parentWidget());
    m_profile = profile;
    ShowName(profile.GetName());
    m_pName->setText(profile.GetName());
    m_pDesc->setText(profile.GetDesc());
    const bool builtIn = IsBuiltIn(profile);
    m_pName->setEnabled(!builtIn);
    m_pType->setEnabled(!builtIn);
    {
        const QSignalBlocker block(m_pType);
        m_pType->setCurrentIndex(m_pType->findData(profile.GetPrivilege()));
    }
    LoadForms(profile, builtIn);
    Commit();
    UlvoInvalidPage::MarkLoadedValues(InfoChecks());
}

// The title and the name validator follow the name the server holds: the loaded one, then
// each saved rename, as the other editors' titles do.
void ProfileEditor::ShowName(const QString& name)
{
    SetTitle(EditorText("tq_privilege_privilege_profile_header") + QStringLiteral(" - ") + name);
    m_pNameValidator->SetOwnName(name);
}

QList<UlvoInvalidPage::Page> ProfileEditor::InfoChecks() const
{
    return {{m_pDesc->parentWidget(), [this] {
                 m_pName->Validate();
                 m_pDesc->Validate();
                 return m_pName->IsLegal() && m_pDesc->IsLegal();
             }}};
}

void ProfileEditor::SlotSave()
{
    // Return can reach the window under its mask.
    if (IsLoadingForms())
        return;
    if (!UlvoInvalidPage::CheckPages(InfoChecks(), m_pTabs->GetCurrentPage())) {
        m_pTabs->GetBottomBar()->ShowStatusByCode(kStatusInvalid);
        return;
    }
    if (!IsDirty()) {
        m_pTabs->GetBottomBar()->ShowStatusByCode(kStatusNoChange);
        return;
    }
    SaveProfile();
}

void ProfileEditor::SaveProfile()
{
    bool changed = m_pType->IsDirty() || m_pName->IsDirty() || m_pDesc->IsDirty();
    ProfileData record = m_profile;
    record.SetName(m_pName->text().trimmed());
    record.SetDesc(m_pDesc->text());
    record.SetPrivilege(m_pType->currentData().toInt());
    changed = StoreForms(record) || changed;
    if (RunSave([this, &record, changed] { return m_pController->EditProfile(record, changed); })) {
        FreeOnPoolThread(ProfileData(std::exchange(m_profile, record)));
        ShowName(record.GetName());
        Commit();
    }
}

UserProfileSelector::UserProfileSelector(UserController* controller)
    : ProfileWindowBase(controller, NewProfileInfoPage())
{
    setFixedSize(1000, 515);
    QWidget* page = m_pDesc->parentWidget();
    m_pProfile = new UlvoComboBox(page);
    m_pProfile->setFixedWidth(kFieldWidth);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(8, 0, 0, 0);
    form->setSpacing(4);
    form->addRow(RowLabel("tq_privilege_privilege_profile", page, 181), m_pProfile);
    form->addRow(RowLabel("tq_common_common_description", page, 0), m_pDesc);
    form->addRow(RowLabel("tq_privilege_privilege_status", page, 0), m_pType);
    AddRevertable(m_pProfile);
    AddRevertable(m_pDesc);
    AddRevertable(m_pType);
    m_content.AddRevertable(m_pDesc);
    m_content.AddRevertable(m_pType);
    for (PrivilegeEditForm* sectionForm : m_forms) {
        AddRevertable(sectionForm);
        m_content.AddRevertable(sectionForm);
    }
    connect(m_pProfile, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &UserProfileSelector::SlotProfileComboBoxChanged);
}

UserProfileSelector::~UserProfileSelector() = default;

void UserProfileSelector::SetUsers(const QList<int>& userIds)
{
    m_pTabs->ClickPageTab(m_pDesc->parentWidget());
    m_userIds = userIds;
    if (userIds.isEmpty()) {
        close();
        return;
    }
    QStringList names;
    for (int id : userIds)
        names << m_pController->GetUserById(id).GetUser();
    SetTitle(EditorText("tq_privilege_edit_user_privilege") + QStringLiteral(" - ") + names.join(QStringLiteral(", ")));
    m_blMixed = false;
    int preselect = m_pController->GetUserById(userIds.first()).GetPrivProfileId();
    for (int id : userIds) {
        if (m_pController->GetUserById(id).GetPrivProfileId() != preselect) {
            preselect = 2;
            m_blMixed = true;
            break;
        }
    }
    const QSignalBlocker block(m_pProfile);
    m_pProfile->clear();
    for (const ProfileData& profile : m_pController->GetProfiles())
        m_pProfile->AddItem(QStringLiteral("%1 (%2)").arg(profile.GetName(), profile.GetPrivilegeText()),
                            QVariant(QVariantMap(profile)));
    int index = -1;
    for (int i = 0; i < m_pProfile->count() && index < 0; ++i)
        if (ProfileData(m_pProfile->itemData(i).toMap()).GetId() == preselect)
            index = i;
    m_pProfile->setCurrentIndex(index);
    SlotProfileComboBoxChanged(m_pProfile->currentIndex());
    Commit();
}

void UserProfileSelector::SlotProfileComboBoxChanged(int Index)
{
    if (Index < 0)
        return;
    const ProfileData profile(m_pProfile->itemData(Index).toMap());
    m_pDesc->setText(profile.GetDesc());
    {
        const QSignalBlocker block(m_pType);
        m_pType->setCurrentIndex(m_pType->findData(profile.GetPrivilege()));
    }
    const bool builtIn = IsBuiltIn(profile);
    m_pType->setEnabled(!builtIn);
    LoadForms(profile, builtIn);
    m_content.Commit();
}

void UserProfileSelector::SlotSave()
{
    if (IsLoadingForms())
        return;
    const QList<UlvoInvalidPage::Page> info{{m_pDesc->parentWidget(), [this] {
                                                 m_pDesc->Validate();
                                                 return m_pDesc->IsLegal();
                                             }}};
    if (!UlvoInvalidPage::CheckPages(info, m_pTabs->GetCurrentPage())) {
        m_pTabs->GetBottomBar()->ShowStatusByCode(kStatusInvalid);
        return;
    }
    if (!IsDirty() && !m_blMixed) {
        m_pTabs->GetBottomBar()->ShowStatusByCode(kStatusNoChange);
        return;
    }
    const ProfileData profile(m_pProfile->currentData().toMap());
    if (profile.GetUserNum() > 1 && m_content.IsDirty()) {
        UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(
            this, EditorText("tq_privilege_profile_multi_users_confirm_save"), MSG_ICON_INFO, MSG_BUTTONS_YES_NO, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &UserProfileSelector::SaveProfile);
        return;
    }
    SaveProfile();
}

void UserProfileSelector::SaveProfile()
{
    ProfileData record(m_pProfile->currentData().toMap());
    bool changed = m_pDesc->text() != record.GetDesc() || m_pType->currentData().toInt() != record.GetPrivilege();
    record.SetDesc(m_pDesc->text());
    record.SetPrivilege(m_pType->currentData().toInt());
    changed = StoreForms(record) || changed;
    if (RunSave([this, &record, changed] { return m_pController->EditUsersPrivilege(m_userIds, record, changed); })) {
        Commit();
        m_blMixed = false;
    }
}
