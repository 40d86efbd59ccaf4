#include "main/desktop/Options/LocalDisplaySettingTab.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Password/PasswordValidator.h"
#include "main/desktop/Login/ParamEncryptHelper.h"
#include "main/desktop/Options/OptionsFields.h"
#include "main/desktop/Options/OptionsWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.LocalDisplay");
const int kFreeText = 0;
const int kNameType = 1;

Json::Value PasswordOnly()
{
    Json::Value names(Json::arrayValue);
    names.append("password");
    return names;
}
} // namespace

LocalDisplaySettingTab::LocalDisplaySettingTab(QWidget* parent, OptionsWidget* window)
    : QWidget(parent), m_pWindow(window), m_pEncrypt(new ParamEncryptHelper(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* fieldSet = new UlvoFieldSet(this);
    fieldSet->SetTitle(GetTextByKey(QStringLiteral("options_auto_login")));
    auto* body = new QWidget(fieldSet);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 32);
    grid->setColumnMinimumWidth(1, 220);
    grid->setColumnMinimumWidth(2, 300);
    grid->setColumnStretch(3, 1);
    grid->setRowMinimumHeight(0, 50);
    grid->setRowStretch(0, 2);
    grid->setRowStretch(5, 1);

    auto* intro = new QLabel(GetTextByKey(QStringLiteral("options_sync_sld_auto_login")), body);
    intro->setWordWrap(true);
    m_pAutoLogin = new UlvoCheckBox(GetTextByKey(QStringLiteral("options_enable_auto_login")), body);
    m_pUser = new UlvoLineEdit(body, kNameType, false, 32);
    m_pPassword = new UlvoLineEdit(body, kFreeText, false, 127);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->AddValidator(new PasswordValidator(m_pPassword, 0));
    m_pTest = new UlvoTestConnWidget(body);
    m_pTest->SetButtonText(GetTextByKey(QStringLiteral("options_test_password")));

    grid->addWidget(intro, 0, 0, 1, 4);
    grid->addWidget(m_pAutoLogin, 1, 0, 1, 2);
    grid->addWidget(new UlvoElideLabel(GetTextByKey(QStringLiteral("tq_common_common_name")) + QLatin1Char(':'), body),
                    2, 1);
    grid->addWidget(m_pUser, 2, 2);
    grid->addWidget(new UlvoElideLabel(GetTextByKey(QStringLiteral("tq_common_password")) + QLatin1Char(':'), body), 3,
                    1);
    grid->addWidget(m_pPassword, 3, 2);
    grid->addWidget(m_pTest, 4, 2);
    fieldSet->SetContentWidget(body);
    layout->addWidget(fieldSet);
    layout->addStretch();

    for (QWidget* w :
         {static_cast<QWidget*>(m_pUser), static_cast<QWidget*>(m_pPassword), static_cast<QWidget*>(m_pTest)}) {
        w->setEnabled(false);
        connect(m_pAutoLogin, &QAbstractButton::toggled, w, &QWidget::setEnabled);
    }
    connect(m_pTest, &UlvoTestConnWidget::SigTestClicked, this, &LocalDisplaySettingTab::TestPassword);
}

int LocalDisplaySettingTab::LoadAutoLogin()
{
    return SendWebApi(kApi, QStringLiteral("GetAutoLogin"), 1, 0, Json::Value(Json::objectValue),
                      MakeCustomCallback(this, &LocalDisplaySettingTab::GetAutoLoginCallback));
}

void LocalDisplaySettingTab::GetAutoLoginCallback(bool blSuccess, const Json::Value& data)
{
    // Settings that could not be loaded or read are not saved: the window keeps the page off.
    m_blUnreadable = true;
    if (!blSuccess) {
        ShowMessage(QStringLiteral("tq_common_error_system"));
        return;
    }
    UlvoMemberReader read(data);
    read.Require({"staySignedIn"});
    const bool on = read.BoolOrNumber("staySignedIn", false);
    const QString user = read.Text("userName", false);
    const QString password = read.Text("password", false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::TASKBAR, "automatic login settings", read);
        ShowMessage(QStringLiteral("tq_common_error_system"));
        return;
    }
    m_blUnreadable = false;
    m_pAutoLogin->setChecked(on);
    if (on) {
        m_pUser->setText(user);
        m_pPassword->setText(password);
    }
    Commit();
}

