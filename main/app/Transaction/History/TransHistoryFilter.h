#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

#include <QVariant>

class FilterCamList;
class UlvoPushReload;
class UlvoComboBox;
class UlvoDateTimeField;
class UlvoLineEdit;
class UlvoSrcComboBox;

// The filter pop-up of the transaction history: the source server, a time range, the
// transaction status, a keyword of the transaction text and the POS devices of the source.
// The history builds every request from the parameters the last OK committed. A POS push
// rebuilds the device list at once, a burst of them once per quarter second, and a rebuild
// that would give the rows the list already has leaves them be.
class TransHistoryFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    enum { kKeywordMaxLength = 64 };

    TransHistoryFilter(QWidget* parent, QAbstractButton* filterButton);

    // The parameters of the entries as they are now.
    Json::Value GetFilterParams();
    Json::Value GetCommittedParams() const { return m_committed; }
    // Selects the source, rebuilds the devices and commits both, announcing nothing.
    void SetFilterSource(const QVariant& source);
    // Applies the entries as they are now (after a reset: no condition at all), announcing
    // nothing.
    void CommitEntries();
    void UpdateConditionBar(UlvoConditionBar* bar) override;

    UlvoSrcComboBox* GetSourceCombo() const { return m_pSource; }
    UlvoDateTimeField* GetFromField() const { return m_pFrom; }
    UlvoDateTimeField* GetToField() const { return m_pTo; }
    UlvoComboBox* GetStatusCombo() const { return m_pStatus; }
    UlvoLineEdit* GetKeywordEdit() const { return m_pKeyword; }
    FilterCamList* GetDeviceList() const { return m_pDevices; }
    int GetLastSourceServerId() const { return m_nLastSourceHbId; }
    // Times the device list was filled anew so far.
    int GetDeviceListBuilds() const { return m_deviceListBuilds; }
    // Switches a filter entry on or off, as its caption's check box does.
    void SetEntryOn(QWidget* field, bool on);

signals:
    void SigConditionChange();
    void SigClearCondition();

public slots:
    void SlotUpdatePos();
    void SlotUpdateCommittedParams();

private:
    bool IsEntryOn(QWidget* field) const;
    int CurrentSourceType() const;
    int CurrentSourceServerId() const;

    UlvoSrcComboBox* m_pSource;
    UlvoDateTimeField* m_pFrom;
    UlvoDateTimeField* m_pTo;
    UlvoComboBox* m_pStatus;
    UlvoLineEdit* m_pKeyword;
    FilterCamList* m_pDevices;
    Json::Value m_committed;
    int m_nLastSourceHbId = -2;
    UlvoPushReload* m_posPushRebuild = nullptr;
    int m_deviceListBuilds = 0;
};
