/*
 * Lists the servers a network search finds and gives a window what it needs to act on a picked
 * one. The window starts the search with StartSearch, learns of its end through a signal, then
 * reads the picked row through GetCurrentRecord or reads a clicked cell through its roles. The
 * checked-row queries serve batch mode, where several servers are taken at once.
 */
#pragma once
#include "gui/Grid/UlvoTable.h"
#include "main/misc/HbRecord/HbRecord.h"

#include <QIcon>

class QStandardItemModel;
class CMSHbSearcher;
class CMSPageMgr;

// The servers a network search finds, one row each, with the reason a server cannot be
// added. Mode 0 (single) picks one server; mode 1 (batch) adds a check column and the
// verification column. Rows are only appended while a search runs.
class CMSSearchTable : public UlvoTable
{
    Q_OBJECT
public:
    // The values start at 256, which is Qt::UserRole, so they stay clear of the roles Qt itself
    // uses. CMSSearchWin tests ROLE_LINK on a clicked index to tell a link cell from an ordinary
    // one.
    enum {
        ROLE_SORT = 256,
        ROLE_RECORD = 257,
        ROLE_CHECKED = 258,
        ROLE_DISABLED = 3144,
        ROLE_LINK = 2262,
        ROLE_LINK_RECT = 2263
    };

    CMSSearchTable(QWidget* parent, int mode, CMSPageMgr* pageMgr);
    ~CMSSearchTable() override;

    void StartSearch();
    void StopSearch();
    bool IsSearching() const;
    int GetColumnFromType(int type) const;
    HbRecord GetRecordAt(int sourceRow) const;
    HbRecord GetCurrentRecord() const;
    QString GetVersionAt(const QModelIndex& index) const;
    QList<int> GetCheckedRows() const;
    QList<HbRecord> GetCheckedRecordList() const;
    QList<HbRecord> GetEditableRecords() const;
    int CountEnabledRows() const;
    bool HasUnverifiedChecked() const;
    bool CheckedNamesFree(const QStringList& names) const;
    bool NoRowChecked() const;
    bool IsRowDisabled(const QModelIndex& index) const;

    QStandardItemModel* GetModel() const { return m_pModel; }
    CMSHbSearcher* GetSearcher() const { return m_pSearcher; }
    int GetMode() const { return m_nMode; }

signals:
    void SigRowAdded();
    // CMSSearchWin handles the finish and the abort signal with the same slot, so either one ends
    // its searching state.
    void SigFinishSearch();
    void SigAbortSearch();
    void SigDoubleClicked(const QModelIndex& Index);

public slots:
    void SlotAddRow(const HbRecord& Record);
    void SlotApplyVerifyData(const HbRecord& Record);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetAuthCell(int row, int alignment, const HbRecord& record, QString text);
    QModelIndex SourceIndex(const QModelIndex& index) const;

    int m_nMode;
    CMSHbSearcher* m_pSearcher = nullptr;
    CMSPageMgr* m_pPageMgr;
    QStandardItemModel* m_pModel = nullptr;
    QIcon m_lockIcon;
    QIcon m_savedIcon;
    QIcon m_errorIcon;
    QList<int> m_columnTypes;
    QList<int> m_hiddenTypes;
};
