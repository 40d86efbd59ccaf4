#pragma once
#include "gui/Grid/UlvoTable.h"
#include "gui/Window/UlvoWindow.h"
#include "main/misc/HbRecord/HbRecord.h"

class ArchivingPageMgr;
class CMSHbSearcher;
class QStackedLayout;
class QStandardItemModel;
class UlvoFilterTextBar;
class UlvoHintPanel;

// The servers of the product that the logged-in server finds on its network: name,
// address (sorted by number), version and model; a server of another version is grey
// with a hint to update, but can still be picked.
class ArchivingSearchTable : public UlvoTable
{
    Q_OBJECT
public:
    enum { COL_ROW = 0, COL_NAME, COL_IP, COL_VERSION, COL_MODEL, COL_COUNT };
    enum { ROLE_SORT = 256, ROLE_RECORD = 257 };

    ArchivingSearchTable(QWidget* parent, ArchivingPageMgr* mgr);
    ~ArchivingSearchTable() override;

    HbRecord GetRecord(int row) const;
    QStandardItemModel* GetModel() const { return m_pModel; }
    CMSHbSearcher* GetSearcher() const { return m_pSearcher; }
    void StartSearch();
    void StopSearch();

signals:
    void SigRowAdded();
    void SigFinishSearch();
    void SigAbortSearch();

public slots:
    void SlotAddRow(const HbRecord& Record);
    void SlotUpdateFilter(const QString& strFilterText);

private:
    QStandardItemModel* m_pModel = nullptr;
    CMSHbSearcher* m_pSearcher = nullptr;
};

class ArchivingSearchWin : public UlvoWindow
{
    Q_OBJECT
public:
    explicit ArchivingSearchWin(ArchivingPageMgr* mgr);

    ArchivingSearchTable* GetTable() const { return m_pTable; }
    UlvoHintPanel* GetHint() const { return m_pHint; }
    UlvoFilterTextBar* GetFilter() const { return m_pFilter; }
    bool IsHintShown() const;

signals:
    void SigHbSelect(HbRecord Record);

public slots:
    void SlotUpdateStackLayout();
    void SlotHbSelected();
    void SlotSearchStopped();
    void SlotUpdateOkButton();
    void SlotRefresh();

private:
    ArchivingSearchTable* m_pTable = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
    QStackedLayout* m_pStack = nullptr;
};
