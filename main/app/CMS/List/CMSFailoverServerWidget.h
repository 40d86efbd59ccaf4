#pragma once
#include "main/app/CMS/List/CMSServerListBase.h"

#include <QList>
#include <QString>

class QPushButton;
class QStandardItem;

// What one row tells the failover list's command rules.
struct CmsFailoverRow
{
    bool enabled = false;
    bool busy = false;
    int failoverStatus = 0;
};

// Which toolbar entries the failover list's selection allows.
struct CmsFailoverCommandStates
{
    bool disable = false;
    bool enableItem = false;
    bool enableMenu = false;
    bool remove = false;
    bool edit = false;
    bool advanced = false;
    bool stopRecover = false;
    bool replace = false;
};

// Busy selected rows count for Delete only; the failover commands need exactly one row.
CmsFailoverCommandStates ComputeFailoverCommandStates(const QList<CmsFailoverRow>& selected);
// The busy bit the failover list sets: Enable 1, Disable 2, Delete 4, any other 32.
int GetFailoverActionFlag(const QString& method);

// The failover servers of the CMS group and, under each, the recording servers it
// protects. One "SlavehbList" "Load" (slave mode 1) gives the whole list; counts by
// status or model, the list of one category and its sort order are computed here. Polls
// 10 s after each load (5 s after a rebuild while a command runs), and keeps polling
// after a failed load. Same ids refill the rows in place. GUI thread only.
class CMSFailoverServerWidget : public CMSServerListBase
{
    Q_OBJECT
public:
    explicit CMSFailoverServerWidget(QWidget* parent);

    void ReloadFailoverServers();
    void Retranslate();
    void SelectServerById(const QString& keyword, const QString& strHbId);

    Json::Value GetCategorySchema() override;
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    void LoadCallback(bool blSuccess, const Json::Value& data) override;
    void CmsWebApiCallback(bool blSuccess, const Json::Value& reply);
    void ReplaceCallback(bool blSuccess, const Json::Value& reply);
    void RestoreCallback(bool blSuccess, const Json::Value& reply);

    void SendSlavehbListAction(const QString& method);
    void MarkSelectedBusy(const QString& method);
    void StopRecovering();
    void ReplaceServer(int target);
    void ManualRestore(int hbId);

    const Json::Value& GetFailoverData() const { return ListData(); }
    const CmsFailoverCommandStates& GetCommandStates() const { return m_states; }

signals:
    void SigUpdateSelectedStatus(QList<int> IdList);

public slots:
    void SlotBeforeLoad(const UlvoWebApiStore*) {}
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records) override;
    void SlotSelected() override;
    void SlotDelete() override;
    void SlotEnable() override;
    void SlotDisable() override;
    void SlotStopRecover();
    void SlotReplaceServ();
    void SlotRecServDataChanged(const Json::Value& jsonRecServData);
    void SlotStopFailoverByLink(QString strHbId, int Role) override;

private:
    void BuildToolBar();
    void SetItemData(QStandardItem* item, const Json::Value& record, int position, bool isNew);
    QVariantList ProtectedServers(int failoverId) const;
    void ConfirmListAction(const char* titleKey, const QString& method, bool alwaysAsk);
    void SelectRowsWithId(const QString& strHbId);

    Json::Value m_recServerData;
    bool m_blLoaded = false;
    bool m_blRecDataChanged = false;
    // Set while a list reply is being shown: only such a showing sets the next poll going.
    bool m_blShowingReply = false;
    // Rows filled at least once; before that a selection asked for waits in the pending id.
    bool m_blRowsShown = false;
    QString m_strPendingSelection;
    QPushButton* m_pReplaceItem = nullptr;
    QPushButton* m_pStopRecoverItem = nullptr;
    CmsFailoverCommandStates m_states;
};
