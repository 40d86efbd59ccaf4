#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Widget/UlvoGroupCustomFilter.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/User/Privilege/PrivilegeCells.h"

#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QObject>
#include <QTimer>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QVariantList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class AuthObject;
class QButtonGroup;
class QStackedLayout;
class QStandardItem;
class QStandardItemModel;
class PrivilegeEditForm;
class UlvoButtonBar;
class UlvoCheckBoxHeaderView;
class UlvoFilterTextBar;
class UlvoGroupFilterModel;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoTable;
class UlvoTickButton;

// Item-data roles of the form's cells beside the grid's own.
enum PrivilegeFormRole {
    PRIV_ROLE_OBJECT = Qt::UserRole + 1, // name cell: the stored privilege object
    PRIV_ROLE_GREY = Qt::UserRole + 3,   // name cell: an advanced dependency locks the row
};

// Which rows of a privilege form are shown: roots that cover their items hide those items,
// preview and view modes hide rows with nothing granted, operations hidden for the profile
// type never show, and a keyword keeps matching names only.
class PrivilegeObjectFilter : public QObject, public UlvoGroupCustomFilter
{
    Q_OBJECT
public:
    explicit PrivilegeObjectFilter(PrivilegeEditForm* form);
    bool Accept(const QModelIndex& index) override;
    void SetKeyword(const QString& keyword) { m_keyword = keyword; }

signals:
    // A row was filtered out; sent once when the event loop is next reached, however many
    // rows a refilter hid, so a long table does not post one event per row.
    void SigRowFiltered();

private:
    void NoteRowFiltered();

    PrivilegeEditForm* m_pForm;
    QString m_keyword;
    QTimer m_rowFiltered;
};

// Paints a privilege form's cells: check boxes in the check columns, icon and elided name
// (grey while locked by a dependency) in the name column.
class PrivilegeFormDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    PrivilegeFormDelegate(QTableView* view, QObject* parent);
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void SetCheckColumn(int column, bool on);
    void SetDisabled(bool disabled)
    {
        m_helper.SetDisabled(disabled || !m_blEdit);
        m_blDisabled = disabled;
    }
    UlvoCheckBoxDelegateHelper* GetCheckBoxHelper() { return &m_helper; }

public slots:
    void SlotToggleEdit(bool blEdit);

private:
    UlvoCheckBoxDelegateHelper m_helper;
    QSet<int> m_checkColumns;
    bool m_blEdit = true;
    bool m_blDisabled = false;
};

// One section of a profile's privileges as a check-box grid: a row per named object under
// group rows, a name column and a column per privilege key of the profile type. Keeps the
// ticks consistent (forced and dependent columns, roots and their items, chains of advanced
// operations) and hands the edited objects back; objects it shows no row for come back
// unchanged. Modes: 0 edit, 1 preview, 2 view only. GUI thread.
class PrivilegeEditForm : public QWidget, public UlvoRetranslatable, public UlvoRevertable
{
    Q_OBJECT
public:
    PrivilegeEditForm(int section, int mode, QWidget* parent);
    ~PrivilegeEditForm() override;

    // A long section is made in slices between the window's other events: the form then says
    // IsContentPending until SigContentReady. Meanwhile its rows so far are shown to nobody
    // (the filter waits), Commit covers the rows still to come, and GetContent makes them at
    // once.
    void SetContent(const QVariantList& objects, int section, int privilegeType);
    bool IsContentPending() const { return m_pending != nullptr; }
    // Frees a slice of the rows, from the end, for a window that goes without holding the
    // thread: true once none is left. The form shows nothing meanwhile.
    bool DropRowsSlice();
    int RowCountToDrop() const;
    QVariantList GetContent(bool applyDefaults) const;
    void ChangePrivilegeType(int privilegeType);
    void SetReadOnly(bool readOnly);
    void RefreshColumnWidths();

