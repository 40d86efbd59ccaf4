#include "main/app/System/SysInfoWidget.h"

#include "gui/Grid/UlvoFitContentHeightTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoPanel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kInfoRowHeight = 28;
const int kIndentWidth = 26;
const char* const kPanelTitles[] = {"system_basic_information", "system_version_information", "tq_common_time",
                                    "system_externaldevice"};

UlvoNetworkCallbackPtr BoundedInfoReply(UlvoNetworkCallbackPtr callback)
{
    // Device rows are short: a reply of many is ended at its first row past the bound while it
    // arrives, instead of being parsed whole to be refused by the reader.
    callback->SetReplyListBounds({{{"data", "usb_dev"}, kMaxExternalDevices, "USB devices"},
                                  {{"data", "sata_dev"}, kMaxExternalDevices, "eSATA devices"},
                                  {{"data", "sd_dev"}, kMaxExternalDevices, "SD cards"},
                                  {{"data", "eunit"}, kMaxExternalDevices, "expansion units"}});
    callback->SetReplyReader(&RefuseOversizedSysInfoReply);
    return callback;
}

QFont InfoFont(bool bold)
{
    QFont font;
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}
} // namespace

SysInfoWidget::SysInfoWidget(QWidget* parent)
    : UlvoScrollArea(parent, true), m_strChannelModel(QLatin1String(kChannelSuffixModel))
{
}

void SysInfoWidget::InitTab()
{
    if (m_pContent)
        return;
    m_pContent = new QWidget(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_normalThermal = QPixmap(ScalePath(QStringLiteral(":/System/images/%x/Info/NormalThermal.png")));
    m_overTempThermal = QPixmap(ScalePath(QStringLiteral(":/System/images/%x/Info/OverTempThermal.png")));
    for (int i = 0; i < PANEL_COUNT; ++i)
        CreateInfoPanel(i);
    auto* layout = new QVBoxLayout(m_pContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (UlvoPanel* panel : m_panels)
        layout->addWidget(panel);
    layout->addStretch();
    setWidget(m_pContent);
    for (UlvoPanel* panel : m_panels)
        panel->hide();
    LoadFirstInfo();
}

void SysInfoWidget::CreateInfoPanel(int index)
{
    auto* panel = new UlvoPanel(m_pContent);
    panel->SetCollapsible(true);
    panel->SetTitle(TranslateTextKey(kPanelTitles[index]));
    auto* area = new QWidget(panel);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new UlvoFitContentHeightTable(area);
    auto* model = new QStandardItemModel(0, 3, table);
    table->setModel(model);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table->SetItemDelegate(new UlvoTableDelegate(this));
    connect(table, &UlvoTable::SigSelected, this, &SysInfoWidget::SlotTableSelected);
    layout->addWidget(table);
    panel->SetContentWidget(area);
    m_panels.append(panel);
    m_tables.append(table);
    m_models.append(model);
}

void SysInfoWidget::LoadFirstInfo()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info"), 1, 0, Json::Value(),
               BoundedInfoReply(MakeCustomCallback(this, &SysInfoWidget::FirstInfoCallback)));
}

void SysInfoWidget::SlotLoadInfo()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info"), 1, 0, Json::Value(),
               BoundedInfoReply(MakeCustomCallback(this, &SysInfoWidget::LoadInfoCallback)));
}

void SysInfoWidget::SayIfRefused(bool ok, const Json::Value& data)
{
    // Said once while the polls keep bringing a device list too long to show.
    const bool refused = !ok && IsRefusedLongReply(data);
    if (refused && !m_blRefusalShown)
        ShowErrorMsgBox(this, data);
    m_blRefusalShown = refused;
}

void SysInfoWidget::FirstInfoCallback(bool ok, const Json::Value& data)
{
    SayIfRefused(ok, data);
    if (ok) {
        FillAll(data);
        ShowPanels();
    }
    m_blFirstLoad = false;
    AdjustTables();
    // The tab lifts only the mask its own show raised.
    if (m_blMasked) {
        m_blMasked = false;
        emit SigUnmask();
    }
}

void SysInfoWidget::LoadInfoCallback(bool ok, const Json::Value& data)
{
    SayIfRefused(ok, data);
    if (!ok || !m_pContent)
        return;
    FillAll(data);
    // After a failed first reply the first success is what shows the panels and starts the refresh.
    ShowPanels();
    AdjustTables();
}

