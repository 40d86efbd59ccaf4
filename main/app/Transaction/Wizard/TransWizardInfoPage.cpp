/*
 * Builds a form whose rows follow the chosen connector, and moves its values between a device
 * model index, the widgets and a JSON record. A caller starts with SetServerId for a new device or
 * LoadFromDevice for an existing one; both set the server id and then run UpdateByConnector, which
 * works out visible rows, enabled serial settings and the note from the current connector and
 * server. Combo boxes carry the record's integers as item data, so reading and selecting go by
 * data, not by position. Changes of source, connector and baud rate come back through the slots,
 * which makes the order of assignments matter when a device is loaded.
 */
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"

#include <QGridLayout>

namespace {
QString InfoText(const char* key)
{
    return TranslateTextKey(key);
}

UlvoElideLabel* FormLabel(QWidget* parent, const char* key)
{
    return new UlvoElideLabel(InfoText(key) + QLatin1Char(':'), parent);
}

// Each item keeps its integer as data, and that integer is what FillDevice later writes. Refilling
// loses the selection, so callers follow it with SelectByData.
void FillByPairs(UlvoComboBox* combo, const QList<QPair<const char*, int>>& items)
{
    combo->clear();
    for (const auto& item : items)
        combo->AddItem(InfoText(item.first), item.second);
}

void FillNumbers(UlvoComboBox* combo, const QList<int>& values)
{
    combo->clear();
    for (int value : values)
        combo->AddItem(QString::number(value), value);
}

// A combo without a selection yields the fallback. That state is normal here: UpdateByConnector
// sets the serial combos to -1 when the server's model has no serial port, and the baud rate then
// reads as 9600 in FillDevice.
int DataOr(const UlvoComboBox* combo, int fallback)
{
    return combo->currentIndex() < 0 ? fallback : combo->GetCurrentData(fallback).toInt();
}

// Selects the item with that data, or none when no item has it.
void SelectByData(UlvoComboBox* combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}
} // namespace

const QStringList& TransWizardInfoPage::SerialPortModels()
{
    // The recorder line with a serial port for POS devices.
    static const QStringList models{QStringLiteral("HX-R1600SP")};
    return models;
}

TransWizardInfoPage::TransWizardInfoPage(QWidget* parent) : QWidget(parent)
{
    m_pNameLabel = FormLabel(this, "tq_common_common_name");
    m_pName = new UlvoLineEdit(this, 1, false, -1, true);
    // Two devices of one server may not share a name whatever its letter case; the line edit's
    // own list of taken names compares exactly, so the comparison without case is added here.
    m_pName->AddValidator(new UlvoLineEditLambdaValidator(
        [this](const QString& input, QString& errorText) {
            // The lambda reads m_takenNames at validation time, so the list set later by
            // SetServerId or LoadFromDevice applies without adding a new validator. The input is
            // trimmed first: with "Till" taken, " till " is refused.
            if (!m_takenNames.contains(input.trimmed(), Qt::CaseInsensitive))
                return true;
            errorText = GetText(3432);
            return false;
        },
        m_pName));
    m_pSourceLabel = FormLabel(this, "transactions_transactions_source");
    m_pSource = new UlvoComboBox(this);
    m_pConnectorLabel = FormLabel(this, "transactions_connection_type");
    m_pConnector = new UlvoComboBox(this);
    m_pHostLabel = FormLabel(this, "tq_common_ip_address");
    m_pHost = new UlvoLineEdit(this, 3, false);
    m_pPortLabel = FormLabel(this, "tq_common_port");
    m_pPort = new UlvoLineEdit(this, 6, false);
    m_pBaudRateLabel = FormLabel(this, "transactions_serial_baudrate");
    m_pBaudRate = new UlvoComboBox(this);
    m_pDataBitsLabel = FormLabel(this, "transactions_serial_databits");
    m_pDataBits = new UlvoComboBox(this);
    m_pParityLabel = FormLabel(this, "transactions_serial_paritycheck");
    m_pParity = new UlvoComboBox(this);
    m_pStopBitsLabel = FormLabel(this, "transactions_serial_stopbits");
    m_pStopBits = new UlvoComboBox(this);
    m_pFlowControlLabel = FormLabel(this, "transactions_serial_flowcontrol");
    m_pFlowControl = new UlvoComboBox(this);
    m_pNote = new UlvoLabel(this);
    m_pNote->setStyleSheet(QStringLiteral("UlvoLabel {color: #575D61;}"));
    m_pNote->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 400);
    // The pairs below fill rows 0 to 7 and the note sits in row 9, so the empty row 8 takes the
    // spare height and pushes the note to the bottom.
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(3, 1);
    // The position in this list is the grid row. Host must stay at 3 and port at 4, because the
    // baud rate and data bits are placed in those rows by number below.
    const QList<QPair<QWidget*, QWidget*>> rows{
        {m_pNameLabel, m_pName},           {m_pSourceLabel, m_pSource},
        {m_pConnectorLabel, m_pConnector}, {m_pHostLabel, m_pHost},
        {m_pPortLabel, m_pPort},           {m_pParityLabel, m_pParity},
        {m_pStopBitsLabel, m_pStopBits},   {m_pFlowControlLabel, m_pFlowControl}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows[row].first, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    // The baud rate and data bits rows share the cells of the address and port rows.
    grid->addWidget(m_pBaudRateLabel, 3, 0);
    grid->addWidget(m_pBaudRate, 3, 1);
    grid->addWidget(m_pDataBitsLabel, 4, 0);
    grid->addWidget(m_pDataBits, 4, 1);
    grid->addWidget(m_pNote, 9, 0, 1, 4);

    // Options are filled and the first layout is made before the slots are connected, so the index
    // changes caused by filling do not run them on a half-built page.
    FillOptions();
    UpdateByConnector();
    connect(m_pSource, qOverload<int>(&QComboBox::currentIndexChanged), this, &TransWizardInfoPage::SlotSourceChanged);
    connect(m_pConnector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TransWizardInfoPage::SlotUpdateOption);
    connect(m_pBaudRate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TransWizardInfoPage::SlotUpdateFlowControlCmb);
}

