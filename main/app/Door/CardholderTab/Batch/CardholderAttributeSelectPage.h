#pragma once
#include "lib/Json/JsonValue.h"
#include "gui/Grid/UlvoBatchModeBar.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QMap>
#include <QVariant>

class CardholderAttributeTable;
class UlvoFilterTextBar;

// First page of the cardholder batch edit: which attributes of the source cardholder to
// copy, narrowed by a name filter, in edit or preview mode.
class CardholderAttributeSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit CardholderAttributeSelectPage(const QMap<int, QVariant>& sourceData);

    // "attrConditionMask": the keys of the ticked attributes.
    void FillRequestParams(Json::Value& params) const;
    int NextId() override { return 1; }
    void ValidatePage(int* result) override;

    CardholderAttributeTable* GetTable() const { return m_pTable; }
    UlvoFilterTextBar* GetFilterTextBar() const { return m_pFilterText; }
    const UlvoBatchModeBar& GetModeBar() const { return m_modeBar; }

public slots:
    void SlotMask();
    void SlotUnmask();
    void SlotEditMode();
    void SlotPreviewMode();
    void SlotSetFormMode(int Mode);

private:
    QMap<int, QVariant> m_sourceData;
    UlvoBatchModeBar m_modeBar;
    UlvoFilterTextBar* m_pFilterText = nullptr;
    CardholderAttributeTable* m_pTable = nullptr;
};
