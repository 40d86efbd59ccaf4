/*
 * Shows the server's volumes and drives from a single "Info" request. InitTab builds the widgets
 * and the first show starts the request, in either order: a show that comes first leaves
 * m_blRequestPending for InitTab to act on. The tab hides itself and masks the window until
 * StorageInfoCallback has filled it. ShowStorageInfo then picks cards or a table for the volumes
 * by their count, and fills the drive table. Paging rests on m_nPageStart and m_nVolumeCount, and
 * AdjustWidths sizes everything once the tab is both shown and built.
 */
#include "main/app/System/SysStorageWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Grid/UlvoFitContentHeightTable.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/System/StorageCapacityWidget.h"
#include "main/app/System/SysStorageInfo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <cmath>

namespace {
const int kStorageRowHeight = 28;
const int kCardsPerPage = 3;
// The largest number of volumes still drawn as cards; with 6 the table takes over.
const int kMostCards = 5;

QString TextOrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QStandardItem* CentredItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

QStandardItem* StatusItem(const QString& word)
{
    // The colour is looked up by the server's word, not by the translated text. A word without a
    // colour keeps the view's default foreground.
    QStandardItem* item = CentredItem(GetStatusText(word));
    const QString colour = GetStatusColor(word);
    if (!colour.isEmpty())
        item->setForeground(QColor(colour));
    return item;
}

// A byte count read as a number and written back with up to six significant digits.
QString SizeNumberText(const QString& bytes)
{
    bool ok = false;
    const double value = bytes.trimmed().toDouble(&ok);
    return QString::number(ok && std::isfinite(value) ? value : 0.0, 'g', 6);
}

void SetupStorageTable(UlvoFitContentHeightTable* table, QStandardItemModel* model, const QStringList& headers)
{
    // The labels belong to the model, so the fill methods remove rows and leave the header
    // standing.
    model->setHorizontalHeaderLabels(headers);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setModel(model);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
}
} // namespace

void StorageTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Column 3 holds the used percentage as an int; the base delegate draws the other columns. A
    // change to the column order in CreateVolumeTable or FillVolumeTable has to be followed here.
    if (index.column() != 3) {
        UlvoTableDelegate::paint(painter, option, index);
        return;
    }
    PainterStyleGuard guard(painter, 50, 12, QColor());
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, QColor(QStringLiteral("#D5E5EE")));
    // The stored percentage is already clamped; clamp again so no cell draws past its bar.
    const int percent = qBound(0, index.data().toInt(), 100);
    // The bar takes 120 px from 9 px inside the cell, ending at 129; the text starts at 139, which
    // leaves a gap of 10 px.
    QRect bar(option.rect.left() + 9, option.rect.top() + 5, 120, 16);
    const QRect text = option.rect.adjusted(139, 0, 0, -2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(QStringLiteral("#CDD7E1")));
    painter->drawRect(bar);
    if (percent != 0) {
        // The gradient spans the full bar because it is made before the width is cut. A low
        // percentage therefore shows just the lighter start of the colours, and the darker end
        // appears as the bar fills.
        QLinearGradient gradient(bar.topLeft(), bar.bottomRight());
        gradient.setColorAt(0, QColor(QStringLiteral("#00AAFF")));
        gradient.setColorAt(1, QColor(QStringLiteral("#2E7BE5")));
        // Integer arithmetic, with the product first: 45 % gives 120 * 45 / 100 = 54 px. Dividing
        // first would give 0 for all values below 100.
        bar.setWidth(120 * percent / 100);
        painter->fillRect(bar, gradient);
    }
    painter->setPen(QColor(QStringLiteral("#36434D")));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::number(percent) + QStringLiteral(" %"));
}

SysStorageWidget::SysStorageWidget(QWidget* parent) : UlvoScrollArea(parent, true)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SysStorageWidget::InitTab()
{
    // m_pContent marks the tab as built (see IsBuilt), so a second call changes nothing.
    if (m_pContent)
        return;
    m_pContent = new QWidget(this);
    CreateVolumeFieldSet();
    CreateDriveFieldSet();
    auto* layout = new QVBoxLayout(m_pContent);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(8);
    layout->addWidget(m_pVolumeSet);
    layout->addWidget(m_pDriveSet);
    layout->addStretch();
    setWidget(m_pContent);
    // The content's size is set by AdjustWidths, so the scroll area must not resize it.
    setWidgetResizable(false);
    // Shown before it was built: the first show's request goes out now.
    if (m_blRequestPending) {
        m_blRequestPending = false;
        LoadStorageInfo();
    }
}

