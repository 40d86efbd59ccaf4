#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Up to 8 digits; the format rule accepts 6 or 8.
constexpr int kOtpInputType = 15;
constexpr int kWarningMs = 5000;
} // namespace

CMSOTPVerificationWidget::CMSOTPVerificationWidget() : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(400, 160);
    if (QLayout* body = GetBodyWidget()->layout())
        body->setContentsMargins(20, 0, 20, 0);
    GetHeader()->SetButtonCount(1);
    SetTitle(TranslateTextKey("login_join_account_title"));

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignLeft);
    m_pDescLabel = new UlvoWordWrapLabel(TranslateTextKey("login_enter_otp_desc"), content);
    m_pDescLabel->SetLineHeight(15);
    column->addWidget(m_pDescLabel);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_pCodeLabel = new UlvoLabel(TranslateTextKey("login_otp_code") + QLatin1Char(':'), content);
    m_pCodeLabel->setFixedWidth(150);
    m_pCodeLabel->setFixedHeight(28);
    m_pCodeEdit = new UlvoLineEdit(content, kOtpInputType, false);
    m_pCodeEdit->setObjectName(QStringLiteral("CmsOtpCodeEdit"));
    m_pCodeEdit->setFixedWidth(180);
    m_pCodeEdit->setEchoMode(QLineEdit::Password);
    row->addWidget(m_pCodeLabel);
    row->addWidget(m_pCodeEdit);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    AddContentWidget(content);

    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    if (QPushButton* cancel = GetButton(BOTTOM_BAR_CANCEL))
        connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    if (QPushButton* ok = GetButton(BOTTOM_BAR_OK))
        connect(ok, &QPushButton::clicked, this, &CMSOTPVerificationWidget::SlotVerifyAndSave);
    // Return in the code field is the window's OK, which the window's keys press.
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
}

void CMSOTPVerificationWidget::FillOtpParam(Json::Value& params) const
{
    bool ok = false;
    const int code = m_pCodeEdit->text().toInt(&ok, 10);
    params["otpCode"] = ok ? code : 0;
}

void CMSOTPVerificationWidget::SlotVerifyAndSave()
{
    if (m_pCodeEdit->Validate() != LINE_EDIT_OK) {
        ShowWarningStatus(TranslateTextKey("tq_common_invalid_format"), kWarningMs);
        return;
    }
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    emit SigSubmitOtp();
}

void CMSOTPVerificationWidget::SlotVerifyAndSaveDone(bool blSuccess, QString strErrorMsg)
{
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    if (blSuccess) {
        close();
        return;
    }
    ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
