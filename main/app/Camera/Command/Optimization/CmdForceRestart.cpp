#include "main/app/Camera/Command/Optimization/CmdForceRestart.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Fields/HourMinuteWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QDateTime>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum { INDEX_ENABLE = 154, INDEX_DAYS = 155, INDEX_TIME = 156, INDEX_RESTART_NOW = 157, W_FORCE_RESTART = 44 };
} // namespace

CmdForceRestartClear::CmdForceRestartClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_FORCE_RESTART) {}

void CmdForceRestartClear::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({INDEX_ENABLE, INDEX_DAYS, INDEX_TIME, INDEX_RESTART_NOW})) {
        CMD_LOG(LOG_DEBUG, "Force restart clear command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* box = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_ENABLE, {}));
    auto* days = qobject_cast<UlvoLineEdit*>(edit->GetEditor(INDEX_DAYS, {}));
    auto* time = qobject_cast<HourMinuteWidget*>(edit->GetEditor(INDEX_TIME, {}));
    QWidget* restartNow = edit->GetEditor(INDEX_RESTART_NOW, {});
    if (!box || !days || !time) {
        CMD_LOG(LOG_DEBUG, "Force restart clear command abort");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{box, days, time, restartNow});
    box->setChecked(false);
    // Ticking the box later brings back the committed count.
    days->setText(QStringLiteral("1"));
    days->Commit();
    days->setText(QStringLiteral("--"));
    days->setEnabled(false);
    time->Reset();
    time->setEnabled(false);
    restartNow->setEnabled(true);
}

CmdForceRestartSelect::CmdForceRestartSelect(int source)
    : AbstractCamEditCmd(STEP_SELECT, 0, W_FORCE_RESTART), dataSource(source)
{
}

void CmdForceRestartSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors({INDEX_ENABLE, INDEX_DAYS, INDEX_TIME})) {
        CMD_LOG(LOG_DEBUG, "Force restart load command abort");
        return;
    }
    if (dataSource == 1)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
}

void CmdForceRestartSelect::SelectFromCamInfo()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* box = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_ENABLE, {}));
    auto* days = qobject_cast<UlvoLineEdit*>(edit->GetEditor(INDEX_DAYS, {}));
    auto* time = qobject_cast<HourMinuteWidget*>(edit->GetEditor(INDEX_TIME, {}));
    const CamInfo* camera = edit->GetCamInfo();
    if (!box || !days || !time || !camera) {
        CMD_LOG(LOG_DEBUG, "Force restart load command abort");
        return;
    }
    const int restartDay = camera->GetRestartDay();
    if (restartDay <= 0)
        return;
    const UlvoSignalBlocker blocker(QList<QObject*>{box, days, time});
    box->setChecked(true);
    days->setText(QString::number(restartDay));
    days->Commit();
    days->setEnabled(true);
    const QString last = camera->GetLastRestartTime();
    if (!last.isEmpty()) {
        time->SetDateTime(QDateTime::fromString(last, Qt::ISODateWithMs));
        time->setEnabled(true);
    }
}
