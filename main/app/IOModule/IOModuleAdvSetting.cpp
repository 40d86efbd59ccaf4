/*
 * Lets the user switch time synchronisation on and choose a server from the list in the capability
 * record. The record last shown is remembered, so a repeated update with the same record keeps the
 * user's choice. A stored server that the list does not offer is kept beside the combo box and
 * returned while nothing is selected. Commit makes the current state the one that IsDirty compares
 * with and Revert returns to.
 */
#include "main/app/IOModule/IOModuleAdvSetting.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kAdvFieldWidth = 250;
}

IOModuleAdvSetting::IOModuleAdvSetting(IOModuleGlobalInfo* capSource, QWidget* parent)
    : QWidget(parent), m_capSource(capSource)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    auto* fieldSet = new UlvoFieldSet(this);
    auto* row = new QWidget(fieldSet);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(4, 8, 4, 8);
    m_pNtpBox = new UlvoCheckBox(TranslateTextKey("camera_cam_param_time_server"), row);
    m_pNtpBox->setFixedWidth(kAdvFieldWidth);
    m_pServerCombo = new UlvoComboBox(row);
    m_pServerCombo->setFixedWidth(kAdvFieldWidth);
    // The toggled signal fires only on a change and the box starts unchecked, so the combo box has
    // to be disabled by hand here.
    m_pServerCombo->setEnabled(false);
    rowLayout->addWidget(m_pNtpBox);
    rowLayout->addWidget(m_pServerCombo);
    rowLayout->addStretch();
    fieldSet->SetContentWidget(row);
    fieldSet->SetTitle(TranslateTextKey("tq_common_time_sync"));
    layout->addWidget(fieldSet);
    layout->addStretch();
    connect(m_pNtpBox, &QCheckBox::toggled, m_pServerCombo, &QWidget::setEnabled);
    Commit();
}

bool IOModuleAdvSetting::IsNtpEnabled() const
{
    return m_pNtpBox->isChecked();
}

void IOModuleAdvSetting::SetNtpEnabled(bool enabled)
{
    m_pNtpBox->setChecked(enabled);
}

QString IOModuleAdvSetting::GetTimeServer() const
{
    // If "ntp1" is stored but not listed, the index is -1 and "ntp1" is returned; after the user
    // picks "ntp2", that text is returned.
    return m_pServerCombo->currentIndex() < 0 ? m_strStoredServer : m_pServerCombo->currentText();
}

void IOModuleAdvSetting::SetTimeServer(const QString& server)
{
    m_strStoredServer = server;
    // findText gives -1 for an unlisted server, which clears the selection and lets GetTimeServer
    // fall back to the stored text.
    m_pServerCombo->setCurrentIndex(m_pServerCombo->findText(server, Qt::MatchExactly));
}

void IOModuleAdvSetting::SlotUpdateNtpServerList()
{
    const Json::Value cap = m_capSource ? m_capSource->GetCap() : Json::Value();
    // A record without the capability leaves the widgets untouched.
    if (!GetJsonBool(cap, "ntpCap", false) || cap == m_shownCap)
        return;
    m_shownCap = cap;
    // A refill forgets the stored server, so a module's server has to be set after the list has
    // been updated, not before.
    m_strStoredServer.clear();
    m_pServerCombo->clear();
    const Json::Value servers = cap.isMember("ntpServerList") ? cap["ntpServerList"] : Json::Value();
    if (servers.isArray()) {
        for (const Json::Value& entry : servers) {
            const QString text = QString::fromStdString(GetJsonString(entry, "ntpServer", ""));
            // Entries with no server name are left out, so the list may be shorter than the array.
            if (!text.isEmpty())
                m_pServerCombo->addItem(text);
        }
    }
    m_pNtpBox->setChecked(false);
    // With an empty list nothing is selected, and GetTimeServer returns the stored text cleared
    // above, which is empty.
    m_pServerCombo->setCurrentIndex(m_pServerCombo->count() > 0 ? 0 : -1);
    // Without this the refill itself would count as an unsaved change.
    Commit();
}

void IOModuleAdvSetting::ResetToDefault()
{
    m_pNtpBox->setChecked(false);
    m_pServerCombo->clear();
    // Forgetting the record lets the next update fill the list again even if the record is the
    // same; otherwise it would return early and leave the combo box empty.
    m_shownCap = Json::Value();
    m_strStoredServer.clear();
    Commit();
}

void IOModuleAdvSetting::Revert()
{
    // The stored server needs no revert, as the user's edits do not touch it.
    m_pNtpBox->Revert();
    m_pServerCombo->Revert();
}

bool IOModuleAdvSetting::IsDirty()
{
    return m_pNtpBox->IsDirty() || m_pServerCombo->IsDirty();
}

bool IOModuleAdvSetting::IsDefault()
{
    return !m_pNtpBox->isChecked() && m_pServerCombo->count() == 0;
}

void IOModuleAdvSetting::Commit()
{
    m_pNtpBox->Commit();
    m_pServerCombo->Commit();
}