    void Retranslate() override;
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    int GetMode() const { return m_nMode; }
    int GetSection() const { return m_nSection; }
    int GetPrivilegeType() const { return m_nPrivilegeType; }
    QStandardItemModel* GetItemModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetFilterModel() const { return m_pFilterModel; }
    UlvoTable* GetTable() const { return m_pTable; }
    QStackedLayout* GetPageStack() const { return m_pStack; }
    UlvoButtonBar* GetTopBar() const { return m_pTopBar; }
    int CheckColumnCount() const { return m_checkColumns.size(); }
    // The item-model row of the first object with that type and objId; -1 for none.
    int FindObjectRow(int type, int objId) const;
    bool IsCellChecked(int row, int column) const;
    bool IsCellLocked(int row, int column) const;
    // Sets a cell as a click would and applies the rules.
    void ToggleCell(int row, int column);
    // Covered by its root row: every check column of the root is ticked.
    bool IsCoveredByRoot(int row) const;
    bool IsObjectShown(int row) const;

signals:
    void SigModeChanged(int Mode);
    void SigServerToggled(int ServerId, bool blChecked);
    // The last slice of a content made in slices is in.
    void SigContentReady();

public slots:
    void SlotFormMode(int Mode);
    void SlotSetServerVisible(int ServerId, bool blVisible);
    void SlotCollapseAll();
    void SlotExpandAll();
    void SlotUpdateOnManuallyToggled(QModelIndex Index);
    void SlotUpdateOnHeaderManuallyToggled(int Column);
    void SlotUpdateFilterKeyword(QString strKeyword);
    void SlotCheckShowEmptyStyle();

private:
    friend class PrivilegeObjectFilter;
    void BuildLayout();
    void BuildTopBar();
    void BuildTable();
    struct PendingContent;
    // Clears the rows and sorts the objects to make rows of; BuildRows makes them up to an
    // entry of the sorted ones; FinishContent ends the content (roots, mode, filter).
    void StartContent(const QVariantList& objects, const QStringList& titles);
    void BuildRows(int until);
    void FinishContent();
    void BuildContentSlice();
    void DropPendingContent();
    void EnsureContentBuilt() const;
    void CommitRows(int first, int last);
    // Icons by type, status and device type: a section lists thousands of cameras with a
    // handful of icons, and a pixmap looked up by its path costs more than the rest of a row.
    using IconCache = QHash<QPair<int, QPair<int, int>>, QPixmap>;
    // What the rows of one build share: icons, and per group the cells every row starts
    // from (a name cell, and a check cell ticked or not), which a row copies rather than
    // writing their roles one by one.
    struct RowBuildCache
    {
        IconCache icons;
        QHash<int, QSharedPointer<QStandardItem>> nameCells;
        QHash<QPair<int, bool>, QSharedPointer<QStandardItem>> checkCells;
    };
    QList<QStandardItem*> BuildRow(const AuthObject& object, int group, RowBuildCache* cache) const;
    QVariantMap ReadRowObject(int row) const;
    // The row's cells as key bits, as RowFacts::storedTicks holds the stored ones.
    quint32 CellTicks(int row) const;
    // The cells equal what the stored object holds, each as a bool.
    bool IsRowAsStored(int row) const;
    QVariantMap RowObject(int row) const;
    bool IsObjectRow(int row) const;
    // What the filter and the rules read of a row, taken from its object once per content
    // rather than out of the stored map at every test: a refilter or a header toggle asks
    // each row several times.
    struct RowFacts
    {
        bool object = false; // an object row, not a group title
        int type = -1;
        int objId = 0;
        int group = 0;
        int root = -1;     // the row of the all-objects root that covers it; -1 for none
        bool shown = true; // not hidden for the profile type
        QString name;
        // The stored object's value of each key the check columns edit, a bit per key index,
        // and whether it holds each of them as a bool already: a row whose cells equal
        // them reads back as its stored object, unchanged. A section of a big site lists
        // 100,000 cameras, and building each one's object anew at every dirty check, commit
        // and save held the window for seconds.
        quint32 storedTicks = 0;
        bool storedAsBools = false;
        // An advanced operation with default grants the saved content applies.
        bool defaultAccess = false;
    };
    const RowFacts& Facts(int row) const;
    void BuildRowFacts() const;
    // Everything but the root, which needs every row in place.
    RowFacts FactsOf(const AuthObject& object, int group) const;
    void MarkFactsStale() { m_blFactsStale = true; }
    // Refilters once with the header's box tracking held, so the header works its boxes
    // out after the refilter rather than after every run of rows it hides or shows.
    void RefilterRows();
    void SetGroupsExpanded(bool expanded);
    // Bulk changes run with the filter model detached, so it filters once afterwards rather
    // than once per changed cell.
    void DetachFilter();
    void AttachFilter();

