/*
 * Holds the editable settings of one port and tells whether they differ from the last committed
 * ones. The keep box rules the normal state combo: each change of the box goes through
 * SlotKeepToggled, which either restores the saved normal state or clears and disables the combo.
 * Snapshots of box, combo and name, in that order, serve both IsDirty and Revert. The two free
 * functions at the end support the tabs: one turns a failed save's code into a text key, the other
 * takes a port with an unreadable entry out of use.
 */
#include "main/app/Camera/IOPort/IOPortFieldSet.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int kNameInput = 1;

QString PortLabel(const char* key)
{
    return TranslateTextKey(key) + QLatin1Char(':');
}
} // namespace

IOPortFieldSet::IOPortFieldSet(QWidget* parent, int index, const char* keepKey, std::function<bool()> canSetNormal)
    : UlvoFieldSet(parent), m_nIndex(index), m_canSetNormal(std::move(canSetNormal))
{
    m_pContent = new QWidget(this);
    m_pGrid = new QGridLayout(m_pContent);
    m_pGrid->setContentsMargins(4, 8, 4, 8);
    m_pGrid->setHorizontalSpacing(4);
    m_pGrid->setVerticalSpacing(4);
    m_pGrid->setColumnStretch(0, 0);
    m_pGrid->setColumnStretch(1, 0);
    m_pGrid->setColumnStretch(2, 1);
    m_pGrid->setColumnMinimumWidth(0, 180);
    m_pGrid->setColumnMinimumWidth(1, 200);
    m_pContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pContent->setMinimumSize(660, 0);
    m_pKeepBox = new UlvoCheckBox(TranslateTextKey(keepKey), m_pContent);
    m_pGrid->addWidget(WrapWithInfoIcon(m_pKeepBox, TranslateTextKey("camera_confirm_device_setting"), true), 0, 0, 1,
                       2);
    m_pNameEdit = new UlvoLineEdit(m_pContent, kNameInput, false, -1, true);
    m_pGrid->addWidget(new QLabel(PortLabel("tq_common_common_name"), m_pContent), 1, 0);
    m_pGrid->addWidget(m_pNameEdit, 1, 1);
    m_pNormalCombo = new UlvoComboBox(m_pContent);
    m_pNormalCombo->AddItem(TranslateTextKey("digital_output_open_circuit"));
    m_pNormalCombo->AddItem(TranslateTextKey("digital_output_grounded_circuit"));
    m_pGrid->addWidget(new QLabel(PortLabel("digital_output_normal_state"), m_pContent), 2, 0);
    m_pGrid->addWidget(m_pNormalCombo, 2, 1);
    // Created here but not placed: the subclass puts it into the grid.
    m_pStateLabel = new QLabel(m_pContent);
    connect(m_pKeepBox, &QAbstractButton::toggled, this, &IOPortFieldSet::SlotKeepToggled);
    m_pKeepBox->setChecked(true);
    // Called directly as well, so the combo is cleared and disabled whether or not setChecked
    // emitted toggled. With true passed, m_canSetNormal is not called during construction.
    SlotKeepToggled(true);
}

void IOPortFieldSet::SlotKeepToggled(bool blChecked)
{
    // The combo goes back to the saved value, not to an unsaved choice. With 1 saved and 0 picked
    // by hand, checking the box and unchecking it again shows 1.
    const bool editable = !blChecked && m_canSetNormal();
    if (editable)
        m_pNormalCombo->setCurrentIndex(m_nSavedNormal);
    else
        m_pNormalCombo->ClearSelection();
    m_pNormalCombo->setEnabled(editable);
}

void IOPortFieldSet::Load(bool keep, int normal, const QString& name)
{
    {
        // Blocked because a toggle here would run SlotKeepToggled while m_nSavedNormal still holds
        // the previous load's value, and would make the tab update its hint halfway through.
        const QSignalBlocker keepQuiet(m_pKeepBox);
        const QSignalBlocker comboQuiet(m_pNormalCombo);
        m_pKeepBox->setChecked(keep);
        if (m_canSetNormal() && !keep)
            m_pNormalCombo->setCurrentIndex(normal);
        else
            m_pNormalCombo->ClearSelection();
        m_nSavedNormal = normal;
        m_pNameEdit->setText(name);
    }
    // Runs after the blockers are gone and the new saved value is in place; this call also sets
    // whether the combo is enabled. No snapshot is taken, so IsDirty compares with the old
    // original until SaveOriginalState or Commit runs.
    SlotKeepToggled(m_pKeepBox->isChecked());
}

