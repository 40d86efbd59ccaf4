#pragma once
#include "main/desktop/Download/DownloadRecords.h"

#include <QMap>
#include <QWidget>

class QMenu;
class QStandardItemModel;
class QTimer;
class UlvoBottomBar;
class UlvoButtonBar;
class UlvoFlatButton;
class UlvoTable;

// The "Download List" window: every task of the download history, newest first, with
// its progress, speed and status, and the buttons to pause, resume, remove, open and
// clear. Rows mirror the stored history after each refresh; live progress and status
// between refreshes come from the download manager's signals. A top-level window
// without parent, deleted when closed; at most one exists. GUI thread only.
class DownloadHistory : public QWidget
{
    Q_OBJECT
public:
    enum Column { ColFileName, ColTimeLeft, ColSpeed, ColProgress, ColStatus, ColPath, ColAccount, ColHost, ColCount };
    enum Role { RoleId = 257, RoleStatus = 258, RoleFileType = 259 };

    DownloadHistory();

    // The existing window, or a new one; shown un-minimised, active and raised.
    static DownloadHistory* ShowWindow();

    QStandardItemModel* GetModel() const { return m_model; }
    UlvoTable* GetTable() const { return m_table; }
    // The context menu for the current selection; the caller owns it.
    QMenu* CreateContextMenu();

public slots:
    void SlotPauseSelected();
    void SlotResumeSelected();
    void SlotOpenSelectedDownloadFolder();
    void SlotRemoveSelected();
    void SlotClearCompletedAndCanceledItems();
    void SlotUpdateUi();
    void SlotOpenFile();
    void RefreshList();

private:
    struct Progress
    {
        qint64 total = 0;
        qint64 written = 0;
        double speed = 0;
    };

    void CreateTable();
    UlvoFlatButton* AddButton(const char* objectName, int toolTipId, void (DownloadHistory::*slot)());
    void AppendRecord(const DownloadTaskInfo& task, const QString& failReason);
    void SetStatusItem(int row, int status, const QString& failReason = QString());
    void SetProgressText(int row, qint64 written, qint64 total);
    void SetSpeedText(int row, double bps, bool shown);
    void SetTimeLeftText(int row, double bps, qint64 written, qint64 total);
    void OnDownloadProgress(int id, double speed, qint64 written, qint64 total);
    void OnStatusChanged(int id, int status);
    void OnTimer();
    int FindRowById(int id) const;
    QList<int> SelectedRows() const;
    int RowStatus(int row) const;
    int RowId(int row) const;
    bool IsOwnTask(int row) const;
    bool IsResumable(int row) const;
    QString RowFilePath(int row, bool partial) const;
    void PostRefresh();

    void PlaceOverMainWindow();

    UlvoButtonBar* m_buttonBar = nullptr;
    UlvoBottomBar* m_pBottomBar = nullptr;
    QList<UlvoFlatButton*> m_buttons;
    UlvoTable* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QTimer* m_timer = nullptr;
    QMap<int, Progress> m_progress;
};

// The download list window, as the tray, the main menu and the task bar open it.
DownloadHistory* ShowDownloadHistory();
