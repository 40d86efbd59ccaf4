#pragma once
#include <QWidget>

class QSignalMapper;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class UlvoBaseButton;
class UlvoButton;
class UlvoButtonBar;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoProxyModel;
class UlvoTable;
class HbSearch;
struct HbSearchInfo;
struct LoginHistoryItem;

// One tab of the server selection window: a sortable, filterable table of servers with
// a button bar above it and a hint in its place when there is nothing to show.
class ServerSelectionTab : public QWidget
{
    Q_OBJECT
public:
    explicit ServerSelectionTab(QWidget* parent);

    UlvoTable* GetTable() const { return m_pTable; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoProxyModel* GetProxy() const { return m_pProxy; }
    UlvoHintPanel* GetHintPanel() const { return m_pHintPanel; }
    UlvoButtonBar* GetButtonBar() const { return m_pButtonBar; }
    bool IsShowingHint() const;

signals:
    void SigHbSelected(QString strIp, int Port, QString strUser, QString strPassword, bool blHttps);

public slots:
    virtual void SetFilterKeyword(const QString& keyword);
    virtual void EmitSelectedServer() = 0;

protected:
    // Builds the button bar, the table (through CreateTable) and the layout; called by
    // the derived constructor, whose overrides are in place by then.
    void Build(bool multiSelection);
    virtual void CreateButtonBar() = 0;
    virtual void CreateTable() = 0;
    virtual void UpdateEmptyHint() = 0;
    void ShowTable(bool table);
    // A centred cell with its text also under the sort role.
    static QStandardItem* NewItem(const QString& text);
    // The model row of the first selected row, or -1.
    int FirstSelectedRow() const;

    QStandardItemModel* m_pModel;
    UlvoTable* m_pTable = nullptr;
    UlvoHintPanel* m_pHintPanel = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoProxyModel* m_pProxy = nullptr;
    UlvoButtonBar* m_pButtonBar = nullptr;
};

// The servers of the login history, newest first, with deletion of selected, filtered
// or all entries.
class HistoryTab : public ServerSelectionTab
{
    Q_OBJECT
public:
    enum DeleteType { DELETE_SELECTED = 0, DELETE_ALL = 1, DELETE_FILTERED = 2 };

    explicit HistoryTab(QWidget* parent);
    void LoadHistory();
    UlvoMenuButton* GetDeleteButton() const { return m_pDeleteButton; }
    UlvoBaseButton* GetDeleteItem(int type) const;

public slots:
    void SetFilterKeyword(const QString& keyword) override;
    void EmitSelectedServer() override;
    void SlotShowConfirmMsgBox(int Type);
    void SlotUpdateDeleteBtnStatus();
    void SlotDeleteSelectedHistory();
    void SlotDeleteAllHistory();
    void SlotDeleteFilteredHistory();

protected:
    void CreateButtonBar() override;
    void CreateTable() override;
    void UpdateEmptyHint() override;

private:
    void AddHistoryRow(const LoginHistoryItem& item);
    void DeleteRows(const QList<int>& modelRows);

    UlvoBaseButton* m_pDeleteSelected = nullptr;
    UlvoBaseButton* m_pDeleteAll = nullptr;
    UlvoBaseButton* m_pDeleteFiltered = nullptr;
    UlvoMenuButton* m_pDeleteButton = nullptr;
    QSignalMapper* m_pDeleteMapper = nullptr;
    QString m_strKeyword;
};

// The recording servers that answer a LAN search; a search starts with the tab.
class SearchTab : public ServerSelectionTab
{
    Q_OBJECT
public:
    explicit SearchTab(QWidget* parent);
    ~SearchTab() override;
    bool IsSearching() const;
    UlvoButton* GetSearchButton() const { return m_pSearchButton; }

signals:
    void SigSearchingStatusChanged();

public slots:
    void EmitSelectedServer() override;
    void SlotRefreshTable();
    void SlotStartHbSearch();
    void SlotHbSearchDone();

protected:
    void CreateButtonBar() override;
    void CreateTable() override;
    void UpdateEmptyHint() override;

private:
    void AddRowToHbSearchTable(const HbSearchInfo& info);

    HbSearch* m_pHbSearch = nullptr;
    QTimer* m_pRefreshTimer;
    int m_nShownCount = 0;
    UlvoButton* m_pSearchButton = nullptr;
};
