#include "main/app/Camera/Command/Recording/CmdEdgeStorage.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Fields/EdgeStorageMenus.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_SECTION = 33,
    INDEX_ENABLE = 34,
    INDEX_MODE = 35,
    INDEX_DAYS = 36,
    INDEX_START = 37,
    INDEX_STOP = 38,
    INDEX_RETRIEVE = 39,
    INDEX_FORMAT = 40,
    INDEX_CHECK = 41,
    W_EDGE = 18,
    TEXT_SAME_AS_CAMERA = 1368,
    TEXT_RETRIEVE_RESTORED = 1352,
};

template <class T>
T* Editor(AbstractCameraEdit* edit, int index)
{
    return qobject_cast<T*>(edit->GetEditor(index, QVariantList()));
}

// Selects the text, else the fallback item, logging the warning with the text.
void SelectOr(UlvoComboBox* combo, const QString& text, int fallback, const char* warning)
{
    combo->SetCurrentByText(text, -1);
    if (combo->currentIndex() >= 0 && combo->currentText() == text)
        return;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, warning, qPrintable(text));
    combo->setCurrentIndex(fallback);
}

int LastItem(UlvoComboBox* combo)
{
    return combo->count() > 0 ? combo->count() - 1 : 0;
}
} // namespace

CmdEdgeStorageClear::CmdEdgeStorageClear() : AbstractCamEditCmd(STEP_CLEAR, 5, W_EDGE) {}

void CmdEdgeStorageClear::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_RETRIEVE})) {
        CMD_LOG(LOG_INFO, "Edge storage clear command abort");
        return;
    }
    auto* retrieve = Editor<UlvoComboBox>(GetCameraEdit(), INDEX_RETRIEVE);
    if (!retrieve) {
        CMD_LOG(LOG_INFO, "Edge storage clear command abort");
        return;
    }
    const UlvoSignalBlocker blocker(retrieve);
    retrieve->clear();
}

CmdEdgeStorageLoad::CmdEdgeStorageLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_EDGE) {}

void CmdEdgeStorageLoad::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* menu = edit ? Editor<EdgeModeMenu>(edit, INDEX_MODE) : nullptr;
    auto* retrieve = edit ? Editor<UlvoComboBox>(edit, INDEX_RETRIEVE) : nullptr;
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_MODE, INDEX_RETRIEVE}) || !menu || !retrieve) {
        CMD_LOG(LOG_INFO, "Edge storage load command abort");
        return;
    }
    const CamEdgeStgCap& cap = edit->GetCapInfo()->GetEdgeStgCap();
    const UlvoSignalBlocker blocker(QList<QObject*>{menu, retrieve});
    for (int id = 1; id <= 4; ++id)
        menu->HideItem(id);
    for (int mode : cap.trigModeList) {
        switch (mode) {
        case 0:
        case 1:
            break;
        case 2:
            menu->ShowItem(1);
            break;
        case 4:
            menu->ShowItem(2);
            break;
        case 8:
            menu->ShowItem(3);
            break;
        case 16:
            menu->ShowItem(4);
            break;
        default:
            CMD_LOG(LOG_ERROR, "Unhandled mode '%d'", mode);
            break;
        }
    }
    for (const QString& text : cap.retrieveList)
        retrieve->AddItem(text, QVariant());
}

CmdEdgeStorageSelect::CmdEdgeStorageSelect(int source) : AbstractCamEditCmd(STEP_SELECT, 5, W_EDGE), dataSource(source)
{
}

