/*
 * Edits a known controller in a tabbed window and saves it as one object. SetController fills the
 * pages from a list row and commits them, so that later edits show up as dirty; it also inserts
 * the door tabs between the connection page and the advanced page. Pages() and ValidationPages()
 * list the pages in tab order, and the revert, dirty and validation methods run over those lists.
 * Saving goes from SlotCheckSave through Save to SaveCallback, which commits on success and leaves
 * the edits dirty on failure.
 */
#include "main/app/Door/ControllerTab/DoorControllerEditor.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "main/app/Door/ControllerTab/DoorControllerEditAdv.h"
#include "main/app/Door/ControllerTab/DoorControllerEditDoor.h"
#include "main/app/Door/ControllerTab/DoorControllerEditInfo.h"
#include "main/app/Door/ControllerTab/DoorControllerSaveRequest.h"
#include "main/app/Door/DoorEditorChecks.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>

namespace {
const int kAuthFailedCode = 461;
const int kFirmwareTooOldCode = 433;
// The one status that BuildController reports as not enabled; a controller that is merely
// disconnected is still saved as enabled.
const int kDisabledStatus = 2;

// number counts from 1, so the door at index 0 of m_doorTabs is titled with 1.
QString DoorTabTitle(int number)
{
    return GetText(418).replace(QLatin1String("{0}"), QString::number(number));
}

// The firmware message names no version of its own: the reply carries none, so the
// placeholder goes rather than show "{0}".
QString FirmwareText()
{
    QString text = GetText(536);
    // The form with a leading space goes first: "firmware {0} or later" becomes "firmware or
    // later" without a double space. The second replace catches a placeholder at the start of the
    // text or right after another character.
    text.replace(QLatin1String(" {0}"), QString()).replace(QLatin1String("{0}"), QString());
    return text;
}
} // namespace

DoorControllerEditor::DoorControllerEditor() : UlvoWindow(Json::Value())
{
    setFixedSize(700, 525);
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->SetConfirmLostChange(false);
    m_pInfo = new DoorControllerEditInfo(m_pTabs);
    m_pInfo->setContentsMargins(0, 3, 0, 0);
    m_pAdv = new DoorControllerEditAdv(m_pTabs);
    m_pAdv->setContentsMargins(0, 3, 0, 0);
    // Set to pending before the signal is connected, so a finished load is not overwritten.
    // SlotCheckSave asks this state before it lets a save through.
    m_loads.SetPending(PAGE_TIME_ZONES);
    connect(m_pAdv, &DoorControllerEditAdv::SigTimeZonesLoaded, this,
            [this](bool ok, const QString& failure) { m_loads.SetDone(PAGE_TIME_ZONES, ok, failure); });
    m_pTabs->AddRevertable(m_pInfo);
    m_pTabs->addTab(m_pInfo, GetText(3481));
    m_pTabs->AddRevertable(m_pAdv);
    m_pTabs->addTab(m_pAdv, GetText(3333));
    AddContentWidget(m_pTabs);
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    GetBottomBar()->RetranslateButtons();
    // The Close button and the window's own close control share one slot, so both ask about
    // unsaved changes.
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &DoorControllerEditor::SlotCheckClose);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &DoorControllerEditor::SlotCheckClose);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &DoorControllerEditor::SlotCheckSave);
}

// Meant to be called once per window, since door tabs are appended to m_doorTabs and earlier ones
// are not removed.
void DoorControllerEditor::SetController(const QModelIndex& controller)
{
    m_nCtrlerId = DoorController::GetId(controller);
    m_nCtrlerStatus = DoorController::GetStatus(controller);
    m_doors = DoorController::GetDoors(controller);
    m_pInfo->LoadFromIndex(controller);
    // Committing right after loading makes the stored values the baseline; without it the window
    // would ask about lost changes although nothing was edited.
    m_pInfo->Commit();
    m_pAdv->SetDoorDataFromIndex(controller);
    m_pAdv->Commit();
    // The advanced panel stays the last tab and the last member of the tab group.
    m_pTabs->RemoveRevertable(m_pAdv);
    const int count = DoorController::GetDoorCount(controller);
    // i is the tab position and i - 1 the door index, because tab 0 is the connection page. With
    // two doors the tabs are 0 connection, 1 and 2 doors, 3 advanced; each insert pushes the
    // advanced tab one place to the right.
    for (int i = 1; i <= count; ++i) {
        auto* door = new DoorControllerEditDoor(GetHbIdByWidget(this), m_pTabs);
        door->LoadDoorFromIndex(controller, i - 1);
        door->Commit();
        m_pTabs->AddRevertable(door);
        m_pTabs->insertTab(i, door, DoorTabTitle(i));
        m_doorTabs << door;
    }
    m_pTabs->AddRevertable(m_pAdv);
    m_pTabs->setCurrentIndex(0);
    // Has to follow the loop, because ValidationPages() reads the door tabs from m_doorTabs.
    MarkLoadedValues(ValidationPages());
    UpdateTitle();
}

// Called after loading and after a successful save, so the title shows the saved name and does not
// follow the typing.
void DoorControllerEditor::UpdateTitle()
{
    SetTitle(GetText(427) + QStringLiteral(" - ") + m_pInfo->GetName());
}

