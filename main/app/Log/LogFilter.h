#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

class QAbstractButton;
class UlvoComboBox;
class UlvoLineEdit;

// The filter pop-up of the log list: the source server, the log group, the level and a
// keyword. It keeps the params of the last applied filter (the committed params), which
// every page load of the list starts from, and drops its conditions when the server it
// names or the devices it selects change on the server. Widget owned by the list; GUI thread.
class LogFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    LogFilter(QWidget* parent, QAbstractButton* filterButton);

    Json::Value GetFilterParams() const;
    Json::Value GetCommittedParams() const { return m_committed; }
    // Selects the source row of the given server id and commits it.
    void SetFilterSource(int serverId);
    void OnEvent(QObject* target, QEvent* event);
    void RetranslateFilter() override;

    void ResetToDefault() override;
    void Commit() override;
    bool IsDirty() override;
    bool IsDefault() override { return !IsDirty(); }

    UlvoComboBox* GetSourceCombo() const { return m_pSource; }
    UlvoComboBox* GetGroupCombo() const { return m_pGroup; }
    UlvoComboBox* GetTypeCombo() const { return m_pType; }
    UlvoLineEdit* GetKeywordEdit() const { return m_pKeyword; }
    bool IsEntryOn(QWidget* field) const;

signals:
    void SigClearCondition();
    void SigConditionChange();

public slots:
    void SlotFilterChanged();
    void SlotServerChanged(int HbId);
    void SlotDevicesChanged();

private:
    void FillSources();
    void FillTypes();

    UlvoComboBox* m_pSource = nullptr;
    UlvoComboBox* m_pGroup = nullptr;
    UlvoComboBox* m_pType = nullptr;
    UlvoLineEdit* m_pKeyword = nullptr;
    Json::Value m_committed;
};
