#include "main/app/User/Editor/UserInfoForm.h"

#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Password/UlvoPasswordInputManager.h"
#include "lib/Tools/UlvoWidgetHbId.h"
#include "main/app/User/Editor/PhotoSelector.h"
#include "main/app/User/Editor/StatusEditor.h"
#include "main/app/User/UserController.h"
#include "main/app/User/Editor/UserNameValidators.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFormLayout>
#include <QLabel>

DestructibleFunction::~DestructibleFunction() = default;

namespace {
// Row kinds, top to bottom as each mode lists them.
enum RowKind {
    ROW_NAME_FIELD = 0,
    ROW_NAME_LABEL,
    ROW_DESC_FIELD,
    ROW_DESC_LABEL,
    ROW_PASSWORD,
    ROW_CONFIRM,
    ROW_LANGUAGE,
    ROW_PHOTO,
    ROW_STATUS
};

struct FormLayout
{
    int formWidth;
    QSize fieldSize;
    int photoWidth;
    int placeholderLength;
};

const QSize kLabelSize(180, 28);
const QSize kPictureSize(120, 90);
constexpr int kMaxNameLength = 64;
constexpr int kMaxPasswordLength = 127;

FormLayout LayoutOf(int mode)
{
    if (mode == USER_FORM_ADD)
        return {775, QSize(338, 28), 338, 0};
    return {430, QSize(240, 28), 240, 8};
}

QList<int> RowsOf(int mode)
{
    switch (mode) {
    case USER_FORM_ADD:
        return {ROW_NAME_FIELD, ROW_DESC_FIELD, ROW_PASSWORD, ROW_CONFIRM, ROW_LANGUAGE, ROW_PHOTO};
    case USER_FORM_EDIT_LOCAL:
        return {ROW_NAME_FIELD, ROW_DESC_FIELD, ROW_PASSWORD, ROW_CONFIRM, ROW_LANGUAGE, ROW_PHOTO, ROW_STATUS};
    default:
        return {ROW_NAME_LABEL, ROW_DESC_LABEL, ROW_LANGUAGE, ROW_PHOTO};
    }
}

const QString kCheckNameApi = QStringLiteral("ULVO.Tarnwatch.UserPrivilege");
} // namespace

UserInfoForm::UserInfoForm(UserController* controller, int mode, QWidget* parent)
    : QWidget(parent), m_pController(controller), m_nMode(mode)
{
    const FormLayout sizes = LayoutOf(mode);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(5);
    form->setVerticalSpacing(4);
    setFixedWidth(sizes.formWidth);
    for (int kind : RowsOf(mode))
        BuildRow(kind);
    if (m_pNameEdit) {
        connect(m_pNameEdit, &QLineEdit::editingFinished, this, &UserInfoForm::SlotCheckUsername);
        // A taken-name mark belongs to the name the server checked: once the operator types
        // another, the field's own rules judge it again, so the next Next is not refused on the
        // old verdict while the new name's check is still on its way.
        connect(m_pNameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (text != m_checkedName)
                m_checkedName.clear();
            // An empty text comes on the way to a new one (setText clears first): the new
            // text decides.
            if (m_takenName.isNull() || text.isEmpty() || text == m_takenName)
                return;
            m_takenName.clear();
            m_pNameEdit->SetLegalWithToolTip(true, QString(), true);
        });
    }
    if (m_pNameEdit)
        AddRevertable(m_pNameEdit);
    if (m_pDescEdit)
        AddRevertable(m_pDescEdit);
    if (m_pPasswords)
        AddRevertable(m_pPasswords);
    AddRevertable(m_pLang);
    AddRevertable(m_pPhoto);
    if (m_pStatus)
        AddRevertable(m_pStatus);
}

UserInfoForm::~UserInfoForm()
{
    // Destroying the widgets moves the focus away, and a focused name field reports its
    // editing finished: by then this form is half gone and must not check the name.
    if (m_pNameEdit)
        disconnect(m_pNameEdit, nullptr, this, nullptr);
}

