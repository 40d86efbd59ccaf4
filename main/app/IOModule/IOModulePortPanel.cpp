/*
 * Edits one I/O port and, for outputs, switches it live. The record fills the widgets once;
 * afterwards SlotUpdateUi adapts them whenever the keep box or the type changes. A click on the
 * trigger button runs a chain of two requests: PortSetting stores the new state, then PollingDO
 * asks for the resulting circuit, which ends up in the status label. Module id, status, server and
 * capabilities are read from the owner at each use, through a guarded pointer that is tested for
 * null.
 */
#include "main/app/IOModule/IOModulePortPanel.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kPortNameInputType = 1;
constexpr int kPortNameMaxLength = 32;
const char* const kColourGreen = "#1CA600";
const char* const kColourBlue = "#0079BC";
const char* const kColourGrey = "#575D61";

QString PortText(const char* key)
{
    return TranslateTextKey(key);
}

QLabel* FieldLabel(const char* key, QWidget* parent)
{
    return new QLabel(PortText(key) + QLatin1Char(':'), parent);
}
} // namespace

IOModulePortPanel::IOModulePortPanel(IOModulePortSetting* owner, int portIdx, const Json::Value& record,
                                     QWidget* parent)
    : QWidget(parent), m_owner(owner), m_nPortIdx(portIdx)
{
    m_pKeep = new UlvoCheckBox(PortText("iomodule_keep_original_iomodule_settings"), this);
    m_pKeep->setChecked(GetJsonBool(record, "keep_setting", false));
    // Connected only after setChecked, because SlotUpdateUi uses the combos and the trigger
    // button, which do not exist yet at this point.
    connect(m_pKeep, &QCheckBox::toggled, this, &IOModulePortPanel::SlotUpdateUi);

    m_pName = new UlvoLineEdit(this, kPortNameInputType, false, kPortNameMaxLength);
    const QString name = QString::fromStdString(GetJsonString(record, "name", ""));
    // A port without a name gets a numbered one counted from 1, so index 0 becomes "IO Port 1".
    m_pName->setText(name.isEmpty() ? QStringLiteral("IO Port %1").arg(portIdx + 1) : name);

    m_pType = new UlvoComboBox(this);
    m_pType->AddItem(PortText("camera_abbre_camera_digital_input"), int(IOM_PORT_DI));
    m_pType->AddItem(PortText("digital_output_digital_output"), int(IOM_PORT_DO));
    // The combo order is the reverse of the type numbers: input is index 0 with value 3, output is
    // index 1 with value 1. Read the type through the item data, not the index.
    m_pType->setCurrentIndex(IsOutputRecord(record) ? 1 : 0);
    m_pType->setEnabled(false);
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &IOModulePortPanel::SlotUpdateUi);

    m_pNormal = new UlvoComboBox(this);
    m_pNormal->AddItem(PortText("digital_output_open_circuit"), 0);
    m_pNormal->AddItem(PortText("digital_output_grounded_circuit"), 1);
    const int normal = GetJsonIntInRange(record, "normal_state", -1);
    // A negative state, including the default -1, is taken as 0. A value without an entry, such as
    // 5, makes findData return -1, which qMax turns into index 0, so the combo always starts with
    // a selection.
    m_pNormal->setCurrentIndex(qMax(0, m_pNormal->findData(normal < 0 ? 0 : normal)));
    // Must be stored before SlotUpdateUi runs at the end of the constructor, since that either
    // blanks the combo or restores this index.
    m_nSavedNormalIndex = m_pNormal->currentIndex();

    m_pStatus = new QLabel(this);
    m_pStatus->setFixedHeight(28);
    m_pSyncing = new UlvoSyncingWidget(this, m_pStatus);
    m_pTrigger = new UlvoButton(PortText("camera_start_trigger"), this);
    m_pTrigger->setCheckable(true);
    m_pTrigger->setChecked(GetJsonBool(record, "trigger_state", false));
    m_pTrigger->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_pTrigger->setVisible(IsDigitalOutput() && owner && owner->GetModuleId() != 0);
    // Uses clicked rather than toggled, so that setting the button from code sends nothing to the
    // server.
    connect(m_pTrigger, &QAbstractButton::clicked, this, &IOModulePortPanel::SlotHandleDOTrig);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 8);
    layout->setSpacing(4);
    layout->addWidget(WrapWithInfoIcon(m_pKeep, PortText("iomodule_confirm_device_setting"), true));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(5);
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnMinimumWidth(1, 200);
    grid->setColumnStretch(2, 1);
    grid->addWidget(FieldLabel("tq_common_common_name", this), 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(FieldLabel("tq_common_common_type", this), 1, 0);
    grid->addWidget(m_pType, 1, 1);
    grid->addWidget(FieldLabel("digital_output_normal_state", this), 2, 0);
    grid->addWidget(m_pNormal, 2, 1);
    grid->addWidget(
        FieldLabel(IsDigitalOutput() ? "digital_output_current_state" : "event_detection_trigger_state", this), 3, 0);
    grid->addWidget(m_pSyncing, 3, 1);
    layout->addLayout(grid);
    layout->addWidget(m_pTrigger);

    // An input starts as inactive until ShowInputState is called with a live value. An output of a
    // module in normal status shows the reported state if its settings are kept, otherwise the
    // state derived from the form. In any other module status a checked trigger shows why the
    // module is not available, and an unchecked one the reported state.
    const int currentState = GetJsonIntInRange(record, "current_state", -1);
    if (!IsDigitalOutput())
        ShowInputState(0);
    else if (owner && owner->GetModuleStatus() == IOM_STATUS_NORMAL)
        m_pKeep->isChecked() ? ShowOutputState(currentState) : ShowExpectedOutput();
    else if (m_pTrigger->isChecked())
        ShowModuleNotConnected();
    else
        ShowOutputState(currentState);

    // The trigger button is left out of the group, because a click on it is handled at once and
    // does not wait for a save.
    AddRevertable(m_pKeep);
    AddRevertable(m_pNormal);
    AddRevertable(m_pName);
    AddRevertable(m_pType);
    SlotUpdateUi();
    // Comes after SlotUpdateUi so that the blanking or restoring of the normal state belongs to
    // the baseline and does not count as a user's change.
    Commit();
}

