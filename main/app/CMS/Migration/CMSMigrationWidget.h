#pragma once
#include "lib/Json/JsonValue.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

class QStackedWidget;
class QStandardItemModel;
class UlvoButton;
class UlvoCategoryPageBar;
class UlvoHintPanel;
class UlvoTable;

// What the migration table shows for a task.
struct MigrationStatusCell
{
    QString text;
    QString toolTip;
    QColor color;
};
MigrationStatusCell GetMigrationStatusCell(int status, double progress);
// The space a task's recordings take, in whole GB: rounded down when the camera's recordings
// rotate by space and exceed the rotation limit, rounded up otherwise.
int GetMigrationOccupiedGb(double occupied, int rotationBySpace, bool rotatedBySpace);
inline bool IsMigrationRunning(int status)
{
    return status == 0 || status == 1;
}

// One task of a "MigrationEnum" reply, as the table shows it.
struct MigrationTask
{
    int id = -1;
    int from = -1;
    int to = -1;
    int status = -1;
    int occupiedGb = 0;
    double progress = 0;
    QString name;
    QString ip;
};
// The tasks of a reply ("camInfo"; entries that are no objects are skipped) and its "total",
// never fewer than the tasks read.
QList<MigrationTask> ReadMigrationTasks(const Json::Value& data, int& total);

// The camera migrations of the group, 50 a page, with Add (the migration wizard) and
// Delete (cancel). While a task runs the list is asked again every 5 s; once none runs
// the polling stops. GUI thread only.
class CMSMigrationWidget : public QWidget
{
    Q_OBJECT
public:
    enum { ROLE_SORT = 256, ROLE_TASK_ID = 257, ROLE_FROM = 258, ROLE_TO = 259, ROLE_STATUS = 260 };
    static constexpr int kPageSize = 50;

    explicit CMSMigrationWidget(QWidget* parent);
    ~CMSMigrationWidget() override;

    // A task that runs from or to one of the servers.
    bool IsServerMigrating(const QList<int>& serverIds) const;
    void EnumCallback(bool blSuccess, const Json::Value& data);
    void CancelCallback(bool blSuccess, const Json::Value& data);

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoCategoryPageBar* GetPageBar() const { return m_pPageBar; }
    QTimer* GetRefreshTimer() { return &m_refreshTimer; }
    UlvoButton* GetDeleteButton() const { return m_pDeleteBtn; }
    bool IsHintShown() const;

signals:
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();

public slots:
    void SlotAdd();
    void SlotConfirmDelete();
    void SlotDelete();
    void SlotUpdateBtnStatus();
    void SlotReloadData();

private:
    QList<int> SelectedTaskIds() const;

    int m_nReqId = 0;
    QTimer m_refreshTimer;
    QStackedWidget* m_pStack = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoButton* m_pAddBtn = nullptr;
    UlvoButton* m_pDeleteBtn = nullptr;
    UlvoTable* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    UlvoCategoryPageBar* m_pPageBar = nullptr;
};
