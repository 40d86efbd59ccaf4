/*
 * Shows the weekly recording schedule of home mode with the detection and input triggers of the
 * two customized types, and turns them back into save parameters. The editors live inside one
 * ScheduleEdit; the constructor fetches them by index, Refresh fills them from the record and
 * SaveParams reads them out. Defaults, undo and change tracking are passed on to the ScheduleEdit.
 * Refresh ends in Commit, so that loaded values do not count as user changes. The whole input
 * masks stay in m_storedDi1 and m_storedDi2, because the menus are given bit 0 alone.
 */
#include "main/app/HomeMode/HomeModeProfileRec.h"

#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/ScheduleFields/DetectionModeField.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVBoxLayout>

// Stored 6 (binary 110) with shown 1 gives 7, and stored 7 with shown 0 gives 6. Higher bits of
// shown are masked off, so a menu's export cannot overwrite bits the page does not show.
int MergeShownInputBit(int stored, int shown)
{
    return (stored & ~1) | (shown & 1);
}

HomeModeProfileRec::HomeModeProfileRec(QWidget* parent) : HomeModeProfilePage(parent)
{
    m_pEdit = new ScheduleEdit(this, TranslateTextKey("camera_camera_setting_tip"));
    setMinimumSize(667, 390);
    m_pEdit->InitUI();
    // qobject_cast gives null for an editor that is null or of another type, so each of these five
    // members can stay null; Refresh and SaveParams test them before use.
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
    // Until the record comes the page shows its defaults, unchanged: a close while the load
    // hangs has nothing to ask about.
    Commit();
}

bool HomeModeProfileRec::Refresh(const Json::Value& info)
{
    if (!m_pPicker || !m_pDetect1 || !m_pDetect2 || !m_pInput1 || !m_pInput2)
        return true;
    // Everything is read into locals first: a refused record then leaves the widgets and the
    // stored masks as they were.
    UlvoMemberReader read(info);
    const QString text = read.Text("rec_schedule", false);
    const int detect1 = read.Int("custom1_det", 0);
    const int detect2 = read.Int("custom2_det", 0);
    const int input1 = read.Int("custom1_di", 0);
    const int input2 = read.Int("custom2_di", 0);
    ScheduleGrid grid;
    const bool gridRead = SchedulePicker::ScheduleStringToList(text, grid);
    // A stored schedule of another length would be saved back as the one shown before.
    if (!read.IsReadable() || (read.Has("rec_schedule") && !gridRead)) {
        LogUnreadableReply(DebugLogger::HOME_MODE, "home-mode recording settings", read);
        if (read.IsReadable())
            ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Home-mode recording schedule of %d characters",
                     int(text.size()));
        return false;
    }
    // Without a parsed grid the picker keeps its schedule, while the triggers below are still
    // taken from the record.
    if (gridRead)
        m_pPicker->SetSchedule(grid);
    m_pPicker->update();
    m_pDetect1->SetSelection(detect1, {});
    m_pDetect2->SetSelection(detect2, {});
    // The whole mask is kept before the menu gets its one bit. A stored 5 puts 1 into the menu; if
    // the user clears it, SaveParams sends 4.
    m_storedDi1 = input1;
    m_storedDi2 = input2;
    m_pInput1->Import(m_storedDi1 & 1);
    m_pInput2->Import(m_storedDi2 & 1);
    m_pEdit->setEnabled(CanEdit());
    Commit();
    return true;
}

Json::Value HomeModeProfileRec::SaveParams()
{
    Json::Value params(Json::objectValue);
    params["save_rec_schedule"] = true;
    params["rec_schedule"] = m_pPicker ? m_pPicker->GetScheduleString().toStdString() : std::string();
    params["custom1_det"] = m_pDetect1 ? m_pDetect1->GetSelectedMask() : 0;
    params["custom2_det"] = m_pDetect2 ? m_pDetect2->GetSelectedMask() : 0;
    // The hidden bits come from the last Refresh that succeeded and are 0 before the first one.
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
