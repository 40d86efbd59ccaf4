#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"

#include <QModelIndex>
#include <QWidget>

class UlvoComboBox;
class UlvoFieldSet;
class UlvoInfoIcon;
class UlvoLineEdit;
class UlvoMultiSelectField;

// The "Advanced" tab of the POS device edit window: the parts of a transaction left out of
// the on-screen text, how long the text stays and what clears it. Warns when a part to leave
// out is found by a regular expression. Owns "omit_segments", "osd_keep_seconds",
// "osd_clear_trigger" and "osd_clear_trigger_text". GUI thread.
class TransWizardAdvancedPage : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit TransWizardAdvancedPage(QWidget* parent = nullptr);

    void LoadFromDevice(const QModelIndex& index);
    void FillDevice(Json::Value& device) const;
    bool Validate();

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

    UlvoMultiSelectField* GetOmitField() const { return m_pOmit; }
    UlvoLineEdit* GetKeepEdit() const { return m_pKeep; }
    UlvoComboBox* GetTriggerCombo() const { return m_pTrigger; }
    UlvoLineEdit* GetTriggerTextEdit() const { return m_pTriggerText; }
    UlvoInfoIcon* GetNoteIcon() const { return m_pNoteIcon; }
    UlvoFieldSet* GetTransactionFieldSet() const { return m_pTransactionSet; }
    // The OR of the ticked omit options.
    int GetOmitBits() const;

public slots:
    void SlotUpdateTransSetting(POS_CONNECTOR Connector);
    void SlotUpdateNote(TransParsingRule ParsingRule);
    void SlotUpdateInstruction();

private:
    UlvoFieldSet* m_pTransactionSet = nullptr;
    UlvoMultiSelectField* m_pOmit = nullptr;
    UlvoInfoIcon* m_pNoteIcon = nullptr;
    UlvoFieldSet* m_pDisplaySet = nullptr;
    UlvoLineEdit* m_pKeep = nullptr;
    UlvoComboBox* m_pTrigger = nullptr;
    UlvoLineEdit* m_pTriggerText = nullptr;
    TransParsingRule m_rule;
};
