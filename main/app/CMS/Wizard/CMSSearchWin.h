#pragma once
#include "gui/Window/UlvoWindow.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"

#include <QModelIndex>
#include <QPointer>

class QStackedLayout;
class CMSSearchTable;
class UlvoFilterTextBar;
class UlvoHintPanel;

// Searches the network for servers and hands the one picked to the add wizard's pages.
class CMSSearchWin : public UlvoWindow
{
    Q_OBJECT
public:
    CMSSearchWin(CMSPageMgr* pageMgr, int showCmsMode);
    CMSSearchTable* GetTable() const { return m_pTable; }
    int GetShowCmsMode() const { return m_nShowCmsMode; }

public slots:
    void SlotUpdateStackLayout();
    void SlotHbSelected();
    void SlotSearchStopped();
    void SlotUpdateOkButton();
    void SlotCheckEnableCMS(const QModelIndex& Index);
    void SlotRefresh();

private:
    int m_nShowCmsMode;
    // The wizard may close first.
    QPointer<CMSPageMgr> m_pPageMgr;
    CMSSearchTable* m_pTable = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
};
