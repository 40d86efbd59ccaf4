#include "main/app/Camera/Command/Optimization/CmdExpoMode.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/Optimization/CamParamCombos.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_CTRL_LABEL = 142,
    INDEX_CTRL = 143,
    INDEX_MODE_LABEL = 144,
    INDEX_MODE = 145,
    INDEX_DAY_FROM = 146,
    INDEX_DAY_TO = 147,
    W_EXPO_MODE = 42,
    TEXT_BY_CAMERA = 681,
    TEXT_SCHEDULE = 716,
};

struct ExposureWidgets
{
    explicit ExposureWidgets(AbstractCameraEdit* edit)
    {
        ctrlLabel = edit->GetEditor(INDEX_CTRL_LABEL, {});
        ctrl = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(INDEX_CTRL, {}));
        modeLabel = edit->GetEditor(INDEX_MODE_LABEL, {});
        mode = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(INDEX_MODE, {}));
        dayFrom = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_DAY_FROM, {}));
        dayTo = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_DAY_TO, {}));
    }
    bool Complete() const { return ctrlLabel && ctrl && modeLabel && mode && dayFrom && dayTo; }
    bool Scheduled() const { return mode->text() == GetText(TEXT_SCHEDULE); }

    QWidget* ctrlLabel;
    UlvoWidgetCombo* ctrl;
    QWidget* modeLabel;
    UlvoWidgetCombo* mode;
    UlvoComboBox* dayFrom;
    UlvoComboBox* dayTo;
};

const QList<int> kAll{INDEX_CTRL_LABEL, INDEX_CTRL, INDEX_MODE_LABEL, INDEX_MODE, INDEX_DAY_FROM, INDEX_DAY_TO};

// The stored choice, else the capability's default, else "By camera settings".
void SelectStoredOrDefault(UlvoWidgetCombo* combo, bool offered, const QString& stored, const QString& byDefault)
{
    if (!offered) {
        combo->SelectByText(stored, -1);
        return;
    }
    if (combo->SelectByText(stored, -1) < 0)
        combo->SelectByText(byDefault, 0);
}
} // namespace

CmdExpoModeClear::CmdExpoModeClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_EXPO_MODE) {}

void CmdExpoModeClear::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_CTRL_LABEL, INDEX_CTRL, INDEX_MODE_LABEL, INDEX_MODE})) {
        CMD_LOG(LOG_INFO, "Clear expo mode command abort");
        return;
    }
    const ExposureWidgets w(GetCameraEdit());
    if (!w.ctrl || !w.mode) {
        CMD_LOG(LOG_INFO, "Clear expo mode command abort");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{w.ctrlLabel, w.ctrl, w.modeLabel, w.mode});
    w.ctrlLabel->setEnabled(false);
    w.modeLabel->setEnabled(false);
    w.ctrl->setEnabled(false);
    w.ctrl->Clear();
    w.mode->setEnabled(false);
    w.mode->Clear();
}

CmdExpoModeLoad::CmdExpoModeLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_EXPO_MODE) {}

