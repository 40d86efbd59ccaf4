#pragma once
#include "gui/Window/UlvoWindow.h"

class QLabel;
class UlvoLineEdit;
class UlvoWordWrapLabel;

// Asks for the one-time code of a server that has 2-step verification on. The owner
// listens to SigSubmitOtp, sends its request again with FillOtpParam's "otpCode" and
// reports the outcome through SlotVerifyAndSaveDone; the window stays for another try
// after a failure.
class CMSOTPVerificationWidget : public UlvoWindow
{
    Q_OBJECT
public:
    CMSOTPVerificationWidget();

    // "otpCode": the code as an int; a text that is no number gives 0.
    void FillOtpParam(Json::Value& params) const;
    UlvoLineEdit* GetCodeEdit() const { return m_pCodeEdit; }

signals:
    void SigSubmitOtp();

public slots:
    void SlotVerifyAndSave();
    void SlotVerifyAndSaveDone(bool blSuccess, QString strErrorMsg);

private:
    UlvoWordWrapLabel* m_pDescLabel = nullptr;
    QLabel* m_pCodeLabel = nullptr;
    UlvoLineEdit* m_pCodeEdit = nullptr;
};