void SysStorageWidget::CreateVolumeFieldSet()
{
    m_pVolumeSet = new UlvoFieldSet(m_pContent);
    m_pVolumeContent = new QWidget(m_pVolumeSet);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    CreateVolumeCardStrip(m_pVolumeContent, row);
    CreateVolumeTable(m_pVolumeContent);
    auto* layout = new QVBoxLayout(m_pVolumeContent);
    layout->setContentsMargins(4, 8, 4, 8);
    layout->setSpacing(4);
    layout->addLayout(row);
    layout->addWidget(m_pVolumeTable);
    m_pVolumeSet->SetContentWidget(m_pVolumeContent);
    m_pVolumeSet->SetTitle(TranslateTextKey("localdisplay_volume"));
}

void SysStorageWidget::CreateVolumeCardStrip(QWidget* parent, QHBoxLayout* row)
{
    m_pCardStrip = new UlvoScrollArea(parent, true);
    m_pCardStrip->setStyleSheet(QStringLiteral("background-color: transparent"));
    // Exactly one page fits: three cards of 180 px and two gaps of 48 px make 636 px.
    m_pCardStrip->setFixedSize(636, 208);
    m_pCardStrip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pCardStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pCardRow = new QWidget(m_pCardStrip->viewport());
    m_pCardRow->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pCardRow->setFixedHeight(208);
    m_pCardLayout = new QHBoxLayout(m_pCardRow);
    m_pCardLayout->setContentsMargins(0, 10, 0, 0);
    m_pCardLayout->setSpacing(48);
    // The row is as wide as its cards and their gaps, past the strip's three: squeezed to the
    // strip, the cards (fixed at 180 px) would overlap, and a page would not start at a card.
    m_pCardLayout->setSizeConstraint(QLayout::SetMinimumSize);
    m_pCardStrip->setWidget(m_pCardRow);
    m_pCardStrip->setWidgetResizable(true);
    // The buttons page through the cards as the lists' paging bars page: the bar's arrow of
    // each state centred on a face the style sheet leaves clear.
    auto makeHolder = [parent](UlvoBaseButton*& button, const char* name, const char* arrow) {
        // The holder keeps its 80 px while its button is hidden, so the strip stays in place when
        // UpdatePageButtons shows or hides the arrows.
        auto* holder = new QWidget(parent);
        holder->setFixedSize(80, 208);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setAlignment(Qt::AlignCenter);
        button = new UlvoBaseButton(holder);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(40, 62);
        const QString image =
            QStringLiteral(":/gui/images/%x/PagingBar/") + QLatin1String(arrow) + QStringLiteral("_%1.png");
        button->SetIconDelegate(
            new UlvoButtonIconDelegate(image, Qt::AlignCenter, QStringLiteral("pressed"), QMap<int, QString>()));
        layout->addWidget(button);
        return holder;
    };
    m_pPreviousHolder = makeHolder(m_pPrevious, "StoragePreviousBtn", "bt_previous");
    m_pNextHolder = makeHolder(m_pNext, "StorageNextBtn", "bt_next");
    connect(m_pPrevious, &QPushButton::clicked, this, &SysStorageWidget::SlotPrevious);
    connect(m_pNext, &QPushButton::clicked, this, &SysStorageWidget::SlotNext);
    // Hidden until ShowVolumeCards knows how many cards there are.
    m_pPrevious->hide();
    m_pNext->hide();
    row->addWidget(m_pPreviousHolder, 0, Qt::AlignLeft);
    row->addWidget(m_pCardStrip, 0, Qt::AlignCenter);
    row->addWidget(m_pNextHolder, 0, Qt::AlignRight);
}

