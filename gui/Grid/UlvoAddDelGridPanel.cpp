#include "gui/Grid/UlvoAddDelGridPanel.h"

#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
QSortFilterProxyModel* Proxy(const UlvoAddDelListView* view)
{
    return qobject_cast<QSortFilterProxyModel*>(view->model());
}

QStandardItemModel* Items(const UlvoAddDelListView* view)
{
    QSortFilterProxyModel* proxy = Proxy(view);
    return proxy ? qobject_cast<QStandardItemModel*>(proxy->sourceModel()) : nullptr;
}
} // namespace

QMap<int, SortOption> UlvoAddDelGridPanel::DefaultSortOptions()
{
    QMap<int, SortOption> options;
    options.insert(0,
                   {GetTextByKey(QStringLiteral("camera_camera_attr_name")), QStringLiteral("name"), Qt::DisplayRole});
    options.insert(1, {GetTextByKey(QStringLiteral("tq_common_time_order")), QStringLiteral("id"), Qt::UserRole});
    return options;
}

UlvoAddDelGridPanel::UlvoAddDelGridPanel(QWidget* parent, bool showCountLabel, bool showRefreshButton,
                                         const QMap<int, SortOption>& sortOptions)
    : QWidget(parent), m_sortOptions(sortOptions), m_blShowCountLabel(showCountLabel),
      m_blShowRefreshButton(showRefreshButton)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_pTopBar = new QWidget(this);
    auto* top = new QHBoxLayout(m_pTopBar);
    top->setContentsMargins(0, 0, 0, 8);
    top->setSpacing(6);
    m_pAddButton = new UlvoButton(m_pTopBar);
    m_pAddButton->setFixedWidth(78);
    m_pAddButton->SetIconDelegate(new UlvoButtonIconDelegate(
        QStringLiteral(":/gui/images/%x/SelectPanel/icon_btn_add_%1.png"), 132, QStringLiteral("pressed"), {}));
    m_pDeleteButton = new UlvoButton(m_pTopBar);
    m_pDeleteButton->setFixedWidth(78);
    m_pDeleteButton->SetIconDelegate(new UlvoButtonIconDelegate(
        QStringLiteral(":/gui/images/%x/SelectPanel/icon_btn_delete_%1.png"), 132, QStringLiteral("pressed"), {}));
    m_pDeleteButton->setEnabled(false);
    m_pSortMenuButton = new UlvoMenuButton(m_pTopBar);
    m_pSortMenuButton->SetButtonType(1);
    top->addWidget(m_pAddButton);
    top->addWidget(m_pDeleteButton);
    top->addWidget(m_pSortMenuButton);
    top->addStretch(1);

    // The sort menu: one entry per option at its number (gaps become separators), then the
    // two order entries.
    auto* roleGroup = new QButtonGroup(this);
    roleGroup->setExclusive(true);
    for (auto it = m_sortOptions.cbegin(); it != m_sortOptions.cend(); ++it) {
        const int number = it.key();
        if (number < 0)
            continue;
        if (m_sortRoleButtons.size() < number + 1)
            m_sortRoleButtons.resize(number + 1);
        auto* entry = new UlvoTickButton(nullptr);
        entry->setCheckable(true);
        m_sortRoleButtons[number] = entry;
        roleGroup->addButton(entry);
        connect(entry, &QAbstractButton::clicked, this, [this, number] { SlotCheckSortRoleButton(number); });
    }
    auto* orderGroup = new QButtonGroup(this);
    orderGroup->setExclusive(true);
    m_pAscendingButton = new UlvoTickButton(nullptr);
    m_pDescendingButton = new UlvoTickButton(nullptr);
    for (UlvoTickButton* entry : {m_pAscendingButton, m_pDescendingButton}) {
        entry->setCheckable(true);
        orderGroup->addButton(entry);
    }
    m_pAscendingButton->setChecked(true);
    QList<QWidget*> entries;
    for (QAbstractButton* entry : qAsConst(m_sortRoleButtons))
        entries.append(entry);
    entries << nullptr << m_pAscendingButton << m_pDescendingButton;
    m_pSortMenuButton->InitMenu(entries);
    connect(m_pAscendingButton, &QAbstractButton::clicked, this, &UlvoAddDelGridPanel::SlotOrderAscending);
    connect(m_pDescendingButton, &QAbstractButton::clicked, this, &UlvoAddDelGridPanel::SlotOrderDescending);
    connect(m_pAddButton, &QAbstractButton::clicked, this, &UlvoAddDelGridPanel::SigAddBtnClicked);
    connect(m_pDeleteButton, &QAbstractButton::clicked, this, &UlvoAddDelGridPanel::SigDelBtnClicked);

    m_pListView = new UlvoAddDelListView(this, false);
    m_pListView->SetShowTopBorder(false);
    connect(m_pListView, &QAbstractItemView::pressed, this, &UlvoAddDelGridPanel::SigPressed);
    connect(m_pListView, &UlvoAddDelListView::SigAfterSelectionEvent, this,
            &UlvoAddDelGridPanel::SigAfterSelectionEvent);
    ConnectSelection();
    if (!m_sortOptions.isEmpty())
        SlotCheckSortRoleButton(m_sortOptions.firstKey());

    m_pBottomBar = new QWidget(this);
    m_pBottomBar->setObjectName(QStringLiteral("BottomBar"));
    m_pBottomBar->setAttribute(Qt::WA_StyledBackground, true);
    m_pBottomBar->setStyleSheet(
        QStringLiteral("QWidget#BottomBar{border-top: 1px solid #C7C7C7; border-bottom: 1px solid #D4D4D4;}"));
    auto* bottom = new QHBoxLayout(m_pBottomBar);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCountLabel = new QLabel(m_pBottomBar);
    m_pCountLabel->setStyleSheet(
        QStringLiteral("QLabel{color: #36434D; background-color: transparent; font-size: 12px;}"));
    m_pCountLabel->setFixedHeight(28);
    m_pCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCountLabel->setVisible(m_blShowCountLabel);
    auto* refreshBox = new QWidget(m_pBottomBar);
    refreshBox->setFixedWidth(40);
    auto* refresh = new QHBoxLayout(refreshBox);
    refresh->setContentsMargins(0, 0, 0, 0);
    refresh->setSpacing(0);
    refresh->addSpacing(6);
    auto* spacer = new QWidget(refreshBox);
    spacer->setObjectName(QStringLiteral("SpacerWidget"));
    spacer->setFixedSize(1, 19);
    refresh->addWidget(spacer);
    refresh->addSpacing(5);
    m_pRefreshButton = new UlvoBaseButton(refreshBox);
    m_pRefreshButton->setObjectName(QStringLiteral("PageBarRefresh"));
    m_pRefreshButton->setFixedSize(28, 28);
    m_pRefreshButton->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    refresh->addWidget(m_pRefreshButton);
    refreshBox->setVisible(m_blShowRefreshButton);
    bottom->addWidget(m_pCountLabel);
    bottom->addWidget(refreshBox);
    connect(m_pRefreshButton, &QAbstractButton::clicked, this, &UlvoAddDelGridPanel::SigRefreshBtnClicked);

    column->addWidget(m_pTopBar);
    column->addWidget(m_pListView);
    column->addWidget(m_pBottomBar);
    Retranslate();
}

