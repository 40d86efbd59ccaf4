#include "main/app/Camera/Command/Stream/CmdLiveviewSource.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonValue.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Fields/AdvLiveEventModeField.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/Events/CameraAppOptions.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_LIVE_SOURCE = 108,
    INDEX_LIVE_PROFILE = 109,
    INDEX_MOBILE_SOURCE = 110,
    INDEX_MOBILE_PROFILE = 111,
    INDEX_ADVANCED = 112,
    INDEX_TRIG_AUTO = 113,
    INDEX_TRIG_EVENT = 114,
    INDEX_EVENTS = 115,
    INDEX_ADV_PROFILE = 116,
    INDEX_MIN_DURATION = 117,
    W_LIVEVIEW_SOURCE = 36,
    W_ADV_LIVEVIEW = 37,
    TEXT_SOURCE_INFO = 1065,
    TEXT_FROM_SERVER = 1067,
    TEXT_FROM_CAMERA = 1064,
    TEXT_HIGH_QUALITY = 1127,
    TEXT_BALANCED = 1126,
    TEXT_LOW_BANDWIDTH = 1128,
    FROM_CAMERA = 1,
    POS_LIVE_PROFILE = 0,
    POS_MOBILE_PROFILE = 1,
    POS_ADV_PROFILE = 11,
};
const char kWarningName[] = "liveSourceWarning";

QList<int> SourceIndexes()
{
    return {INDEX_LIVE_SOURCE, INDEX_LIVE_PROFILE, INDEX_MOBILE_SOURCE, INDEX_MOBILE_PROFILE};
}

struct SourceCombos
{
    explicit SourceCombos(AbstractCameraEdit* edit)
    {
        for (int i = 0; i < 4; ++i)
            combos[i] = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_LIVE_SOURCE + i, {}));
    }
    bool Complete() const { return combos[0] && combos[1] && combos[2] && combos[3]; }
    QList<QObject*> All() const { return {combos[0], combos[1], combos[2], combos[3]}; }
    UlvoComboBox* LiveSource() const { return combos[0]; }
    UlvoComboBox* LiveProfile() const { return combos[1]; }
    UlvoComboBox* MobileSource() const { return combos[2]; }
    UlvoComboBox* MobileProfile() const { return combos[3]; }

    UlvoComboBox* combos[4];
};

void AddProfiles(UlvoComboBox* combo)
{
    for (int textId : {TEXT_HIGH_QUALITY, TEXT_BALANCED, TEXT_LOW_BANDWIDTH})
        combo->AddItem(GetText(textId));
}

// A stored index outside the items chooses the first one.
void SetSourceIndex(UlvoComboBox* combo, int index)
{
    combo->setCurrentIndex(index < 0 || index >= combo->count() ? 0 : index);
}

// The warning hangs on the combo itself, so each editor keeps its own and a second editor's
// load cannot silence the first's.
void InstallSourceWarning(UlvoComboBox* combo, QWidget* parentWindow, bool warn)
{
    delete combo->findChild<QObject*>(QLatin1String(kWarningName), Qt::FindDirectChildrenOnly);
    if (!warn)
        return;
    auto* guard = new QObject(combo);
    guard->setObjectName(QLatin1String(kWarningName));
    QObject::connect(
        combo, QOverload<int>::of(&QComboBox::currentIndexChanged), guard, [combo, parentWindow](int index) {
            if (index != FROM_CAMERA)
                return;
            QWidget* parent = parentWindow ? parentWindow : combo->window();
            UlvoMsgWidget::ShowMsgBox(parent, GetText(TEXT_SOURCE_INFO), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        });
}
} // namespace

CmdLiveviewSourceClear::CmdLiveviewSourceClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_LIVEVIEW_SOURCE) {}

void CmdLiveviewSourceClear::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors(SourceIndexes())) {
        CMD_LOG(LOG_NOTICE, "Clear liveview source command abort");
        return;
    }
    const SourceCombos w(GetCameraEdit());
    if (!w.Complete()) {
        CMD_LOG(LOG_NOTICE, "Clear liveview source command abort");
        return;
    }
    const UlvoSignalBlocker blocker(w.All());
    for (UlvoComboBox* combo : w.combos)
        combo->clear();
}

CmdLiveviewSourceLoad::CmdLiveviewSourceLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_LIVEVIEW_SOURCE) {}

void CmdLiveviewSourceLoad::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCamInfo() || !CheckCapInfo() || !CheckEditors(SourceIndexes())) {
        CMD_LOG(LOG_NOTICE, "Load liveview source command abort");
        return;
    }
    const SourceCombos w(GetCameraEdit());
    if (!w.Complete()) {
        CMD_LOG(LOG_NOTICE, "Load liveview source command abort");
        return;
    }
    const UlvoSignalBlocker blocker(w.All());
    for (UlvoComboBox* source : {w.LiveSource(), w.MobileSource()}) {
        source->AddItem(GetText(TEXT_FROM_SERVER));
        source->AddItem(GetText(TEXT_FROM_CAMERA));
    }
    const bool warn = GetCameraEdit()->GetCapInfo()->IsSingleStream();
    auto* window = dynamic_cast<QWidget*>(GetCameraEdit());
    InstallSourceWarning(w.LiveSource(), window, warn);
    InstallSourceWarning(w.MobileSource(), window, warn);
    AddProfiles(w.LiveProfile());
    AddProfiles(w.MobileProfile());
}

