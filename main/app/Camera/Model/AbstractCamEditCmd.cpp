/*
 * Gives an edit command guarded access to its executor and, through it, to the camera editor being
 * filled. The Check methods look up the editor anew on each call, test pointers before readiness,
 * and report by log line and return value, so a command calls them first and stops on false. Field
 * and SaveField reach values kept by the executor, which lets commands share them.
 */
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

AbstractCamEditCmd::AbstractCamEditCmd(int t, int r, int w) : QObject(nullptr), t(t), r(r), w(w) {}

AbstractCamEditCmd::~AbstractCamEditCmd() = default;

void AbstractCamEditCmd::SetCmdExecutor(CamEditCmdExecutor* newExecutor)
{
    if (!newExecutor) {
        CMD_LOG(LOG_ERROR, "command executor is null");
        return;
    }
    executor = newExecutor;
}

void AbstractCamEditCmd::Execute(const CamEditCmdParams&)
{
    // Drops the parameters and dispatches to the virtual Execute(), so a command that needs none
    // overrides just that one, and a command that reads them overrides this overload.
    Execute();
}

void AbstractCamEditCmd::Execute()
{
    CMD_LOG(LOG_ERROR, "Base implementation of cam edit command execute is called");
}

AbstractCameraEdit* AbstractCamEditCmd::GetCameraEdit() const
{
    if (!executor) {
        CMD_LOG(LOG_ERROR, "command executor is null");
        return nullptr;
    }
    return executor->GetCameraEdit();
}

bool AbstractCamEditCmd::CheckCameraEdit() const
{
    if (GetCameraEdit())
        return true;
    CMD_LOG(LOG_ERROR, "camera edit is null");
    return false;
}

bool AbstractCamEditCmd::CheckCapInfo() const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (edit && edit->GetCapInfo())
        return true;
    CMD_LOG(LOG_DEBUG, "cap info is null");
    return false;
}

bool AbstractCamEditCmd::CheckCamInfo() const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    CamInfo* camInfo = edit ? edit->GetCamInfo() : nullptr;
    if (!camInfo) {
        CMD_LOG(LOG_DEBUG, "cam info is null");
        return false;
    }
    // The object can exist before its data does, so a pointer that is not null is not enough for a
    // command that reads stored settings.
    if (!camInfo->IsDataReady()) {
        CMD_LOG(LOG_DEBUG, "cam info data is not ready");
        return false;
    }
    return true;
}

bool AbstractCamEditCmd::CheckRuleEngine() const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    RbCameraSelector* engine = edit ? edit->GetRuleEngine() : nullptr;
    if (!engine) {
        CMD_LOG(LOG_DEBUG, "Rule engine is null");
        return false;
    }
    if (!engine->IsSelectionReady()) {
        CMD_LOG(LOG_DEBUG, "Rule engine data is not ready");
        return false;
    }
    return true;
}

bool AbstractCamEditCmd::CheckEditors(const QList<int>& indexes) const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit)
        return false;
    // The first missing widget ends the check, so the log names just that index. An empty list
    // passes as long as there is an editor.
    for (int index : indexes) {
        if (!edit->GetEditor(index, QVariantList())) {
            CMD_LOG(LOG_INFO, "editor with idx '%d' is null", index);
            return false;
        }
    }
    return true;
}

QVariant AbstractCamEditCmd::Field(const QString& name) const
{
    if (!executor) {
        CMD_LOG(LOG_ERROR, "command executor is null, unable to get field");
        // An invalid QVariant converts to 0, false or an empty string, so without an isValid test
        // a missing executor looks like a field that has no value.
        return QVariant();
    }
    return executor->GetField(name);
}

void AbstractCamEditCmd::SaveField(const QString& name, const QVariant& value)
{
    if (!executor) {
        CMD_LOG(LOG_ERROR, "command executor is null, unable to save field");
        return;
    }
    executor->SetField(name, value);
}