void TransWizardInfoPage::FillOptions()
{
    // The numbers are the values stored in the record, and SlotSourceChanged and NoteText also
    // test for source 2. Reordering entries is harmless, renumbering them changes saved data.
    FillByPairs(m_pSource,
                {{"transactions_pos", 0}, {"transactions_third_party", 1}, {"transactions_axis_barcode", 2}});
    FillByPairs(
        m_pConnector,
        {{"tq_log_tcp", 0}, {"transactions_connection_type_serial", 1}, {"transactions_connection_type_webAPI", 2}});
    FillNumbers(m_pBaudRate, {300, 600, 1200, 1800, 2400, 4800, 9600, 19200, 38400, 57600, 115200});
    FillNumbers(m_pDataBits, {5, 6, 7, 8});
    FillNumbers(m_pStopBits, {1, 2});
    FillByPairs(m_pParity, {{"transactions_paritycheck_none", 0},
                            {"transactions_paritycheck_odd", 1},
                            {"transactions_paritycheck_even", 2},
                            {"transactions_paritycheck_mark", 3},
                            {"transactions_paritycheck_space", 4}});
    FillByPairs(m_pFlowControl, {{"transactions_paritycheck_none", 0},
                                 {"transactions_flow_control_xonxoff", 1},
                                 {"transactions_flow_control_rtscts", 2}});
    // These start values equal the fallbacks in FillDevice, so an untouched combo and an emptied
    // one give the same record. At 9600 baud the full list of three flow controls is the matching
    // one.
    SelectByData(m_pSource, 0);
    SelectByData(m_pConnector, 0);
    SelectByData(m_pBaudRate, 9600);
    SelectByData(m_pDataBits, 8);
    SelectByData(m_pStopBits, 1);
    SelectByData(m_pParity, 0);
    SelectByData(m_pFlowControl, 0);
}

// UpdateByConnector, IsDirty and Commit all walk this list, so a serial setting added here is
// handled by the three of them; its label, visibility and record key are still set separately.
QList<UlvoComboBox*> TransWizardInfoPage::SerialCombos() const
{
    return {m_pBaudRate, m_pDataBits, m_pParity, m_pStopBits, m_pFlowControl};
}

