#include "main/app/Camera/Model/CamEditCmdExecutor.h"

#include "lib/Json/JsonGuard.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QWidget>
#include <algorithm>
#include <tuple>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
std::tuple<int, int, int> Key(const AbstractCamEditCmd* cmd)
{
    return std::make_tuple(cmd->GetW(), cmd->GetT(), cmd->GetR());
}
} // namespace

CamEditCmdExecutor::CamEditCmdExecutor(QObject* parent)
    : QObject(parent), cameraEdit(dynamic_cast<AbstractCameraEdit*>(parent)), widget(qobject_cast<QWidget*>(parent))
{
    qRegisterMetaType<CamEditCmdParams>("CamEditCmdParams");
    if (!cameraEdit)
        CMD_LOG(LOG_ERROR, "parent is not camera edit");
    if (!widget)
        CMD_LOG(LOG_ERROR, "Camera edit is not a qwidget");
}

CamEditCmdExecutor::~CamEditCmdExecutor()
{
    ClearCommands();
}

void CamEditCmdExecutor::AddCommand(AbstractCamEditCmd* cmd)
{
    if (!cmd)
        return;
    cmd->SetCmdExecutor(this);
    commands.append(cmd);
}

void CamEditCmdExecutor::ClearCommands()
{
    const QList<AbstractCamEditCmd*> old = commands;
    commands.clear();
    qDeleteAll(old);
}

void CamEditCmdExecutor::ExecuteAll()
{
    CMD_LOG(LOG_INFO, "===================COMMAND EXECUTION START===================");
    ExecuteFromPriority(0);
    CMD_LOG(LOG_INFO, "====================COMMAND EXECUTION END====================");
}

void CamEditCmdExecutor::ExecuteFromPriority(int priority)
{
    std::sort(commands.begin(), commands.end(),
              [](const AbstractCamEditCmd* a, const AbstractCamEditCmd* b) { return Key(a) < Key(b); });
    if (widget)
        widget->setUpdatesEnabled(false);
    fields.clear();

    const QList<AbstractCamEditCmd*> snapshot = commands;
    std::tuple<int, int, int> previous(-1, -1, -1);
    for (AbstractCamEditCmd* cmd : snapshot) {
        const auto key = Key(cmd);
        CMD_LOG(LOG_DEBUG, "(w,t,r) = (%d, %d, %d)", cmd->GetW(), cmd->GetT(), cmd->GetR());
        if (key == previous) {
            CMD_LOG(LOG_WARN, "successive command with same priority(w,t,r) detected, check if something is wrong");
            continue;
        }
        // Commands read camera records and capabilities, which are outside data: one that
        // cannot be read fails that command alone, with a log line, and never the run, which
        // would leave the editor with its updates off.
        if (cmd->GetW() >= priority)
            JsonTryConvert(DebugLogger::CAMERA, "camera edit command", [&] { cmd->Execute(params); });
        previous = key;
    }

    if (widget)
        widget->setUpdatesEnabled(true);
}