void UlvoAddDelGridPanel::ConnectSelection()
{
    if (QItemSelectionModel* selection = m_pListView->selectionModel()) {
        connect(selection, &QItemSelectionModel::selectionChanged, this, &UlvoAddDelGridPanel::SlotUpdateBtnStatus);
        connect(selection, &QItemSelectionModel::selectionChanged, this, &UlvoAddDelGridPanel::SigSelectionChanged);
    }
}

void UlvoAddDelGridPanel::SlotCheckSortRoleButton(int Index)
{
    if (QAbstractButton* entry = m_sortRoleButtons.value(Index))
        entry->setChecked(true);
    const int role = m_sortOptions.value(Index).role;
    if (role == m_nSortRole)
        return;
    m_nSortRole = role;
    if (QSortFilterProxyModel* proxy = Proxy(m_pListView))
        proxy->setSortRole(role);
    Resort();
    SaveSorting(Index);
}

void UlvoAddDelGridPanel::SlotOrderAscending()
{
    m_pAscendingButton->setChecked(true);
    m_pDescendingButton->setChecked(false);
    if (m_nSortOrder == 1) {
        m_nSortOrder = 0;
        Resort();
    }
    SaveSorting(-1);
}

void UlvoAddDelGridPanel::SlotOrderDescending()
{
    m_pDescendingButton->setChecked(true);
    m_pAscendingButton->setChecked(false);
    if (m_nSortOrder == 0) {
        m_nSortOrder = 1;
        Resort();
    }
    SaveSorting(-1);
}

void UlvoAddDelGridPanel::Resort()
{
    if (QSortFilterProxyModel* proxy = Proxy(m_pListView))
        proxy->sort(0, m_nSortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_pListView->scrollTo(m_pListView->currentIndex());
}

void UlvoAddDelGridPanel::SaveSorting(int option)
{
    if (m_strModuleName.isEmpty())
        return;
    if (option < 0) {
        option = 0;
        for (int number = 0; number < m_sortRoleButtons.size(); ++number) {
            QAbstractButton* entry = m_sortRoleButtons.at(number);
            if (entry && entry->isChecked()) {
                option = number;
                break;
            }
        }
    }
    Json::Value params(Json::objectValue);
    params["moduleName"] = m_strModuleName.toStdString();
    params["sortInfo"] =
        QStringLiteral("%1,%2")
            .arg(m_sortOptions.value(option).key, m_nSortOrder == 0 ? QStringLiteral("asc") : QStringLiteral("desc"))
            .toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Sort"), QStringLiteral("Set"), 1, 0, params,
               MakeCustomCallback(this, &UlvoAddDelGridPanel::SaveSortingCallback));
}

void UlvoAddDelGridPanel::SaveSortingCallback(bool success)
{
    if (success) {
        emit SigSortInfoChanged();
        return;
    }
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Saving sorting settings failed, module name: %s",
             qUtf8Printable(m_strModuleName));
}

