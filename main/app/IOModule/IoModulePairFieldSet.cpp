#include "main/app/IOModule/IoModulePairFieldSet.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"

#include <QGridLayout>
#include <QSignalBlocker>

namespace {
// Selects the item whose data is value without telling anyone; -1 when none has it.
void SelectByDataQuietly(QComboBox* combo, int value)
{
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findData(value));
}

int CurrentId(const QComboBox* combo)
{
    const QVariant data = combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    return data.isValid() ? data.toInt() : 0;
}
} // namespace

IoModulePairFieldSet::IoModulePairFieldSet(QWidget* parent) : UlvoFieldSet(parent)
{
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(10, 8, 8, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(5);
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnMinimumWidth(1, 200);
    grid->setColumnStretch(2, 1);
    m_pCheck = new UlvoCheckBox(TranslateTextKey("axis_access_controller_set_relative_video_source"), content);
    m_pCheck->setChecked(true);
    m_pServerLabel = new UlvoElideLabel(TranslateTextKey("tq_common_tarnwatch_server"), content);
    m_pServerCombo = new UlvoComboBox(content);
    m_pCameraLabel = new UlvoElideLabel(TranslateTextKey("tq_common_common_camera"), content);
    m_pCameraCombo = new UlvoComboBox(content);
    for (UlvoComboBox* combo : {m_pServerCombo, m_pCameraCombo}) {
        combo->AddIllegalIndex(-1, false);
        m_comboGroup.AddRevertable(combo);
    }
    grid->addWidget(m_pCheck, 0, 0, 1, 2);
    grid->addWidget(m_pServerLabel, 1, 0);
    grid->addWidget(m_pServerCombo, 1, 1);
    grid->addWidget(m_pCameraLabel, 2, 0);
    grid->addWidget(m_pCameraCombo, 2, 1);
    content->setMinimumWidth(686);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    SetContentWidget(content);
    FillServers();
    connect(m_pCheck, &QCheckBox::toggled, this, &IoModulePairFieldSet::SlotPairCamChkChanged);
    connect(m_pServerCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &IoModulePairFieldSet::SlotServerCmbChanged);
}

void IoModulePairFieldSet::FillServers()
{
    const QSignalBlocker blocker(m_pServerCombo);
    m_pServerCombo->AddItem(TranslateTextKey("tq_common_local_host"), 0);
    for (const RecServerInfo& server : GlobalStore::GetServerList()->GetServerList(0))
        m_pServerCombo->AddItem(server.name, server.id);
}

void IoModulePairFieldSet::Fill(int portIdx, int moduleHbId, const Json::Value& record)
{
    // Only a central host's own module may take its camera from another server.
    const bool showServer = IsCmsHostMode() && moduleHbId == 0;
    const bool enabled = GetJsonBool(record, "blEnablePairing", false);
    const int serverId = showServer ? GetJsonIntInRange(record, "cam_owner_hb_id", 0) : moduleHbId;
    const int camId = enabled ? GetJsonIntInRange(record, "cam_id", 0) : 0;
    m_nModuleId = GetJsonIntInRange(record, "iomodule_id", 0);
    m_nPortIdx = portIdx;
    m_nModuleHbId = moduleHbId;
    SetTitle(QStringLiteral("%1 %2").arg(TranslateTextKey("camera_camera_attr_port")).arg(portIdx + 1));
    SelectByDataQuietly(m_pServerCombo, serverId);
    SlotServerCmbChanged();
    SelectByDataQuietly(m_pCameraCombo, camId);
    if (m_pCheck->isChecked() != enabled) {
        {
            const QSignalBlocker blocker(m_pCheck);
            m_pCheck->setChecked(enabled);
        }
        SlotPairCamChkChanged();
    }
    m_pServerLabel->setVisible(showServer);
    m_pServerCombo->setVisible(showServer);
    UpdateContentGeometry();
    Commit();
}

bool IoModulePairFieldSet::IsServerChoiceShown() const
{
    return !m_pServerCombo->isHidden();
}

bool IoModulePairFieldSet::IsPairingEnabled() const
{
    return m_pCheck->isChecked();
}

bool IoModulePairFieldSet::IsValid() const
{
    return !IsPairingEnabled() || (m_pServerCombo->currentIndex() >= 0 && m_pCameraCombo->currentIndex() >= 0);
}

Json::Value IoModulePairFieldSet::GetPairingRecord() const
{
    Json::Value record(Json::objectValue);
    record["iomodule_id"] = m_nModuleId;
    record["port_idx"] = m_nPortIdx;
    record["blEnablePairing"] = IsPairingEnabled();
    record["cam_owner_hb_id"] = CurrentId(m_pServerCombo);
    record["cam_id"] = CurrentId(m_pCameraCombo);
    return record;
}

void IoModulePairFieldSet::SlotServerCmbChanged()
{
    m_pCameraCombo->clear();
    const QVariant data = m_pServerCombo->currentIndex() < 0 ? QVariant() : m_pServerCombo->currentData();
    if (data.isValid()) {
        const int hbId = data.toInt();
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        const RecServerSrc source = hbId != 0 ? sources->GetRecServerSrc(hbId) : sources->GetLocalServerSrc();
        for (const SrcItemInfo& camera : source.cameras)
            m_pCameraCombo->AddItem(camera.name, camera.id);
    }
    m_pCameraCombo->ResetToDefault();
}

void IoModulePairFieldSet::SlotPairCamChkChanged()
{
    const bool on = m_pCheck->isChecked();
    if (on) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_pServerLabel, m_pServerCombo, m_pCameraLabel, m_pCameraCombo})
            w->setEnabled(true);
        m_pCameraCombo->SetPlaceholderText(TranslateTextKey("camera_no_cam_found"));
        m_pServerCombo->setCurrentIndex(m_savedIndexes.value(m_pServerCombo, 0));
        // Setting the same index again sends no change, so the cameras are listed here too.
        if (m_pCameraCombo->count() == 0)
            SlotServerCmbChanged();
        m_pCameraCombo->setCurrentIndex(m_savedIndexes.value(m_pCameraCombo, 0));
        return;
    }
    m_savedIndexes[m_pServerCombo] = m_pServerCombo->currentIndex();
    m_savedIndexes[m_pCameraCombo] = m_pCameraCombo->currentIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pServerLabel, m_pServerCombo, m_pCameraLabel, m_pCameraCombo})
        w->setEnabled(false);
    m_pCameraCombo->SetPlaceholderText(QStringLiteral("--"));
    m_pServerCombo->setCurrentIndex(-1);
    m_pCameraCombo->setCurrentIndex(-1);
}

void IoModulePairFieldSet::ResetToDefault()
{
    m_pCheck->ResetToDefault();
    m_comboGroup.ResetToDefault();
}

void IoModulePairFieldSet::Revert()
{
    m_pCheck->Revert();
    m_comboGroup.Revert();
}

bool IoModulePairFieldSet::IsDirty()
{
    return m_pCheck->IsDirty() || (m_pCheck->isChecked() && m_comboGroup.IsDirty());
}

void IoModulePairFieldSet::Commit()
{
    m_pCheck->Commit();
    m_comboGroup.Commit();
}
