#pragma once
#include <QBrush>
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"

#include <QIcon>
#include <QList>

class QStandardItem;
class QTimer;
class QStandardItemModel;
class UlvoCheckBoxHeaderView;

// Columns of the search table's source model.
enum CAM_BATCH_SEARCH_COLUMN {
    SEARCH_COL_CHECK = 0,
    SEARCH_COL_VENDOR,
    SEARCH_COL_MODEL,
    SEARCH_COL_IP,
    SEARCH_COL_PORT,
    SEARCH_COL_AUTH,
    SEARCH_COL_NAME,
    SEARCH_COL_USER,
    SEARCH_COL_PASSWORD,
    SEARCH_COL_ID_HASH,
    SEARCH_COL_COUNT
};

// The search table's proxy: the table's filter text matches any column, case-insensitively,
// except the password column, which is never searched.
class CamBatchSearchProxy : public UlvoProxyModel
{
    Q_OBJECT
public:
    explicit CamBatchSearchProxy(QObject* parent);

    void SetSearchText(const QString& text);
    QString GetSearchText() const { return m_searchText; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_searchText;
};

// The cameras a LAN search found for a batch add: one row per camera that passes the wizard's
// filter type, a check box per row, the verification state, and the rows handed back as
// batch records. The password stays in a hidden column. GUI thread.
class CamBatchSearchTable : public UlvoTable
{
    Q_OBJECT
public:
    explicit CamBatchSearchTable(QWidget* parent);
    ~CamBatchSearchTable() override;

    void CreateProxyModel() override;

    void StartSearch();
    void StopSearch();
    bool IsSearching() const;
    void ClearRows();

    void SetFilterParams(const CamSearchFilterParams& params);
    CamSearchFilterParams GetFilterParams() const { return m_filterParams; }
    bool CheckFilterType(const QString& vendor, const QString& model) const;

    void AddCamVerifyList(const QList<CamVerifyData>& list);
    void AddVerifyData(const CamVerifyData& data);
    void UpdateVerifyResult(const QList<CamVerifyData>& list);

    QList<int> GetCheckedRows() const;
    QList<CamVerifyData> GetCheckedVerifyData() const;
    QList<CamVerifyData> GetAllVerifyData() const;
    CamVerifyData GetCurrentVerifyData() const;
    QStringList GetVerifiedNames() const;
    bool IsNoneChecked() const;
    bool IsAllCheckedVerified() const;
    bool HasDuplicateName() const;
    int FindRowByHash(const QString& idHash) const;
    static CamVerifyData GetVerifyData(const QAbstractItemModel* model, int row);

    // Applies the sort that new rows wait for (it runs by itself once control returns to
    // the event loop).
    void FlushSort();

    QStandardItemModel* GetSourceModel() const { return m_sourceModel; }
    CamSearcher* GetSearcher() const { return m_searcher; }

signals:
    void SigCamFound(CamSearchData CamData);
    void SigFinishSearch();
    void SigAbortSearch();
    void SigFilterUpdated();

public slots:
    void SlotAddSearchData(const CamSearchData& CamData);
    void SlotBeforeRowInserted();
    void SlotRowInserted();
    void SlotUpdateFilter(const QString& strFilterText) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetAuthenticationState(const QModelIndex& index, int alignment, int state);
    void SetAuthenticationState(QStandardItem* item, int alignment, int state);
    void SetCellText(int row, int column, const QString& text, const QString& sortText);
    CamBatchSearchProxy* SearchProxy() const;

    CamSearchFilterParams m_filterParams;
    QString m_filterText;
    QStandardItemModel* m_sourceModel = nullptr;
    UlvoCheckBoxHeaderView* m_header = nullptr;
    CamSearcher* m_searcher = nullptr;
    QTimer* m_sortTimer = nullptr;
    bool m_blSortPending = false;
    // While rows arrive the header's box does not follow each one; FlushSort restores it.
    bool m_blHeaderDeferred = false;
    bool m_blHeaderTracking = true;
    QIcon m_passIcon;
    QIcon m_errorIcon;
    // The authentication cells' colour and texts, looked up once rather than per row.
    QBrush m_authBrush;
    QString m_pendingText;
    QString m_passText;
    QString m_authErrorText;
};