int IOPortFieldSet::NormalValue() const
{
    // A cleared combo, as when the camera keeps its own setting, counts as 0.
    return m_pNormalCombo->currentIndex() == 1 ? 1 : 0;
}

void IOPortFieldSet::ShowState(const char* key, const char* colour)
{
    m_pStateLabel->setText(TranslateTextKey(key));
    m_pStateLabel->setStyleSheet(QStringLiteral("QLabel {color: %1;}").arg(QLatin1String(colour)));
}

QList<QVariant> IOPortFieldSet::Snapshot() const
{
    // Revert reads these by position, so a change of order or count must be made there too,
    // including its size check of 3.
    return {m_pKeepBox->isChecked(), m_pNormalCombo->currentIndex(), m_pNameEdit->text()};
}

void IOPortFieldSet::SaveCurrentState()
{
    m_current = Snapshot();
}

void IOPortFieldSet::SaveOriginalState()
{
    m_original = Snapshot();
}

bool IOPortFieldSet::IsDirty()
{
    if (!m_blReadable)
        return false;
    SaveCurrentState();
    // Before the first SaveOriginalState the original is empty, 3 entries against 0, and the port
    // counts as unchanged.
    if (m_current.size() != m_original.size()) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "size of states is not equal [%d] [%d]",
                 int(m_current.size()), int(m_original.size()));
        return false;
    }
    for (int i = 0; i < m_current.size(); ++i)
        if (m_current.at(i) != m_original.at(i)) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "idx[%d] is dirty current[%s] original[%s]", i,
                     qUtf8Printable(m_current.at(i).toString()), qUtf8Printable(m_original.at(i).toString()));
            return true;
        }
    return false;
}

void IOPortFieldSet::Revert()
{
    if (m_original.size() != 3)
        return;
    // The box goes first: its toggle may set the combo to the saved value, and the lines below
    // then put the snapshot's index over it. For an original of {false, 1, "Door"} the combo ends
    // at 1 if the camera accepts a normal state.
    m_pKeepBox->setChecked(m_original.at(0).toBool());
    if (m_canSetNormal() && !m_pKeepBox->isChecked())
        m_pNormalCombo->setCurrentIndex(m_original.at(1).toInt());
    else
        m_pNormalCombo->ClearSelection();
    m_pNameEdit->setText(m_original.at(2).toString());
}

void IOPortFieldSet::ResetToDefault()
{
    // Leaves box, combo and name as they are, along with both snapshots.
    SetCollapsed(false);
    ClearState();
}

const char* IOPortSaveErrorKey(int code)
{
    switch (code) {
    case 407:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "Save cms closed");
        // Null means that there is nothing to tell the user, so a caller must test for it before
        // translating the key.
        return nullptr;
    case 402:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "Save cms disabled");
        return "camera_save_when_disable";
    case 400:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "Save cms disconnected");
        return "camera_save_when_disconnect";
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "Save error system");
        return "tq_common_error_system";
    }
}

bool EnableIfReadable(IOPortFieldSet* set, const Json::Value& entry, const char* what,
                      std::initializer_list<const char*> bools, std::initializer_list<const char*> ints,
                      std::initializer_list<const char*> texts)
{
    // The values read are dropped; the calls are made for what the reader then answers in
    // IsReadable.
    UlvoMemberReader read(entry);
    for (const char* name : bools)
        read.BoolOrNumber(name, false);
    for (const char* name : ints)
        read.Int(name, 0);
    for (const char* name : texts)
        read.Text(name, false);
    // Both flags are set on every call, so a port that was shut off comes back once a later entry
    // can be read.
    set->setEnabled(read.IsReadable());
    set->SetReadable(read.IsReadable());
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::CAMERA, what, read);
    return read.IsReadable();
}
