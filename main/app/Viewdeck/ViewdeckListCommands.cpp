// The decoder list's buttons, commands and the windows it opens.
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Viewdeck/ViewdeckAddWizard.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckEditSettings.h"
#include "main/app/Viewdeck/Data/ViewdeckListRules.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/app/Viewdeck/ViewdeckRows.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/Editor/LayoutEditor.h"

#include <QPushButton>
#include <QStandardItemModel>

QList<Json::Value> ViewdeckListWidget::SelectedRecords() const
{
    QList<Json::Value> records;
    for (const QModelIndex& index : SelectedRows())
        records << VdRecordOfRow(index);
    return records;
}

// Runs on a selection change and after the rows are refilled, because a reload can change a
// decoder's state while it stays selected. The context menu entries are tied to these same
// buttons.
void ViewdeckListWidget::SlotUpdateButtonStatus()
{
    const VdButtonState state = VdButtonRules(SelectedRecords());
    // Adding needs no selection, so this button does not follow the rules.
    m_pAdd->setEnabled(true);
    m_pDelete->setEnabled(state.deleteButton);
    m_pEdit->setEnabled(state.editMenu);
    m_pEditSettings->setEnabled(state.editSettings);
    m_pEditLiveView->setEnabled(state.editLiveView);
    m_pEnableMenu->setEnabled(state.enableMenu);
    m_pEnable->setEnabled(state.enable);
    m_pDisable->setEnabled(state.disable);
    m_pLockMenu->setEnabled(state.lockMenu);
    m_pLock->setEnabled(state.lock);
    m_pUnlock->setEnabled(state.unlock);
}

// True means blocked: the message has been shown and the caller must stop. False shows nothing and
// lets the caller go on.
bool ViewdeckListWidget::CheckSelectionCompatible()
{
    if (!VdSelectionProhibited(SelectedRecords()))
        return false;
    ShowPageMessage(GetTextByKey(QStringLiteral("viewdeck_operation_prohibited")), MSG_ICON_NONE, MSG_BUTTONS_OK);
    return true;
}

void ViewdeckListWidget::SlotEditSettings()
{
    if (CheckSelectionCompatible())
        return;
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    // A double click in the list arrives here without passing the button, so the button's state is
    // checked again. The editor takes one decoder, so zero or two selected rows open nothing.
    if (!m_pEditSettings->isEnabled() || rows.size() != 1)
        return;
    auto* editor = new ViewdeckEditSettings(m_pController);
    // Saving refreshes the list without a mask, and SlotSilentRefresh keeps the selection.
    connect(editor, &ViewdeckEditSettings::SigSaveDone, this, &ViewdeckListWidget::SlotSilentRefresh);
    editor->LoadFromIndex(rows.first());
    OpenOwnedBy(editor, this);
}

void ViewdeckListWidget::SlotEditLiveView()
{
    if (CheckSelectionCompatible())
        return;
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    if (!m_pEditLiveView->isEnabled() || rows.size() != 1)
        return;
    auto* editor = new LayoutEditorVd(2, GetHbId());
    editor->EditDecoderLayouts(rows.first());
    OpenOwnedBy(editor, this);
}

void ViewdeckListWidget::SlotAddVd()
{
    auto* wizard = new ViewdeckAddWizard(m_pController);
    connect(wizard, &ViewdeckAddWizard::SigFinished, this, &ViewdeckListWidget::SlotSilentRefresh);
    OpenOwnedBy(wizard, this);
}

// Only deletion asks first. The lambda carries no ids: SendCmd reads the selection when the lambda
// runs.
void ViewdeckListWidget::SlotDoCmd(int Method)
{
    if (Method != VD_CMD_DELETE) {
        SendCmd(Method);
        return;
    }
    ConfirmDelete(GetTextByKey(QStringLiteral("viewdeck_confirm_delete_vd")), [this] { SlotDoDelete(); });
}

void ViewdeckListWidget::SlotDoDelete()
{
    SendCmd(VD_CMD_DELETE);
}

// Sends one request for all selected decoders. The mask raised here comes down in SendCmdCallback
// on failure, or at the end of the reload that a success starts.
void ViewdeckListWidget::SendCmd(int method)
{
    if (VdCommandChecksCompatibility(method) && CheckSelectionCompatible())
        return;
    // Saved before sending because the reload after a success replaces the rows. SlotDataLoad
    // restores the selection.
    m_pListView->SaveSelection();
    const QString name = VdCommandName(method);
    const QString ids = VdCommandIds(SelectedRecords(), method);
    ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_DEBUG, "method = [%s], vdlists = [%s]", qUtf8Printable(name),
             qUtf8Printable(ids));
    emit SigMask();
    Json::Value params(Json::objectValue);
    params["vdlists"] = ids.toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Viewdeck"), name, 1, GetHbId(), params,
               MakeCustomCallback(this, &ViewdeckListWidget::SendCmdCallback));
}

void ViewdeckListWidget::SendCmdCallback(bool ok, const Json::Value& data)
{
    if (ok) {
        // With the silent flag cleared, the reload masks the page and a failed load is reported to
        // the operator.
        m_blSilent = false;
        m_pCategory->ReloadSelected(false);
        return;
    }
    // No reload follows a failure, so the mask has to be lifted here.
    emit SigUnmask();
    ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to send webapi.");
    // The operator has to learn that nothing changed, and why.
    m_pLastMessage = ShowErrorMsgBox(this, data);
}