void SysStorageWidget::CreateVolumeTable(QWidget* parent)
{
    m_pVolumeTable = new UlvoFitContentHeightTable(parent);
    // The model is a child of the table and goes with it. It starts with no rows and the six
    // columns that FillVolumeTable fills in this order.
    m_pVolumeModel = new QStandardItemModel(0, 6, m_pVolumeTable);
    const QString used = TranslateTextKey("system_volume_usedsize");
    SetupStorageTable(m_pVolumeTable, m_pVolumeModel,
                      {TranslateTextKey("tq_common_common_name"), TranslateTextKey("tq_common_status"),
                       TranslateTextKey("tq_common_common_description"), used + QStringLiteral(" (%)"), used,
                       TranslateTextKey("system_volume_totalsize")});
    // The percentage header is aligned left to stand above the bar, which the delegate draws from
    // the cell's left edge.
    m_pVolumeModel->setHeaderData(3, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pVolumeTable->SetItemDelegate(new StorageTableDelegate(this));
    // ShowStorageInfo shows the table when there are too many volumes for cards.
    m_pVolumeTable->hide();
}

void SysStorageWidget::CreateDriveFieldSet()
{
    m_pDriveSet = new UlvoFieldSet(m_pContent);
    m_pDriveContent = new QWidget(m_pDriveSet);
    m_pDriveContent->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pDriveTable = new UlvoFitContentHeightTable(m_pDriveContent);
    m_pDriveModel = new QStandardItemModel(0, 6, m_pDriveTable);
    SetupStorageTable(
        m_pDriveTable, m_pDriveModel,
        {TranslateTextKey("system_volume_disknumber"), TranslateTextKey("tq_common_model"),
         TranslateTextKey("viewdeck_temperature"), TranslateTextKey("system_volume_disk_capacity"),
         TranslateTextKey("tq_common_status"),
         TranslateTextKey("localdisplay_volume") + QStringLiteral(" / ") + TranslateTextKey("system_volume_group")});
    m_pDriveTable->SetItemDelegate(new UlvoTableDelegate(this));
    auto* layout = new QVBoxLayout(m_pDriveContent);
    layout->setContentsMargins(4, 8, 4, 8);
    layout->setSpacing(4);
    layout->addWidget(m_pDriveTable);
    layout->addStretch();
    m_pDriveSet->SetContentWidget(m_pDriveContent);
    m_pDriveSet->SetTitle(TranslateTextKey("system_status_hdd"));
}

void SysStorageWidget::showEvent(QShowEvent* event)
{
    UlvoScrollArea::showEvent(event);
    // Later shows, including the show() in StorageInfoCallback, end here after a resize, so the
    // request is not sent again.
    if (m_blShown) {
        AdjustWidths();
        return;
    }
    // Set before anything else, so that the show() after the reply is not taken for another first
    // show.
    m_blShown = true;
    // Hidden, and the window masked, until the one reply has been handled.
    hide();
    // Remembers that the mask is up, so that the callback lowers it once and only if this tab
    // raised it.
    m_blMasked = true;
    emit SigMask(true);
    if (IsBuilt())
        LoadStorageInfo();
    else
        m_blRequestPending = true;
}

void SysStorageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AdjustWidths();
}

void SysStorageWidget::LoadStorageInfo()
{
    Json::Value params(Json::objectValue);
    params["type"] = "storage";
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info"), 1, 0, params,
               MakeCustomCallback(this, &SysStorageWidget::StorageInfoCallback));
}

void SysStorageWidget::StorageInfoCallback(bool ok, const Json::Value& data)
{
    if (ok) {
        // Filled while still hidden, so the tab appears with its content in place.
        ShowStorageInfo(ReadStorageInfo(data));
        show();
    }
    // Runs after show() and after the tables have their rows, since their heights are taken from
    // what they hold.
    AdjustWidths();
    // A failed reply leaves the tab hidden; the mask its first show raised comes down all the same.
    if (m_blMasked) {
        m_blMasked = false;
        emit SigUnmask();
    }
}

void SysStorageWidget::ShowStorageInfo(const StorageInfo& info)
{
    if (!IsBuilt())
        return;
    // Entries sharing a volume number are one volume: the count is what the cards show, so
    // the page buttons never step to a card that does not exist.
    m_nVolumeCount = info.volumes.size();
    // No volumes at all also counts as cards: the strip stays empty and both arrows stay hidden.
    const bool cards = m_nVolumeCount <= kMostCards;
    if (cards)
        ShowVolumeCards(info);
    else
        FillVolumeTable(info);
    // Exactly one of the table and the strip with its two arrow holders is visible.
    m_pVolumeTable->setVisible(!cards);
    m_pCardStrip->setVisible(cards);
    m_pPreviousHolder->setVisible(cards);
    m_pNextHolder->setVisible(cards);
    FillDriveTable(info);
}

