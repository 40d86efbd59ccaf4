/*
 * Exports the rows of the settings window through a chain of asynchronous server requests, masking
 * the dialog while each one runs. The constructor asks for the shared folders, and the reply fills
 * the destination combo. Finish validates both fields and sends the export with the conflict check
 * on; if the reply reports a conflict, a Yes in the question box sends it again with the check
 * off. The rows are read from the settings window at the moment of sending, not when the dialog
 * opens.
 */
#include "main/desktop/JoystickSetting/JoystickExportWidget.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "main/desktop/JoystickSetting/JoystickShareFolders.h"
#include "main/misc/Debug/DebugLogger.h"
#include "dupfromtq/src/jsonutils.h"
#include <QPushButton>
#include <QVariantMap>

namespace {
constexpr int kExportTitleTextId = 576;
constexpr int kNameTextId = 3431;
constexpr int kDestinationTextId = 558;
constexpr int kSelectTextId = 3451;
constexpr int kNoFolderTextId = 2944;
constexpr int kOverwriteTextId = 561;
constexpr int kExportedTextId = 2109;
constexpr int kNameInputType = 1;
} // namespace

JoystickExportWidget::JoystickExportWidget(JoystickSettingWidget* setting)
    : UlvoWindow(Json::Value()), m_pNameLabel(new UlvoElideLabel(GetText(kNameTextId) + QLatin1Char(':'), this)),
      m_pDestLabel(new UlvoElideLabel(GetText(kDestinationTextId) + QLatin1Char(':'), this)),
      m_pName(new UlvoLineEdit(this, kNameInputType, false, -1, true)), m_pDestination(new UlvoComboBox(this)),
      m_pSetting(setting)
{
    LayOutFileDialog(this, GetText(kExportTitleTextId), m_pNameLabel, m_pName, m_pDestLabel, m_pDestination);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_FINISH), &QPushButton::clicked, this,
            &JoystickExportWidget::SlotExportCheckConflict);
    MaskWithStatus(this, kJoystickFileStatusLoading);
    Json::Value params(Json::objectValue);
    params["sharePriv"] = 2;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Share"), QStringLiteral("List"), 1, 0, params,
               MakeCustomCallback(this, &JoystickExportWidget::LoadShareListDone));
}

void JoystickExportWidget::LoadShareListDone(bool success, const Json::Value& data)
{
    // Unmasked before the reply is examined, so that a failed or malformed one does not leave the
    // dialog blocked.
    UnmaskAndClear(this);
    if (!success || !data.isObject() || !data.isMember("sharelist"))
        return;
    const int publicIndex = FillShareFolders(m_pDestination, data["sharelist"]);
    // The index is negative when there is no public folder; the combo then has no selection and
    // shows the placeholder set next.
    m_pDestination->setCurrentIndex(publicIndex);
    m_pDestination->SetPlaceholderText(GetText(m_pDestination->count() > 0 ? kSelectTextId : kNoFolderTextId));
    m_pDestination->SetLegal(true);
}

void JoystickExportWidget::SlotExportCheckConflict()
{
    // Both fields are checked before the verdict, so one click marks the name and the destination
    // together when both are wrong.
    m_pName->Validate();
    if (m_pDestination->currentIndex() < 0)
        m_pDestination->SetLegal(false);
    if (m_pName->IsLegal() && m_pDestination->IsLegal()) {
        SendExportWebapi(true);
        return;
    }
    GetBottomBar()->ShowStatusByCode(kJoystickFileStatusInvalid);
}

void JoystickExportWidget::SlotExportNotCheckConflict()
{
    SendExportWebapi(false);
}

void JoystickExportWidget::SendExportWebapi(bool conflictCheck)
{
    // The guarded pointer turns null when the settings window is destroyed, and without that
    // window there are no rows to export.
    if (!m_pSetting)
        return;
    const QVariantMap share = m_pDestination->currentData().toMap();
    Json::Value params(Json::objectValue);
    // The name "desk" is sent as "desk.joystick". Both parts go into a single arg call, so a "%2"
    // typed by the operator stays as typed instead of being replaced.
    params["name"] = QStringLiteral("%1.%2").arg(m_pName->text(), QStringLiteral("joystick")).toStdString();
    params["share"] = share.value(QStringLiteral("value")).toString().toStdString();
    params["optList"] =
        QStringLiteral("%1: %2").arg(m_pSetting->GetModelName(), m_pSetting->BuildOptionsString()).toStdString();
    params["speedControl"] = m_pSetting->GetSpeedChoice();
    params["conflictChk"] = conflictCheck;
    MaskWithStatus(this, kJoystickFileStatusSaving);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.JoystickSetting"), QStringLiteral("Export"), 1, 0, params,
               MakeCustomCallback(this, &JoystickExportWidget::SendExportWebapiDone));
}

void JoystickExportWidget::SendExportWebapiDone(bool success, const Json::Value& data)
{
    UnmaskAndClear(this);
    if (!success) {
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR, "Failed to saving export");
        return;
    }
    // A conflict arrives in a successful reply, so it has to be tested after the failure branch
    // and before the success message.
    if (data.isObject() && GetJsonIntInRange(data, "conflict", 0) == 1) {
        if (UlvoMsgWidget* box =
                UlvoMsgWidget::ShowMsgBox(this, GetText(kOverwriteTextId), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                    ->SetConfirmsRisk())
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &JoystickExportWidget::SlotExportNotCheckConflict);
        // The dialog stays open with its entries, which the repeated request reads again if the
        // operator answers Yes.
        return;
    }
    ShowDoneMessage(this, GetText(kExportedTextId));
}
