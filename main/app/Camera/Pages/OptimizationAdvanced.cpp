#include "main/app/Camera/Pages/OptimizationAdvanced.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Fields/HourMinuteWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#define OPT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    TEXT_ENABLE = 702,
    TEXT_DAYS = 707,
    TEXT_INFO = 708,
    TEXT_FORCE_RESTART = 797,
    TEXT_RESTART_NOW = 862,
    ADV_TEXT_RUN_TIME = 3641,
    INPUT_DIGITS = 7,
    SOURCE_CAMERA = 1,
};
} // namespace

OptimizationAdvanced::OptimizationAdvanced(QWidget* parent)
    : CamEditTab(parent), editor(dynamic_cast<AbstractCameraEdit*>(parent))
{
}

void OptimizationAdvanced::InitUI()
{
    if (blInited)
        return;
    QWidget* content = nullptr;
    QVBoxLayout* column = BuildScrollContent(content);

    restartSet = new UlvoFieldSet(content);
    restartSet->SetTitle(GetText(TEXT_FORCE_RESTART));
    auto* c = new QWidget(restartSet);
    auto* grid = new QGridLayout(c);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    grid->setColumnMinimumWidth(0, 23);
    grid->setColumnMinimumWidth(1, 217);
    grid->setColumnMinimumWidth(2, 200);
    grid->setColumnStretch(3, 1);
    c->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    c->setMinimumSize(660, 0);

    enable = new UlvoCheckBox(GetText(TEXT_ENABLE), c);
    enable->setChecked(true);
    auto* info = new UlvoInfoIcon(c);
    info->setToolTip(QStringLiteral("<a>%1</a>").arg(GetText(TEXT_INFO)));
    auto* enableRow = new QHBoxLayout;
    enableRow->addWidget(enable);
    enableRow->addWidget(info);
    enableRow->addStretch();
    days = new UlvoLineEdit(c, INPUT_DIGITS, false, 9);
    days->SetRange(1, 365, true);
    time = new HourMinuteWidget(c);
    time->setMinimumWidth(200);
    time->SetDisabledText(QStringLiteral("--"));
    restartNow = new UlvoButton(GetText(TEXT_RESTART_NOW), c);
    animation = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Connection/icon_syncing.gif"), c);
    animation->setFixedSize(24, 24);
    doneMark = new QWidget(c);
    doneMark->setFixedSize(24, 24);
    doneMark->setStyleSheet(QStringLiteral("border-image: url(%1); background-position: center;")
                                .arg(ScalePath(QStringLiteral(":/gui/images/%x/Connection/icon_syncing_saved.png"))));
    animation->hide();
    doneMark->hide();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(14);
    buttonRow->addWidget(restartNow);
    buttonRow->addWidget(animation);
    buttonRow->addWidget(doneMark);
    buttonRow->addStretch();
    grid->addLayout(enableRow, 0, 0, 1, 3);
    grid->addWidget(new UlvoElideLabel(GetText(TEXT_DAYS), c), 1, 1);
    grid->addWidget(days, 1, 2);
    grid->addWidget(new UlvoElideLabel(GetText(ADV_TEXT_RUN_TIME), c), 2, 1);
    grid->addWidget(time, 2, 2);
    grid->addLayout(buttonRow, 3, 1, 1, 2);
    restartSet->SetContentWidget(c);
    column->addWidget(restartSet);
    column->addStretch();

    connect(enable, &QAbstractButton::toggled, this, &OptimizationAdvanced::SlotUpdateRestartEdit);
    connect(days, &QLineEdit::editingFinished, this, &OptimizationAdvanced::SlotCommitEditText);
    connect(restartNow, &QAbstractButton::clicked, this, &OptimizationAdvanced::SlotForceRestart);
    blInited = true;
    emit SigUIInited();
}

QWidget* OptimizationAdvanced::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_ENABLE:
        return enable;
    case INDEX_DAYS:
        return days;
    case INDEX_TIME:
        return time;
    case INDEX_RESTART_NOW:
        return restartNow;
    default:
        OPT_LOG(LOG_ERROR, "unhandled editor index %d", index);
        return nullptr;
    }
}

void OptimizationAdvanced::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    const bool on = enable->isChecked();
    state[QStringLiteral("restart_day")] = on ? days->text().toInt() : 0;
    state[QStringLiteral("last_restart_time")] = on ? time->GetTimeString() : QString();
}

bool OptimizationAdvanced::IsDirty()
{
    if (!blInited)
        return false;
    SaveState(currentState);
    return CompareStateInt(QStringLiteral("restart_day")) || CompareStateString(QStringLiteral("last_restart_time"));
}

void OptimizationAdvanced::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    const bool dirty = IsDirty();
    if (dirty)
        OPT_LOG(LOG_ERROR, "Is dirty is true right after data initialized");
    OPT_LOG(LOG_DEBUG, "Dirty value after data init: '%d'", dirty ? 1 : 0);
}

bool OptimizationAdvanced::IsLocked()
{
    return blInited && enable->isChecked() && days->Validate() != LINE_EDIT_OK;
}

void OptimizationAdvanced::SlotUpdateRestartEdit(bool checked)
{
    days->setText(checked ? days->GetCommittedText() : QStringLiteral("--"));
    days->setEnabled(checked);
    time->setEnabled(checked);
}

void OptimizationAdvanced::SlotCommitEditText()
{
    auto* field = qobject_cast<UlvoLineEdit*>(sender());
    if (field && field->property("Legal").toBool())
        field->Commit();
}

void OptimizationAdvanced::ResetToDefault()
{
    if (!blInited)
        return;
    if (restartReqId > 0) {
        AbortReq(restartReqId);
        restartReqId = 0;
    }
    if (editor) {
        editor->ClearCmds();
        if (AbstractCamEditCmd* clear = CreateCamEditCmd("CmdForceRestartClear", 0))
            editor->AddCmd(clear);
        if (AbstractCamEditCmd* select = CreateCamEditCmd("CmdForceRestartSelect", SOURCE_CAMERA))
            editor->AddCmd(select);
        editor->ExecuteCmds();
    }
    restartSet->SetCollapsed(false);
}

void OptimizationAdvanced::SlotForceRestart()
{
    const CamInfo* camera = editor ? editor->GetCamInfo() : nullptr;
    if (!camera)
        return;
    const int ownerHbId = camera->GetOwnerHbId();
    restartNow->setEnabled(false);
    doneMark->hide();
    animation->show();
    animation->Start();
    Json::Value params(Json::objectValue);
    params["cameraId"] = ownerHbId != 0 ? camera->GetCamIdOnRecServer() : camera->GetId();
    CameraCapInfo* cap = editor->GetCapInfo();
    params["forceRestartTime"] = cap ? cap->GetCamParamCap().forceRestartTime : 0;
    OPT_LOG(LOG_INFO, "Force restart, params = [%s]",
            QByteArray::fromStdString(Json::FastWriter().write(params)).trimmed().constData());
    if (restartReqId > 0) {
        AbortReq(restartReqId);
        restartReqId = 0;
    }
    restartReqId =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("ForceRestartCam"), 8, ownerHbId, params,
                   DestructiblePtr(), MakeCustomCallback(this, &OptimizationAdvanced::RestartCallback));
}

void OptimizationAdvanced::RestartCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    restartReqId = 0;
    animation->Stop();
    animation->hide();
    restartNow->setEnabled(true);
    if (success) {
        doneMark->show();
        return;
    }
    UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
