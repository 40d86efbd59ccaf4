/*
 * Offers six stream-profile choices in two groups, live and mobile viewing above and the four
 * recording types below, and converts them from and to one comma-separated text. m_choices has the
 * order of the numbers in that text: 0 is live view, 1 is mobile, 2 to 5 are the schedule rows;
 * layout, loading and saving rely on it. Refresh keeps the parsed numbers in m_stored and selects
 * the matching items. SaveParams sends the current indexes and falls back on m_stored where a box
 * has no item selected.
 */
#include "main/app/HomeMode/HomeModeProfileStm.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/ScheduleBox.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
// The position in this table is the number that is saved: 0 high quality, 1 balanced, 2 low
// bandwidth. Another order would give stored profiles a different meaning.
const char* const kProfileTexts[] = {"camera_profile_high_quality", "camera_profile_balanced",
                                     "camera_profile_low_bandwidth"};

// Both groups use the same minimum width for column 0, so their boxes line up as long as no label
// needs more. Column 2 stays empty and takes the spare width, which keeps labels and boxes at the
// left.
QGridLayout* ProfileGrid(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnStretch(2, 1);
    return grid;
}
} // namespace

HomeModeProfileStm::HomeModeProfileStm(QWidget* parent) : HomeModeProfilePage(parent)
{
    // The loop variable is a reference to the pointer, since the new boxes must land in m_choices
    // itself. They start as children of the page and move to their group's content widget when its
    // grid takes them. The items get their texts in Retranslate.
    for (UlvoComboBox*& choice : m_choices) {
        choice = new UlvoComboBox(this);
        choice->setFixedWidth(250);
        for (int item = 0; item < 3; ++item)
            choice->addItem(QString(), item);
    }
    m_pLiveSet = new UlvoFieldSet(this);
    auto* live = new QWidget(m_pLiveSet);
    QGridLayout* liveGrid = ProfileGrid(live);
    m_pLiveLabel = new UlvoWordWrapLabel(live);
    m_pMobileLabel = new UlvoWordWrapLabel(live);
    m_pLiveLabel->SetLineHeight(28);
    m_pMobileLabel->SetLineHeight(28);
    liveGrid->addWidget(m_pLiveLabel, 0, 0);
    liveGrid->addWidget(m_choices[0], 0, 1, Qt::AlignTop);
    liveGrid->addWidget(m_pMobileLabel, 1, 0);
    liveGrid->addWidget(m_choices[1], 1, 1, Qt::AlignTop);
    m_pLiveSet->SetContentWidget(live);

    m_pScheduleSet = new UlvoFieldSet(this);
    auto* schedule = new QWidget(m_pScheduleSet);
    QGridLayout* scheduleGrid = ProfileGrid(schedule);
    // The first two choices belong to live view and mobile, so a row's choice is two further on:
    // row 0 is schedule type 1 with m_choices[2], row 3 is type 4 with m_choices[5].
    for (int row = 0; row < 4; ++row) {
        m_boxes[row] = new ScheduleBox(schedule, true);
        m_boxes[row]->SetType(row + 1);
        scheduleGrid->addWidget(m_boxes[row], row, 0);
        scheduleGrid->addWidget(m_choices[row + 2], row, 1);
    }
    m_pScheduleSet->SetContentWidget(schedule);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLiveSet);
    layout->addWidget(m_pScheduleSet);
    layout->addStretch();
    // Comes last because it writes to the boxes, labels and field sets created above.
    Retranslate();
}

// Renames the items in place instead of adding them anew, so the selections survive a change of
// language.
void HomeModeProfileStm::Retranslate()
{
    for (UlvoComboBox* choice : m_choices)
        for (int item = 0; item < 3; ++item)
            choice->setItemText(item, TranslateTextKey(kProfileTexts[item]));
    m_pLiveSet->SetTitle(TranslateTextKey("camera_liveview_setting_header"));
    m_pScheduleSet->SetTitle(TranslateTextKey("camera_schedule_recording_type_header"));
    m_pLiveLabel->SetText(TranslateTextKey("camera_stm_type_liveview") + QLatin1Char(':'));
    m_pMobileLabel->SetText(TranslateTextKey("camera_stm_type_mobile") + QLatin1Char(':'));
    m_boxes[0]->SetText(TranslateTextKey("camera_abbre_camera_continuous_recording") + QLatin1Char(':'));
    m_boxes[1]->SetText(TranslateTextKey("camera_abbre_camera_motion_recording") + QLatin1Char(':'));
    m_boxes[2]->SetText(TranslateTextKey("tq_common_common_customize") + QStringLiteral(" 1:"));
    m_boxes[3]->SetText(TranslateTextKey("tq_common_common_customize") + QStringLiteral(" 2:"));
}

bool HomeModeProfileStm::Refresh(const Json::Value& info)
{
    UlvoMemberReader read(info);
    // The parser returns six numbers or none, so a stored "0,1,2" arrives as an empty list and is
    // refused below. A record without the member is accepted and leaves the choices and m_stored
    // alone.
    const QList<int> numbers = ParseStreamProfile(read.Text("stream_profile", false));
    // Stored choices that do not split into six numbers would be saved back as the ones shown.
    if (!read.IsReadable() || (read.Has("stream_profile") && numbers.size() != CHOICES)) {
        LogUnreadableReply(DebugLogger::HOME_MODE, "home-mode stream profiles", read);
        return false;
    }
    if (numbers.size() == CHOICES) {
        m_stored = numbers;
        for (int i = 0; i < CHOICES; ++i) {
            const int value = numbers.at(i);
            // A number without an item clears the selection. If the third number is 7,
            // m_choices[2] shows nothing, and saving writes 7 again unless the user picks an item.
            m_choices[i]->setCurrentIndex(value >= 0 && value < 3 ? value : -1);
            m_choices[i]->setEnabled(CanEdit());
        }
    }
    Commit();
    return true;
}

Json::Value HomeModeProfileStm::SaveParams()
{
    QList<int> shown;
    for (UlvoComboBox* choice : m_choices)
        shown << choice->currentIndex();
    Json::Value params(Json::objectValue);
    params["stream_profile"] = BuildStreamProfile(m_stored, shown).toStdString();
    params["save_stream_profile"] = true;
    return params;
}

void HomeModeProfileStm::ResetToDefault()
{
    for (UlvoComboBox* choice : m_choices)
        choice->ResetToDefault();
}

void HomeModeProfileStm::Revert()
{
    for (UlvoComboBox* choice : m_choices)
        choice->Revert();
}

bool HomeModeProfileStm::IsDirty()
{
    for (UlvoComboBox* choice : m_choices)
        if (choice->IsDirty())
            return true;
    return false;
}

// Takes the current selections as the base for IsDirty and Revert. Refresh calls it after
// selecting the items; called earlier, the loaded values would look like user changes.
void HomeModeProfileStm::Commit()
{
    for (UlvoComboBox* choice : m_choices)
        choice->Commit();
}
