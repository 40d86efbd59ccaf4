#include "main/app/Camera/Command/Optimization/CmdOsd.h"

#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Fields/OsdFormatMenu.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_LABEL = 148,
    INDEX_STAMP = 149,
    INDEX_FORMAT = 150,
    INDEX_POSITION = 151,
    W_OSD = 43,
    TEXT_BY_CAMERA = 681,
    TEXT_DISABLE = 700,
    TEXT_ENABLE = 701,
};

// The four OSD widgets of one run; null where the editor has another class.
struct OsdWidgets
{
    explicit OsdWidgets(AbstractCameraEdit* edit)
    {
        label = edit->GetEditor(INDEX_LABEL, {});
        stamp = qobject_cast<UlvoWidgetCombo*>(edit->GetEditor(INDEX_STAMP, {}));
        format = qobject_cast<OsdFormatMenu*>(edit->GetEditor(INDEX_FORMAT, {}));
        position = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_POSITION, {}));
    }
    bool Complete(bool withLabel) const { return (!withLabel || label) && stamp && format && position; }
    QList<QObject*> Blocked(bool withLabel) const
    {
        QList<QObject*> all{stamp, format, position};
        if (withLabel)
            all.prepend(label);
        return all;
    }
    void EnableFormatButton(bool enable) const
    {
        if (QAbstractButton* button = format->GetTriggerButton())
            button->setEnabled(enable);
    }

    QWidget* label;
    UlvoWidgetCombo* stamp;
    OsdFormatMenu* format;
    UlvoComboBox* position;
};
} // namespace

CmdOsdClear::CmdOsdClear() : AbstractCamEditCmd(STEP_CLEAR, 5, W_OSD) {}

void CmdOsdClear::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_LABEL, INDEX_STAMP, INDEX_FORMAT, INDEX_POSITION})) {
        CMD_LOG(LOG_INFO, "Clear osd command abort");
        return;
    }
    const OsdWidgets w(GetCameraEdit());
    if (!w.Complete(true)) {
        CMD_LOG(LOG_INFO, "Clear osd command abort");
        return;
    }
    CMD_LOG(LOG_INFO, "Clear osd");
    const UlvoSignalBlocker blocker(w.Blocked(true));
    w.label->setEnabled(false);
    w.stamp->setEnabled(false);
    w.stamp->Clear();
    w.EnableFormatButton(false);
    w.position->setEnabled(false);
    w.position->clear();
}

CmdOsdLoad::CmdOsdLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_OSD) {}

void CmdOsdLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_STAMP, INDEX_FORMAT, INDEX_POSITION})) {
        CMD_LOG(LOG_INFO, "Command osd load abort");
        return;
    }
    const OsdWidgets w(GetCameraEdit());
    if (!w.Complete(false)) {
        CMD_LOG(LOG_INFO, "Command osd load abort");
        return;
    }
    CMD_LOG(LOG_INFO, "Load osd");
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    CMD_LOG(LOG_DEBUG, "osd formats: %s", qPrintable(cap.osdFormatList.join(QStringLiteral(", "))));
    CMD_LOG(LOG_DEBUG, "osd positions: %s", qPrintable(cap.osdPositionList.join(QStringLiteral(", "))));
    if (!cap.osdCap)
        return;
    const UlvoSignalBlocker blocker(w.Blocked(false));
    const QString byCamera = GetText(TEXT_BY_CAMERA);
    w.stamp->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, byCamera, byCamera, true);
    w.stamp->AddSeparator();
    for (int textId : {TEXT_DISABLE, TEXT_ENABLE}) {
        const QString text = GetText(textId);
        w.stamp->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, text, text, true);
    }
    for (const QString& key : cap.osdPositionList) {
        const QString text = MapOsdPositionToValue(key);
        if (!text.isEmpty())
            w.position->AddItem(text);
    }
    w.format->HideAll();
    for (const QString& key : cap.osdFormatList) {
        const int value = MapOsdFormatToEnum(key);
        if (value > 0)
            w.format->ShowFormat(value);
    }
}

