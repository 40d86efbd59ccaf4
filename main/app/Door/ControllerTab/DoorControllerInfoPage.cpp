/*
 * Runs the wizard's first step as a chain of requests. ValidatePage defers to Proceed, which
 * either moves on at once or tests the connection; OnConnectionTested then asks for the
 * stand-alone mode, StandaloneCallback for the door data, and DoorDataCallback publishes it to the
 * wizard and turns the page. SigMask goes out when the chain starts, and the step that ends it, by
 * failure or by arriving data, emits SigUnmask.
 */
#include "main/app/Door/ControllerTab/DoorControllerInfoPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/ControllerTab/DoorControllerEditInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QPointer>
#include <QTimer>

namespace {
const char* const kCtrlerApi = "ULVO.Tarnwatch.AxisAcsCtrler";
}

DoorControllerInfoPage::DoorControllerInfoPage()
{
    SetTitle(GetText(3481));
    m_pEditInfo = new DoorControllerEditInfo(this);
    SetPageContent(m_pEditInfo);
}

void DoorControllerInfoPage::ValidatePage(int* result)
{
    if (!result)
        return;
    if (!m_pEditInfo->Validate()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Contents of information form is invalid");
        *result = INVALID;
        return;
    }
    // Delayed until ValidatePage has returned PENDING_SELF. Proceed may call GotoNextPage right
    // away, which must not happen while the wizard is still waiting for this answer.
    QTimer::singleShot(0, this, &DoorControllerInfoPage::Proceed);
    *result = PENDING_SELF;
}

void DoorControllerInfoPage::Proceed()
{
    // An unchanged form moves on only when its door data came in: after a failed stand-alone
    // or door-data request the wizard would otherwise build pages from no data at all.
    if (!m_pEditInfo->IsDirty() && m_blHasDoorData) {
        if (UlvoWizard* wizard = GetWizard())
            wizard->GotoNextPage();
        return;
    }
    emit SigMask();
    QPointer<DoorControllerInfoPage> self(this);
    // The reply can come after the wizard was closed; the QPointer is null by then and the result
    // is dropped.
    m_pEditInfo->TestConnection([self](bool ok) {
        if (self)
            self->OnConnectionTested(ok);
    });
}

Json::Value DoorControllerInfoPage::ConnectionParams() const
{
    Json::Value params(Json::objectValue);
    // The controller is not stored on the server yet, so it has no id and the request relies on
    // the typed values alone.
    params["ctrlerId"] = 0;
    params["ip"] = m_pEditInfo->GetHost().toStdString();
    params["port"] = m_pEditInfo->GetPort();
    params["userName"] = m_pEditInfo->GetUserName().toStdString();
    params["password"] = m_pEditInfo->GetPassword().toStdString();
    return params;
}

void DoorControllerInfoPage::OnConnectionTested(bool ok)
{
    if (!ok) {
        emit SigUnmask();
        return;
    }
    emit SigDoorChanged();
    m_pEditInfo->Commit();
    // Commit() has just made the form clean, so this flag alone tells Proceed that the data is
    // still missing. If the stand-alone request fails now, the next click finds a clean form with
    // the flag false and runs the whole chain again instead of skipping ahead.
    m_blHasDoorData = false;
    Json::Value params = ConnectionParams();
    params["blSetStandAloneIfNoPeer"] = true;
    SendWebApi(QLatin1String(kCtrlerApi), QStringLiteral("GetStandAloneMode"), 1, GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorControllerInfoPage>(this, &DoorControllerInfoPage::StandaloneCallback)));
}

void DoorControllerInfoPage::StandaloneCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ShowError(data);
        emit SigUnmask();
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_NOTICE, "AxisCtrler GetStandAloneMode failed");
        return;
    }
    // A reply without this member counts as false, so the wizard stops unless stand-alone mode is
    // confirmed. On success the mask stays on for the next request.
    if (!GetJsonBool(data, "standAloneMode", false)) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_NOTICE, "AxisCtrler GetStandAloneMode returns false");
        UlvoMsgWidget::ShowMsgBox(this, GetText(445), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        emit SigUnmask();
        return;
    }
    SendWebApi(QLatin1String(kCtrlerApi), QStringLiteral("GetDoorData"), 1, GetHbIdByWidget(this), ConnectionParams(),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorControllerInfoPage>(this, &DoorControllerInfoPage::DoorDataCallback)));
}

void DoorControllerInfoPage::DoorDataCallback(bool ok, const Json::Value& data)
{
    emit SigUnmask();
    if (!ok) {
        ShowError(data);
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_NOTICE, "AxisCtrler GetDoorData failed");
        return;
    }
    const int doorCount = ToQVariant(data["door_count"]).toInt();
    // The three fields are published before SigDoorDataLoaded and GotoNextPage, because the door
    // pages read the wizard's door data when they become current.
    emit SigFieldChanged(QStringLiteral("ctrler"), ToQVariant(data["ctrler"]));
    emit SigFieldChanged(QStringLiteral("door_count"), ToQVariant(data["door_count"]));
    emit SigFieldChanged(QStringLiteral("doors"), ToQVariant(data["doors"]));
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "AxisCtrler has %d door(s)", doorCount);
    // Set only here, at the end of a complete chain. Coming back to an unchanged form then moves
    // on without any request.
    m_blHasDoorData = true;
    emit SigDoorDataLoaded(doorCount);
    if (UlvoWizard* wizard = GetWizard())
        wizard->GotoNextPage();
}

void DoorControllerInfoPage::ShowError(const Json::Value& reply)
{
    UlvoMsgWidget::ShowMsgBox(this, DoorControllerErrorText(reply), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
