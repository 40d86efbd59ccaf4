#include "main/app/Door/ControllerTab/DoorControllerAddWizard.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/ControllerTab/DoorControllerEditAdv.h"
#include "main/app/Door/ControllerTab/DoorControllerEditDoor.h"
#include "main/app/Door/ControllerTab/DoorControllerInfoPage.h"
#include "main/app/Door/ControllerTab/DoorControllerSaveRequest.h"
#include "main/misc/Debug/DebugLogger.h"

DoorControllerAddWizard::DoorControllerAddWizard()
{
    setFixedSize(700, 525);
    SetWizardTitle(GetText(341));
    CreatePage(0);
    SetStartId(0);
    CreatePage(1);
}

void DoorControllerAddWizard::CreatePage(int id)
{
    if (id < 0) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Requesting page of invalid Id: %d", id);
        return;
    }
    if (id == 0) {
        if (m_pInfoPage)
            return;
        m_pInfoPage = new DoorControllerInfoPage;
        connect(m_pInfoPage, &DoorControllerInfoPage::SigDoorChanged, this, &DoorControllerAddWizard::SlotResetPages);
        connect(m_pInfoPage, &DoorControllerInfoPage::SigMask, this, &UlvoBaseWindow::SigMask);
        connect(m_pInfoPage, &DoorControllerInfoPage::SigUnmask, this, &UlvoBaseWindow::SigUnmask);
        connect(m_pInfoPage, &DoorControllerInfoPage::SigDoorDataLoaded, this,
                &DoorControllerAddWizard::SlotRelinkDoorPages);
        SetPage(0, m_pInfoPage);
        return;
    }
    if (id == 1) {
        if (m_pAdvPage)
            return;
        m_pAdvPage = new DoorControllerAdvPage;
        SetPage(1, m_pAdvPage);
        return;
    }
    const int index = id - 2;
    if (index < m_doorPages.size() && m_doorPages.at(index))
        return;
    const int doorCount = Field(QStringLiteral("door_count")).toInt();
    if (m_doorPages.size() < id - 1)
        m_doorPages.resize(id - 1);
    auto* page = new DoorControllerDoorPage(GetHbIdByWidget(this), index, id - 1 < doorCount ? id + 1 : 1);
    m_doorPages[index] = page;
    SetPage(id, page);
}

void DoorControllerAddWizard::SlotRelinkDoorPages(int doorCount)
{
    for (DoorControllerDoorPage* page : m_doorPages)
        if (page) {
            const int id = page->GetDoorIndex() + 2;
            page->SetNextId(id - 1 < doorCount ? id + 1 : 1);
        }
}

void DoorControllerAddWizard::SlotResetPages()
{
    for (DoorControllerDoorPage* page : m_doorPages)
        if (page)
            page->GetEditDoor()->ResetDoor();
    if (m_pAdvPage)
        m_pAdvPage->GetEditAdv()->Reset();
}

Json::Value DoorControllerAddWizard::GetDoorParam()
{
    Json::Value doors;
    const QVariantList doorData = Field(QStringLiteral("doors")).toList();
    for (int i = 0; i < Field(QStringLiteral("door_count")).toInt(); ++i) {
        DoorControllerDoorPage* page = i < m_doorPages.size() ? m_doorPages.at(i) : nullptr;
        if (!page) {
            ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Number of Door Pages is smaller than door_count");
            continue;
        }
        const QString token = doorData.value(i).toMap().value(QStringLiteral("token")).toString();
        doors.append(DoorControllerSave::MakeDoor(*page->GetEditDoor(), *m_pAdvPage->GetEditAdv(), i, token));
    }
    return doors;
}

void DoorControllerAddWizard::DoFinish()
{
    if (!m_pInfoPage || !m_pAdvPage)
        return;
    const Json::Value controller = DoorControllerSave::MakeController(true, 0, *m_pInfoPage->GetEditInfo(),
                                                                      *m_pAdvPage->GetEditAdv(), GetDoorParam());
    emit SigMask();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("Save"), 1, GetHbIdByWidget(this),
               DoorControllerSave::MakeParams(controller),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorControllerAddWizard>(this, &DoorControllerAddWizard::SaveCallback)));
}

void DoorControllerAddWizard::SaveCallback(bool ok, const Json::Value&)
{
    if (ok) {
        emit SigControllerAdded();
        SlotClose();
        return;
    }
    emit SigUnmask();
    UlvoMsgWidget::ShowMsgBox(this, GetText(3499), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
