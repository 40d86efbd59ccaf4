/*
 * Selects the rotation policy in its combo, either the default text or the one stored with the
 * camera. Both are matched by displayed text, so the combo has to be filled before this command
 * runs.
 */
#include "main/app/Camera/Command/Recording/CmdRotateSetting.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum { INDEX_POLICY = 101, W_ROTATE = 25, TEXT_REMOVE_OLD = 1140 };
} // namespace

CmdRotateSettingSelect::CmdRotateSettingSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 7, W_ROTATE), dataSource(source)
{
}

void CmdRotateSettingSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_POLICY})) {
        CMD_LOG(LOG_NOTICE, "rotate setting command abort");
        return;
    }
    auto* policy = qobject_cast<UlvoComboBox*>(GetCameraEdit()->GetEditor(INDEX_POLICY, {}));
    if (!policy) {
        CMD_LOG(LOG_NOTICE, "rotate setting command abort");
        return;
    }
    if (dataSource == 0) {
        const QString text = GetText(TEXT_REMOVE_OLD);
        // No return may come between this call and blockSignals(false), or the combo would stay
        // silent for good. The stored branch therefore checks its CamInfo before blocking.
        policy->blockSignals(true);
        // A negative result means that the text is not in the list; this is logged and the command
        // still ends normally.
        if (policy->SetCurrentByText(text, -1) < 0)
            CMD_LOG(LOG_ERROR, "default rotate policy '%s' is not in rotate policy combo box", qPrintable(text));
        policy->blockSignals(false);
    } else if (dataSource == 1) {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_NOTICE, "rotate setting command abort");
            return;
        }
        const QString text = GetCameraEdit()->GetCamInfo()->GetRotOption();
        // An empty policy is not an abort: the lookup below still runs with the empty text and
        // logs its own error on a miss.
        if (text.isEmpty())
            CMD_LOG(LOG_WARN, "rotate policy from cam info is empty");
        policy->blockSignals(true);
        if (policy->SetCurrentByText(text, -1) < 0)
            CMD_LOG(LOG_ERROR, "rotate policy from cam info '%s' is not in rotate policy combo box", qPrintable(text));
        policy->blockSignals(false);
    } else {
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
    }
}
