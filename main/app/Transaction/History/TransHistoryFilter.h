#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

#include <QSet>
#include <QVariant>

class FilterCamList;
class UlvoPushReload;
class UlvoComboBox;
class UlvoDateTimeField;
class UlvoLineEdit;
class UlvoSrcComboBox;

// The filter pop-up of the transaction history: the source server, a time range, the
// transaction status, a keyword of the transaction text and the POS devices of the source.
// The history builds every request from the parameters the last OK committed. The device list
// is built when it is first needed (the pop-up shown, the entry switched on, the list asked
// for), not with the page: a big site has a hundred thousand devices. A POS push changes the
// rows of the devices it names, as the store holds them then, a burst of them once per quarter
// second; a change of source builds the list again, and a rebuild that would give the rows the
// list already has leaves them be.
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
    // The device list, built first when it was not yet.
    FilterCamList* GetDeviceList();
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnsureDeviceList();
    // Takes the devices a POSUpdate push names; false when it names none.
    bool TakePushedDevices(const Json::Value& data);
    // Brings the rows of the devices the pushes named to the store.
    void ApplyPushedDevices();
    bool SyncPushedRows(const QSet<int>& ids, int hbId);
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
    bool m_deviceListBuilt = false;
    // The devices the pushes named since the rows last followed them; past a bound, the list
    // follows the store whole instead.
    QSet<int> m_pushedIds;
    bool m_pushedTooMany = false;
};