bool IOModulePortPanel::IsOutputRecord(const Json::Value& record)
{
    return GetJsonIntInRange(record, "io_type", 0) == IOM_PORT_DO;
}

QString IOModulePortPanel::GetName() const
{
    return m_pName->text();
}

int IOModulePortPanel::GetType() const
{
    return m_pType->currentData().toInt();
}

// While the port is kept the combo has no selection and this returns 0, the same value as an open
// circuit. ShowExpectedOutput therefore tests the index before calling it.
int IOModulePortPanel::GetNormalState() const
{
    return m_pNormal->currentData().toInt();
}

bool IOModulePortPanel::IsKeepChecked() const
{
    return m_pKeep->isChecked();
}

bool IOModulePortPanel::IsTriggerChecked() const
{
    return m_pTrigger->isChecked();
}

bool IOModulePortPanel::IsNameLegal()
{
    return m_pName->Validate() == LINE_EDIT_OK;
}

// The label is the only place that holds the live state, so the translated text is compared.
// ShowInputState must keep using the same key for state 1, or this would never be true.
bool IOModulePortPanel::ShowsActive() const
{
    return m_pStatus->text() == PortText("event_detection_dio_active");
}

QString IOModulePortPanel::GetStatusText() const
{
    return m_pStatus->text();
}

void IOModulePortPanel::ShowStatus(const QString& text, const char* colour)
{
    m_pStatus->setText(text);
    m_pStatus->setStyleSheet(QStringLiteral("QLabel {color: %1;}").arg(QLatin1String(colour)));
}

void IOModulePortPanel::ShowInputState(int state)
{
    if (state == 0)
        ShowStatus(PortText("event_detection_dio_inactive"), kColourGreen);
    else if (state == 1)
        ShowStatus(PortText("event_detection_dio_active"), kColourBlue);
    else
        ShowStatus(PortText("digital_output_unknown_state"), kColourGrey);
}

// Any value other than 0 and 1 reads as unknown; PollingDOCallback relies on this by passing -1
// when the poll fails.
void IOModulePortPanel::ShowOutputState(int state)
{
    if (state == 0)
        ShowStatus(PortText("digital_output_open_circuit"), kColourBlue);
    else if (state == 1)
        ShowStatus(PortText("digital_output_grounded_circuit"), kColourGreen);
    else
        ShowStatus(PortText("digital_output_unknown_state"), kColourGrey);
}

void IOModulePortPanel::ShowExpectedOutput()
{
    // The colour follows the normal state, the text the circuit that results.
    const int normal = m_pNormal->currentIndex() < 0 ? -1 : GetNormalState();
    const bool activated = m_pTrigger->isChecked();
    const QString open = PortText("digital_output_open_circuit");
    const QString grounded = PortText("digital_output_grounded_circuit");
    // With normal state 0 and the button checked this shows the grounded text in blue, whereas
    // ShowOutputState(1) shows the same text in green.
    if (normal == 0)
        ShowStatus(activated ? grounded : open, kColourBlue);
    else if (normal == 1)
        ShowStatus(activated ? open : grounded, kColourGreen);
    else
        ShowStatus(PortText("digital_output_unknown_state"), kColourGrey);
}

void IOModulePortPanel::ShowModuleNotConnected()
{
    const int status = m_owner ? m_owner->GetModuleStatus() : 0;
    if (status == IOM_STATUS_DISCONNECTED)
        ShowStatus(PortText("tq_common_common_iomodule") + PortText("tq_common_status_disconnected"), kColourGrey);
    else if (status == IOM_STATUS_DISABLED)
        ShowStatus(PortText("tq_common_common_iomodule") + PortText("tq_common_status_disabled"), kColourGrey);
    else
        ShowStatus(PortText("digital_output_unknown_state"), kColourGrey);
}

