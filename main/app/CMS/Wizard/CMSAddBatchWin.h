#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QModelIndex>

class QStackedLayout;
class CMSPageMgr;
class CMSSearchTable;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoMenuButton;
class QPushButton;

// Adds many found servers to the group at once: the network search lists them, the
// operator verifies them one by one or as a batch, and OK saves every checked and verified
// server with one "Save" each. One refused server keeps the window open; the others are
// added all the same.
class CMSAddBatchWin : public UlvoWindow
{
    Q_OBJECT
public:
    CMSAddBatchWin(int slaveMode, const Json::Value& listData);

    void HideEditMenu(QObject* pressed);
    void AddBatch();
    CMSSearchTable* GetTable() const { return m_pTable; }
    CMSPageMgr* GetPageMgr() const { return m_pPageMgr; }
    UlvoMenuButton* GetEditMenu() const { return m_pEditMenu; }
    QPushButton* GetEditItem() const { return m_pEditItem; }
    QPushButton* GetEditBatchItem() const { return m_pEditBatchItem; }
    bool IsHintShown() const;

signals:
    void SigSaveSuccess();

public slots:
    void SlotUpdateStackLayout();
    void SlotUpdateEditBtnStatus();
    void SlotEdit();
    void SlotEditBatch();
    void SlotSearchStopped();
    void SlotCheckAddBatch();
    void SlotCheckEnableCMS(QModelIndex Index);
    void SlotRefresh();
    void SlotAddOneDone(bool blSuccess, const Json::Value& jsonResp, const Json::Value& request,
                        DestructiblePtr custom);
    void SlotAddBatchDone();

private:
    void SlotRowDoubleClicked(const QModelIndex& index);

    int m_nSlaveMode;
    Json::Value m_listData;
    bool m_blFailed = false;
    CMSPageMgr* m_pPageMgr = nullptr;
    CMSSearchTable* m_pTable = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoMenuButton* m_pEditMenu = nullptr;
    QPushButton* m_pEditItem = nullptr;
    QPushButton* m_pEditBatchItem = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
};