void CmdEdgeStorageSelect::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() ||
        !CheckEditors({INDEX_ENABLE, INDEX_MODE, INDEX_DAYS, INDEX_START, INDEX_STOP, INDEX_RETRIEVE})) {
        CMD_LOG(LOG_INFO, "Edge storage select command abort");
        return;
    }
    auto* enable = Editor<QAbstractButton>(edit, INDEX_ENABLE);
    auto* mode = Editor<EdgeModeMenu>(edit, INDEX_MODE);
    auto* days = Editor<EdgeDayMenu>(edit, INDEX_DAYS);
    auto* start = Editor<UlvoPairTimeField>(edit, INDEX_START);
    auto* stop = Editor<UlvoPairTimeField>(edit, INDEX_STOP);
    auto* retrieve = Editor<UlvoComboBox>(edit, INDEX_RETRIEVE);
    if (!enable || !mode || !days || !start || !stop || !retrieve) {
        CMD_LOG(LOG_INFO, "Edge storage select command abort");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{enable, mode, days, start, stop, retrieve});
    if (dataSource == CamEditCmdParams::SOURCE_CAM_INFO) {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_NOTICE, "Edge select from cam info abort");
            return;
        }
        const CamInfo* camInfo = edit->GetCamInfo();
        enable->setChecked(camInfo->IsEdgeStorageEnabled());
        mode->Import(camInfo->GetEdgeRecMode());
        days->Import(camInfo->GetEdgeRecDays());
        SelectOr(start, camInfo->GetEdgeRecStartTime(), 0,
                 "Edge time from from cam info '%s' is not in time from combo box");
        SelectOr(stop, camInfo->GetEdgeRecStopTime(), 0, "Edge time to from cam info '%s' is not in time to combo box");
        SelectOr(retrieve, camInfo->GetEdgeRetrieveAction(), LastItem(retrieve),
                 "Edge retrieve from cam info '%s' is not in edge retrieve combo box");
        stop->SlotPairUpdate();
    } else if (dataSource == CamEditCmdParams::SOURCE_CAP) {
        if (!edit->GetCapInfo()) {
            CMD_LOG(LOG_INFO, "Select edge from cap info abort");
            return;
        }
        int defaults = 0;
        for (int bit : edit->GetCapInfo()->GetEdgeStgCap().defTrigModeList)
            defaults |= bit;
        enable->setChecked(false);
        mode->Import(defaults);
        days->Import(127);
        SelectOr(start, QStringLiteral("00:00"), 0, "Select edge time from default '%s' failed");
        SelectOr(stop, QStringLiteral("23:59"), 0, "Select edge time to default '%s' failed");
        SelectOr(retrieve, GetText(TEXT_RETRIEVE_RESTORED), LastItem(retrieve),
                 "Select edge retrieve default '%s' failed");
    } else {
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
    }
}

CmdEdgeStorageEnable::CmdEdgeStorageEnable() : AbstractCamEditCmd(STEP_ENABLE, 15, W_EDGE) {}

void CmdEdgeStorageEnable::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({INDEX_ENABLE, INDEX_MODE, INDEX_DAYS, INDEX_START, INDEX_STOP, INDEX_RETRIEVE, INDEX_FORMAT,
                       INDEX_CHECK})) {
        CMD_LOG(LOG_INFO, "Enable edge storage abort");
        return;
    }
    auto* enable = Editor<QAbstractButton>(edit, INDEX_ENABLE);
    auto* mode = Editor<EdgeModeMenu>(edit, INDEX_MODE);
    auto* days = Editor<EdgeDayMenu>(edit, INDEX_DAYS);
    if (!enable || !mode || !days) {
        CMD_LOG(LOG_INFO, "Enable edge storage abort");
        return;
    }
    const CamEdgeStgCap& cap = edit->GetCapInfo()->GetEdgeStgCap();
    const bool edge = enable->isChecked();
    const bool dayTime = edge && mode->GetCurrentText() != GetText(TEXT_SAME_AS_CAMERA);
    mode->EnableTriggerButton(edge);
    days->EnableTriggerButton(cap.edgeStgSetDay && dayTime);
    edit->GetEditor(INDEX_START, QVariantList())->setEnabled(cap.edgeStgSetTime && dayTime);
    edit->GetEditor(INDEX_STOP, QVariantList())->setEnabled(cap.edgeStgSetTime && dayTime);
    edit->GetEditor(INDEX_RETRIEVE, QVariantList())->setEnabled(edge);
    edit->GetEditor(INDEX_FORMAT, QVariantList())->setEnabled(cap.edgeStgFormat);
    edit->GetEditor(INDEX_CHECK, QVariantList())->setEnabled(cap.edgeStgCheckSpace);
}

CmdEdgeStorageShow::CmdEdgeStorageShow() : AbstractCamEditCmd(STEP_SHOW, 5, W_EDGE) {}

void CmdEdgeStorageShow::Execute(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return;
    }
    if (!Editor<EdgeModeMenu>(edit, INDEX_MODE)) {
        CMD_LOG(LOG_ERROR, "Mode menu is null");
        return;
    }
    CameraCapInfo* cap = edit->GetCapInfo();
    if (!cap) {
        CMD_LOG(LOG_ERROR, "Cap info is null");
        return;
    }
    edit->SetEditorVisible(INDEX_SECTION, cap->GetEdgeStgCap().hasEdgeStg, QVariantList());
    if (params.editorKind == CamEditCmdParams::KIND_BATCH_ADD)
        edit->SetEditorVisible(INDEX_FORMAT, false, QVariantList());
}
