#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoLabel;
class UlvoLineEdit;

// The POS device page of name, sender and connection: TCP and the web API by host and port,
// a serial port by its settings (only on the recorder models that have one, and one serial
// device per server). Owns the record keys "hb_id", "id", "status", "enable", "name",
// "trans_source", "connector", "host", "port" and the five serial keys. GUI thread.
class TransWizardInfoPage : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    // The recorder models whose units have a serial port for POS devices.
    static const QStringList& SerialPortModels();

    explicit TransWizardInfoPage(QWidget* parent = nullptr);

    void SetServerId(int hbId);
    int GetConnector() const;
    void LoadFromDevice(const QModelIndex& index);
    void FillDevice(Json::Value& device) const;
    bool Validate();
    bool SupportsSerialPort() const;
    static bool HasOtherSerialDevice(int hbId, int deviceId);
    static QStringList GetDeviceNames(int hbId);
    // The note's text for a connector and source; empty when the note is hidden.
    QString NoteText(int connector, int source) const;

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDefault() override { return false; }
    bool IsDirty() override;
    void Commit() override;

    UlvoLineEdit* GetNameEdit() const { return m_pName; }
    UlvoLineEdit* GetHostEdit() const { return m_pHost; }
    UlvoLineEdit* GetPortEdit() const { return m_pPort; }
    UlvoComboBox* GetSourceCombo() const { return m_pSource; }
    UlvoComboBox* GetConnectorCombo() const { return m_pConnector; }
    UlvoComboBox* GetBaudRateCombo() const { return m_pBaudRate; }
    UlvoComboBox* GetFlowControlCombo() const { return m_pFlowControl; }
    UlvoLabel* GetNoteLabel() const { return m_pNote; }

signals:
    void SigCmbConnectorChanged(POS_CONNECTOR Connector);

public slots:
    void SlotSourceChanged();
    void SlotUpdateOption();
    void SlotUpdateFlowControlCmb();

private:
    void FillOptions();
    void UpdateByConnector();
    void UpdateNote();
    QList<UlvoComboBox*> SerialCombos() const;

    UlvoElideLabel* m_pNameLabel = nullptr;
    UlvoLineEdit* m_pName = nullptr;
    UlvoElideLabel* m_pSourceLabel = nullptr;
    UlvoComboBox* m_pSource = nullptr;
    UlvoElideLabel* m_pConnectorLabel = nullptr;
    UlvoComboBox* m_pConnector = nullptr;
    UlvoElideLabel* m_pHostLabel = nullptr;
    UlvoLineEdit* m_pHost = nullptr;
    UlvoElideLabel* m_pPortLabel = nullptr;
    UlvoLineEdit* m_pPort = nullptr;
    UlvoElideLabel* m_pBaudRateLabel = nullptr;
    UlvoComboBox* m_pBaudRate = nullptr;
    UlvoElideLabel* m_pDataBitsLabel = nullptr;
    UlvoComboBox* m_pDataBits = nullptr;
    UlvoElideLabel* m_pParityLabel = nullptr;
    UlvoComboBox* m_pParity = nullptr;
    UlvoElideLabel* m_pStopBitsLabel = nullptr;
    UlvoComboBox* m_pStopBits = nullptr;
    UlvoElideLabel* m_pFlowControlLabel = nullptr;
    UlvoComboBox* m_pFlowControl = nullptr;
    UlvoLabel* m_pNote = nullptr;
    int m_serverId = 0;
    // The names of the server's other devices, refused for this one without regard to case.
    QStringList m_takenNames;
    int m_status = kPosSaveStatus;
    int m_deviceId = 0;
    bool m_blEnabled = true;
};