    // The toggling rules.
    // Runs a bulk change of ticks, locks and greying with the item model quiet, then tells
    // its listeners once which columns changed, over every row: thousands of cell signals
    // relayed through the proxy to the table cost more than the change itself. A pass that
    // changed nothing reports the column it acted on (none: no report). Rows and stored
    // objects never change in there.
    void ChangeCellsQuietly(int actedColumn, const std::function<void()>& change);
    void NoteCellChanged(int column);
    void BuildKeyTables();
    void RefreshAllRows();
    void RefreshRows(int first, int last);
    void ApplyForcedColumns(int row, int column);
    void ApplyDependentColumns(int row, int column);
    void ReleaseIfNotForced(int row, int column);
    void LockIfUnmet(int row, int column);
    void UncheckRoot(int row, int column);
    void ApplyRootToItems(int row, int column);
    void ApplyAdvancedDependents(int row, bool force, QSet<int>* visited);
    int FindRootRow(int groupId, int type) const;
    QList<int> GetItemRows(int groupId, int type) const;
    int FindRowByObjId(int objId) const;
    void EmitAllServersToggled(bool checked);
    void SetChecked(int row, int column, bool checked);
    void SetLocked(int row, int column, bool locked);
    // The tick (display role) or the lock (ROLE_CHECK_DISABLED) of a cell.
    void SetCheckCell(int row, int column, bool value, int role);
    void SetGrey(int row, bool grey);
    // The check columns are 1 to CheckColumnCount(), as SetContent sets them.
    bool IsCheckColumn(int column) const { return column >= 1 && column <= m_checkColumns.size(); }

    int m_nMode = 0;
    int m_nSection = 0;
    int m_nPrivilegeType = 2;
    QStackedLayout* m_pStack = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoButtonBar* m_pTopBar = nullptr;
    UlvoTable* m_pTable = nullptr;
    UlvoCheckBoxHeaderView* m_pHeader = nullptr;
    PrivilegeItemModel* m_pModel = nullptr;
    QSharedPointer<PrivilegeObjectFilter> m_pObjectFilter;
    UlvoGroupFilterModel* m_pFilterModel = nullptr;
    PrivilegeFormDelegate* m_pDelegate = nullptr;
    UlvoMenuButton* m_pModeMenu = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
    QList<UlvoTickButton*> m_modeTicks;
    QSet<int> m_checkColumns;
    QMap<int, QList<int>> m_forced;
    QMap<int, QList<int>> m_forcing;
    QMap<int, QList<int>> m_prerequisites;
    QMap<int, QList<int>> m_dependents;
    QMap<QPair<int, int>, QList<int>> m_rowsByGroupAndType;
    // Objects of the content that get no row (no name): handed back unchanged.
    QVariantList m_unshown;
    mutable QVector<RowFacts> m_rowFacts;
    mutable bool m_blFactsStale = true;
    // Commit writes a row's new stored object and its facts together.
    bool m_blCommitting = false;
    // Rows being made note their own facts.
    bool m_blMakingRows = false;
    std::shared_ptr<PendingContent> m_pending;
    QTimer* m_pSliceTimer = nullptr;
    // Inside ChangeCellsQuietly: cells are written without reports, and the columns they
    // span are noted for the one report afterwards.
    bool m_blQuietPass = false;
    int m_nFirstChanged = -1;
    int m_nLastChanged = -1;
};
