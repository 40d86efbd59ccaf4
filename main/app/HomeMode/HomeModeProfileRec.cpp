#include "main/app/HomeMode/HomeModeProfileRec.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/DetectionModeField.h"
#include "main/app/Camera/DigitalInputMenu.h"
#include "main/app/Camera/ScheduleEdit.h"
#include "main/app/Camera/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVBoxLayout>

int MergeShownInputBit(int stored, int shown)
{
    return (stored & ~1) | (shown & 1);
}

HomeModeProfileRec::HomeModeProfileRec(QWidget* parent) : HomeModeProfilePage(parent)
{
    m_pEdit = new ScheduleEdit(this, TranslateTextKey("camera_camera_setting_tip"));
    setMinimumSize(667, 390);
    m_pEdit->InitUI();
    m_pPicker = qobject_cast<SchedulePicker*>(m_pEdit->GetEditor(ScheduleEdit::INDEX_PICKER));
    m_pDetect1 = qobject_cast<DetectionModeField*>(m_pEdit->GetEditor(ScheduleEdit::INDEX_CUSTOM1_DETECT));
    m_pDetect2 = qobject_cast<DetectionModeField*>(m_pEdit->GetEditor(ScheduleEdit::INDEX_CUSTOM2_DETECT));
    m_pInput1 = qobject_cast<DigitalInputMenu*>(m_pEdit->GetEditor(ScheduleEdit::INDEX_CUSTOM1_DI));
    m_pInput2 = qobject_cast<DigitalInputMenu*>(m_pEdit->GetEditor(ScheduleEdit::INDEX_CUSTOM2_DI));
    for (DigitalInputMenu* menu : {m_pInput1, m_pInput2})
        if (menu)
            menu->SetInputCount(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pEdit);
}

void HomeModeProfileRec::Refresh(const Json::Value& info)
{
    if (!m_pPicker || !m_pDetect1 || !m_pDetect2 || !m_pInput1 || !m_pInput2)
        return;
    const QString text = QString::fromStdString(GetJsonString(info, "rec_schedule", ""));
    ScheduleGrid grid;
    if (SchedulePicker::ScheduleStringToList(text, grid))
        m_pPicker->SetSchedule(grid);
    else
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Home-mode recording schedule of %d characters ignored",
                 int(text.size()));
    m_pPicker->update();
    m_pDetect1->SetSelection(GetJsonIntInRange(info, "custom1_det", 0), {});
    m_pDetect2->SetSelection(GetJsonIntInRange(info, "custom2_det", 0), {});
    m_storedDi1 = GetJsonIntInRange(info, "custom1_di", 0);
    m_storedDi2 = GetJsonIntInRange(info, "custom2_di", 0);
    m_pInput1->Import(m_storedDi1 & 1);
    m_pInput2->Import(m_storedDi2 & 1);
    m_pEdit->setEnabled(CanEdit());
    Commit();
}

Json::Value HomeModeProfileRec::SaveParams()
{
    Json::Value params(Json::objectValue);
    params["save_rec_schedule"] = true;
    params["rec_schedule"] = m_pPicker ? m_pPicker->GetScheduleString().toStdString() : std::string();
    params["custom1_det"] = m_pDetect1 ? m_pDetect1->GetSelectedMask() : 0;
    params["custom2_det"] = m_pDetect2 ? m_pDetect2->GetSelectedMask() : 0;
    params["custom1_di"] = MergeShownInputBit(m_storedDi1, m_pInput1 ? m_pInput1->Export() : 0);
    params["custom2_di"] = MergeShownInputBit(m_storedDi2, m_pInput2 ? m_pInput2->Export() : 0);
    return params;
}

void HomeModeProfileRec::ResetToDefault()
{
    m_pEdit->ResetToDefault();
}

void HomeModeProfileRec::Revert()
{
    m_pEdit->Revert();
}

bool HomeModeProfileRec::IsDirty()
{
    return m_pEdit->IsDirty();
}

bool HomeModeProfileRec::IsDefault()
{
    return m_pEdit->IsDefault();
}

void HomeModeProfileRec::Commit()
{
    m_pEdit->Commit();
}