CmdOsdSelect::CmdOsdSelect(int source) : AbstractCamEditCmd(STEP_SELECT, 5, W_OSD), dataSource(source) {}

void CmdOsdSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_LABEL, INDEX_STAMP, INDEX_FORMAT, INDEX_POSITION})) {
        CMD_LOG(LOG_INFO, "Command osd select abort");
        return;
    }
    CMD_LOG(LOG_INFO, "Select osd");
    if (dataSource == 0)
        SelectFromCapInfo();
    else if (dataSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
}

void CmdOsdSelect::SelectFromCapInfo()
{
    const OsdWidgets w(GetCameraEdit());
    if (!CheckCapInfo() || !w.Complete(false)) {
        CMD_LOG(LOG_INFO, "Select osd from cap info abort");
        return;
    }
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const UlvoSignalBlocker blocker(w.Blocked(false));
    w.stamp->SelectByText(GetText(cap.osdCap ? TEXT_ENABLE : TEXT_DISABLE), -1);
    w.format->CheckOnly(MapOsdFormatToEnum(cap.defOsdFormat));
    w.position->SetCurrentByText(cap.defOsdPosition, cap.hasOsdPosition ? 0 : -1);
    w.position->Commit();
}

void CmdOsdSelect::SelectFromCamInfo()
{
    const OsdWidgets w(GetCameraEdit());
    if (!CheckCamInfo() || !CheckCapInfo() || !w.Complete(false)) {
        CMD_LOG(LOG_INFO, "Select osd from cam abort");
        return;
    }
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    QString stampText = camera->GetOsdStatus();
    // Without the saved setting applied, the camera's own time stamp setting holds.
    if (!camera->IsOsdChecked())
        stampText = GetText(TEXT_BY_CAMERA);
    const UlvoSignalBlocker blocker(w.Blocked(false));
    if (cap.osdCap)
        w.stamp->SelectByText(stampText, 1);
    else
        w.stamp->SelectByText(GetText(TEXT_DISABLE), -1);
    w.format->SelectFormat(camera->GetOsdFormat(), MapOsdFormatToEnum(cap.defOsdFormat));
    const QString stored = camera->GetOsdPosition();
    if (cap.hasOsdPosition) {
        if (w.position->findText(stored) >= 0)
            w.position->SetCurrentByText(stored, 0);
        else
            w.position->SetCurrentByText(cap.defOsdPosition, 0);
    } else {
        w.position->SetCurrentByText(stored, -1);
    }
    w.position->Commit();
}

CmdOsdEnable::CmdOsdEnable() : AbstractCamEditCmd(STEP_ENABLE, 5, W_OSD) {}

void CmdOsdEnable::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({INDEX_LABEL, INDEX_STAMP, INDEX_FORMAT, INDEX_POSITION})) {
        CMD_LOG(LOG_INFO, "Enable osd command abort");
        return;
    }
    const OsdWidgets w(GetCameraEdit());
    if (!w.Complete(true)) {
        CMD_LOG(LOG_INFO, "Enable osd command abort");
        return;
    }
    CMD_LOG(LOG_INFO, "Enable osd");
    const CamParamCap& cap = GetCameraEdit()->GetCapInfo()->GetCamParamCap();
    const bool stampOn = w.stamp->text() == GetText(TEXT_ENABLE);
    const UlvoSignalBlocker blocker(w.Blocked(true));
    w.label->setEnabled(cap.osdCap);
    w.stamp->setEnabled(cap.osdCap);
    if (cap.osdCap && stampOn) {
        if (cap.hasOsdFormat)
            w.EnableFormatButton(true);
        if (cap.hasOsdPosition) {
            if (w.position->count() > 0)
                w.position->Revert();
            w.position->setEnabled(true);
        }
        return;
    }
    w.EnableFormatButton(false);
    w.position->Commit();
    w.position->setEnabled(false);
    w.position->setCurrentIndex(-1);
}
