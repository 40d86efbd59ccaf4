/*
 * Imports a setting file in three dependent server requests: the shared folders, the files of the
 * chosen folder that fit the window's model, and the content of the chosen file. Each reply
 * handler unlocks the dialog or starts the next request, so the mask covers the whole chain when a
 * public folder is preselected. The file combo's enabled state doubles as the sign that there is
 * something to import. The result goes to the settings window's ApplySetting, and the dialog
 * itself keeps no copy of it.
 */
#include "main/desktop/JoystickSetting/JoystickImportWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "main/desktop/JoystickSetting/JoystickShareFolders.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QPushButton>
#include <QVariantMap>

namespace {
constexpr int kTitleTextId = 577;
constexpr int kSourceTextId = 572;
constexpr int kNameTextId = 3431;
constexpr int kSelectTextId = 3451;
constexpr int kNoArchiveTextId = 570;
constexpr int kSelectArchiveTextId = 571;
constexpr int kImportedTextId = 2111;
const QString kSettingApi = QStringLiteral("ULVO.Tarnwatch.JoystickSetting");
} // namespace

JoystickImportWidget::JoystickImportWidget(JoystickSettingWidget* setting)
    : UlvoWindow(Json::Value()), m_pSourceLabel(new UlvoElideLabel(GetText(kSourceTextId) + QLatin1Char(':'), this)),
      m_pNameLabel(new UlvoElideLabel(GetText(kNameTextId) + QLatin1Char(':'), this)),
      m_pSource(new UlvoComboBox(this)), m_pFiles(new UlvoComboBox(this)), m_pSetting(setting)
{
    m_pSource->SetPlaceholderText(GetText(kSelectTextId));
    m_pFiles->SetPlaceholderText(GetText(kSelectTextId));
    // Stays disabled until a folder's listing has produced at least one entry; SlotLoadImport
    // relies on this.
    m_pFiles->setEnabled(false);
    LayOutFileDialog(this, GetText(kTitleTextId), m_pSourceLabel, m_pSource, m_pNameLabel, m_pFiles);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_FINISH), &QPushButton::clicked, this,
            &JoystickImportWidget::SlotLoadImport);
    MaskWithStatus(this, kJoystickFileStatusLoading);
    Json::Value params(Json::objectValue);
    params["sharePriv"] = 3;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Share"), QStringLiteral("List"), 1, 0, params,
               MakeCustomCallback(this, &JoystickImportWidget::LoadShareListDone));
}

void JoystickImportWidget::LoadShareListDone(bool success, const Json::Value& data)
{
    if (!success || !data.isObject() || !data.isMember("sharelist")) {
        UnmaskAndClear(this);
        return;
    }
    const int publicIndex = FillShareFolders(m_pSource, data["sharelist"]);
    if (publicIndex >= 0) {
        // The selection must come before SlotLoadName, which returns at once while no folder is
        // selected.
        m_pSource->setCurrentIndex(publicIndex);
        SlotLoadName(QStringLiteral("public")); // stays masked for the file list
    } else {
        m_pSource->setCurrentIndex(-1);
        UnmaskAndClear(this);
    }
    // Connected only after the combo is filled and preselected. Connected earlier, the index
    // changes made by the filling would send listing requests of their own, and the public folder
    // would be listed twice.
    connect(m_pSource, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { SlotLoadName(m_pSource->itemText(index)); });
    m_pSource->SetLegal(true);
}

void JoystickImportWidget::SlotLoadName(const QString& strShareName)
{
    // An index of -1 means that the selection was cleared, so there is no folder to list. The
    // settings window is needed for its model name.
    if (m_pSource->currentIndex() < 0 || !m_pSetting)
        return;
    MaskWithStatus(this, kJoystickFileStatusLoading);
    // The previous folder's files go away before the request is sent, so that a failed listing
    // leaves an empty, disabled combo and not files of another folder.
    m_pFiles->clear();
    m_pFiles->setEnabled(false);
    Json::Value params(Json::objectValue);
    params["shareName"] = strShareName.toStdString();
    params["modelName"] = m_pSetting->GetModelName().toStdString();
    SendWebApi(kSettingApi, QStringLiteral("ArchiveEnum"), 1, 0, params,
               MakeCustomCallback(this, &JoystickImportWidget::LoadNameDone));
}