void CmdExpoModeLoad::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_CTRL, INDEX_MODE})) {
        CMD_LOG(LOG_INFO, "Load expo mode command abort");
        return;
    }
    const ExposureWidgets w(GetCameraEdit());
    if (!w.ctrl || !w.mode) {
        CMD_LOG(LOG_INFO, "Load expo mode command abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const UlvoSignalBlocker blocker(QList<QObject*>{w.ctrl, w.mode});
    if (!cap.exposureCtrlList.isEmpty()) {
        QStringList texts;
        for (const QString& key : cap.exposureCtrlList)
            texts.append(MapExpoCtrlToValue(key));
        FillCamParamCombo(w.ctrl, texts);
    }
    if (!cap.exposureModeList.isEmpty()) {
        QStringList texts;
        for (const QString& key : cap.exposureModeList)
            texts.append(MapDayNightModeToValue(key));
        FillCamParamCombo(w.mode, texts);
    }
}

CmdExpoModeSelect::CmdExpoModeSelect() : AbstractCamEditCmd(STEP_SELECT, 5, W_EXPO_MODE) {}

void CmdExpoModeSelect::Execute(const CamEditCmdParams& params)
{
    if (!CheckCameraEdit() || !CheckEditors(kAll)) {
        CMD_LOG(LOG_INFO, "Select expo mode command abort");
        return;
    }
    if (params.capSource == 0)
        SelectFromCapInfo();
    else if (params.capSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
}

void CmdExpoModeSelect::SelectFromCapInfo()
{
    const ExposureWidgets w(GetCameraEdit());
    if (!CheckCapInfo() || !w.Complete()) {
        CMD_LOG(LOG_INFO, "Select expo mode from cap info abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const UlvoSignalBlocker blocker(QList<QObject*>{w.ctrl, w.mode, w.dayFrom, w.dayTo});
    w.ctrl->SelectByText(cap.defExpCtrl, cap.exposureCtrlList.isEmpty() ? -1 : 0);
    w.mode->SelectByText(cap.defExpMode, cap.exposureModeList.isEmpty() ? -1 : 0);
}

void CmdExpoModeSelect::SelectFromCamInfo()
{
    const ExposureWidgets w(GetCameraEdit());
    if (!CheckCamInfo() || !CheckCapInfo() || !w.Complete()) {
        CMD_LOG(LOG_INFO, "Select expo mode from cam info abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const QString byCamera = GetText(TEXT_BY_CAMERA);
    const QString ctrl = camera->IsExpoCtrlChecked() ? camera->GetExpoCtrl() : byCamera;
    const QString mode = camera->IsDayNightChecked() ? camera->GetDayNightMode() : byCamera;
    const QString dayBegin = camera->GetDayBegin();
    const QString dayEnd = camera->GetDayEnd();
    CMD_LOG(LOG_DEBUG, "Exposure control '%s', day/night mode '%s', day '%s' ~ '%s'", qPrintable(ctrl),
            qPrintable(mode), qPrintable(dayBegin), qPrintable(dayEnd));
    const UlvoSignalBlocker blocker(QList<QObject*>{w.ctrl, w.mode, w.dayFrom, w.dayTo});
    SelectStoredOrDefault(w.ctrl, !cap.exposureCtrlList.isEmpty(), ctrl, cap.defExpCtrl);
    SelectStoredOrDefault(w.mode, !cap.exposureModeList.isEmpty(), mode, cap.defExpMode);
    if (w.dayFrom->SetCurrentByText(dayBegin, -1) < 0)
        CMD_LOG(LOG_ERROR, "Day begin '%s' from cam info is not in day begin combo box", qPrintable(dayBegin));
    if (w.dayTo->SetCurrentByText(dayEnd, -1) < 0)
        CMD_LOG(LOG_ERROR, "Day end '%s' from cam info is not in day end combo box", qPrintable(dayEnd));
}

CmdExpoModeEnable::CmdExpoModeEnable() : AbstractCamEditCmd(STEP_ENABLE, 5, W_EXPO_MODE) {}

void CmdExpoModeEnable::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors(kAll)) {
        CMD_LOG(LOG_DEBUG, "Enable expo mode command abort");
        return;
    }
    const ExposureWidgets w(GetCameraEdit());
    if (!w.Complete()) {
        CMD_LOG(LOG_DEBUG, "Enable expo mode command abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const bool ctrlOn = !cap.exposureCtrlList.isEmpty();
    const bool modeOn = !cap.exposureModeList.isEmpty();
    const UlvoSignalBlocker blocker(QList<QObject*>{w.ctrlLabel, w.ctrl, w.modeLabel, w.mode, w.dayFrom, w.dayTo});
    w.ctrlLabel->setEnabled(ctrlOn);
    w.ctrl->setEnabled(ctrlOn);
    w.modeLabel->setEnabled(modeOn);
    w.mode->setEnabled(modeOn);
    const bool rangeOn = modeOn && w.Scheduled();
    w.dayFrom->setEnabled(rangeOn);
    w.dayTo->setEnabled(rangeOn);
}

CmdExpoModeShow::CmdExpoModeShow() : AbstractCamEditCmd(STEP_SHOW, 5, W_EXPO_MODE) {}

void CmdExpoModeShow::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({INDEX_MODE_LABEL, INDEX_MODE, INDEX_DAY_FROM, INDEX_DAY_TO})) {
        CMD_LOG(LOG_DEBUG, "Show expo mode command abort");
        return;
    }
    const ExposureWidgets w(GetCameraEdit());
    if (!w.mode) {
        CMD_LOG(LOG_DEBUG, "Show expo mode command abort");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{w.modeLabel, w.mode, w.dayFrom, w.dayTo});
    GetCameraEdit()->SetEditorVisible(INDEX_DAY_FROM, w.modeLabel->isEnabled() && w.Scheduled(), {});
}
