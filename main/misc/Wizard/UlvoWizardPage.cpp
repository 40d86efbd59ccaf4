/*
 * Gives a wizard page its titled column layout and default hooks, and passes the page's requests
 * on. Field reads and status masks go through the wizard stored by SetWizard, so before that call
 * they only log an error. Plain masking looks up the enclosing base window instead and does not
 * use the stored wizard.
 */
#include "main/misc/Wizard/UlvoWizardPage.h"

#include "gui/Window/UlvoBaseWindow.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

UlvoWizardPage::UlvoWizardPage() : QWidget(nullptr)
{
    m_TitleLabel.setObjectName(QStringLiteral("PageTitle"));
    m_TitleLabel.setMinimumSize(100, 28);
    m_TitleLabel.setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_TitleLabel.hide();
    m_Layout.setContentsMargins(0, 0, 0, 0);
    m_Layout.setSpacing(6);
    m_Layout.addWidget(&m_TitleLabel);
    setLayout(&m_Layout);
    setMinimumSize(400, 40);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setStyleSheet(QStringLiteral(
        "QLabel#PageTitle{color: #36434D; font-weight: bold; font-size: 18px; padding: 0px 0px 11px 1px; "
        "margin-top: 9px;}QLabel#PageTitle{border-width: 0px 0px 1px 0px; border-style: solid; "
        "border-color: #cccccc;}"));
}

// Empty defaults let a subclass override only the hooks it needs; NextId is the one it must
// supply.
void UlvoWizardPage::InitializePage() {}
void UlvoWizardPage::CleanupPage() {}

// A page without its own check passes as VALID.
void UlvoWizardPage::ValidatePage(int* result)
{
    if (result)
        *result = VALID;
}

// Each call adds another widget below the earlier ones instead of replacing them. The installed
// layout makes the page its parent, so the content is deleted with the page.
void UlvoWizardPage::SetPageContent(QWidget* pPageContent)
{
    if (!pPageContent) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: pPageContent is null");
        return;
    }
    m_Layout.addWidget(pPageContent, 0);
    pPageContent->show();
}

void UlvoWizardPage::SetTitle(const QString& text)
{
    m_TitleLabel.setText(text);
    m_TitleLabel.show();
}

// A null argument leaves the earlier wizard in place.
void UlvoWizardPage::SetWizard(UlvoWizard* pWizard)
{
    if (!pWizard) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: pWizard is null");
        return;
    }
    m_pWizard = pWizard;
}

QVariant UlvoWizardPage::Field(const QString& name) const
{
    if (!m_pWizard) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: m_pWidget is null");
        return QVariant();
    }
    return m_pWizard->Field(name, QVariant());
}

void UlvoWizardPage::MaskWithStatus(int code)
{
    if (!m_pWizard) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: m_pWizard is null");
        return;
    }
    m_pWizard->MaskWithStatus(code);
}

void UlvoWizardPage::UnmaskWithClear()
{
    if (!m_pWizard) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: m_pWizard is null");
        return;
    }
    m_pWizard->UnmaskWithClear();
}

// Does nothing, without logging, when GetParentBaseWin finds no window.
void UlvoWizardPage::Mask(bool blShowLoading)
{
    if (UlvoBaseWindow* window = GetParentBaseWin(this))
        window->SlotMask(blShowLoading);
}

void UlvoWizardPage::Unmask()
{
    if (UlvoBaseWindow* window = GetParentBaseWin(this))
        window->SlotUnmask();
}