void UlvoAddDelGridPanel::SetSortKey(const QString& key)
{
    for (auto it = m_sortOptions.cbegin(); it != m_sortOptions.cend(); ++it) {
        if (it.value().key != key)
            continue;
        if (QAbstractButton* entry = m_sortRoleButtons.value(it.key()))
            entry->setChecked(true);
        m_nSortRole = it.value().role;
        if (QSortFilterProxyModel* proxy = Proxy(m_pListView))
            proxy->setSortRole(m_nSortRole);
        return;
    }
}

void UlvoAddDelGridPanel::SetSortOrder(const QString& order)
{
    m_nSortOrder = order == QLatin1String("asc") ? 0 : 1;
    m_pAscendingButton->setChecked(m_nSortOrder == 0);
    m_pDescendingButton->setChecked(m_nSortOrder == 1);
}

void UlvoAddDelGridPanel::SlotUpdateBtnStatus()
{
    const QItemSelectionModel* selection = m_pListView->selectionModel();
    m_pDeleteButton->setEnabled(selection && !selection->selectedIndexes().isEmpty());
}

void UlvoAddDelGridPanel::SetListDelegate(UlvoAddDelListViewDelegate* delegate)
{
    SetViewDelegate(m_pListView, delegate);
}

void UlvoAddDelGridPanel::SetListModel(QSortFilterProxyModel* proxy)
{
    SetViewProxyModel(m_pListView, proxy);
    ConnectSelection();
}

void UlvoAddDelGridPanel::SetItem(int row, QStandardItem* item)
{
    SetViewSourceItem(m_pListView, row, item);
}

void UlvoAddDelGridPanel::ClearItems()
{
    ClearViewSourceModel(m_pListView);
    m_nItemCount = 0;
    UpdateCountLabel();
}

void UlvoAddDelGridPanel::ClearCurrent()
{
    m_pListView->setCurrentIndex(QModelIndex());
    m_pListView->clearSelection();
}

QModelIndex UlvoAddDelGridPanel::FindIndexByData(const QVariant& value, int role) const
{
    QSortFilterProxyModel* proxy = Proxy(m_pListView);
    if (!proxy || !Items(m_pListView))
        return QModelIndex();
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex index = proxy->index(row, 0);
        if (index.data(role) == value)
            return index;
    }
    return QModelIndex();
}

int UlvoAddDelGridPanel::GetRowCount() const
{
    return GetViewRowCount(m_pListView);
}

QModelIndexList UlvoAddDelGridPanel::GetSelectedIndexes() const
{
    const QItemSelectionModel* selection = m_pListView->selectionModel();
    return selection ? selection->selectedIndexes() : QModelIndexList();
}

QList<QStandardItem*> UlvoAddDelGridPanel::GetSelectedItems() const
{
    QList<QStandardItem*> items;
    QSortFilterProxyModel* proxy = Proxy(m_pListView);
    QStandardItemModel* source = Items(m_pListView);
    if (!proxy || !source)
        return items;
    for (const QModelIndex& index : GetSelectedIndexes())
        if (QStandardItem* item = source->itemFromIndex(proxy->mapToSource(index)))
            items.append(item);
    return items;
}

void UlvoAddDelGridPanel::SelectRow(int row)
{
    SelectViewRow(m_pListView, row);
    emit SigPressed(m_pListView->model()->index(row, 0));
}

void UlvoAddDelGridPanel::SetSelectionMode(QAbstractItemView::SelectionMode mode)
{
    SetViewSelectionMode(m_pListView, mode);
}

void UlvoAddDelGridPanel::SetButtonsEnabled(bool add, bool del)
{
    m_pAddButton->setEnabled(add);
    m_pDeleteButton->setEnabled(del);
}

void UlvoAddDelGridPanel::SetItemCount(int count)
{
    m_nItemCount = count;
    UpdateCountLabel();
}

void UlvoAddDelGridPanel::UpdateCountLabel()
{
    if (m_blShowCountLabel)
        m_pCountLabel->setText(
            QStringLiteral("%1 %2").arg(m_nItemCount).arg(GetTextByKey(QStringLiteral("tq_common_items"))));
}

void UlvoAddDelGridPanel::Retranslate()
{
    m_pAddButton->setToolTip(GetTextByKey(QStringLiteral("tq_common_common_add")));
    m_pDeleteButton->setToolTip(GetTextByKey(QStringLiteral("tq_common_common_delete")));
    m_pSortMenuButton->setToolTip(GetTextByKey(QStringLiteral("tq_common_sort_by")));
    m_pAscendingButton->SetElidedText(GetTextByKey(QStringLiteral("tq_common_order_asc")));
    m_pDescendingButton->SetElidedText(GetTextByKey(QStringLiteral("tq_common_order_desc")));
    for (auto it = m_sortOptions.cbegin(); it != m_sortOptions.cend(); ++it)
        if (auto* entry = qobject_cast<UlvoBaseButton*>(m_sortRoleButtons.value(it.key())))
            entry->SetElidedText(it.value().text);
    UpdateCountLabel();
}