void UserInfoForm::AddLabelledRow(const char* labelKey, QWidget* widget)
{
    auto* label = new QLabel(GetTextByKey(QLatin1String(labelKey)) + QLatin1Char(':'), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFixedSize(kLabelSize);
    static_cast<QFormLayout*>(layout())->addRow(label, widget);
}

void UserInfoForm::BuildRow(int kind)
{
    const FormLayout sizes = LayoutOf(m_nMode);
    switch (kind) {
    case ROW_NAME_FIELD:
        m_pNameEdit = new UlvoLineEdit(this, 1, true, kMaxNameLength, true);
        m_pNameEdit->setFixedSize(sizes.fieldSize);
        m_pNameValidator = new UserNameValidator(m_pNameEdit);
        m_pNameValidator->SetController(m_pController);
        m_pNameEdit->AddValidator(m_pNameValidator);
        AddLabelledRow("tq_common_username", m_pNameEdit);
        break;
    case ROW_NAME_LABEL:
        m_pNameLabel = new UlvoElideLabel(this);
        AddLabelledRow("tq_common_username", m_pNameLabel);
        break;
    case ROW_DESC_FIELD:
        m_pDescEdit = new UlvoLineEdit(this, 0, true, kMaxNameLength, true);
        m_pDescEdit->setFixedSize(sizes.fieldSize);
        AddLabelledRow("tq_common_common_description", m_pDescEdit);
        break;
    case ROW_DESC_LABEL:
        m_pDescLabel = new UlvoElideLabel(this);
        AddLabelledRow("tq_common_common_description", m_pDescLabel);
        break;
    case ROW_PASSWORD:
        m_pPassword = new UlvoLineEdit(this, 0, true, kMaxPasswordLength, true);
        m_pPassword->setFixedSize(sizes.fieldSize);
        m_pPassword->setEchoMode(QLineEdit::Password);
        AddLabelledRow("tq_common_password", m_pPassword);
        break;
    case ROW_CONFIRM:
        m_pConfirm = new UlvoLineEdit(this, 0, true, kMaxPasswordLength, true);
        m_pConfirm->setFixedSize(sizes.fieldSize);
        m_pConfirm->setEchoMode(QLineEdit::Password);
        AddLabelledRow("tq_common_confirm_pwd", m_pConfirm);
        if (m_pPassword) {
            m_pPasswords = new UlvoPasswordInputManager(m_pPassword, m_pConfirm, this);
            m_pPasswords->SetPlaceholder(sizes.placeholderLength);
            m_pPasswords->SetUserNameEdit(m_pNameEdit);
            m_pPasswords->SetDescriptionEdit(m_pDescEdit);
        }
        break;
    case ROW_LANGUAGE:
        m_pLang = new UlvoLangComboBox(this, true);
        m_pLang->setFixedSize(sizes.fieldSize);
        AddLabelledRow("viewdeck_lang_display", m_pLang);
        break;
    case ROW_PHOTO:
        m_pPhoto = new PhotoSelector(m_pController, kPictureSize, this);
        m_pPhoto->setFixedWidth(sizes.photoWidth);
        AddLabelledRow("tq_privilege_user_photo", m_pPhoto);
        break;
    case ROW_STATUS:
        m_pStatus = new StatusEditor(this);
        static_cast<QFormLayout*>(layout())->addRow(m_pStatus);
        break;
    default:
        break;
    }
}

void UserInfoForm::SetUser(const UserData& user)
{
    m_user = user;
    const QString name = user.GetUser();
    if (m_pNameEdit) {
        // The own name first: marking the field legal validates it, and the user's own name
        // is in the loaded list.
        m_pNameValidator->SetOwnName(name);
        m_pNameEdit->setText(name);
        m_pNameEdit->SetLegalWithToolTip(true, QString(), false);
    }
    if (m_pNameLabel)
        m_pNameLabel->setText(name);
    if (m_pDescEdit)
        m_pDescEdit->setText(user.GetFullname());
    if (m_pDescLabel)
        m_pDescLabel->setText(user.GetFullname());
    if (m_pPassword && m_pConfirm) {
        if (user.GetPassword().isEmpty()) {
            m_pPasswords->SetPlaceholder(LayoutOf(m_nMode).placeholderLength);
        } else {
            m_pPassword->setText(user.GetPassword());
            m_pConfirm->setText(user.GetPasswordConfirm());
        }
        m_pPassword->SetLegalWithToolTip(true, QString(), false);
        m_pConfirm->SetLegalWithToolTip(true, QString(), false);
        if (m_pController) {
            if (m_nMode == USER_FORM_ADD)
                m_pController->CheckPwdRules(MakeCustomCallback(this, &UserInfoForm::OnPasswordRules));
            else
                m_pController->RequestUserDetail(name, MakeCustomCallback(this, &UserInfoForm::OnPasswordRules));
        }
    }
    // A language the box does not offer shows no entry and goes back as it was read; none at
    // all is the system default, the first entry.
    m_strLoadedLang = user.GetLang();
    m_pLang->SetCurrentLanguage(m_strLoadedLang, m_strLoadedLang.isEmpty() ? 0 : -1);
    m_pPhoto->SetUser(user, m_nMode);
    if (m_pStatus)
        m_pStatus->SetStatus(user);
    Commit();
}

void UserInfoForm::ResetToDefault()
{
    SetUser(UserData());
}

void UserInfoForm::OnPasswordRules(bool ok, const Json::Value& data)
{
    if (!ok) {
        emit SigWebFailure();
        return;
    }
    if (m_pPasswords && data.isObject() && data["passwdRules"].isObject())
        m_pPasswords->SetPolicy(data["passwdRules"]["strong_password"]);
}

bool UserInfoForm::Validate(std::function<void(bool)> completion)
{
    bool legal = true;
    for (UlvoLineEdit* edit : {m_pNameEdit, m_pDescEdit, m_pPassword, m_pConfirm}) {
        if (!edit)
            continue;
        edit->Validate();
        legal = edit->IsLegal() && legal;
    }
    if (!legal)
        return false;
    VerifyUserName(std::move(completion));
    return true;
}

int UserInfoForm::ServerId()
{
    // The form's requests go to the server of the controller's window, wherever the form sits.
    return m_pController ? m_pController->GetServerId() : GetWidgetHbId(this);
}

void UserInfoForm::VerifyUserName(std::function<void(bool)> function)
{
    if (!m_pNameEdit || !m_pNameEdit->IsDirty()) {
        if (function)
            function(true);
        return;
    }
    const QString name = m_pNameEdit->text();
    if (!m_checkedName.isNull() && name == m_checkedName) {
        if (function)
            function(m_blCheckedFree);
        return;
    }
    if (m_checkingAskers && name == m_checkingName) {
        m_checkingAskers->push_back(std::move(function));
        return;
    }
    auto askers = std::make_shared<std::vector<std::function<void(bool)>>>();
    askers->push_back(std::move(function));
    m_checkingName = name;
    m_checkingAskers = askers;
    QPointer<UserInfoForm> self(this);
    auto answer = [self, name, askers](bool free) {
        if (self) {
            if (self->m_checkingAskers == askers) {
                self->m_checkingAskers.reset();
                self->m_checkingName.clear();
            }
            if (self->m_pNameEdit && self->m_pNameEdit->text() == name) {
                self->m_checkedName = name;
                self->m_blCheckedFree = free;
            }
        }
        for (const std::function<void(bool)>& asker : *askers)
            if (asker)
                asker(free);
    };
    Json::Value params(Json::objectValue);
    params["userName"] = name.toStdString();
    SendWebApi(kCheckNameApi, QStringLiteral("CheckUsername"), 1, ServerId(), params,
               DestructiblePtr(new DestructibleFunction(std::move(answer))),
               MakeCustomCallback(this, &UserInfoForm::CheckUsernameCallback));
}

void UserInfoForm::CheckUsernameCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    if (!ok) {
        // Nobody hears of a failed check: the next asker sends its own.
        m_checkingAskers.reset();
        m_checkingName.clear();
        emit SigWebFailure();
        return;
    }
    const bool exists = data.isObject() && data["exist"].isBool() && data["exist"].asBool();
    auto* function = dynamic_cast<DestructibleFunction*>(custom.data());
    if (!function) {
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "Custom callback is missing");
        return;
    }
    function->Call(!exists);
}