void JoystickImportWidget::LoadNameDone(bool success, const Json::Value& data, const Json::Value& request)
{
    UnmaskAndClear(this);
    if (!success) {
        // The request's own parameters are handed back with the reply; the log takes the folder
        // name from them because the combo may show another selection by now.
        const std::string share = request.isObject() ? GetJsonString(request, "shareName", "") : std::string();
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR, "Failed load import files from '%s'", share.c_str());
        return;
    }
    if (!data.isObject() || !data["archivelist"].isArray())
        return;
    const Json::Value& list = data["archivelist"];
    // Repainting is suspended while the entries are added and has to be switched on again after
    // the loop, which therefore skips bad entries but never returns.
    m_pFiles->setUpdatesEnabled(false);
    for (const Json::Value& entry : list) {
        if (!entry.isObject())
            continue;
        // The display text is what the operator sees, while the value stored beside it is what
        // SlotLoadImport sends as the archive name.
        const QString display = QString::fromStdString(GetJsonString(entry, "display", ""));
        m_pFiles->AddItem(
            display, QVariantMap{{QStringLiteral("display"), display},
                                 {QStringLiteral("value"), QString::fromStdString(GetJsonString(entry, "value", ""))}});
    }
    m_pFiles->setUpdatesEnabled(true);
    m_pFiles->setEnabled(m_pFiles->count() > 0);
    // Reached only with a well-formed list that holds no usable entry; a failed request is logged
    // and a malformed reply ends silently above.
    if (m_pFiles->count() == 0)
        UlvoMsgWidget::ShowMsgBox(this, GetText(kNoArchiveTextId), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void JoystickImportWidget::SlotLoadImport()
{
    // Covers both a folder without files and no folder chosen yet, since the combo is disabled in
    // either case.
    if (!m_pFiles->isEnabled()) {
        UlvoMsgWidget::ShowMsgBox(this, GetText(kSelectArchiveTextId), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (!m_pSetting)
        return;
    MaskWithStatus(this, kJoystickFileStatusLoading);
    Json::Value params(Json::objectValue);
    params["shareName"] = m_pSource->currentText().toStdString();
    params["archiveName"] = m_pFiles->currentData().toMap().value(QStringLiteral("value")).toString().toStdString();
    params["modelName"] = m_pSetting->GetModelName().toStdString();
    SendWebApi(kSettingApi, QStringLiteral("Import"), 2, 0, params,
               MakeCustomCallback(this, &JoystickImportWidget::LoadImportDone));
}

void JoystickImportWidget::LoadImportDone(bool success, const Json::Value& data)
{
    UnmaskAndClear(this);
    if (!success) {
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR, "Failed to load import");
        return;
    }
    // Servers answer with the setting inside "data" or as the reply's data itself.
    Json::Value setting = data;
    if (data.isObject() && data.isMember("data") && data["data"].isObject())
        setting = data["data"];
    const QString options =
        setting.isObject() ? QString::fromStdString(GetJsonString(setting, "optList", "")) : QString();
    // Without an option string the rows in the settings window stay untouched and no success
    // message appears. The pointer is tested again because the window may have been destroyed
    // while the request was running.
    if (options.isEmpty() || !m_pSetting)
        return;
    JoystickSettingRec rec;
    rec.options = ParseJoystickOptions(options);
    // A reply without a speed setting falls back to 0.
    rec.speedControl = GetJsonIntInRange(setting, "speedControl", 0);
    m_pSetting->ApplySetting(rec);
    ShowDoneMessage(this, GetText(kImportedTextId));
}
