/*
 * Wraps one IPv4 page in a window and hands its values to the settings helper for saving. The
 * constructor copies the row's record, so the editor works on its own data while the model may be
 * refilled. A save passes the checks, masks the window and waits for one of the helper's two
 * outcome signals, whose slots lift the mask again.
 */
#include "main/app/System/NetworkEditWindow.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/app/System/NetSettingHelper.h"
#include "main/app/System/NetworkIPv4.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QStandardItemModel>

NetworkEditWindow::NetworkEditWindow(const QModelIndex& index, NetSettingHelper* helper)
    : UlvoWindow(Json::Value()), m_pHelper(helper)
{
    // An invalid index or another kind of model leaves m_data at its defaults.
    if (const auto* model = qobject_cast<const QStandardItemModel*>(index.model()))
        m_data = InterfaceDataOf(model->itemFromIndex(index));
    SetTitle(TranslateTextKey("system_edit_network") + QStringLiteral(" - ") + index.data(NET_ROLE_NAME).toString());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &NetworkEditWindow::SlotCheckBeforeClose);
    if (m_pHelper) {
        connect(m_pHelper, &NetSettingHelper::SigSaveNetworkFailed, this, &NetworkEditWindow::SlotSaveNetworkFailed);
        connect(m_pHelper, &NetSettingHelper::SigSaveNetworkDone, this, &NetworkEditWindow::SlotSaveNetworkDone);
    }
    CreateTabs();
    CreateButtons();
    // Comes last because it disables the page and updates the bottom bar, both of which must exist
    // by then.
    if (!m_data.unreadable.isEmpty())
        RefuseUnreadableRecord();
}

void NetworkEditWindow::RefuseUnreadableRecord()
{
    ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Cannot read the network interface %s: unreadable members %s",
             qUtf8Printable(m_data.ifname), qUtf8Printable(m_data.unreadable));
    // The fields would show defaults in place of what the server has, and a save would send
    // them: nothing of this record can be edited or saved.
    m_load.SetFailed(PAGE_RECORD);
    m_pIPv4->setEnabled(false);
    m_load.UpdateBar(GetBottomBar(), BOTTOM_BAR_SAVE);
}

void NetworkEditWindow::CreateTabs()
{
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->SetConfirmLostChange(false);
    m_pIPv4 = new NetworkIPv4(m_pTabs, m_data);
    // Registered here so that IsDirty of the tabs, which the close and save checks ask, takes in
    // the page's edits.
    m_pTabs->AddRevertable(m_pIPv4);
    m_pTabs->addTab(m_pIPv4, QStringLiteral("IPv4"));
    AddContentWidget(m_pTabs);
}

void NetworkEditWindow::CreateButtons()
{
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &NetworkEditWindow::SlotCheckBeforeClose);
    connect(GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this, &NetworkEditWindow::SlotCheckBeforeSave);
}

// Serves both the close button and the window's own close signal. With changes pending, the window
// stays open until the box is answered with Yes.
void NetworkEditWindow::SlotCheckBeforeClose()
{
    if (!m_pTabs->IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, 1);
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

// The first check that applies stops the save: unreadable record, nothing changed, invalid input.
// Fields are therefore not validated when there is nothing to send.
void NetworkEditWindow::SlotCheckBeforeSave()
{
    if (m_load.RefuseSaveInBox(this))
        return;
    if (!m_pTabs->IsDirty()) {
        GetBottomBar()->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    if (!m_pIPv4->IsInputValid()) {
        GetBottomBar()->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    SlotSaveNetwork();
}

// Makes no checks of its own; the save button comes through SlotCheckBeforeSave. The mask stays
// until an outcome slot lifts it, so the helper has to answer each save with one of its signals.
void NetworkEditWindow::SlotSaveNetwork()
{
    GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    MaskParentWindow(this, false);
    if (m_pHelper)
        m_pHelper->SaveNetwork(m_pIPv4->GetData());
}

void NetworkEditWindow::SlotSaveNetworkDone()
{
    UnmaskParentWindow(this);
    GetBottomBar()->ShowStatusByCode(STATUS_APPLIED);
    // The saved values become the new baseline, so closing afterwards raises no question.
    m_pIPv4->Commit();
    m_data = m_pIPv4->GetData();
}

// Nothing is committed: the typed values stay and still count as changes, so the save can be tried
// again. The helper shows the error itself.
void NetworkEditWindow::SlotSaveNetworkFailed()
{
    UnmaskParentWindow(this);
    GetBottomBar()->ClearStatusAfter(0);
}