void UserInfoForm::SlotCheckUsername()
{
    QPointer<UserInfoForm> self(this);
    const QString checked = m_pNameEdit ? m_pNameEdit->text() : QString();
    VerifyUserName([self, checked](bool free) {
        // A verdict on a name the operator has typed over since says nothing of the new one.
        if (!self || !self->m_pNameEdit || self->m_pNameEdit->text() != checked)
            return;
        self->m_takenName = free ? QString() : checked;
        self->m_pNameEdit->SetLegalWithToolTip(
            free, free ? QString() : GetTextByKey(QStringLiteral("tq_common_common_name_repetition")), true);
    });
}

UserData UserInfoForm::GetUserInfo()
{
    m_user.insert(QStringLiteral("user"), GetUserName());
    m_user.insert(QStringLiteral("fullname"), GetDescription());
    m_user.insert(QStringLiteral("lang"), GetDisplayLang());
    m_user.insert(QStringLiteral("status"), GetStatus());
    m_user.insert(QStringLiteral("expiredDate"), GetExpiredDate());
    const QPair<QString, QString> passwords = GetPasswords();
    m_user.insert(QStringLiteral("password"), passwords.first);
    m_user.insert(QStringLiteral("passwordConfirm"), passwords.second);
    m_user.insert(QStringLiteral("photoName"), GetPhotoPath());
    const QPixmap photo = GetPhotoPixmap();
    m_user.insert(QStringLiteral("photoWidth"), photo.width());
    m_user.insert(QStringLiteral("photoHeight"), photo.height());
    return m_user;
}