// Broader than the test in SlotUpdateUi, which looks at the capability for the current type: here
// either capability or a port count above zero is enough.
bool IOModulePortPanel::NormalAllowedByCap() const
{
    const Json::Value cap = m_owner ? m_owner->GetCap() : Json::Value();
    return CapSetDO(cap) || CapSetDI(cap) || CapIONum(cap) > 0;
}

// The normal state is left out, not sent as 0, when the port is kept, unless the caller forces it.
// For a trigger click (true, false) an unkept port with the capability gives six keys, a kept one
// five.
QVariantMap IOModulePortPanel::GetDioEntry(bool withTriggerState, bool forceNormal) const
{
    QVariantMap entry;
    entry.insert(QStringLiteral("idx"), m_nPortIdx);
    entry.insert(QStringLiteral("name"), GetName());
    entry.insert(QStringLiteral("type"), GetType());
    entry.insert(QStringLiteral("keep"), IsKeepChecked());
    if (withTriggerState)
        entry.insert(QStringLiteral("trigger_state"), IsTriggerChecked());
    if (forceNormal || (!IsKeepChecked() && NormalAllowedByCap()))
        entry.insert(QStringLiteral("normal"), GetNormalState());
    return entry;
}

// Ticking the keep box stores the normal state's index and blanks the combo; unticking restores
// it. With index 1 chosen, the combo goes to -1 and then back to 1.
void IOModulePortPanel::SlotUpdateUi()
{
    m_pTrigger->setVisible(IsDigitalOutput() && m_owner && m_owner->GetModuleId() != 0);
    if (m_pKeep->isChecked()) {
        m_pType->setEnabled(false);
        m_pNormal->setEnabled(false);
        // A second pass while kept must not lose the choice saved by the first.
        if (m_pNormal->currentIndex() >= 0)
            m_nSavedNormalIndex = m_pNormal->currentIndex();
        m_pNormal->setCurrentIndex(-1);
        return;
    }
    const Json::Value cap = m_owner ? m_owner->GetCap() : Json::Value();
    m_pType->setEnabled(CapIONum(cap) > 0);
    m_pNormal->setEnabled(IsDigitalInput() ? CapSetDI(cap) : CapSetDO(cap));
    m_pNormal->setCurrentIndex(m_nSavedNormalIndex);
}

void IOModulePortPanel::SlotHandleDOTrig()
{
    if (!m_owner)
        return;
    // Nothing is sent unless the module is in normal status; only the label changes.
    if (m_owner->GetModuleStatus() != IOM_STATUS_NORMAL) {
        if (m_pTrigger->isChecked())
            ShowModuleNotConnected();
        else
            ShowStatus(PortText("digital_output_unknown_state"), kColourGrey);
        return;
    }
    // The button is checkable and has already flipped when the click arrives, so the entry carries
    // the requested state, not the previous one.
    Json::Value params(Json::objectValue);
    params["id"] = m_owner->GetModuleId();
    params["DIOdata"] = Json::Value(Json::arrayValue);
    params["DIOdata"].append(FromQVariant(GetDioEntry(true, false)));
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("PortSetting"), 1, m_owner->GetOwnerHbId(),
               params, MakeCustomCallback(this, &IOModulePortPanel::PortSettingCallback));
    emit SigSavePortSettingStarted();
}

void IOModulePortPanel::PortSettingCallback(bool ok, const Json::Value& data)
{
    // Emitted for success and failure alike, so each started signal gets its counterpart. It
    // reports the PortSetting request only; the poll below is still to come.
    emit SigSavePortSettingFinished(ok);
    if (!ok) {
        ShowErrorMsgBox(this, data);
        return;
    }
    if (!m_owner)
        return;
    m_pSyncing->ShowSyncing();
    // Locked until PollingDOCallback, so that no second click can change the trigger state while
    // the first is being polled.
    m_pTrigger->setEnabled(false);
    Json::Value params(Json::objectValue);
    params["Id"] = m_owner->GetModuleId();
    params["idx"] = m_nPortIdx;
    params["normal"] = GetNormalState();
    params["trigger"] = m_pTrigger->isChecked();
    params["timeOut"] = 10000;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("PollingDO"), 1, m_owner->GetOwnerHbId(),
               params, MakeCustomCallback(this, &IOModulePortPanel::PollingDOCallback));
}

// Success and failure both clear the syncing display and unlock the button; leaving early on
// failure would keep the button disabled.
void IOModulePortPanel::PollingDOCallback(bool ok, const Json::Value& data)
{
    ShowOutputState(ok ? GetJsonIntInRange(data, "current_state", -1) : -1);
    m_pSyncing->Clear();
    m_pTrigger->setEnabled(true);
}
