#pragma once
#include "gui/Grid/UlvoBatchModeBar.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

class CamBatchSearchTable;
class CamSelectTable;
class QStackedLayout;
class UlvoButtonBar;
class UlvoFilterTextBar;
class UlvoGroupTable;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoTickButton;
class UlvoWordWrapLabel;

// The bar above the batch edit's grouped tables: a filter box at the right and, left of it,
// a split mode button whose menu offers edit mode, preview mode, collapse all and expand all
// (the two modes exclusive, edit checked at start; the button's left part cycles them).
struct CamBatchModeBar : UlvoBatchModeBar
{
    UlvoFilterTextBar* filter = nullptr;
};
CamBatchModeBar MakeCamBatchModeBar(QWidget* parent);
// The "*" tip line under the batch edit's tables.
UlvoWordWrapLabel* MakeCamBatchTipLabel(const QString& textKey, QWidget* parent);

// The last page of the batch edit: the cameras, camera groups and all-cameras entries of the
// user's privilege profile, loaded once on the first visit, of which the operator checks the
// ones that receive the copy.
class CamCameraSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit CamCameraSelectPage(int sourceCamId);

    int NextId() override { return -1; }
    void InitializePage() override;
    void CleanupPage() override {}
    void ValidatePage(int* result) override;
    void FillSelectedIds(Json::Value& params) const;
    CamSelectTable* GetTable() const { return m_table; }
    const CamBatchModeBar& GetModeBar() const { return m_modeBar; }

public slots:
    void SlotMask();
    void SlotUnmask();
    void SlotEditMode();
    void SlotPreviewMode();
    void SlotSetFormMode(int Mode);

private:
    int m_sourceCamId;
    bool m_blNeedRefresh = true;
    CamBatchModeBar m_modeBar;
    CamSelectTable* m_table = nullptr;
};

// The first page of the batch verify wizard: the found cameras handed over by the search
// page, of which the checked ones that have not passed verification go on to be verified
// (wizard field "CamVerifyList"). Shows no authentication or name column and no title.
class CamMultiSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit CamMultiSelectPage(const CamSearchFilterParams& filter);

    void SetCamVerifyList(const QList<CamVerifyData>& list);
    int NextId() override { return 1; }
    void InitializePage() override {}
    void CleanupPage() override {}
    void ValidatePage(int* result) override;
    CamBatchSearchTable* GetTable() const { return m_table; }
    UlvoFilterTextBar* GetFilterBar() const { return m_filterBar; }

public slots:
    void SlotUpdateStackLayout();

private:
    CamSearchFilterParams m_filter;
    CamBatchSearchTable* m_table = nullptr;
    UlvoFilterTextBar* m_filterBar = nullptr;
    UlvoHintPanel* m_hint = nullptr;
    QStackedLayout* m_stack = nullptr;
};
