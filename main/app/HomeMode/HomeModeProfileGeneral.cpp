#include "main/app/HomeMode/HomeModeProfileGeneral.h"

#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/HomeMode/HomeModeMultiSelectField.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
const char* const kSwitchKeys[] = {"rec_schedule_on", "notify_on", "streaming_on", "actrule_on"};
const char* const kSwitchTexts[] = {"home_mode_enable_recording_setting", "home_mode_enable_notification_setting",
                                    "home_mode_enable_stream_profile_setting", "home_mode_enable_action_rule_setting"};

int IdOnServer(const SrcItemInfo& item, int hbId)
{
    return hbId == 0 || item.idOnRecServer < 0 ? item.id : item.idOnRecServer;
}
} // namespace

HomeModeProfileGeneral::HomeModeProfileGeneral(QWidget* parent) : HomeModeProfilePage(parent)
{
    m_pSwitchSet = new UlvoFieldSet(this);
    auto* switches = new QWidget(m_pSwitchSet);
    switches->setMinimumWidth(667);
    auto* switchBox = new QVBoxLayout(switches);
    switchBox->setContentsMargins(4, 8, 4, 8);
    switchBox->setSpacing(4);
    m_pIntro = new UlvoLabel(switches);
    switchBox->addWidget(m_pIntro);
    for (int i = 0; i < SWITCH_COUNT; ++i) {
        m_switches[i] = new UlvoCheckBox(switches);
        switchBox->addWidget(m_switches[i]);
    }
    m_pSwitchSet->SetContentWidget(switches);

    m_pDeviceSet = new UlvoFieldSet(this);
    auto* devices = new QWidget(m_pDeviceSet);
    auto* grid = new QGridLayout(devices);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 250);
    grid->setColumnStretch(2, 1);
    for (int row = 0; row < 3; ++row)
        grid->setRowMinimumHeight(row, 28);
    m_pDeviceInfo = new UlvoLabel(devices);
    m_pDeviceInfo->setWordWrap(true);
    m_pCameraLabel = new UlvoLabel(devices);
    m_pIOModuleLabel = new UlvoLabel(devices);
    m_pCameras = new HomeModeMultiSelectField(devices);
    m_pIOModules = new HomeModeMultiSelectField(devices);
    grid->addWidget(m_pDeviceInfo, 0, 0, 1, 3);
    grid->addWidget(m_pCameraLabel, 1, 0);
    grid->addWidget(m_pCameras, 1, 1);
    grid->addWidget(m_pIOModuleLabel, 2, 0);
    grid->addWidget(m_pIOModules, 2, 1);
    m_pDeviceSet->SetContentWidget(devices);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pSwitchSet);
    layout->addWidget(m_pDeviceSet);
    layout->addStretch();

    InitDeviceFields();
    Retranslate();
}

void HomeModeProfileGeneral::InitDeviceFields()
{
    const int hbId = ServerId();
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const RecServerSrc server = hbId == 0 ? sources->GetLocalServerSrc() : sources->GetRecServerSrc(hbId);

    m_pCameras->setFixedWidth(220);
    m_pCameras->AddSelectAll(GetTextIdByKey(QStringLiteral("tq_common_common_all_cameras")),
                             GetTextIdByKey(QStringLiteral("tq_common_common_all_cameras")));
    m_pCameras->AddClearAll(GetTextIdByKey(QStringLiteral("tq_common_common_none")),
                            GetTextIdByKey(QStringLiteral("tq_common_common_none")));
    m_pCameras->AddSeparator();
    for (const SrcItemInfo& camera : server.cameras)
        if (!camera.deleted)
            m_pCameras->AddOption(IdOnServer(camera, hbId), camera.name, camera.name);
    m_pCameras->EndAddOptions();

    m_pIOModules->setFixedWidth(220);
    m_pIOModules->AddSelectAll(GetTextIdByKey(QStringLiteral("tq_privilege_iomodule_all")),
                               GetTextIdByKey(QStringLiteral("tq_privilege_iomodule_all")));
    m_pIOModules->AddClearAll(GetTextIdByKey(QStringLiteral("tq_common_common_none")),
                              GetTextIdByKey(QStringLiteral("tq_common_common_none")));
    m_pIOModules->AddSeparator();
    for (const SrcItemInfo& module : server.ioModules)
        m_pIOModules->AddOption(IdOnServer(module, hbId), module.name, module.name);
    m_pIOModules->EndAddOptions();
}

