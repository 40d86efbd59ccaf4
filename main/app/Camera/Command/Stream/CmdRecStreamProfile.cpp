#include "main/app/Camera/Command/Stream/CmdRecStreamProfile.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMenuField.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/Events/CameraAppOptions.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_FIRST_PROFILE = 57,
    INDEX_EDGE_PROFILE = 64,
    INDEX_ENABLE_ADV = 65,
    INDEX_EVENTS = 66,
    INDEX_SWITCH_PROFILE = 67,
    INDEX_MIN_DURATION = 68,
    W_REC_STREAM_PROFILE = 48,
    // The stored list's positions: 2 to 9 for the combos 57 to 64, 10 the switch profile.
    POS_FIRST_PROFILE = 2,
    POS_SWITCH_PROFILE = 10,
    DEFAULT_MIN_DURATION = 10,
};

QList<int> ProfileComboIndexes()
{
    QList<int> indexes;
    for (int index = INDEX_FIRST_PROFILE; index <= INDEX_EDGE_PROFILE; ++index)
        indexes.append(index);
    indexes.append(INDEX_SWITCH_PROFILE);
    return indexes;
}

QList<UlvoComboBox*> ProfileCombos(AbstractCameraEdit* edit)
{
    QList<UlvoComboBox*> combos;
    for (int index : ProfileComboIndexes()) {
        if (auto* combo = qobject_cast<UlvoComboBox*>(edit->GetEditor(index, {})))
            combos.append(combo);
    }
    return combos;
}

QList<QObject*> Objects(const QList<UlvoComboBox*>& combos)
{
    QList<QObject*> objects;
    for (UlvoComboBox* combo : combos)
        objects.append(combo);
    return objects;
}

// A stored position outside the items leaves the combo without a selection.
void SelectProfile(UlvoComboBox* combo, int position)
{
    if (position >= 0 && position < combo->count())
        combo->setCurrentIndex(position);
    else
        combo->ClearSelection();
}
} // namespace

CmdRecStreamProfileClear::CmdRecStreamProfileClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_REC_STREAM_PROFILE) {}

void CmdRecStreamProfileClear::Execute()
{
    QList<int> indexes = ProfileComboIndexes();
    indexes.insert(indexes.size() - 1, INDEX_ENABLE_ADV);
    if (!CheckCameraEdit() || !CheckEditors(indexes)) {
        CMD_LOG(LOG_NOTICE, "Clear recording stream profile command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    const QList<UlvoComboBox*> combos = ProfileCombos(edit);
    auto* enable = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_ENABLE_ADV, {}));
    QList<QObject*> blocked = Objects(combos);
    if (enable)
        blocked.append(enable);
    const UlvoSignalBlocker blocker(blocked);
    for (UlvoComboBox* combo : combos)
        combo->clear();
    if (enable)
        enable->setChecked(false);
}

CmdRecStreamProfileLoad::CmdRecStreamProfileLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_REC_STREAM_PROFILE) {}

void CmdRecStreamProfileLoad::Execute()
{
    QList<int> indexes = ProfileComboIndexes();
    indexes.append(INDEX_EVENTS);
    if (!CheckCameraEdit() || !CheckCamInfo() || !CheckCapInfo() || !CheckEditors(indexes)) {
        CMD_LOG(LOG_NOTICE, "Load recording stream profile command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    const QList<UlvoComboBox*> combos = ProfileCombos(edit);
    auto* events = qobject_cast<UlvoMenuField*>(edit->GetEditor(INDEX_EVENTS, {}));
    QList<QObject*> blocked = Objects(combos);
    if (events)
        blocked.append(events);
    const UlvoSignalBlocker blocker(blocked);
    for (UlvoComboBox* combo : combos) {
        for (const char* key :
             {"camera_profile_high_quality", "camera_profile_balanced", "camera_profile_low_bandwidth"})
            combo->AddItem(TranslateTextKey(key));
    }
    CameraCapInfo* cap = edit->GetCapInfo();
    edit->SetEditorVisible(INDEX_EDGE_PROFILE, cap->GetEdgeStgCap().hasEdgeStg, {});
    ShowCameraEventOptions(events, cap, edit->GetCamInfo());
}

CmdRecStreamProfileSelect::CmdRecStreamProfileSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 5, W_REC_STREAM_PROFILE), dataSource(source)
{
}

void CmdRecStreamProfileSelect::Execute()
{
    QList<int> indexes;
    for (int index = INDEX_FIRST_PROFILE; index <= INDEX_MIN_DURATION; ++index)
        indexes.append(index);
    if (!CheckCameraEdit() || !CheckCamInfo() || !CheckEditors(indexes)) {
        CMD_LOG(LOG_INFO, "Select recording stream profile command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    const QList<UlvoComboBox*> combos = ProfileCombos(edit);
    auto* enable = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_ENABLE_ADV, {}));
    auto* events = qobject_cast<UlvoMenuField*>(edit->GetEditor(INDEX_EVENTS, {}));
    auto* duration = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_MIN_DURATION, {}));
    if (combos.size() != 9 || !enable || !events || !duration) {
        CMD_LOG(LOG_INFO, "Select recording stream profile command abort");
        return;
    }
    QList<QObject*> blocked = Objects(combos);
    blocked.append(duration);
    const UlvoSignalBlocker blocker(blocked);
    const CamInfo* camera = edit->GetCamInfo();
    switch (dataSource) {
    case 1:
        for (int i = 0; i < 8; ++i)
            SelectProfile(combos[i], camera->GetProfileSetting(POS_FIRST_PROFILE + i));
        SelectProfile(combos[8], camera->GetProfileSetting(POS_SWITCH_PROFILE));
        enable->setChecked(camera->IsAdvContEnabled());
        events->SetSelection(camera->GetAdvContTrigEvt(), {});
        duration->setCurrentIndex(duration->findData(camera->GetAdvContMinDuration()));
        break;
    case 0:
        events->EnsureSelection();
        duration->setCurrentIndex(duration->findData(int(DEFAULT_MIN_DURATION)));
        break;
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
        break;
    }
}