CmdLiveviewSourceSelect::CmdLiveviewSourceSelect() : AbstractCamEditCmd(STEP_SELECT, 5, W_LIVEVIEW_SOURCE) {}

void CmdLiveviewSourceSelect::Execute(const CamEditCmdParams& params)
{
    if (!CheckCameraEdit() || !CheckEditors(SourceIndexes())) {
        CMD_LOG(LOG_INFO, "Select liveview source command abort");
        return;
    }
    if (params.capSource == 0)
        SelectFromCapInfo();
    else if (params.capSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
}

void CmdLiveviewSourceSelect::SelectFromCapInfo()
{
    const SourceCombos w(GetCameraEdit());
    if (!w.Complete())
        return;
    const UlvoSignalBlocker blocker(w.All());
    w.LiveSource()->setCurrentIndex(0);
    w.MobileSource()->setCurrentIndex(0);
}

void CmdLiveviewSourceSelect::SelectFromCamInfo()
{
    const SourceCombos w(GetCameraEdit());
    if (!CheckCamInfo() || !w.Complete()) {
        CMD_LOG(LOG_ERROR, "Select liveview source from cam info abort");
        return;
    }
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const UlvoSignalBlocker blocker(w.All());
    SetSourceIndex(w.LiveSource(), camera->GetLiveMode());
    SetSourceIndex(w.MobileSource(), camera->GetMobileLiveMode());
    w.LiveProfile()->setCurrentIndex(camera->GetProfileSetting(POS_LIVE_PROFILE));
    w.MobileProfile()->setCurrentIndex(camera->GetProfileSetting(POS_MOBILE_PROFILE));
}

CmdAdvLiveviewLoad::CmdAdvLiveviewLoad() : AbstractCamEditCmd(STEP_LOAD, 7, W_ADV_LIVEVIEW) {}

void CmdAdvLiveviewLoad::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCamInfo() || !CheckCapInfo() || !CheckEditors({INDEX_ADV_PROFILE, INDEX_EVENTS})) {
        CMD_LOG(LOG_INFO, "Advanced liveview load command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* profile = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_ADV_PROFILE, {}));
    auto* events = qobject_cast<AdvLiveEventModeField*>(edit->GetEditor(INDEX_EVENTS, {}));
    if (!profile || !events) {
        CMD_LOG(LOG_INFO, "Advanced liveview load command abort");
        return;
    }
    CameraCapInfo* cap = edit->GetCapInfo();
    const CamInfo* camera = edit->GetCamInfo();
    const UlvoSignalBlocker blocker(QList<QObject*>{profile, events});
    profile->clear();
    AddProfiles(profile);
    ShowCameraEventOptions(events, cap, camera);
}

CmdAdvLiveviewSelect::CmdAdvLiveviewSelect() : AbstractCamEditCmd(STEP_SELECT, 7, W_ADV_LIVEVIEW) {}

void CmdAdvLiveviewSelect::Execute(const CamEditCmdParams& params)
{
    if (!CheckCameraEdit() || !CheckCamInfo() ||
        !CheckEditors(
            {INDEX_ADVANCED, INDEX_TRIG_AUTO, INDEX_TRIG_EVENT, INDEX_ADV_PROFILE, INDEX_EVENTS, INDEX_MIN_DURATION})) {
        CMD_LOG(LOG_INFO, "Advanced liveview select command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* advanced = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_ADVANCED, {}));
    auto* trigAuto = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_TRIG_AUTO, {}));
    auto* trigEvent = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_TRIG_EVENT, {}));
    auto* profile = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_ADV_PROFILE, {}));
    auto* events = qobject_cast<AdvLiveEventModeField*>(edit->GetEditor(INDEX_EVENTS, {}));
    auto* duration = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_MIN_DURATION, {}));
    if (!advanced || !trigAuto || !trigEvent || !profile || !events || !duration) {
        CMD_LOG(LOG_INFO, "Advanced liveview select command abort");
        return;
    }
    const CamInfo* camera = edit->GetCamInfo();
    if (params.capSource == 1) {
        advanced->setChecked(camera->IsAdvLiveEnabled());
        (camera->IsAdvLiveTrigAuto() ? trigAuto : trigEvent)->setChecked(true);
        profile->setCurrentIndex(camera->GetProfileSetting(POS_ADV_PROFILE));
        const int mask = camera->GetAdvLiveTrigEvt();
        const bool single = camera->IsAdvLiveTrigSingle();
        QList<int> ids;
        if (single)
            ids.append(AdvLiveEventModeField::OPTION_SINGLE);
        events->SetSelection(mask, ids);
        if (mask == 0 && single)
            duration->ClearSelection();
        else
            duration->setCurrentIndex(duration->findData(camera->GetAdvLiveMinDuration()));
    } else if (params.capSource == 0) {
        events->EnsureSelection();
        duration->setCurrentIndex(duration->findData(10));
    } else {
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
    }
}