QList<StorageCapacityWidget*> SysStorageWidget::GetCards() const
{
    if (!m_pCardRow)
        return {};
    // The cards are found as direct children of the row, in the order they were added. Index i is
    // therefore volume i of the sorted list, which ScrollToPage relies on.
    return m_pCardRow->findChildren<StorageCapacityWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void SysStorageWidget::ShowVolumeCards(const StorageInfo& info)
{
    for (const StorageVolume& volume : info.volumes) {
        auto* card = new StorageCapacityWidget(m_pCardRow);
        card->SetTitle(volume.name.trimmed(), volume.status);
        card->SetDescription(TextOrDash(volume.desc));
        card->SetCapacity(volume.usedSize, volume.totalSize);
        m_pCardLayout->addWidget(card);
    }
    // Places the cards now instead of at the next event loop pass, so that their x positions are
    // right for ScrollToPage.
    m_pCardLayout->activate();
    UpdatePageButtons();
}

void SysStorageWidget::FillVolumeTable(const StorageInfo& info)
{
    // removeRows keeps the header labels; clear() would drop them too.
    m_pVolumeModel->removeRows(0, m_pVolumeModel->rowCount());
    for (const StorageVolume& volume : info.volumes) {
        QList<QStandardItem*> row;
        row << CentredItem(GetVolumeDisplayName(volume.name.trimmed())) << StatusItem(volume.status)
            << CentredItem(TextOrDash(volume.desc));
        // The percentage is stored as a number under DisplayRole, because the delegate reads it
        // back with toInt() and writes the " %" itself.
        auto* percent = new QStandardItem;
        percent->setData(UsedPercent(volume.usedSize, volume.totalSize), Qt::DisplayRole);
        percent->setEditable(false);
        row << percent << CentredItem(FormatSize(SizeNumberText(volume.usedSize), 1))
            << CentredItem(FormatSize(SizeNumberText(volume.totalSize), 1));
        m_pVolumeModel->appendRow(row);
        // The row must exist before its height can be set, hence after appendRow, with the last
        // index being rowCount() - 1.
        m_pVolumeTable->setRowHeight(m_pVolumeModel->rowCount() - 1, kStorageRowHeight);
    }
}

void SysStorageWidget::FillDriveTable(const StorageInfo& info)
{
    m_pDriveModel->removeRows(0, m_pDriveModel->rowCount());
    for (const StorageDrive& drive : info.drives) {
        QList<QStandardItem*> row;
        row << CentredItem(drive.orderValid ? GetDiskName(drive.order) : QStringLiteral("-"))
            << CentredItem(drive.model.trimmed())
            << CentredItem(drive.tempValid ? FormatTemperature(drive.temp) : QStringLiteral("-"))
            << CentredItem(FormatSize(drive.capacity, 2)) << StatusItem(drive.status)
            << CentredItem(GetVolumeDisplayName(drive.volume));
        m_pDriveModel->appendRow(row);
        m_pDriveTable->setRowHeight(m_pDriveModel->rowCount() - 1, kStorageRowHeight);
    }
    // Sorts by the text of the first column, so the table does not follow the reply order. The
    // rows share one height, so moving them cannot mismatch it.
    m_pDriveModel->sort(0, Qt::AscendingOrder);
}

void SysStorageWidget::UpdatePageButtons()
{
    // With five volumes, start 0 allows next only (3 < 5) and start 3 allows previous only (0 >=
    // 0, but 6 < 5 fails). With three volumes or fewer neither holds and both arrows disappear.
    const bool previous = m_nPageStart - kCardsPerPage >= 0;
    const bool next = m_nPageStart + kCardsPerPage < m_nVolumeCount;
    m_pPrevious->setEnabled(previous);
    m_pNext->setEnabled(next);
    // Both arrows are visible as soon as one can be used; the other is then just disabled.
    m_pPrevious->setVisible(previous || next);
    m_pNext->setVisible(previous || next);
}

void SysStorageWidget::SlotNext()
{
    // The slot is public and can be called without the button, so it checks the range itself. The
    // start thus stays a multiple of three within the volume count.
    if (m_nPageStart + kCardsPerPage >= m_nVolumeCount)
        return;
    m_nPageStart += kCardsPerPage;
    ScrollToPage();
}

void SysStorageWidget::SlotPrevious()
{
    if (m_nPageStart - kCardsPerPage < 0)
        return;
    m_nPageStart -= kCardsPerPage;
    ScrollToPage();
}

void SysStorageWidget::ScrollToPage()
{
    const QList<StorageCapacityWidget*> cards = GetCards();
    // QWidget::scroll moves the child cards, so x() already includes earlier scrolling. The
    // distance from the present position is therefore -x(): stepping from card 0 to card 3 moves
    // by 3 * (180 + 48) = 684 px to the left, and on the way back card 0 lies at -684 and the row
    // moves right again.
    if (m_nPageStart >= 0 && m_nPageStart < cards.size())
        m_pCardRow->scroll(-cards.at(m_nPageStart)->x(), 0);
    UpdatePageButtons();
}

void SysStorageWidget::AdjustWidths()
{
    // Called from show, resize and reply alike, so either condition may still be missing; before
    // the build the pointers below are null.
    if (!m_blShown || !IsBuilt())
        return;
    const int width = viewport()->width();
    m_pContent->setFixedWidth(width);
    m_pVolumeContent->setFixedWidth(width);
    m_pVolumeTable->setFixedWidth(width);
    m_pDriveContent->setFixedWidth(width);
    m_pDriveTable->setFixedWidth(width);
    // The order runs from the inside out: table widths, then table heights, then the contents
    // around them, then the field sets, and last the whole page. An outer size taken earlier would
    // be based on old inner ones.
    m_pVolumeTable->setFixedHeight(SizeHintHeight(m_pVolumeTable));
    m_pDriveTable->setFixedHeight(SizeHintHeight(m_pDriveTable));
    m_pVolumeContent->adjustSize();
    m_pDriveContent->adjustSize();
    m_pVolumeSet->UpdateContentGeometry();
    m_pDriveSet->UpdateContentGeometry();
    m_pContent->adjustSize();
}