// For a new device every name on the server counts as taken. The device id is left alone; while it
// is 0, any serial device of the server with a status other than 3 counts as a conflict in
// UpdateByConnector.
void TransWizardInfoPage::SetServerId(int hbId)
{
    m_serverId = hbId;
    m_takenNames = GetDeviceNames(hbId);
    m_pName->SetExistingNames(m_takenNames);
    UpdateByConnector();
    for (UlvoLineEdit* edit : {m_pName, m_pHost, m_pPort})
        edit->SetLegal(true);
}

int TransWizardInfoPage::GetConnector() const
{
    return DataOr(m_pConnector, 0);
}

// Replaces the page's content with a stored device and makes it the committed state. The server
// and device ids are set before the connector is selected, since that selection can run
// UpdateByConnector at once. With a stale id, a serial device would be found as its own duplicate.
void TransWizardInfoPage::LoadFromDevice(const QModelIndex& index)
{
    m_serverId = index.data(POS_ROLE_HB_ID).toInt();
    const QString name = index.data(POS_ROLE_NAME).toString();
    QStringList names = GetDeviceNames(m_serverId);
    const int connector = index.data(POS_ROLE_CONNECTOR).toInt();
    const int port = index.data(POS_ROLE_PORT).toInt();
    m_blEnabled = index.data(POS_ROLE_ENABLE).toBool();
    m_deviceId = index.data(POS_ROLE_ID).toInt();
    m_pName->setText(name);
    SelectByData(m_pConnector, connector);
    m_pHost->setText(index.data(POS_ROLE_HOST).toString());
    // Selecting source 2 runs SlotSourceChanged, which switches the connector to the web API and
    // locks it. Coming after the connector's own selection, it has the last word.
    SelectByData(m_pSource, index.data(POS_ROLE_TRANS_SOURCE).toInt());
    // A web API device may have no port, stored as 0, which is shown as a blank field. For the
    // other connectors 0 is shown as "0".
    m_pPort->setText(connector == POS_CONNECTOR_WEBAPI && port == 0 ? QString() : QString::number(port));
    // The baud rate must come before the flow control: changing it can rebuild the flow control
    // list and select 2, which would overwrite a value chosen earlier.
    SelectByData(m_pBaudRate, index.data(POS_ROLE_BAUDRATE).toInt());
    SelectByData(m_pDataBits, index.data(POS_ROLE_DATABITS).toInt());
    SelectByData(m_pStopBits, index.data(POS_ROLE_STOPBITS).toInt());
    SelectByData(m_pParity, index.data(POS_ROLE_PARITYCHECK).toInt());
    SelectByData(m_pFlowControl, index.data(POS_ROLE_FLOWCONTROL).toInt());
    Commit();
    // The device's own name is taken off the list, so that keeping it is not reported as a
    // duplicate.
    names.removeAll(name);
    m_takenNames = names;
    m_pName->SetExistingNames(names);
    // Called directly because a combo box sends no change signal when the connector stays the
    // same, for example from one TCP device to another, although the server may differ. It also
    // sets whether blanks are allowed, which the two validations after it depend on.
    UpdateByConnector();
    m_pHost->Validate();
    m_pPort->Validate();
}

// Writes every key whatever the connector is, so a TCP record carries serial values and a serial
// record carries the hidden host and port texts. The port is written as a string that has passed
// through PosPortText.
void TransWizardInfoPage::FillDevice(Json::Value& device) const
{
    device["hb_id"] = m_serverId;
    device["enable"] = m_blEnabled;
    device["status"] = m_status;
    device["id"] = m_deviceId;
    device["name"] = m_pName->text().toStdString();
    device["connector"] = GetConnector();
    device["host"] = m_pHost->text().toStdString();
    device["port"] = PosPortText(m_pPort->text()).toStdString();
    device["trans_source"] = DataOr(m_pSource, 0);
    device["baudrate"] = DataOr(m_pBaudRate, 9600);
    device["databits"] = DataOr(m_pDataBits, 8);
    device["stopbits"] = DataOr(m_pStopBits, 1);
    device["paritycheck"] = DataOr(m_pParity, 0);
    device["flowcontrol"] = DataOr(m_pFlowControl, 0);
}

