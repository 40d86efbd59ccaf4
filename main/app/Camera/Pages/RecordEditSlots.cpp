// The recording tab's rules between its fields and its three storage requests.
#include "main/app/Camera/Pages/RecordEdit.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/Fields/EdgeStorageMenus.h"
#include "main/app/Camera/Model/CameraEditSignals.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLabel>

#define RECORD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum { ICON_QUESTION = 0, ICON_NONE = 2, BUTTONS_OK = 0, BUTTONS_YES_NO = 1, BUTTONS_NONE = 5 };
const int kTextInvalidSize = 1039;
} // namespace

void RecordEdit::RegSignal()
{
    if (editor) {
        CameraEditSignals* editorSignals = editor->GetEditSignals();
        connect(editorSignals, &CameraEditSignals::SigModelChanged, this, &RecordEdit::SlotUpdateSpaceEstimateEnable);
        // A wizard shows this page in its own: the requests end with the editor, not the page.
        AbstractCameraEdit* edit = editor;
        connect(this, &RecordEdit::SigEnsureVideoEditInited, editorSignals,
                [edit] { edit->SlotEnsureVideoEditInited(); });
        connect(this, &RecordEdit::SigEnsureDevAdvEditInited, editorSignals,
                [edit] { edit->SlotEnsureDevAdvEditInited(); });
    }
    connect(rotateByDate, &QAbstractButton::toggled, this, &RecordEdit::SlotSetRotateEnabled);
    connect(rotateBySpace, &QAbstractButton::toggled, this, &RecordEdit::SlotSetRotateEnabled);
    connect(rotateSize, &QLineEdit::editingFinished, this, &RecordEdit::SlotSetRotateBySpaceStatus);
    connect(estimateButton, &QAbstractButton::clicked, this, &RecordEdit::SlotBtnSpaceEstimateClicked);
    connect(share, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RecordEdit::SlotCmbShareFolderChanged);
    connect(folder, &QLineEdit::textChanged, this, &RecordEdit::SlotUpdateToolTip);
    connect(prefix, &QLineEdit::textChanged, this, &RecordEdit::SlotUpdateToolTip);
    connect(modeMenu, &EdgeModeMenu::SigSelectionChanged, this, &RecordEdit::SlotUpdateEdgeEnable);
    connect(edgeEnable, &QAbstractButton::toggled, this, &RecordEdit::SlotUpdateEdgeEnable);
    connect(retrieve, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RecordEdit::SlotUpdateRecordPeriod);
    connect(edgeEnable, &QAbstractButton::toggled, this, &RecordEdit::SlotUpdateRecordPeriod);
    connect(edgeEnable, &QAbstractButton::toggled, this, &RecordEdit::SlotCheckStorage);
    connect(formatButton, &QAbstractButton::clicked, this, &RecordEdit::SlotBtnFormatStorageClicked);
    connect(checkButton, &QAbstractButton::clicked, this, &RecordEdit::SlotCheckSdCardSpace);
    connect(edgeSet, &UlvoPanel::SigBeforeExpand, this, &RecordEdit::SlotEdgeStorageExpand);
}

void RecordEdit::RunCommands(const QList<QByteArray>& names, int source)
{
    editor->ClearCmds();
    for (const QByteArray& name : names) {
        if (AbstractCamEditCmd* cmd = CreateCamEditCmd(name, source))
            editor->AddCmd(cmd);
    }
    editor->ExecuteCmds();
}

void RecordEdit::ResetToDefault()
{
    if (!blInited)
        return;
    for (UlvoLineEdit* edit : {folder, prefix, rotateDays, rotateSize})
        edit->SetLegalWithToolTip(true, QString(), true);
    recordSet->SetCollapsed(false);
    storageSet->SetCollapsed(false);
    edgeSet->SetCollapsed(true);
    emit SigStorageRequestsCancelled();
    estimateButton->setEnabled(true);
    estimateSyncing->Clear();
    estimateLabel->hide();
    formatButton->setEnabled(true);
    checkButton->setEnabled(true);
    cardSyncing->Clear();
    cardLabel->hide();
}

