#include "main/app/User/Editor/UserEditor.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/UserController.h"
#include "main/app/User/Editor/UserInfoForm.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLayout>

namespace {
constexpr int kUserEditorInvalid = 0x103;
constexpr int kDeletedPhotoWidth = 120;
constexpr int kDeletedPhotoHeight = 90;

QString UserEditorText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

UserEditor::UserEditor(UserController* controller, bool blNonLocal)
    : UlvoWindow(Json::Value()), m_pController(controller), m_blNonLocal(blNonLocal)
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(UserEditorText("tq_privilege_edit_user_info"));
    setFixedSize(470, 530);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pForm =
        new UserInfoForm(controller, blNonLocal ? USER_FORM_EDIT_OTHER : USER_FORM_EDIT_LOCAL, GetContentWidget());
    AddContentWidget(m_pForm);
    if (QLayout* layout = GetContentWidget()->layout())
        layout->setContentsMargins(8, 20, 8, 0);
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &UserEditor::SlotClose);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, [this] { SlotClose(); });
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, [this] { SlotSave(); });
    connect(m_pForm, &UserInfoForm::SigWebFailure, this, &UserEditor::SlotShowFailureMessage);
    adjustSize();
}

UserEditor::~UserEditor() = default;

void UserEditor::SetUser(const UserData& user)
{
    m_user = user;
    m_pForm->SetUser(user);
    SetTitle(UserEditorText("tq_privilege_edit_user_info") + QStringLiteral(" - ") + user.GetUser());
}

void UserEditor::SlotSave()
{
    QPointer<UserEditor> self(this);
    const bool checked = m_pForm->Validate([self](bool verdict) {
        if (self)
            self->OnFormChecked(verdict);
    });
    if (!checked)
        GetBottomBar()->ShowStatusByCode(kUserEditorInvalid);
}

void UserEditor::OnFormChecked(bool verdict)
{
    if (!verdict) {
        GetBottomBar()->ShowStatusByCode(kUserEditorInvalid);
        return;
    }
    if (!m_pForm->IsDirty()) {
        close();
        return;
    }
    if (m_pForm->IsPhotoChanged() && m_pForm->GetPhotoPath().isEmpty()) {
        UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, UserEditorText("tq_privilege_photo_del_confirm_msg"),
                                                       MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                                 ->SetConfirmsRisk();
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &UserEditor::SlotSaveConfirmed);
        return;
    }
    SlotSaveConfirmed();
}

void UserEditor::SlotSaveConfirmed()
{
    GetBottomBar()->ShowLoadingStatus(UserEditorText("tq_common_common_saving"), 0);
    SlotMask(false);
    QPointer<UserEditor> self(this);
    const bool ok = SaveUser();
    // The window may have been closed while the request waited.
    if (!self)
        return;
    SlotUnmask();
    if (ok) {
        GetBottomBar()->ShowSuccessStatus(UserEditorText("tq_common_setting_applied"), 0);
        close();
        return;
    }
    GetBottomBar()->ClearStatusAfter(0);
    SlotShowFailureMessage();
}

void UserEditor::SlotShowFailureMessage()
{
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, UserEditorText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    if (box)
        connect(box, &UlvoMsgWidget::SigOkClicked, this, &QWidget::close);
}

QVariantMap UserEditor::BuildEditParams()
{
    const QPair<QString, QString> passwords = m_pForm->GetPasswords();
    QVariantMap params;
    params.insert(QStringLiteral("editInfo"), true);
    params.insert(QStringLiteral("id"), m_user.GetId());
    params.insert(QStringLiteral("userName"), m_user.GetUser());
    params.insert(QStringLiteral("oriDisplayLang"), m_user.GetLang());
    params.insert(QStringLiteral("newName"), m_pForm->GetUserName());
    params.insert(QStringLiteral("userDesc"), m_pForm->GetDescription());
    params.insert(QStringLiteral("displayLang"), m_pForm->GetDisplayLang());
    params.insert(QStringLiteral("userPwd"), passwords.first);
    params.insert(QStringLiteral("userConfirmPwd"), passwords.second);
    params.insert(QStringLiteral("status"), m_pForm->GetStatus());
    params.insert(QStringLiteral("expiredDate"), m_pForm->GetExpiredDate());
    return params;
}

bool UserEditor::SaveUser()
{
    if (!m_pController)
        return false;
    QVariantMap params = BuildEditParams();
    bool photoDeleted = false;
    if (m_pForm->IsPhotoChanged()) {
        const QString path = m_pForm->GetPhotoPath();
        if (path.isEmpty()) {
            photoDeleted = true;
            params.insert(QStringLiteral("photoName"), QString());
            params.insert(QStringLiteral("photoWidth"), kDeletedPhotoWidth);
            params.insert(QStringLiteral("photoHeight"), kDeletedPhotoHeight);
        } else {
            QPointer<UserEditor> self(this);
            QPointer<UserController> controller(m_pController);
            const QString uploaded = m_pController->UploadPhoto(path);
            // The upload waits in a nested event loop, in which the editor may close.
            if (!self)
                return false;
            if (!controller || uploaded.isEmpty()) {
                ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_ERROR, "The photo upload failed; the user is not saved");
                return false;
            }
            const QPixmap photo = m_pForm->GetPhotoPixmap();
            params.insert(QStringLiteral("photoName"), uploaded);
            params.insert(QStringLiteral("photoWidth"), photo.width());
            params.insert(QStringLiteral("photoHeight"), photo.height());
        }
    }
    const QString oldPhoto = m_user.GetPhotoName();
    QPointer<UserController> controller(m_pController);
    const bool ok = m_pController->EditUser(params);
    // The old photo goes only once the user no longer refers to it: cancelled before a
    // failed save, it would be lost while the user still shows it.
    if (ok && photoDeleted && controller && !oldPhoto.isEmpty())
        controller->CancelPhoto(oldPhoto);
    return ok;
}

void UserEditor::SlotClose()
{
    if (!m_pForm->IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}
