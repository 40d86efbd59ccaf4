#pragma once
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"

#include <QIcon>
#include <QMap>

class QStandardItemModel;

enum SERVER_TABLE_REFRESH_STATE { SERVER_TABLE_REFRESH_FAILED = 0, SERVER_TABLE_REFRESH_SUCCESS = 1 };
Q_DECLARE_METATYPE(SERVER_TABLE_REFRESH_STATE)

// The item delegate of the server table: the table delegate as it is.
class ServerTableDelegate : public UlvoTableDelegate
{
    Q_OBJECT
public:
    using UlvoTableDelegate::UlvoTableDelegate;
};

// The table in which the operator picks the recording server that devices go to: the
// logged-in server first, then the group's servers, a radio icon per row, hover feedback
// and rows that cannot be chosen (failed over; in migration mode, servers holding cameras
// to migrate). Rows are reloaded from the server list on Refresh; the choice is kept by
// server id across a reload. Widget owned by its Qt parent; GUI thread.
class ServerTable : public UlvoTable
{
    Q_OBJECT
public:
    enum { ServerIdRole = 257, UnselectableRole = 259 };
    enum { ModeAddDevice = 0, ModeMigration = 2 };
    enum { PendingServerList = 4 };

    ServerTable(QWidget* parent, int mode);

    void Refresh();
    int GetSelectedServerId() const;
    void SetMigrationSources(const QMap<int, int>& sources) { m_migrationSources = sources; }
    void ResetRows();
    QStandardItemModel* GetSourceModel() const { return m_pModel; }
    int GetHoveredRow() const { return m_nHoveredRow; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    // The icon the row shows: 0 unchecked, 1 unchecked hover, 2 checked, 3 checked hover, 4 disabled.
    int GetRowIconKind(int row) const;

signals:
    void SigBeforeRefresh();
    void SigRefresh(SERVER_TABLE_REFRESH_STATE State);

public slots:
    void SlotCheckIfDataReady(bool blSuccess);
    void SlotRowHovered(QModelIndex Index);
    void SlotRowSelected(QModelIndex Index);

private:
    void InitColumns();
    void ClearRows();
    void FillRows();
    void AddRow(const QString& name, const QString& model, const QString& ip, int id, int failoverStatus);
    int SourceRow(const QModelIndex& index) const;
    void SetRowIcon(int row, int kind);
    void UpdateRowIcons();

    QStandardItemModel* m_pModel;
    ServerTableDelegate* m_pDelegate;
    QIcon m_icons[5];
    int m_nHoveredRow = -1;
    int m_nSelectedRow = -1;
    // The chosen server, so a reload that moves the rows keeps naming the same server.
    int m_nSelectedServerId = -1;
    int m_nPendingLoads = 0;
    int m_nMode;
    QMap<int, int> m_migrationSources;
};