// Each result is stored before they are combined, so a bad name does not keep the host and port
// from being validated too. For a serial connector these two are hidden and are not checked.
bool TransWizardInfoPage::Validate()
{
    const bool nameOk = m_pName->Validate() == LINE_EDIT_OK;
    const int connector = GetConnector();
    if (connector == POS_CONNECTOR_TCP || connector == POS_CONNECTOR_WEBAPI) {
        const bool hostOk = m_pHost->Validate() == LINE_EDIT_OK;
        const bool portOk = m_pPort->Validate() == LINE_EDIT_OK;
        return nameOk && hostOk && portOk;
    }
    if (connector == POS_CONNECTOR_SERIAL) {
        if (SupportsSerialPort())
            return nameOk;
        // The chosen connector does not fit this server's model, so its current entry is
        // registered as illegal before the combo is validated, and the page fails even when the
        // name is good.
        m_pConnector->AddIllegalIndex(m_pConnector->currentIndex(), false);
        m_pConnector->Validate();
        return false;
    }
    return nameOk;
}

// The model name must match an entry exactly, including letter case; a longer or shorter variant
// of a listed name does not count.
bool TransWizardInfoPage::SupportsSerialPort() const
{
    return SerialPortModels().contains(GetRecServerModelName(m_serverId));
}

bool TransWizardInfoPage::HasOtherSerialDevice(int hbId, int deviceId)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return false;
    // The logged-in server is no recording server of its own list: its devices are the local ones.
    for (const PosDeviceInfo& device :
         (hbId == 0 ? sources->GetLocalServerSrc() : sources->GetRecServerSrc(hbId)).posDevices) {
        // Devices with status 3 are ignored. A positive deviceId leaves out the device being
        // edited: if device 7 is the sole serial one, asking with 7 gives false and asking with 0
        // gives true.
        if (device.connection.connector == POS_CONNECTOR_SERIAL && device.status != 3 &&
            (deviceId <= 0 || device.id != deviceId))
            return true;
    }
    return false;
}

// Unlike HasOtherSerialDevice, this does not look at the status, so a device with status 3 still
// holds its name. Without a source list the result is empty and no name is refused.
QStringList TransWizardInfoPage::GetDeviceNames(int hbId)
{
    QStringList names;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return names;
    // The logged-in server is no recording server of its own list: its devices are the local ones.
    for (const PosDeviceInfo& device :
         (hbId == 0 ? sources->GetLocalServerSrc() : sources->GetRecServerSrc(hbId)).posDevices)
        names << device.name;
    return names;
}

// Brings everything that depends on connector and server up to date. It can be called repeatedly,
// and must be called after m_serverId changes even if the connector does not.
void TransWizardInfoPage::UpdateByConnector()
{
    const int connector = GetConnector();
    // Sent on every call, even with an unchanged connector, and before the rows below are
    // switched, so receivers should not rely on this page's visibility yet.
    emit SigCmbConnectorChanged(POS_CONNECTOR(connector));
    const bool serial = connector == POS_CONNECTOR_SERIAL;
    for (QWidget* w : QList<QWidget*>{m_pHostLabel, m_pHost, m_pPortLabel, m_pPort})
        w->setVisible(!serial);
    m_pHost->SetBlankAllowed(connector == POS_CONNECTOR_WEBAPI);
    m_pPort->SetBlankAllowed(connector == POS_CONNECTOR_WEBAPI);
    for (QWidget* w : QList<QWidget*>{m_pBaudRateLabel, m_pBaudRate, m_pDataBitsLabel, m_pDataBits, m_pParityLabel,
                                      m_pParity, m_pStopBitsLabel, m_pStopBits, m_pFlowControlLabel, m_pFlowControl})
        w->setVisible(serial);
    // Support depends on the server and not on the connector, so the serial combos are updated
    // even while they are hidden.
    const bool supported = SupportsSerialPort();
    for (UlvoComboBox* combo : SerialCombos()) {
        combo->setEnabled(supported);
        if (!supported) {
            // Without the blocker, clearing the baud rate would run SlotUpdateFlowControlCmb,
            // which reads the missing selection as 0 and may refill the flow control list in the
            // middle of this loop.
            UlvoSignalBlocker block(combo);
            combo->setCurrentIndex(-1);
        }
    }
    if (supported) {
        for (UlvoComboBox* combo : {m_pParity, m_pStopBits, m_pFlowControl})
            combo->SelectIfNone(0);
    }
    if (serial && HasOtherSerialDevice(m_serverId, m_deviceId)) {
        // The conflict is reported while the serial connector is still selected; it is reverted to
        // its committed value when the user confirms. On this path the note is not updated.
        UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, InfoText("transactions_hint_serial_duplicate"),
                                                       MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigOkClicked, m_pConnector, [this] { m_pConnector->Revert(); });
        return;
    }
    UpdateNote();
}

