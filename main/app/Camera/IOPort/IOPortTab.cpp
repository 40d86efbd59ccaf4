/*
 * Builds the scrolling column of port field sets and carries what the input and output tabs share:
 * port count, load state, save checks and status reports. InitUI comes first, then SetCamera fits
 * the sets to the camera, and a load reply passes through TakeLoadReply and ShowLoaded. Sets are
 * made on demand and kept, so m_ports can be longer than the camera's port count, while the
 * revertable group holds just the camera's ports. Status and mask changes leave the tab as
 * SigSetStatusWidget for the window to carry out.
 */
#include "main/app/Camera/IOPort/IOPortTab.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/IOPort/IOPortFieldSet.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

IOPortTab::IOPortTab(QWidget* parent, const char* hintKey) : QWidget(parent), m_hintKey(hintKey) {}

// Kept out of the constructor because it needs the subclass's NewFieldSet, which a base
// constructor cannot reach. Later calls return at once, so the window and showEvent may both call
// it.
void IOPortTab::InitUI()
{
    if (m_blUiBuilt)
        return;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScroll = new UlvoScrollArea(this, true);
    m_pScroll->setWidgetResizable(true);
    m_pInner = new QWidget(m_pScroll);
    m_pInnerLayout = new QVBoxLayout(m_pInner);
    m_pInnerLayout->setContentsMargins(0, 0, 0, 8);
    m_pInnerLayout->setSpacing(4);
    CreateFieldSet(0);
    CreateFieldSet(1);
    // In the column, or the first two would sit unmanaged over each other at the top left.
    for (auto* set : m_ports)
        m_pInnerLayout->addWidget(set);
    // The stretch stays last: sets added later are inserted at their own index, ahead of it.
    m_pInnerLayout->addStretch(1);
    m_pInner->setMinimumSize(300, 0);
    m_pInner->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    new UlvoFloatScrollBar(m_pScroll->verticalScrollBar(), m_pScroll, m_pScroll->viewport(), QPoint(), false);
    m_pScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setWidget(m_pInner);
    layout->addWidget(m_pScroll);
    m_pHint = new QLabel(QStringLiteral("* ") + TranslateTextKey(m_hintKey), this);
    m_pHint->setStyleSheet(QStringLiteral("QLabel {color: #575D61;}"));
    m_pHint->hide();
    layout->addWidget(m_pHint);
    m_blUiBuilt = true;
    // Emitted last, since a receiver may go straight on to load the tab and needs the layout and
    // the first sets in place.
    emit SigUIInited();
}

void IOPortTab::CreateFieldSet(int index)
{
    IOPortFieldSet* set = NewFieldSet(m_pInner, index);
    set->hide();
    m_ports.append(set);
    // The set connected its own SlotKeepToggled in its constructor, and Qt runs slots in
    // connection order, so the hint is judged after the combo has followed the box.
    connect(set->GetKeepBox(), &QAbstractButton::toggled, this, &IOPortTab::SlotUpdateHint);
    connect(set->GetNormalCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IOPortTab::SlotUpdateHint);
}

IOPortFieldSet* IOPortTab::PortAt(int index) const
{
    return index >= 0 && index < m_ports.size() ? m_ports.at(index) : nullptr;
}

// Needs InitUI to have run, as new sets go into the layout made there. Sets are added but not
// removed: with two sets and 4 ports, indexes 2 and 3 are created; with 1 port, the second set
// remains as a hidden spare.
void IOPortTab::SetCamera(int camId, int ownerHbId, int camIdOnRec, int portCount, bool canSet)
{
    m_nCamId = camId;
    m_nOwnerHbId = ownerHbId;
    m_nCamIdOnRec = camIdOnRec;
    m_nPortCount = portCount;
    m_blCanSet = canSet;
    if (m_ports.size() < m_nPortCount) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_INFO, "CheckFieldNum FiledSetNum[%d] PortNum[%d]",
                 int(m_ports.size()), m_nPortCount);
        while (m_ports.size() < m_nPortCount) {
            const int index = m_ports.size();
            CreateFieldSet(index);
            m_pInnerLayout->insertWidget(index, m_ports.last());
        }
    }
    // The group is rebuilt from nothing, so that a port of an earlier, larger count no longer
    // takes part in IsDirty and Revert.
    while (!Members().isEmpty())
        RemoveAt(0);
    for (int i = 0; i < m_nPortCount && i < m_ports.size(); ++i)
        AddRevertable(m_ports.at(i));
    // Hidden until ShowLoaded, so the previous values are not shown as this camera's.
    for (IOPortFieldSet* set : m_ports)
        set->hide();
}