void HomeModeProfileGeneral::Retranslate()
{
    m_pSwitchSet->SetTitle(TranslateTextKey("home_mode_enabled_custom_setting"));
    m_pIntro->SetElidedText(TranslateTextKey("home_mode_enabled_custom_setting_intro"));
    for (int i = 0; i < SWITCH_COUNT; ++i)
        m_switches[i]->SetElidedText(TranslateTextKey(kSwitchTexts[i]));
    m_pDeviceSet->SetTitle(TranslateTextKey("home_mode_applied_devices"));
    m_pDeviceSet->SetInfoTip(TranslateTextKey("home_mode_applied_devices_info"));
    m_pDeviceInfo->SetElidedText(TranslateTextKey("home_mode_applied_devices_info"));
    m_pCameraLabel->SetElidedText(TranslateTextKey("tq_common_cameras") + QLatin1Char(':'));
    m_pIOModuleLabel->SetElidedText(TranslateTextKey("tq_common_common_iomodule") + QLatin1Char(':'));
}

bool HomeModeProfileGeneral::Refresh(const Json::Value& info)
{
    UlvoMemberReader read(info);
    const QString cameras = read.Text("cameras", false);
    const QString ioModules = read.Text("io_modules", false);
    bool on[SWITCH_COUNT];
    for (int i = 0; i < SWITCH_COUNT; ++i)
        on[i] = read.BoolOrNumber(kSwitchKeys[i], false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::HOME_MODE, "home-mode general settings", read);
        return false;
    }
    m_storedCameras = cameras;
    m_storedIOModules = ioModules;
    const bool priv = CanEdit();
    for (int i = 0; i < SWITCH_COUNT; ++i) {
        m_switches[i]->setChecked(on[i]);
        m_switches[i]->setEnabled(priv);
    }
    m_pCameras->SetValue(m_storedCameras);
    m_pIOModules->SetValue(m_storedIOModules);
    m_pCameras->setEnabled(priv && m_pCameras->GetOptionCount() > 0);
    m_pIOModules->setEnabled(priv && m_pIOModules->GetOptionCount() > 0);
    Commit();
    return true;
}

bool HomeModeProfileGeneral::CheckBeforeSave()
{
    for (UlvoCheckBox* box : m_switches)
        if (box->isChecked())
            return true;
    UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("home_mode_at_least_enable_one_setting"), MSG_ICON_NONE,
                              MSG_BUTTONS_OK, true);
    return false;
}

Json::Value HomeModeProfileGeneral::SaveParams()
{
    Json::Value params(Json::objectValue);
    for (int i = 0; i < SWITCH_COUNT; ++i)
        params[kSwitchKeys[i]] = m_switches[i]->isChecked();
    params["cameras"] =
        SavedDeviceIds(m_storedCameras, m_pCameras->GetSelectedIds(), m_pCameras->GetOptionIds()).toStdString();
    params["io_modules"] =
        SavedDeviceIds(m_storedIOModules, m_pIOModules->GetSelectedIds(), m_pIOModules->GetOptionIds()).toStdString();
    return params;
}

QList<UlvoRevertable*> HomeModeProfileGeneral::Members() const
{
    QList<UlvoRevertable*> members;
    for (UlvoCheckBox* box : m_switches)
        members << box;
    members << m_pCameras << m_pIOModules;
    return members;
}

void HomeModeProfileGeneral::ResetToDefault()
{
    for (UlvoRevertable* member : Members())
        member->ResetToDefault();
}

void HomeModeProfileGeneral::Revert()
{
    for (UlvoRevertable* member : Members())
        member->Revert();
}

bool HomeModeProfileGeneral::IsDirty()
{
    for (UlvoRevertable* member : Members())
        if (member->IsDirty())
            return true;
    return false;
}

void HomeModeProfileGeneral::Commit()
{
    for (UlvoRevertable* member : Members())
        member->Commit();
}