bool LocalDisplaySettingTab::IsInputLegal()
{
    if (!m_pAutoLogin->isChecked())
        return true;
    const bool userOk = m_pUser->Validate() == LINE_EDIT_OK;
    const bool pwdOk = m_pPassword->Validate() == LINE_EDIT_OK;
    return userOk && pwdOk;
}

Json::Value LocalDisplaySettingTab::CredentialParams() const
{
    Json::Value params(Json::objectValue);
    params["userName"] = m_pUser->text().toStdString();
    params["password"] = m_pPassword->text().toStdString();
    return params;
}

void LocalDisplaySettingTab::TestPassword()
{
    if (m_pAutoLogin->isChecked() && !IsInputLegal())
        return;
    m_pEncrypt->SendEncryptedWebApi(kApi, QStringLiteral("CheckLogin"), 1, 0, CredentialParams(), DestructiblePtr(),
                                    MakeCustomCallback(this, &LocalDisplaySettingTab::CheckLoginCallback),
                                    PasswordOnly());
    m_pTest->SetState(UlvoTestConnWidget::TESTING);
}

void LocalDisplaySettingTab::CheckLoginCallback(bool blSuccess, const Json::Value&)
{
    if (blSuccess) {
        m_pTest->SetState(UlvoTestConnWidget::DONE);
        return;
    }
    m_pTest->SetState(UlvoTestConnWidget::IDLE);
    ShowMessage(QStringLiteral("camera_conn_test_err_auth"));
}

void LocalDisplaySettingTab::SaveUserInfo()
{
    Json::Value params = CredentialParams();
    params["staySignedIn"] = m_pAutoLogin->isChecked();
    m_pEncrypt->SendEncryptedWebApi(kApi, QStringLiteral("SetAutoLogin"), 1, 0, params, DestructiblePtr(),
                                    MakeCustomCallback(this, &LocalDisplaySettingTab::SetAutoLoginCallback),
                                    PasswordOnly());
    m_blDone = false;
}

void LocalDisplaySettingTab::SetAutoLoginCallback(bool blSuccess, const Json::Value&)
{
    m_blDone = true;
    m_blSuccess = blSuccess;
    if (blSuccess) {
        Commit();
        UlvoMsgWidget* box = ShowMsgBox(m_pWindow ? static_cast<QObject*>(m_pWindow) : this,
                                        GetTextByKey(QStringLiteral("options_suggest_restart_localdisplay")),
                                        MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, this, [] {
                Json::Value params(Json::objectValue);
                params["service"] = 6;
                SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Restart"), 1, 0, params,
                           UlvoNetworkCallbackPtr());
            });
    } else {
        ShowMessage(QStringLiteral("camera_conn_test_err_auth"));
    }
    // The restart question is not waited for.
    emit SigSaveUserInfoDone();
}

void LocalDisplaySettingTab::ShowMessage(const QString& key)
{
    ShowMsgBox(m_pWindow ? static_cast<QObject*>(m_pWindow) : this, GetTextByKey(key), MSG_ICON_NONE, MSG_BUTTONS_OK,
               true);
}

bool LocalDisplaySettingTab::IsDirty()
{
    return m_pAutoLogin->IsDirty() || m_pUser->IsDirty() || m_pPassword->IsDirty();
}

void LocalDisplaySettingTab::Commit()
{
    m_pAutoLogin->Commit();
    m_pUser->Commit();
    m_pPassword->Commit();
}

void LocalDisplaySettingTab::Revert()
{
    m_pAutoLogin->Revert();
    m_pUser->Revert();
    m_pPassword->Revert();
}
