#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "gui/Grid/UlvoBatchModeBar.h"
#include "main/app/Door/CardholderTab/Batch/CardholderSelectTable.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QSharedPointer>

class CardholderBatchEditFilter;
class UlvoConditionBar;
class UlvoConditionButton;
class UlvoFilterButton;
class UlvoWebApiStore;

// Last page of the cardholder batch edit: every cardholder of the server but the source, in
// the selection tree, narrowed by the filter pop-up whose conditions show in a bar above the
// tree. Loads the cardholders the first time it is shown, and only then.
class CardholderSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit CardholderSelectPage(const QMap<int, QVariant>& sourceData);

    // "applyCardHolderIdList": the ticked cardholders.
    void FillRequestParams(Json::Value& params) const;
    int NextId() override { return -1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

    QSharedPointer<UlvoWebApiStore> GetStore();
    CardholderSelectTable* GetTable() const { return m_pTable; }
    CardholderBatchEditFilter* GetFilter() const { return m_pFilter; }
    UlvoConditionBar* GetConditionBar() const { return m_pConditionBar; }
    UlvoFilterButton* GetFilterButton() const { return m_pFilterButton; }
    const UlvoBatchModeBar& GetModeBar() const { return m_modeBar; }

public slots:
    void SlotMask();
    void SlotUnmask();
    void SlotEditMode();
    void SlotPreviewMode();
    void SlotSetFormMode(int Mode);
    void SlotFilterUpdateParams(const CardholderBatchFilterParams& FilterParams);
    void SlotConditionBarClosed();
    void SlotConditionButtonClosed(UlvoConditionButton* pClosedButton);
    void SlotLoadBack(const UlvoWebApiStore* store, RecordPtrList Records);

private:
    void ApplyParams(const CardholderBatchFilterParams& params);

    int m_nSourceId;
    bool m_blNeedLoad = true;
    UlvoBatchModeBar m_modeBar;
    UlvoFilterButton* m_pFilterButton = nullptr;
    CardholderBatchEditFilter* m_pFilter = nullptr;
    UlvoConditionBar* m_pConditionBar = nullptr;
    CardholderSelectTable* m_pTable = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
};