void DoorControllerEditor::SwitchToDoorTab(int doorIndex)
{
    if (doorIndex < 0 || doorIndex >= m_doorTabs.size()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_WARN, "Door Index is invalid: %d, door_count: %d", doorIndex,
                 m_doorTabs.size());
        return;
    }
    // Selecting by widget avoids having to add the connection tab's offset to doorIndex.
    m_pTabs->setCurrentWidget(m_doorTabs.at(doorIndex));
}

QList<UlvoRevertable*> DoorControllerEditor::Pages() const
{
    QList<UlvoRevertable*> pages{m_pInfo};
    for (DoorControllerEditDoor* door : m_doorTabs)
        pages << door;
    pages << m_pAdv;
    return pages;
}

// The order must match the tabs, since the tab widget's current index is passed along as a
// position in this list. These are the same objects as in Pages(), seen through their other base
// class.
QList<UlvoValidateLockable*> DoorControllerEditor::ValidationPages() const
{
    QList<UlvoValidateLockable*> pages{m_pInfo};
    for (DoorControllerEditDoor* door : m_doorTabs)
        pages << door;
    pages << m_pAdv;
    return pages;
}

void DoorControllerEditor::ResetToDefault()
{
    for (UlvoRevertable* page : Pages())
        page->ResetToDefault();
}

void DoorControllerEditor::Revert()
{
    for (UlvoRevertable* page : Pages())
        page->Revert();
}

bool DoorControllerEditor::IsDirty()
{
    for (UlvoRevertable* page : Pages())
        if (page->IsDirty())
            return true;
    return false;
}

bool DoorControllerEditor::IsDefault()
{
    for (UlvoRevertable* page : Pages())
        if (!page->IsDefault())
            return false;
    return true;
}

void DoorControllerEditor::Commit()
{
    for (UlvoRevertable* page : Pages())
        page->Commit();
}

bool DoorControllerEditor::ValidateAll()
{
    return ValidatePagesCurrentFirst(ValidationPages(), m_pTabs->currentIndex());
}

void DoorControllerEditor::SlotCheckSave()
{
    // Comes before validation: time zones that are not loaded would otherwise be missing from the
    // advanced settings being sent.
    if (m_loads.RefuseSave(GetBottomBar()))
        return;
    if (CheckBeforeSave(GetBottomBar(), ValidationPages(), m_pTabs->currentIndex(), this))
        Save();
}

Json::Value DoorControllerEditor::GetDoorParam() const
{
    Json::Value doors;
    for (int i = 0; i < m_doorTabs.size(); ++i) {
        // Tokens are matched to tabs by position, so m_doors and m_doorTabs must keep the same
        // order. An index beyond m_doors yields an empty token, not an out-of-range access.
        const QString token = m_doors.value(i).toMap().value(QStringLiteral("token")).toString();
        doors.append(DoorControllerSave::MakeDoor(*m_doorTabs.at(i), *m_pAdv, i, token));
    }
    return doors;
}

Json::Value DoorControllerEditor::BuildController() const
{
    return DoorControllerSave::MakeController(m_nCtrlerStatus != kDisabledStatus, m_nCtrlerId, *m_pInfo, *m_pAdv,
                                              GetDoorParam());
}

void DoorControllerEditor::Save()
{
    GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    // The window stays masked until SaveCallback emits SigUnmask, so the pages cannot be edited
    // while their values are on the way.
    SlotMask(false);
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Save door controller %d", m_nCtrlerId);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("Save"), 1, GetHbIdByWidget(this),
               DoorControllerSave::MakeParams(BuildController()),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorControllerEditor>(this, &DoorControllerEditor::SaveCallback)));
}

void DoorControllerEditor::SaveCallback(bool ok, const Json::Value& data)
{
    // Emitted before the result is looked at, so that success and failure both release the window.
    emit SigUnmask();
    if (ok) {
        // The values just sent become the new baseline, and closing now asks nothing.
        Commit();
        GetBottomBar()->ShowStatusByCode(STATUS_APPLIED);
        UpdateTitle();
        emit SigControllerModified();
        emit AppSignaler::Instance()->SigDoorSettingsChange(m_nCtrlerId);
        return;
    }
    // A missing code becomes 0, which matches neither special case and leads to the general error
    // text.
    const int code = GetJsonIntInRange(data["error"], "code", 0);
    QString text;
    if (code == kAuthFailedCode)
        text = GetText(932);
    else if (code == kFirmwareTooOldCode)
        text = FirmwareText();
    else
        text = GetErrorMsg(data);
    UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    // Removes the "saving" status. The pages were not committed, so the edits remain and can be
    // saved again.
    GetBottomBar()->ClearStatusAfter(0);
}

void DoorControllerEditor::SlotCheckClose()
{
    if (!IsDirty()) {
        close();
        // The window is running a slot called by its own button here, so deletion waits for the
        // event loop.
        deleteLater();
        return;
    }
    // Without a Yes the window stays open with its edits.
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &DoorControllerEditor::SlotCloseConfirmed);
}

void DoorControllerEditor::SlotCloseConfirmed()
{
    close();
    deleteLater();
}