bool IOPortTab::HasUnreadablePort() const
{
    // Spare sets beyond the port count are left out, since they do not belong to the camera.
    for (int i = 0; i < m_nPortCount && i < m_ports.size(); ++i)
        if (!m_ports.at(i)->IsReadable())
            return true;
    return false;
}

bool IOPortTab::TakeLoadReply(bool success)
{
    // Set for a failed reply too: the load is over, and showEvent would otherwise mask the window
    // again for a reply that has already come.
    m_blEnumerated = true;
    // Both tabs share one status bar and mask, so a hidden tab does not touch them. On success
    // nothing is sent here; ShowLoaded does that.
    if (!success && isVisible())
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
    return success;
}

void IOPortTab::ShowLoaded(bool unreadable)
{
    for (IOPortFieldSet* set : m_ports)
        set->setVisible(set->GetIndex() < m_nPortCount);
    // The window says it again whenever this tab is shown (DeviceIOApp::SlotTabShown).
    if (isVisible() && unreadable)
        emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_error_system"), MASK_OFF, 0);
    else if (isVisible())
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
}

bool IOPortTab::IsDirty()
{
    // Before the UI is built there is nothing to edit, so the tab counts as unchanged.
    return m_blUiBuilt && UlvoRevertableGroup::IsDirty();
}

void IOPortTab::Revert()
{
    if (m_blUiBuilt)
        UlvoRevertableGroup::Revert();
}

void IOPortTab::ResetToDefault()
{
    if (!m_blUiBuilt)
        return;
    // Goes over every set, spares included, rather than over the group.
    for (IOPortFieldSet* set : m_ports)
        set->ResetToDefault();
    // The next showEvent shows the loading state again until a new reply arrives.
    m_blEnumerated = false;
}

void IOPortTab::SlotUpdateHint()
{
    // MASK_KEEP, because this also fires while values change under a running load or save, whose
    // mask must stay.
    if (IsDirty())
        emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_press_save_to_apply"), MASK_KEEP, 0);
    else
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_KEEP, 0);
}

bool IOPortTab::CheckSavable(bool requireLegal)
{
    if (!IsDirty()) {
        emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_setting_nochange"), MASK_KEEP, 5000);
        return false;
    }
    // Only the camera's own ports: the two sets made up front stay empty and hidden on a camera
    // of one port, and their blank names would refuse every save.
    for (int i = 0; i < m_nPortCount && i < m_ports.size(); ++i)
        if (UlvoLineEdit* name = m_ports.at(i)->GetNameEdit();
            name->Validate() != LINE_EDIT_OK || (requireLegal && !name->IsLegal())) {
            // DeviceIOApp::SlotSave masks the window before it calls the tab's Save, so the
            // refusal lifts the mask to let the user correct the name.
            emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_forminvalid"), MASK_OFF, 5000);
            return false;
        }
    return true;
}

void IOPortTab::SayFailedSave(const Json::Value& data)
{
    // For example, code 402 gives "camera_save_when_disable", shown as a warning with the mask
    // taken off.
    const char* key = IOPortSaveErrorKey(GetErrorCode(data));
    // A session the central server closed says nothing, but the window is not left masked.
    if (!key) {
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
        return;
    }
    emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey(key), MASK_OFF, 5000);
}

void IOPortTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_blUiBuilt) {
        emit SigSetStatusWidget(STATUS_LOADING, TranslateTextKey("tq_common_common_loading"), MASK_ON, 0);
        // Emits SigUIInited before it returns, so the load may already be under way when the flag
        // is tested below.
        InitUI();
    }
    // Says the tab's own state anew, as the other tab may have used the bar while this one was
    // hidden.
    if (m_blEnumerated)
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
    else
        emit SigSetStatusWidget(STATUS_LOADING, TranslateTextKey("tq_common_common_loading"), MASK_ON, 0);
}
