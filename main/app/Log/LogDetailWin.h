#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Window/UlvoWindow.h"

#include <QModelIndex>
#include <QStringList>
#include <QVector>

class QStandardItemModel;
class UlvoTable;

// One row of the detail table: a deleted recording file with its camera.
struct LogDetailRow
{
    QString camera;
    QString file;
};
// The rows of a "json_detail" text: one per file of each camera, in order. A file name that
// is a JSON string is its text; any other entry is shown as compact JSON.
QVector<LogDetailRow> ReadLogDetailRows(const QString& jsonDetail);

// Draws the detail table's cells: centred, elided text.
class LogDetailDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    LogDetailDelegate(QTableView* view, QObject* parent);
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};

// The recordings a log entry reports deleted: one row per file with the server (or the
// archiving task) and the camera, asked from the entry's server on every show. The entry's
// detail id, server and time are copied when the window opens, since the log list rebuilds
// its rows on every refresh. Deletes itself when closed. GUI thread.
class LogDetailWin : public UlvoWindow
{
    Q_OBJECT
public:
    explicit LogDetailWin(const QModelIndex& index);
    ~LogDetailWin() override;

    int GetDetailId() const { return m_nDetailId; }
    int GetServerId() const { return m_nServerId; }
    QStandardItemModel* GetModel() const { return m_pModel; }

    void OnLogDetail(bool ok, const Json::Value& data);
    void LoadLogDetail();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitUi();
    void UpdateHeader();
    void FillDetailTable(const QVector<LogDetailRow>& rows);

    bool m_blValid;
    int m_nDetailId = 0;
    int m_nServerId = 0;
    QString m_strTime;
    QString m_strArchName;
    int m_nRequestId = 0;
    QStandardItemModel* m_pModel = nullptr;
    UlvoTable* m_pTable = nullptr;
};