QString UserInfoForm::GetUserName() const
{
    if (m_pNameEdit)
        return m_pNameEdit->text();
    // The label shows the record's name; read from the record, an elided or marked-up
    // display cannot change it.
    return m_pNameLabel ? m_user.GetUser() : QString();
}

QString UserInfoForm::GetDescription() const
{
    if (m_pDescEdit)
        return m_pDescEdit->text();
    return m_pDescLabel ? m_user.GetFullname() : QString();
}

QString UserInfoForm::GetDisplayLang() const
{
    if (!m_pLang)
        return QString();
    return m_pLang->currentIndex() < 0 ? m_strLoadedLang : m_pLang->CurrentLanguage();
}

int UserInfoForm::GetStatus() const
{
    if (m_pStatus) {
        if (!m_pStatus->IsDisableChecked())
            return 1;
        return m_pStatus->IsImmediately() ? 2 : 3;
    }
    // An account edited without a status row keeps the status it has: sending 1 would
    // re-enable a disabled directory account.
    if (m_nMode == USER_FORM_EDIT_OTHER && m_user.contains(QStringLiteral("status")))
        return StatusRowValue(m_user.GetStatus());
    return 1;
}

QString UserInfoForm::GetExpiredDate() const
{
    if (m_pStatus)
        return m_pStatus->GetExpiredDate();
    if (m_nMode == USER_FORM_EDIT_OTHER && GetStatus() == 3)
        return StatusRowDate(m_user).toString(QStringLiteral("yyyy/MM/dd"));
    return QString();
}

QPair<QString, QString> UserInfoForm::GetPasswords()
{
    if (m_pPassword && m_pPasswords && (m_pPasswords->IsDirty() || m_nMode == USER_FORM_ADD) && m_pPasswords->IsValid())
        return qMakePair(m_pPassword->text(), m_pPassword->text());
    return qMakePair(QStringLiteral("1"), QStringLiteral("2"));
}

bool UserInfoForm::IsPhotoChanged()
{
    return m_pPhoto && m_pPhoto->IsDirty();
}

QString UserInfoForm::GetPhotoPath() const
{
    return m_pPhoto ? m_pPhoto->GetPhotoPath() : QString();
}

QPixmap UserInfoForm::GetPhotoPixmap() const
{
    return m_pPhoto ? m_pPhoto->GetPixmap() : QPixmap();
}
