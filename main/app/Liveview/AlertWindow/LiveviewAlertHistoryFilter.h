#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/Json/JsonValue.h"

#include <QList>

class FilterCamList;
class UlvoComboBox;
class UlvoMultiSelectField;

// The filter pop-up of the alert history: a source (a recording server or all of them),
// the devices of that source, alert types, viewed state and lock state. Each commit (OK or
// a reset) turns the choice into the request parameters the history adds to its alert list
// requests; cancelling keeps the last parameters. Widget owned by its Qt parent; GUI thread.
class LiveviewAlertHistoryFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    explicit LiveviewAlertHistoryFilter(QWidget* parent);

    // Replaces the sources; the device list shows the first one's devices, unchanged.
    void SetSourceList(const QList<RecServerSrc>& sources);
    // A copy of the parameters of the last commit (null before the first).
    Json::Value GetFilterParam() const { return m_filterParam; }

    void RetranslateFilter() override;
    void Commit() override;
    // Resetting commits, so the parameters follow the defaults.
    void ResetToDefault() override;

    UlvoComboBox* GetSourceCombo() const { return m_pSourceCombo; }
    UlvoMultiSelectField* GetTypeField() const { return m_pTypeField; }
    UlvoComboBox* GetViewedCombo() const { return m_pViewedCombo; }
    UlvoComboBox* GetLockCombo() const { return m_pLockCombo; }
    FilterCamList* GetDeviceList() const { return m_pDeviceList; }

public slots:
    void SlotUpdateCamTable(int Index);

private:
    bool IsEntryOn(QWidget* field) const;
    void BuildFilterParam();

    UlvoComboBox* m_pSourceCombo = nullptr;
    UlvoMultiSelectField* m_pTypeField = nullptr;
    UlvoComboBox* m_pViewedCombo = nullptr;
    UlvoComboBox* m_pLockCombo = nullptr;
    FilterCamList* m_pDeviceList = nullptr;
    Json::Value m_filterParam;
};