void RecordEdit::SlotUpdateSpaceEstimateEnable()
{
    if (!editor) {
        RECORD_LOG(LOG_ERROR, "camera edit is null");
        return;
    }
    if (!blInited)
        return;
    const int mode = EditorMode();
    if (mode == AbstractCameraEdit::MODE_ADD || mode == AbstractCameraEdit::MODE_BATCH_ADD) {
        estimateButton->hide();
        estimateLabel->hide();
        return;
    }
    CamInfo* camInfo = editor->GetCamInfo();
    if (!camInfo) {
        RECORD_LOG(LOG_ERROR, "camera edit in edit mode return null cam info");
        return;
    }
    auto* vendor = qobject_cast<UlvoComboBox*>(editor->GetEditor(AbstractCameraEdit::EDITOR_VENDOR, QVariantList()));
    if (!vendor) {
        RECORD_LOG(LOG_ERROR, "vendor combo box is null");
        return;
    }
    auto* model = qobject_cast<UlvoComboBox*>(editor->GetEditor(AbstractCameraEdit::EDITOR_MODEL, QVariantList()));
    if (!model) {
        RECORD_LOG(LOG_ERROR, "model combo box is null");
        return;
    }
    // An estimate concerns the camera as saved, never a vendor or model not saved yet.
    const bool same = camInfo->GetVendor() == vendor->currentData(Qt::UserRole).toString() &&
                      camInfo->GetModel() == model->currentData(Qt::UserRole).toString();
    estimateButton->setEnabled(same);
    if (!same)
        estimateLabel->hide();
}

void RecordEdit::SlotSetRotateEnabled(bool blEnable)
{
    UlvoLineEdit* edit = sender() == rotateBySpace ? rotateSize : sender() == rotateByDate ? rotateDays : nullptr;
    if (!edit)
        return;
    edit->setEnabled(blEnable);
    if (blEnable)
        edit->Validate();
    else
        edit->SetLegalWithToolTip(true, QString(), true);
}

void RecordEdit::SetSizeLegality()
{
    if (share->currentIndex() < 0)
        rotateSize->SetLegalWithToolTip(false, GetText(kTextInvalidSize), true);
    else
        rotateSize->SetLegalWithToolTip(true, QString(), true);
}

void RecordEdit::SlotCmbShareFolderChanged(int Index)
{
    ShareFolderInfo* shares = editor ? editor->GetShareFolderInfo() : nullptr;
    const int quota = shares ? shares->GetQuota(Index) : 0;
    pathLabel->setText(share->currentIndex() < 0 ? QString() : share->currentData(Qt::UserRole).toString());
    if (quota > 0) {
        rotateSize->SetRange(1, quota, true);
        // Re-validates the size against the new range when rotation by space is on.
        emit rotateBySpace->toggled(rotateBySpace->isChecked());
    }
    SetSizeLegality();
}

void RecordEdit::SlotSetRotateBySpaceStatus()
{
    SetSizeLegality();
}

void RecordEdit::SlotUpdateToolTip(const QString& strText)
{
    if (auto* edit = qobject_cast<UlvoLineEdit*>(sender()))
        edit->SetToolTipText(strText);
}

void RecordEdit::SlotUpdateRecordPeriod()
{
    if (!editor) {
        RECORD_LOG(LOG_ERROR, "No camera edit is referenced by record edit");
        return;
    }
    const bool before = IsEdgeRetrieveOnSchedule(currentState.value(QStringLiteral("edgeStgEnabled")).toBool(),
                                                 currentState.value(QStringLiteral("edgeStgRetrieve")).toString());
    const bool now = IsEdgeRetrieveOnSchedule(edgeEnable->isChecked(), retrieve->currentText());
    SaveState(currentState);
    if (before == now)
        return;
    editor->ClearCmds();
    for (const QByteArray& name :
         {QByteArrayLiteral("CmdRecordIntervalReload"), QByteArrayLiteral("CmdPrerecordTimeReload"),
          QByteArrayLiteral("CmdPrerecordTimeShow"), QByteArrayLiteral("CmdPostrecordTimeReload"),
          QByteArrayLiteral("CmdPostrecordTimeShow"), QByteArrayLiteral("CmdSchedulePickerSelect"),
          QByteArrayLiteral("CmdCustomSettingsShow")}) {
        if (AbstractCamEditCmd* cmd = CreateCamEditCmd(name, 0))
            editor->AddCmd(cmd);
    }
    editor->ExecuteCmds();
}

