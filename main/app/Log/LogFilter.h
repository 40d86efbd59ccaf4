#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

#include <QVariant>

class FilterCamList;
class QAbstractButton;
class UlvoComboBox;
class UlvoDateTimeField;
class UlvoLineEdit;
class UlvoSrcComboBox;
class UlvoTreeComboBox;

// The filter pop-up of the log list: the source server, the log group, the level, a time
// span, a keyword and the devices of the chosen source. It keeps the params of the last
// applied filter (the committed params), which every page load of the list starts from,
// and drops its conditions when the server it names or the devices it selects change on
// the server. Widget owned by the list; GUI thread.
class LogFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    // The device kinds of the device table (role 258 of column 0).
    enum { DEVICE_CAMERA = 1, DEVICE_IOMODULE = 16, DEVICE_POS = 256 };

    LogFilter(QWidget* parent, QAbstractButton* filterButton);

    Json::Value GetFilterParams() const;
    Json::Value GetCommittedParams() const { return m_committed; }
    // Selects the source row whose record equals the given one (an UlvoSrcInfo variant, as
    // the category panel sends it) and commits the source box.
    void SetFilterSource(const QVariant& source);
    void OnEvent(QObject* target, QEvent* event);
    void RetranslateFilter() override;

    void ResetToDefault() override;
    void Commit() override;
    bool IsDirty() override;
    bool IsDefault() override { return !IsDirty(); }

    UlvoSrcComboBox* GetSourceCombo() const { return m_pSource; }
    UlvoComboBox* GetGroupCombo() const { return m_pGroup; }
    UlvoTreeComboBox* GetTypeCombo() const { return m_pType; }
    UlvoDateTimeField* GetFromField() const { return m_pFrom; }
    UlvoDateTimeField* GetToField() const { return m_pTo; }
    UlvoLineEdit* GetKeywordEdit() const { return m_pKeyword; }
    // The device table, filled first for the chosen source when its fill waits.
    FilterCamList* GetDeviceList() const;
    bool IsEntryOn(QWidget* field) const;
    void SetEntryOn(QWidget* field, bool on);

signals:
    void SigClearCondition();
    void SigConditionChange();

public slots:
    void SlotFilterChanged();
    void SlotUpdateDevTable();
    void SlotServerChanged(int HbId);
    void SlotDevicesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTypes();
    // Fills the device table for the chosen source when its fill waits.
    void FillDevTable() const;

    UlvoSrcComboBox* m_pSource = nullptr;
    UlvoComboBox* m_pGroup = nullptr;
    UlvoTreeComboBox* m_pType = nullptr;
    UlvoDateTimeField* m_pFrom = nullptr;
    UlvoDateTimeField* m_pTo = nullptr;
    UlvoLineEdit* m_pKeyword = nullptr;
    FilterCamList* m_pDevices = nullptr;
    Json::Value m_committed;
    // The source row the device table was built for; -1 before the first build.
    int m_nDeviceSourceRow = -1;
    // The table lists every device of the source (100,000 cameras on a big site): it is filled
    // when it is shown or read, not whenever a window that holds the filter is built.
    mutable bool m_blDevTablePending = false;
    bool m_blRenamingSources = false;
};
