#pragma once
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QPointer>

class CamBatchSearchTable;
class QAbstractButton;
class QPushButton;
class QStackedLayout;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoMenuButton;

// The batch add wizard's search page: searches the cameras on the server's LAN, lists those
// that pass the filter chosen on the earlier pages, lets the operator check the ones to add
// and verify names and credentials of one camera or of all listed ones. It searches on the
// first visit and again only when the filter changed. The wizard reads the checked cameras.
class CamBatchSearchPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    CamBatchSearchPage();

    void SetSearchButton(QAbstractButton* button);
    QList<CamVerifyData> GetCheckedVerifyList() const;

    int NextId() override;
    void InitializePage() override;
    void CleanupPage() override;
    void ValidatePage(int* result) override;

    CamBatchSearchTable* GetTable() const { return m_table; }
    UlvoMenuButton* GetEditMenu() const { return m_editMenu; }
    QPushButton* GetSingleEditItem() const { return m_singleItem; }
    QPushButton* GetBatchEditItem() const { return m_batchItem; }
    UlvoFilterTextBar* GetFilterBar() const { return m_filterBar; }
    bool IsHintShown() const;
    // The user name and password the verify windows start with.
    void GetDefaultCredentials(QString* user, QString* password) const;

signals:
    void SigPageEnter();
    void SigShowStatus(int Id);
    void SigClearStatus(int WaitTimeMsec);

public slots:
    void SlotSearch();
    void SlotSearchStopped();
    void SlotUpdateStackLayout();
    void SlotUpdateEditMenuEnable();
    void SlotEditSingle();
    void SlotEditBatch();
    void SlotCamVerified(QList<CamVerifyData> VerifyDataList);

private:
    bool UpdateTableFilterType();
    int GetOwnerServerId() const;

    bool m_blRefreshed = false;
    QPointer<QAbstractButton> m_searchButton;
    CamBatchSearchTable* m_table = nullptr;
    UlvoMenuButton* m_editMenu = nullptr;
    QPushButton* m_singleItem = nullptr;
    QPushButton* m_batchItem = nullptr;
    UlvoFilterTextBar* m_filterBar = nullptr;
    UlvoHintPanel* m_hint = nullptr;
    QStackedLayout* m_stack = nullptr;
};