void RecordEdit::SlotUpdateEdgeEnable()
{
    if (!editor) {
        RECORD_LOG(LOG_ERROR, "No camera edit is referenced by record edit");
        return;
    }
    RunCommands({QByteArrayLiteral("CmdEdgeStorageEnable")});
}

void RecordEdit::SlotCheckSdCardSpace()
{
    if (!checkButton->isEnabled())
        return;
    cardLabel->hide();
    emit SigCheckStorageRequested();
    checkButton->setEnabled(false);
    cardSyncing->ShowSyncing();
}

void RecordEdit::SlotCheckStorage(bool blChecked)
{
    if (blChecked)
        SlotCheckSdCardSpace();
}

void RecordEdit::SlotEdgeStorageExpand()
{
    if (edgeEnable->isChecked())
        SlotCheckSdCardSpace();
}

void RecordEdit::SlotCheckDone(QString strMsg, QString strColor)
{
    checkButton->setEnabled(true);
    cardSyncing->Clear();
    cardLabel->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(strColor));
    cardLabel->setText(strMsg);
    cardLabel->show();
}

void RecordEdit::SlotBtnFormatStorageClicked()
{
    UlvoMsgWidget* box = ShowMsgBox(this, GetText(1342), ICON_QUESTION, BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (box) {
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &RecordEdit::SlotFormatStorage);
        connect(box, &UlvoMsgWidget::SigNoClicked, this, &RecordEdit::SlotCancelFormat);
    }
    formatButton->setEnabled(false);
}

void RecordEdit::SlotCancelFormat()
{
    formatButton->setEnabled(true);
}

void RecordEdit::SlotFormatStorage()
{
    if (UlvoMsgWidget* box = ShowMsgBox(this, GetText(1343), ICON_NONE, BUTTONS_NONE, true, false, 1))
        connect(this, &RecordEdit::SigHideProgress, box, &QWidget::close);
    emit SigFormatStorageRequested();
}

void RecordEdit::SlotFormatDone(QString strMsg)
{
    formatButton->setEnabled(true);
    emit SigHideProgress();
    ShowMsgBox(this, strMsg, ICON_NONE, BUTTONS_OK, true);
}

void RecordEdit::SlotBtnSpaceEstimateClicked()
{
    UlvoMsgWidget* box = ShowMsgBox(this, GetText(1208), ICON_QUESTION, BUTTONS_YES_NO, true);
    if (box) {
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &RecordEdit::SlotSpaceEstimate);
        connect(box, &UlvoMsgWidget::SigNoClicked, this, &RecordEdit::SlotCancelEstimate);
    }
    estimateButton->setEnabled(false);
}

void RecordEdit::SlotCancelEstimate()
{
    estimateButton->setEnabled(true);
}

void RecordEdit::SlotSpaceEstimate()
{
    estimateLabel->hide();
    emit SigEnsureVideoEditInited();
    emit SigEnsureDevAdvEditInited();
    emit SigSpaceEstimateRequested();
}

void RecordEdit::SlotBeforeEstimate()
{
    estimateSyncing->ShowSyncing();
}

void RecordEdit::SlotEstimateSuccess(const QString& strResult)
{
    estimateButton->setEnabled(true);
    estimateSyncing->Clear();
    estimateLabel->setText(strResult);
    estimateLabel->show();
}

void RecordEdit::SlotEstimateFailed(QString strMessage)
{
    estimateButton->setEnabled(true);
    estimateSyncing->Clear();
    ShowMsgBox(this, strMessage.isEmpty() ? GetText(3499) : strMessage, ICON_NONE, BUTTONS_OK, true);
}
