#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Batch/CamSelectPages.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

class CamAttributeTable;
class UlvoWordWrapLabel;

// The first page of the batch edit: the gold camera's settings, loaded on the first visit,
// of which the operator checks the ones to copy; with none checked the page stays.
class CamAttributeSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit CamAttributeSelectPage(int goldCamId);

    void FillAttrParams(Json::Value& params);
    int NextId() override { return 1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    CamAttributeTable* GetTable() const { return m_table; }
    const CamBatchModeBar& GetModeBar() const { return m_modeBar; }

public slots:
    void SlotMask();
    void SlotUnmask();
    void SlotUpdatePageTitle();
    void SlotEditMode();
    void SlotPreviewMode();
    void SlotSetFormMode(int Mode);

private:
    bool m_blFirstInit = true;
    int m_goldCamId;
    CamBatchModeBar m_modeBar;
    CamAttributeTable* m_table = nullptr;
    UlvoWordWrapLabel* m_tipLabel = nullptr;
};
