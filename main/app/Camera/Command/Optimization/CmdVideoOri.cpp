#include "main/app/Camera/Command/Optimization/CmdVideoOri.h"

#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/Optimization/CamParamCombos.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_MIRROR_LABEL = 136,
    INDEX_FLIP_LABEL = 137,
    INDEX_ROTATION_LABEL = 138,
    INDEX_MIRROR = 139,
    INDEX_FLIP = 140,
    INDEX_ROTATION = 141,
    W_VIDEO_ORI = 41,
    TEXT_BY_CAMERA = 681,
    TEXT_DISABLE = 700,
    TEXT_ENABLE = 701,
};

const QList<int> kAll{INDEX_ROTATION_LABEL, INDEX_ROTATION,   INDEX_MIRROR_LABEL,
                      INDEX_MIRROR,         INDEX_FLIP_LABEL, INDEX_FLIP};

// (label, combo) per row: mirror, flip, rotation.
struct OrientationRows
{
    explicit OrientationRows(AbstractCameraEdit* edit)
    {
        for (int row = 0; row < 3; ++row) {
            labels[row] = edit->GetEditor(INDEX_MIRROR_LABEL + row, {});
            combos[row] = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(INDEX_MIRROR + row, {}));
        }
    }
    bool Complete() const { return labels[0] && labels[1] && labels[2] && combos[0] && combos[1] && combos[2]; }
    QList<QObject*> All() const { return {labels[0], labels[1], labels[2], combos[0], combos[1], combos[2]}; }

    QWidget* labels[3];
    UlvoWidgetCombo* combos[3];
};

enum { ROW_MIRROR = 0, ROW_FLIP = 1, ROW_ROTATION = 2 };
} // namespace

CmdVideoOriClear::CmdVideoOriClear() : AbstractCamEditCmd(STEP_CLEAR, 5, W_VIDEO_ORI) {}

void CmdVideoOriClear::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors(kAll)) {
        CMD_LOG(LOG_INFO, "Clear video orientation command abort");
        return;
    }
    const OrientationRows rows(GetCameraEdit());
    if (!rows.Complete()) {
        CMD_LOG(LOG_INFO, "Clear video orientation command abort");
        return;
    }
    const UlvoSignalBlocker blocker(rows.All());
    for (int row = 0; row < 3; ++row) {
        rows.labels[row]->setEnabled(false);
        rows.combos[row]->setEnabled(false);
        rows.combos[row]->Clear();
    }
}

CmdVideoOriLoad::CmdVideoOriLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_VIDEO_ORI) {}

void CmdVideoOriLoad::AddEnableItems(UlvoWidgetCombo* combo)
{
    FillCamParamCombo(combo, {GetText(TEXT_DISABLE), GetText(TEXT_ENABLE)});
}

void CmdVideoOriLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_ROTATION, INDEX_MIRROR, INDEX_FLIP})) {
        CMD_LOG(LOG_INFO, "Load video orientation command abort");
        return;
    }
    const OrientationRows rows(GetCameraEdit());
    if (!rows.Complete()) {
        CMD_LOG(LOG_INFO, "Load video orientation command abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const UlvoSignalBlocker blocker(QList<QObject*>{rows.combos[0], rows.combos[1], rows.combos[2]});
    if (cap.mirrorCap)
        AddEnableItems(rows.combos[ROW_MIRROR]);
    if (cap.flipCap)
        AddEnableItems(rows.combos[ROW_FLIP]);
    if (!cap.rotationList.isEmpty()) {
        QStringList angles;
        for (const QString& angle : cap.rotationList)
            angles.append(angle + QChar(0x00B0));
        FillCamParamCombo(rows.combos[ROW_ROTATION], angles);
    }
}

CmdVideoOriSelect::CmdVideoOriSelect(int source) : AbstractCamEditCmd(STEP_SELECT, 5, W_VIDEO_ORI), dataSource(source)
{
}

void CmdVideoOriSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors(kAll)) {
        CMD_LOG(LOG_INFO, "Select video orientation command abort");
        return;
    }
    if (dataSource == 0)
        SelectFromCapInfo();
    else if (dataSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
}

void CmdVideoOriSelect::SelectFromCapInfo()
{
    const OrientationRows rows(GetCameraEdit());
    if (!CheckCapInfo() || !rows.Complete()) {
        CMD_LOG(LOG_INFO, "Select video orientation from cap info abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const UlvoSignalBlocker blocker(rows.All());
    rows.combos[ROW_MIRROR]->SelectByText(GetText(cap.mirrorCap ? TEXT_ENABLE : TEXT_DISABLE), 0);
    rows.combos[ROW_FLIP]->SelectByText(GetText(cap.flipCap ? TEXT_ENABLE : TEXT_DISABLE), 0);
    rows.combos[ROW_ROTATION]->SetCurrentIndex(cap.rotationList.isEmpty() ? -1 : 0);
}

void CmdVideoOriSelect::SelectFromCamInfo()
{
    const OrientationRows rows(GetCameraEdit());
    if (!CheckCamInfo() || !CheckCapInfo() || !rows.Complete()) {
        CMD_LOG(LOG_ERROR, "Select video orientation from cam info abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const QString byCamera = GetText(TEXT_BY_CAMERA);
    QString mirror = cap.mirrorCap ? camera->GetVideoMirror() : GetText(TEXT_DISABLE);
    if (!camera->IsVideoMirrorChecked())
        mirror = byCamera;
    QString flip = cap.flipCap ? camera->GetVideoFlip() : GetText(TEXT_DISABLE);
    if (!camera->IsVideoFlipChecked())
        flip = byCamera;
    const QString rotation = camera->IsVideoRotationChecked() ? camera->GetVideoRotation() : byCamera;
    const UlvoSignalBlocker blocker(rows.All());
    rows.combos[ROW_MIRROR]->SelectByText(mirror, 0);
    rows.combos[ROW_FLIP]->SelectByText(flip, 0);
    rows.combos[ROW_ROTATION]->SelectByText(rotation, cap.rotationList.isEmpty() ? -1 : 0);
}

CmdVideoOriEnable::CmdVideoOriEnable() : AbstractCamEditCmd(STEP_ENABLE, 5, W_VIDEO_ORI) {}

void CmdVideoOriEnable::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors(kAll)) {
        CMD_LOG(LOG_INFO, "Video orientation command abort");
        return;
    }
    const OrientationRows rows(GetCameraEdit());
    CameraCapInfo* capInfo = GetCameraEdit()->GetCapInfo();
    if (!rows.Complete() || !capInfo) {
        CMD_LOG(LOG_INFO, "Video orientation command abort");
        return;
    }
    const CamParamCap& cap = capInfo->GetCamParamCap();
    const bool on[3] = {cap.mirrorCap, cap.flipCap, !cap.rotationList.isEmpty()};
    const UlvoSignalBlocker blocker(rows.All());
    for (int row = 0; row < 3; ++row) {
        rows.labels[row]->setEnabled(on[row]);
        rows.combos[row]->setEnabled(on[row]);
    }
}
