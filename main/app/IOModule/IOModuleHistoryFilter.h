#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

#include <QVariant>

class IOModulePortSelectPanel;
class UlvoDateTimeField;
class UlvoLineEdit;
class UlvoMultiSelectField;
class UlvoSrcComboBox;

// The filter pop-up of the I/O module history: the recording server, modules and ports,
// activations or deactivations, a time range and a keyword. The history sends the
// parameters committed by the last OK.
class IOModuleHistoryFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    IOModuleHistoryFilter(QWidget* parent, QAbstractButton* filterButton);

    Json::Value GetFilterParams();
    Json::Value GetCommittedParams() const { return m_committed; }
    void SetFilterSource(const QVariant& source);
    // Takes the fields as they are as the committed parameters, announcing nothing.
    void RecomputeCommittedParams() { m_committed = GetFilterParams(); }
    void UpdateConditionBar(UlvoConditionBar* bar) override;

    UlvoSrcComboBox* GetSourceCombo() const { return m_pSource; }
    IOModulePortSelectPanel* GetPortPanel() const { return m_pPorts; }
    UlvoMultiSelectField* GetEventField() const { return m_pEvent; }
    UlvoDateTimeField* GetFromField() const { return m_pFrom; }
    UlvoDateTimeField* GetToField() const { return m_pTo; }
    UlvoLineEdit* GetKeywordEdit() const { return m_pKeyword; }
    // Switches a filter entry on or off, as its caption's check box does.
    void SetEntryOn(QWidget* field, bool on);

signals:
    void SigConditionChange();
    void SigClearCondition();

public slots:
    void SlotUpdateCommittedParams();

private:
    bool IsEntryOn(QWidget* field) const;

    UlvoSrcComboBox* m_pSource;
    IOModulePortSelectPanel* m_pPorts;
    UlvoMultiSelectField* m_pEvent;
    UlvoDateTimeField* m_pFrom;
    UlvoDateTimeField* m_pTo;
    UlvoLineEdit* m_pKeyword;
    Json::Value m_committed;
};