QString TransWizardInfoPage::NoteText(int connector, int source) const
{
    switch (connector) {
    case POS_CONNECTOR_TCP:
        return InfoText("transactions_tcp_hint");
    case POS_CONNECTOR_SERIAL:
        if (SupportsSerialPort())
            return InfoText("transactions_hint_serial");
        // Both values go into one arg call, which replaces them in a single pass, so a percent
        // sign in the translated text is not taken for a placeholder.
        return QStringLiteral("<font color=%1>%2</font>")
            .arg(QStringLiteral("#FA4B4B"), InfoText("transactions_hint_not_support_serial"));
    case POS_CONNECTOR_WEBAPI:
        return InfoText(source == 2 ? "transactions_hint_barcode" : "transactions_hint_webapi");
    default:
        return QString();
    }
}

void TransWizardInfoPage::UpdateNote()
{
    const QString text = NoteText(GetConnector(), DataOr(m_pSource, 0));
    m_pNote->setVisible(!text.isEmpty());
    m_pNote->SetElidedText(text);
}

// Source 2 works over the web API alone, so the connector is set and locked. Going back to another
// source unlocks it but leaves the web API selected.
void TransWizardInfoPage::SlotSourceChanged()
{
    if (DataOr(m_pSource, 0) == 2) {
        SelectByData(m_pConnector, POS_CONNECTOR_WEBAPI);
        m_pConnector->setEnabled(false);
    } else {
        m_pConnector->setEnabled(true);
    }
    // Needed even when the connector did not change: going from source 1 to 2 on the web API sends
    // no connector signal, yet the hint differs.
    UpdateNote();
}

// The validations come second because UpdateByConnector has just changed the rule for blanks: an
// empty host that was fine for the web API is not allowed for TCP.
void TransWizardInfoPage::SlotUpdateOption()
{
    UpdateByConnector();
    m_pHost->Validate();
    m_pPort->Validate();
}

// Above 9600 baud RTS/CTS is the sole flow control offered. Going from 9600 to 19200 cuts the list
// to that entry; going on to 4800 restores all three with RTS/CTS still selected.
void TransWizardInfoPage::SlotUpdateFlowControlCmb()
{
    if (DataOr(m_pBaudRate, 0) <= 9600) {
        // Three entries mean the full list is already there, so a step such as 4800 to 9600 keeps
        // the user's choice.
        if (m_pFlowControl->count() == 3)
            return;
        FillByPairs(m_pFlowControl, {{"transactions_paritycheck_none", 0},
                                     {"transactions_flow_control_xonxoff", 1},
                                     {"transactions_flow_control_rtscts", 2}});
    } else {
        FillByPairs(m_pFlowControl, {{"transactions_flow_control_rtscts", 2}});
    }
    SelectByData(m_pFlowControl, 2);
}

bool TransWizardInfoPage::IsDirty()
{
    if (m_pConnector->IsDirty() || m_pName->IsDirty() || m_pSource->IsDirty() || m_pHost->IsDirty() ||
        m_pPort->IsDirty())
        return true;
    // The serial settings count while the serial connector is chosen; otherwise they are hidden,
    // and the differences left in them are no change the user could see.
    if (GetConnector() == POS_CONNECTOR_SERIAL) {
        for (UlvoComboBox* combo : SerialCombos())
            if (combo->IsDirty())
                return true;
    }
    return false;
}

// Commits the hidden serial settings as well. The committed connector is also what the duplicate
// message in UpdateByConnector goes back to.
void TransWizardInfoPage::Commit()
{
    m_pName->Commit();
    m_pConnector->Commit();
    m_pSource->Commit();
    m_pHost->Commit();
    m_pPort->Commit();
    for (UlvoComboBox* combo : SerialCombos())
        combo->Commit();
}