void SysInfoWidget::ShowPanels()
{
    if (m_blPanelsShown)
        return;
    m_blPanelsShown = true;
    for (UlvoPanel* panel : m_panels)
        panel->show();
    m_pRefreshTimer = new QTimer(this);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &SysInfoWidget::SlotLoadInfo);
    m_pRefreshTimer->start(kRefreshMs);
}

void SysInfoWidget::FillAll(const Json::Value& data)
{
    QList<InfoRow> rows[PANEL_COUNT];
    const bool read = JsonTryConvert(DebugLogger::SYSTEM, "server information", [&] {
        rows[PANEL_BASIC] = BuildBasicInfoRows(data, m_strChannelModel);
        rows[PANEL_VERSION] = BuildVersionInfoRows(data);
        rows[PANEL_TIME] = BuildTimeInfoRows(data);
        rows[PANEL_DEVICES] = BuildExternalDeviceRows(data);
    });
    if (!read)
        return;
    for (int i = 0; i < PANEL_COUNT; ++i)
        FillPanel(i, rows[i]);
}

void SysInfoWidget::FillPanel(int index, const QList<InfoRow>& rows)
{
    m_panels[index]->SetTitle(TranslateTextKey(kPanelTitles[index]));
    QStandardItemModel* model = m_models[index];
    model->removeRows(0, model->rowCount());
    for (const InfoRow& row : rows)
        AddInfoRow(index, row);
}

void SysInfoWidget::AddInfoRow(int index, const InfoRow& row)
{
    if (row.kind != INFO_ROW_PLACEHOLDER && row.value.isEmpty())
        return;
    auto* indent = new QStandardItem;
    auto* label = new QStandardItem(row.label);
    label->setFont(InfoFont(true));
    label->setForeground(QColor(QStringLiteral("#36434D")));
    label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* value = new QStandardItem(row.value);
    value->setFont(InfoFont(false));
    value->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QString colour = QStringLiteral("#36434D");
    if (row.kind == INFO_ROW_STATUS && !row.ok) {
        colour = QStringLiteral("#FA4B4B");
        value->setToolTip(row.tip);
    } else if (row.kind == INFO_ROW_THERMAL) {
        colour = row.ok ? QStringLiteral("#1CA600") : QStringLiteral("#FF7F00");
        value->setData(row.ok ? m_normalThermal : m_overTempThermal, Qt::DecorationRole);
        value->setToolTip(row.tip);
    }
    value->setForeground(QColor(colour));
    for (QStandardItem* item : {indent, label, value})
        item->setEditable(false);
    QStandardItemModel* model = m_models[index];
    model->appendRow({indent, label, value});
}

void SysInfoWidget::SlotTableSelected()
{
    auto* sender = qobject_cast<UlvoFitContentHeightTable*>(QObject::sender());
    for (UlvoFitContentHeightTable* table : m_tables)
        if (table != sender && table->selectionModel())
            table->selectionModel()->clearSelection();
}

void SysInfoWidget::AdjustTables()
{
    if (m_blFirstLoad || !m_pContent)
        return;
    const int width = viewport()->width();
    for (int i = 0; i < PANEL_COUNT; ++i) {
        UlvoFitContentHeightTable* table = m_tables[i];
        table->setColumnWidth(0, kIndentWidth);
        for (int row = 0; row < m_models[i]->rowCount(); ++row)
            table->setRowHeight(row, kInfoRowHeight);
        table->setFixedSize(width, SizeHintHeight(table));
        QWidget* area = m_panels[i]->GetContentWidget();
        area->setFixedSize(table->size());
        area->adjustSize();
        m_panels[i]->UpdateContentGeometry();
    }
    m_pContent->setFixedWidth(width);
    m_pContent->adjustSize();
}

void SysInfoWidget::showEvent(QShowEvent* event)
{
    UlvoScrollArea::showEvent(event);
    if (m_blFirstLoad && !m_blMasked) {
        m_blMasked = true;
        emit SigMask(true);
    }
    AdjustTables();
}

void SysInfoWidget::resizeEvent(QResizeEvent* event)
{
    UlvoScrollArea::resizeEvent(event);
    AdjustTables();
}
