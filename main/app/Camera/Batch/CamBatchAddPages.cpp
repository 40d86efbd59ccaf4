#include "main/app/Camera/Batch/CamBatchAddPages.h"

#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QSize kWizardSize(729, 555);

void AnimateWizard(UlvoWizardPage* page)
{
    if (UlvoWizard* wizard = page->GetWizard())
        wizard->AnimateResize(kWizardSize);
}
} // namespace

CamBatchChoicePage::CamBatchChoicePage(const char* titleKey, const char* questionKey, const char* firstKey,
                                       const char* secondKey)
{
    auto* content = new QWidget(this);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    auto* gridHost = new QWidget(content);
    auto* grid = new QGridLayout(gridHost);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(4);
    grid->setRowMinimumHeight(0, 28);
    grid->setRowMinimumHeight(1, 28);
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnStretch(0, 150);
    grid->setColumnStretch(1, 300);
    grid->setColumnStretch(2, 150);
    auto* question =
        new UlvoWordWrapLabel(QStringLiteral("%1:").arg(GetTextByKey(QLatin1String(questionKey))), gridHost);
    question->SetLineHeight(28);
    m_first = new QRadioButton(GetTextByKey(QLatin1String(firstKey)), gridHost);
    m_second = new QRadioButton(GetTextByKey(QLatin1String(secondKey)), gridHost);
    m_first->setChecked(true);
    grid->addWidget(question, 0, 0);
    grid->addWidget(m_first, 0, 1);
    grid->addWidget(m_second, 1, 1);
    box->addWidget(gridHost);
    box->addStretch();
    SetPageContent(content);
    SetTitle(GetTextByKey(QLatin1String(titleKey)));
}

int CamBatchChoicePage::Choice() const
{
    if (m_first->isChecked())
        return 1;
    if (m_second->isChecked())
        return 2;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unreachable: one of the radio button should be checked");
    return 0;
}

CamAddModeSelectPage::CamAddModeSelectPage()
    : CamBatchChoicePage("camera_camera_model_selection", "camera_camera_new_desc", "camera_camera_one_step",
                         "camera_camera_wizard")
{
}

int CamAddModeSelectPage::NextId()
{
    if (GetFirst()->isChecked())
        return 1;
    return IsCmsHostMode() ? 2 : 3;
}

void CamAddModeSelectPage::ValidatePage(int* result)
{
    const int mode = Choice();
    if (mode == 0) {
        *result = INVALID;
        return;
    }
    emit SigFieldChanged(QStringLiteral("setup_mode"), mode);
    if (!IsCmsHostMode())
        emit SigFieldChanged(QStringLiteral("camServerId"), 0);
    *result = VALID;
}

CamAddCapTypeSelectPage::CamAddCapTypeSelectPage()
    : CamBatchChoicePage("camera_camera_protocol", "camera_camera_select_protocol", "camera_camera_protocol_upnp",
                         "camera_camera_protocol_onvif")
{
}

int CamAddCapTypeSelectPage::NextId()
{
    return IsCmsHostMode() ? 2 : 4;
}

void CamAddCapTypeSelectPage::InitializePage()
{
    AnimateWizard(this);
}

void CamAddCapTypeSelectPage::ValidatePage(int* result)
{
    const int choice = Choice();
    if (choice == 0) {
        *result = INVALID;
        return;
    }
    CamSearchFilterParams filter;
    filter.type = choice == 1 ? CamSearchFilterParams::FILTER_UPNP : CamSearchFilterParams::FILTER_ONVIF;
    emit SigFieldChanged(QStringLiteral("filter_params"), QVariant::fromValue(filter));
    *result = VALID;
}

CamBatchServerSelectPage::CamBatchServerSelectPage() : ServerSelectPage(0) {}

int CamBatchServerSelectPage::NextId()
{
    const QVariant mode = Field(QStringLiteral("setup_mode"));
    if (!mode.isValid())
        return 4;
    switch (mode.toInt()) {
    case 1:
        return 4;
    case 2:
        return 3;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Unrecognized add mode '%d'", mode.toInt());
        return 4;
    }
}

void CamBatchServerSelectPage::InitializePage()
{
    ServerSelectPage::InitializePage();
    AnimateWizard(this);
}

void CamBatchServerSelectPage::ValidatePage(int* result)
{
    const int serverId = GetTable()->GetSelectedServerId();
    if (serverId < 0) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("tq_common_select_server")), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        *result = HANDLED;
        return;
    }
    m_blSkipNextRefresh = true;
    emit SigFieldChanged(QStringLiteral("camServerId"), serverId);
    *result = VALID;
}

CamEditorTabPage::CamEditorTabPage(FullCameraEdit* editor, int editorPage, const char* titleKey, NextIdRule nextId)
    : m_editor(editor), m_editorPage(editorPage), m_nextId(std::move(nextId))
{
    m_tab = editor ? editor->GetPage(editorPage) : nullptr;
    if (m_tab) {
        m_tab->InitUI();
        SetPageContent(m_tab);
    }
    if (titleKey)
        SetTitle(GetTextByKey(QLatin1String(titleKey)));
}

int CamEditorTabPage::NextId()
{
    return m_nextId ? m_nextId() : -1;
}

void CamEditorTabPage::InitializePage()
{
    if (m_editorPage == CamEditCmdLists::PAGE_VIDEO) {
        AnimateWizard(this);
        if (m_editor)
            m_editor->DisableVideoForUserDefined();
    } else if (m_editorPage == CamEditCmdLists::PAGE_RECORD) {
        if (auto* record = qobject_cast<RecordEdit*>(m_tab))
            record->SlotUpdateSpaceEstimateEnable();
    }
}

void CamEditorTabPage::ValidatePage(int* result)
{
    // The video and record tabs refuse illegal input; the schedule and intercom tabs hold none.
    const bool checked = m_editorPage == CamEditCmdLists::PAGE_VIDEO || m_editorPage == CamEditCmdLists::PAGE_RECORD;
    auto* lockable = checked ? dynamic_cast<UlvoLockable*>(m_tab) : nullptr;
    *result = lockable && lockable->IsLocked() ? INVALID : VALID;
}
