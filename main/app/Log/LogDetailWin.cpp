/*
 * Lists the files named by one log entry, with their camera and their server or archive task. The
 * constructor copies the entry's ids and time out of the index, showing the window requests the
 * detail from the entry's server, and the reply is flattened into rows for the table.
 * m_strArchName decides both the first column's title and its text, so the reply handler sets it
 * before filling the table and updating the header. m_nRequestId tracks the outstanding request,
 * which a reload or the destructor aborts.
 */
#include "main/app/Log/LogDetailWin.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/Log/LogListWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>

namespace {
// A role apart from the displayed text, so that rows can sort by a case-folded copy while the
// cells keep their spelling.
constexpr int kDetailSortRole = 811;
constexpr int kCentred = int(Qt::AlignCenter);
} // namespace

// Flattens the detail text, itself JSON, into one row per file.
// [{"camName":"Door","fileList":["a","b"]}] gives (Door, a) and (Door, b). Text that does not
// parse or is not an array gives no rows; an element that is not an object is skipped, and a
// camera name that is not a string becomes empty.
QVector<LogDetailRow> ReadLogDetailRows(const QString& jsonDetail)
{
    QVector<LogDetailRow> rows;
    Json::Value detail;
    if (Parse(jsonDetail.toStdString(), detail, true) != 0 || !detail.isArray())
        return rows;
    for (const Json::Value& element : detail) {
        if (!element.isObject())
            continue;
        // Its rows show the name as the log list shows the log's own texts: cut once here.
        const QString camera = element["camName"].isString()
                                   ? CutDisplayText(element["camName"].asString(), kDisplayNameChars, "camera name")
                                   : QString();
        // A missing key reads as null, which is not an array, so a camera without a file list adds
        // no row.
        const Json::Value& files = element["fileList"];
        if (!files.isArray())
            continue;
        // A file entry that is not a string is shown as its JSON text instead of being dropped.
        for (const Json::Value& file : files)
            rows.append({camera, file.isString() ? QString::fromStdString(file.asString())
                                                 : QString::fromStdString(JsonToString(file, true))});
    }
    return rows;
}

LogDetailDelegate::LogDetailDelegate(QTableView* view, QObject* parent) : UlvoGridDelegate(view, parent) {}

void LogDetailDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || index.column() > 2)
        return;
    PainterStyleGuard guard(painter, 50, 12, QColor());
    painter->drawText(rect, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, rect.width()));
}

LogDetailWin::LogDetailWin(const QModelIndex& index) : UlvoWindow(Json::Value()), m_blValid(index.isValid())
{
    // The values are copied because a change to the log list's model can invalidate the index
    // while this window is open. With an invalid index the window still opens, but LoadLogDetail
    // sends nothing.
    if (m_blValid) {
        m_nDetailId = index.data(LOG_ROLE_ID).toInt();
        m_nServerId = index.data(LOG_ROLE_SERVER).toInt();
        m_strTime = index.data(LOG_ROLE_TIME_TEXT).toString();
    }
    setMinimumSize(800, 494);
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x01 | 0x04 | 0x08);
    SetTitle(TranslateTextKey("tq_log_log_of_deleted_file") + QStringLiteral(" - ") + m_strTime);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    InitUi();
    // Needs the model that InitUi creates. No archive name has arrived yet, so the first column
    // starts with the server title.
    UpdateHeader();
}

LogDetailWin::~LogDetailWin()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

void LogDetailWin::InitUi()
{
    m_pModel = new QStandardItemModel(0, 3, this);
    m_pTable = CreateGridTable(this, false);
    m_pTable->horizontalHeader()->setSectionsClickable(true);
    m_pTable->setItemDelegate(new LogDetailDelegate(m_pTable, m_pTable));
    m_pTable->setModel(m_pModel);
    m_pTable->SetSortingEnabled(true, kDetailSortRole);
    // Column 0 has the same text in every row and gets no value under the sort role, so sorting by
    // it would mean nothing.
    m_pTable->SetUnsortableColumns({0});
    m_pTable->SetColumnStretch(0, 180);
    m_pTable->SetColumnStretch(1, 180);
    m_pTable->SetColumnStretch(2, 260);
    m_pTable->SetupHeaderResize(true, {});
    AddContentWidget(m_pTable);
    AddRight(BOTTOM_BAR_CLOSE);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &QWidget::close);
}

void LogDetailWin::UpdateHeader()
{
    m_pModel->setHeaderData(
        0, Qt::Horizontal,
        TranslateTextKey(m_strArchName.isEmpty() ? "tq_centralized_from_server" : "archive_archive_task"));
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey("tq_common_cameras"));
    m_pModel->setHeaderData(2, Qt::Horizontal, TranslateTextKey("tq_common_common_file_name"));
}

// Every show event loads again, including one after the window was hidden; a request still running
// is aborted first.
void LogDetailWin::showEvent(QShowEvent* event)
{
    UlvoWindow::showEvent(event);
    LoadLogDetail();
}

void LogDetailWin::LoadLogDetail()
{
    if (!m_blValid) {
        ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_WARN, "Index is invalid.");
        return;
    }
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    Json::Value params(Json::objectValue);
    params["detail_id"] = m_nDetailId;
    // Goes to the server the entry was read with, since the detail id is sent without naming a
    // server in the body.
    m_nRequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("GetLogDetail"), 3, m_nServerId,
                              params, MakeCustomCallback(this, &LogDetailWin::OnLogDetail));
}

void LogDetailWin::OnLogDetail(bool ok, const Json::Value& data)
{
    // Cleared first, so that neither a reload nor the destructor aborts a request that has already
    // been answered. A failed reply leaves the table and header as they were.
    m_nRequestId = 0;
    if (!ok) {
        ShowErrorMsgBox(this, data);
        return;
    }
    m_strArchName = data["arch_name"].isString() ? QString::fromStdString(data["arch_name"].asString()) : QString();
    const QString detail =
        data["json_detail"].isString() ? QString::fromStdString(data["json_detail"].asString()) : QString();
    FillDetailTable(ReadLogDetailRows(detail));
    UpdateHeader();
}

void LogDetailWin::FillDetailTable(const QVector<LogDetailRow>& rows)
{
    // One name serves all rows: the archive task if the reply named one, otherwise the recording
    // server.
    const QString server = m_strArchName.isEmpty() ? GetRecServerName(m_nServerId) : m_strArchName;
    // Removing the rows keeps the three columns and their header, which
    // QStandardItemModel::clear() would drop.
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const LogDetailRow& row : rows) {
        QList<QStandardItem*> cells{new QStandardItem(server), new QStandardItem(row.camera),
                                    new QStandardItem(row.file)};
        // Case-folded keys put "apple" before "Zoo"; by plain character codes the capital Z would
        // come first.
        cells[1]->setData(row.camera.toCaseFolded(), kDetailSortRole);
        cells[2]->setData(row.file.toCaseFolded(), kDetailSortRole);
        for (QStandardItem* cell : cells) {
            cell->setData(kCentred, Qt::TextAlignmentRole);
            cell->setEditable(false);
        }
        // The model takes ownership of the cells here, so they are not deleted by this code.
        m_pModel->appendRow(cells);
    }
}
