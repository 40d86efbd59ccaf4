/*
 * Builds a dialog with two exclusive choices, a box of recording servers and a confirmation check,
 * and reports the chosen server id through SigConfirmReplace. A change of choice goes to
 * SlotChoiceToggled, which sets the state of the box; this and a click on the check both end in
 * UpdateOk, which decides whether OK can be pressed. After OK the window stays open, masked and
 * with a saving status, until the opener deals with it.
 */
#include "main/app/CMS/List/ReplaceServWin.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The two radio buttons sit in separate rows, so the row does not make them exclusive; m_pGroup
// does.
QHBoxLayout* ChoiceRow(QVBoxLayout* parent, QWidget* owner, UlvoRadioButton* choice, const char* infoKey)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(choice);
    auto* info = new UlvoInfoIcon(owner);
    // The tool tip is rich text so the server's own words are never taken as markup.
    info->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey(infoKey).toHtmlEscaped()));
    row->addWidget(info);
    row->addStretch();
    parent->addLayout(row);
    return row;
}
} // namespace

// Status 0 is online and slave_mode 1 marks a failover server. An entry with id 0 is left out
// whatever its state, and the order of the input is kept.
QList<RecServerInfo> ReplaceServWin::EligibleServers(const QList<RecServerInfo>& servers)
{
    QList<RecServerInfo> out;
    for (const RecServerInfo& info : servers)
        if (info.id != 0 && info.status == 0 && info.enable && info.slave_mode != 1 &&
            !IsFailedOverStatus(info.failoverStatus))
            out.append(info);
    return out;
}

ReplaceServWin::ReplaceServWin(int failoverServerId, const QString& currentCount, const QString& maximumCount)
    : UlvoWindow(Json::Value()), m_nFailoverServerId(failoverServerId)
{
    // The window deletes itself, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(595, 205);
    SetTitle(TranslateTextKey("failover_replace_target_server"));
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Gives for example "label: 12/64", which then takes the place of {0} in the translated
    // description.
    const QString cameras =
        QStringLiteral("%1: %2/%3").arg(TranslateTextKey("tq_centralized_added_camera"), currentCount, maximumCount);
    auto* description = new UlvoWordWrapLabel(
        TranslateTextKey("failover_replace_alert_content").replace(QLatin1String("{0}"), cameras), content);
    layout->addWidget(description);
    layout->addSpacing(8);

    m_pByFailover = new UlvoRadioButton(TranslateTextKey("failover_replace_by_failover_serv"), content);
    m_pByServer = new UlvoRadioButton(TranslateTextKey("failover_replace_by_recording_serv"), content);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(m_pByFailover);
    m_pGroup->addButton(m_pByServer);
    // Checked before buttonToggled is connected, so SlotChoiceToggled does not run at a time when
    // the box and the OK button do not exist yet. The box is therefore disabled by hand below.
    m_pByFailover->setChecked(true);
    ChoiceRow(layout, content, m_pByFailover, "failover_replace_by_failover_serv_info");
    ChoiceRow(layout, content, m_pByServer, "failover_replace_by_recording_serv_info");

    auto* row3 = new QHBoxLayout;
    row3->setContentsMargins(0, 0, 0, 0);
    row3->setSpacing(0);
    row3->addSpacing(24);
    auto* label = new QLabel(TranslateTextKey("tq_common_recording_server"), content);
    label->setMinimumWidth(150);
    row3->addWidget(label);
    m_pCombo = new UlvoComboBox(content);
    m_pCombo->setFixedWidth(220);
    m_pCombo->setEnabled(false);
    m_pCombo->SetPlaceholderText(QString());
    // The id travels as the item's data, and the OK handler reads it back from there; the text is
    // for display only.
    for (const RecServerInfo& info : EligibleServers(GlobalStore::GetServerList()->GetServers(RecServerFilter())))
        m_pCombo->addItem(QStringLiteral("%1 (%2: %3/%4)")
                              .arg(info.name, TranslateTextKey("tq_centralized_added_camera"))
                              .arg(info.curr_dev_num)
                              .arg(info.max_cam_num),
                          info.id);
    row3->addWidget(m_pCombo);
    row3->addStretch();
    layout->addLayout(row3);
    layout->addSpacing(8);

    m_pCheck = new UlvoCheckBox(TranslateTextKey("tq_common_act_cant_revert_confirm"), content);
    m_pCheck->setStyleSheet(QStringLiteral("UlvoCheckBox { color: #FA4B4B; }"));
    layout->addWidget(m_pCheck);
    layout->addStretch();
    AddContentWidget(content);

    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    // The button can be fetched only after AddRight has put it in the bar. It starts disabled
    // because the check starts unticked.
    QPushButton* ok = GetOkButton();
    ok->setEnabled(false);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(m_pGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &ReplaceServWin::SlotChoiceToggled);
    // clicked comes from the user's clicks, not from setChecked, so code that ticks the check
    // itself does not update OK through this.
    connect(m_pCheck, &QCheckBox::clicked, this, [this] {
        if (m_pCombo->currentText().isEmpty())
            m_pCombo->SetLegal(false);
        UpdateOk();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // The failover choice answers with the id given to the constructor, the other one with the
        // id of the selected item.
        const int target = m_pByServer->isChecked() ? m_pCombo->currentData().toInt() : m_nFailoverServerId;
        emit SigConfirmReplace(target);
        SlotMask(false);
        GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    });
}

QPushButton* ReplaceServWin::GetOkButton()
{
    return GetButton(BOTTOM_BAR_OK);
}

// One change of choice calls this twice, first for the button going off. Picking the recording
// server thus runs the else branch for m_pByFailover and then the first branch for m_pByServer,
// which leaves the box enabled.
void ReplaceServWin::SlotChoiceToggled(QAbstractButton* button, bool checked)
{
    if (button == m_pByServer && checked) {
        m_pCombo->setEnabled(true);
        if (m_pCombo->currentText().isEmpty())
            m_pCombo->SetLegal(false);
    } else {
        m_pCombo->setEnabled(false);
        // An empty box is no error while it is not the chosen way, so its mark is taken off.
        m_pCombo->SetLegal(true);
    }
    UpdateOk();
}

// Needs the tick and a usable target. If no recording server is eligible the box stays empty, and
// only the failover choice can enable OK.
void ReplaceServWin::UpdateOk()
{
    const bool choiceReady = m_pByFailover->isChecked() || !m_pCombo->currentText().isEmpty();
    GetOkButton()->setEnabled(m_pCheck->isChecked() && choiceReady);
}
