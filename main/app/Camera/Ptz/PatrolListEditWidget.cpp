/*
 * Edits the preset order of a patrol with two lists whose item models are the sole store of the
 * data. SetAllPresets and SetIncludedPresets fill the models, the button slots copy, remove or
 * reorder items, and GetIncludedPresets reads the result back from the item roles. Slots work on
 * rows of the item model, so selections are mapped through a proxy where there is one. The Right
 * button follows the left list's selection; Left, Up and Down follow the right one's. Both lists
 * start in NoSelection mode, so SetSelectionMode has to be called before the operator can pick
 * rows.
 */
#include "main/app/Camera/Ptz/PatrolListEditWidget.h"

#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMap>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
const QColor kTextColor(0x36, 0x43, 0x4D);
const QString kHeaderStyle =
    QStringLiteral("QLabel{font-size: 12px; color: #36434D; padding-left: 10px;}QWidget{background-color: #D9DBDB;}");

// Packs a preset into one item: the name as text, the position under UserRole and the type under
// UserRole + 1. GetIncludedPresets unpacks the same roles, so the two must change together. The
// caller owns the item until a model takes it.
QStandardItem* MakeItem(const PresetInfo& preset, bool withToolTip)
{
    auto* item = new QStandardItem(preset.name);
    // The right list goes without this, as its delegate produces the tips itself.
    if (withToolTip)
        item->setToolTip(preset.name);
    item->setSizeHint(QSize(0, 29));
    item->setForeground(kTextColor);
    item->setData(preset.position, Qt::UserRole);
    item->setData(preset.type, Qt::UserRole + 1);
    item->setEditable(false);
    return item;
}

UlvoAddDelListView* MakeList(QWidget* parent)
{
    auto* list = new UlvoAddDelListView(parent, false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

// The rows of the list's item model, in the order they were selected.
QList<int> SelectedRows(QAbstractItemView* view)
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
        // A sorted or filtered view numbers its rows differently from the item model that the
        // slots change.
        const int row = proxy ? proxy->mapToSource(index).row() : index.row();
        // Keeps each row once, at the place where it first turned up.
        if (!rows.contains(row))
            rows.append(row);
    }
    return rows;
}

QWidget* MakeArea(QWidget* parent, const char* name, QWidget* header, QWidget* list)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QLatin1String(name));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    // Adding them to the layout makes the area their parent, whatever parent they were created
    // with.
    column->addWidget(header);
    column->addWidget(list);
    return area;
}
} // namespace

PresetListViewDelegate::PresetListViewDelegate(QObject* parent) : UlvoAddDelListViewDelegate(parent)
{
    SetIconSize(8);
    SetMargins(10, 18, 10);
    QList<QPixmap> icons;
    // The order gives the icon states their index: 0 normal, 1 hover, 2 pressed. Only %1 is filled
    // in here; %x stays in the path for ScalePath.
    for (const char* state : {"normal", "hover", "pressed"})
        icons.append(QPixmap(ScalePath(
            QStringLiteral(":/Camera/images/%x/Common/icon_btn_cancel_xxs_%1.png").arg(QLatin1String(state)))));
    SetIcons(icons);
    connect(this, &UlvoAddDelListViewDelegate::SigIconClicked, this, &PresetListViewDelegate::SigRemove);
}

bool PresetListViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    // The name's area shows the item's text and the icon's area the delete text; a tip request
    // elsewhere on the row goes to the base class.
    if (event && event->type() == QEvent::ToolTip) {
        QToolTip::hideText();
        if (GetTextRect(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), index.data().toString(), view);
            return true;
        }
        if (GetIconRect(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), TranslateTextKey("tq_common_common_delete"), view);
            return true;
        }
    }
    return UlvoAddDelListViewDelegate::helpEvent(event, view, option, index);
}

PatrolListEditWidget::PatrolListEditWidget(QWidget* parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("PatrolListEditWidget{background-color: #E3E6E8;}"));
    m_pAllLabel = new UlvoAutoElideLabel(this);
    m_pAllLabel->setFixedHeight(28);
    m_pAllLabel->setStyleSheet(kHeaderStyle);
    m_pAllLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pAllList = MakeList(this);
    // The model is looked up once and kept, so the view has to keep this item model for as long as
    // the widget lives.
    m_pAllModel = GetViewSourceModel(m_pAllList);

    auto* buttons = new QWidget(this);
    buttons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->setSpacing(28);
    m_pRightBtn = new UlvoButton(buttons);
    m_pLeftBtn = new UlvoButton(buttons);
    // Textless buttons: the arrow is all they show, dimmed while nothing can move.
    const QMap<int, QString> arrowStates{{1, QStringLiteral("normal")}, {2, QStringLiteral("normal")}};
    const std::pair<UlvoButton*, const char*> arrows[] = {{m_pRightBtn, "right"}, {m_pLeftBtn, "left"}};
    for (const auto& arrow : arrows) {
        UlvoButton* button = arrow.first;
        button->setFixedSize(30, 26);
        button->setEnabled(false);
        // The path has two steps. Here %1 becomes "right" or "left" and %2 becomes a literal %1,
        // which gives icon_btn_right_%1.png; the remaining mark is for the icon delegate to fill.
        button->SetIconDelegate(
            new UlvoButtonIconDelegate(QStringLiteral(":/Camera/images/%x/Patrol/icon_btn_%1_%2.png")
                                           .arg(QLatin1String(arrow.second), QStringLiteral("%1")),
                                       Qt::AlignCenter, QStringLiteral("pressed"), arrowStates));
    }
    buttonColumn->addStretch(1);
    buttonColumn->addWidget(m_pRightBtn);
    buttonColumn->addWidget(m_pLeftBtn);
    buttonColumn->addStretch(1);

    auto* header = new QWidget(this);
    header->setStyleSheet(kHeaderStyle);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 2, 0);
    headerRow->setSpacing(2);
    m_pIncludedLabel = new UlvoAutoElideLabel(header);
    m_pIncludedLabel->setFixedHeight(28);
    m_pIncludedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDownBtn = new UlvoFlatButton(header);
    m_pDownBtn->setObjectName(QStringLiteral("DownArrowBtn"));
    auto* spacer = new QWidget(header);
    spacer->setObjectName(QStringLiteral("SpacerWidget"));
    spacer->setFixedSize(1, 16);
    m_pUpBtn = new UlvoFlatButton(header);
    m_pUpBtn->setObjectName(QStringLiteral("UpArrowBtn"));
    // The arrows start disabled like the two buttons between the lists, since nothing is selected
    // yet.
    m_pUpBtn->setEnabled(false);
    m_pDownBtn->setEnabled(false);
    headerRow->addWidget(m_pIncludedLabel);
    headerRow->addWidget(m_pDownBtn);
    headerRow->addWidget(spacer);
    headerRow->addWidget(m_pUpBtn);
    m_pIncludedList = MakeList(this);
    m_pIncludedModel = GetViewSourceModel(m_pIncludedList);
    auto* delegate = new PresetListViewDelegate(m_pIncludedList);
    // Only the right list gets this delegate, so the remove icon does not appear among all
    // presets.
    SetViewDelegate(m_pIncludedList, delegate);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    // Equal stretch lets the two lists share the width evenly, and the buttons between them get no
    // stretch.
    row->addWidget(MakeArea(this, "AllPreset", m_pAllLabel, m_pAllList), 1);
    row->addWidget(buttons, 0);
    row->addWidget(MakeArea(this, "IncludedPreset", header, m_pIncludedList), 1);

    // Needs both labels to exist, so it comes after the layout is built.
    Retranslate();
    connect(m_pAllList, &UlvoAddDelListView::SigSelectionChanged, this,
            &PatrolListEditWidget::SlotUpdateButtonStatusByAllPreset);
    connect(m_pIncludedList, &UlvoAddDelListView::SigSelectionChanged, this,
            &PatrolListEditWidget::SlotUpdateButtonStatusByIncludedPreset);
    connect(m_pRightBtn, &QAbstractButton::clicked, this, &PatrolListEditWidget::SlotBtnRightClicked);
    connect(m_pLeftBtn, &QAbstractButton::clicked, this, &PatrolListEditWidget::SlotBtnLeftClicked);
    connect(m_pUpBtn, &QAbstractButton::clicked, this, &PatrolListEditWidget::SlotBtnUpClicked);
    connect(m_pDownBtn, &QAbstractButton::clicked, this, &PatrolListEditWidget::SlotBtnDownClicked);
    connect(delegate, &PresetListViewDelegate::SigRemove, this, &PatrolListEditWidget::SlotRemovePreset);
}

void PatrolListEditWidget::paintEvent(QPaintEvent*)
{
    // A QWidget subclass does not draw its style sheet background by itself; without this the
    // colour set in the constructor would not show.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void PatrolListEditWidget::Retranslate()
{
    m_pAllLabel->setText(TranslateTextKey("guard_all_presets"));
    m_pIncludedLabel->setText(TranslateTextKey("guard_included_presets"));
}

void PatrolListEditWidget::SetAllPresets(const QList<PresetInfo>& presets)
{
    // setItem replaces rows one at a time, so old rows must go first: three presets set over five
    // would leave the last two standing.
    ClearAllPresets();
    for (int i = 0; i < presets.size(); ++i)
        m_pAllModel->setItem(i, MakeItem(presets.at(i), true));
}

void PatrolListEditWidget::SetIncludedPresets(const QList<PresetInfo>& presets)
{
    // Also drops the selection and disables Left, Up and Down, so the new rows start with nothing
    // selected.
    ClearIncludedPresets();
    for (int i = 0; i < presets.size(); ++i)
        m_pIncludedModel->setItem(i, MakeItem(presets.at(i), false));
}

QList<PresetInfo> PatrolListEditWidget::GetIncludedPresets() const
{
    QList<PresetInfo> out;
    // Row order is patrol order, and a preset that was added twice is returned twice.
    for (int row = 0; row < m_pIncludedModel->rowCount(); ++row) {
        const QStandardItem* item = m_pIncludedModel->item(row);
        PresetInfo preset;
        preset.name = item->text();
        preset.position = item->data(Qt::UserRole).toInt();
        preset.type = item->data(Qt::UserRole + 1).toInt();
        out.append(preset);
    }
    return out;
}

int PatrolListEditWidget::GetIncludedPresetCount() const
{
    return m_pIncludedModel->rowCount();
}

void PatrolListEditWidget::ClearAllPresets()
{
    m_pAllModel->clear();
    // No selected row is left to copy, so the button is set here and does not wait for a selection
    // signal.
    m_pRightBtn->setEnabled(false);
}

void PatrolListEditWidget::ClearAllPresetSelection()
{
    m_pAllList->clearSelection();
    m_pRightBtn->setEnabled(false);
}

void PatrolListEditWidget::ClearIncludedPresets()
{
    m_pIncludedList->clearSelection();
    m_pIncludedModel->clear();
    SetIncludedButtonsEnabled(false);
}

void PatrolListEditWidget::SetSelectionMode(int mode)
{
    // The number is taken as Qt's enum value without a check: 0 is NoSelection, 3 is
    // ExtendedSelection.
    const auto selectionMode = static_cast<QAbstractItemView::SelectionMode>(mode);
    m_pAllList->setSelectionMode(selectionMode);
    m_pIncludedList->setSelectionMode(selectionMode);
}

void PatrolListEditWidget::SetIncludedButtonsEnabled(bool enabled)
{
    // These three act on the right list's selection and are switched together.
    m_pLeftBtn->setEnabled(enabled);
    m_pUpBtn->setEnabled(enabled);
    m_pDownBtn->setEnabled(enabled);
}

void PatrolListEditWidget::SlotUpdateButtonStatusByAllPreset()
{
    // In this mode the slot leaves the button as it was.
    if (m_pAllList->selectionMode() == QAbstractItemView::NoSelection)
        return;
    m_pRightBtn->setEnabled(m_pAllList->selectionModel()->hasSelection());
}

void PatrolListEditWidget::SlotUpdateButtonStatusByIncludedPreset()
{
    if (m_pIncludedList->selectionMode() == QAbstractItemView::NoSelection)
        return;
    SetIncludedButtonsEnabled(m_pIncludedList->selectionModel()->hasSelection());
}

QList<int> PatrolListEditWidget::SelectedIncludedRows() const
{
    return SelectedRows(m_pIncludedList);
}

void PatrolListEditWidget::SlotBtnRightClicked()
{
    // Taken before the append, because the test at the end needs the old last row.
    const int before = m_pIncludedModel->rowCount();
    if (m_pAllModel->rowCount() > 0)
        for (int row : SelectedRows(m_pAllList))
            m_pIncludedModel->appendRow(m_pAllModel->item(row)->clone());
    ClearAllPresetSelection();
    // The former last row now has a row below it. With 3 rows before and row 2 first in the
    // selection, 2 == 3 - 1 holds and Down is enabled.
    const QList<int> included = SelectedIncludedRows();
    if (!included.isEmpty() && included.first() == before - 1)
        m_pDownBtn->setEnabled(true);
}

void PatrolListEditWidget::SlotBtnLeftClicked()
{
    QList<int> rows = SelectedIncludedRows();
    if (m_pIncludedModel->rowCount() == 0 || rows.isEmpty())
        return;
    // Highest row first: for rows 1 and 3, removing 1 first would turn 3 into 2 and the second
    // removal would miss its row.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_pIncludedModel->removeRow(row);
    m_pIncludedList->clearSelection();
    SetIncludedButtonsEnabled(false);
}

void PatrolListEditWidget::SlotRemovePreset(int RowIdx)
{
    // A row out of range removes nothing, yet the selection and the buttons are still reset below.
    if (RowIdx >= 0 && RowIdx < m_pIncludedModel->rowCount())
        m_pIncludedModel->removeRow(RowIdx);
    m_pIncludedList->clearSelection();
    SetIncludedButtonsEnabled(false);
}

void PatrolListEditWidget::SlotBtnUpClicked()
{
    // Gathers the selected rows into one block that starts one row above the topmost of them. For
    // A B C D with B and D selected, first is 0 and last is 3, the new order is B D A C, and rows
    // 0 and 1 end up selected.
    QList<int> rows = SelectedIncludedRows();
    if (m_pIncludedModel->rowCount() == 0 || rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    // At the top there is no row above to swap with. A and C selected in A B C still close up to A
    // C B.
    const int first = rows.first() > 0 ? rows.first() - 1 : rows.first();
    const int last = rows.last();
    QList<QStandardItem*> taken;
    // takeItem leaves the row in place but empty, so the row numbers hold during the loop. The
    // items belong to this method until setItem hands them back, so an early return between the
    // two would lose them.
    for (int row = first; row <= last; ++row)
        taken.append(m_pIncludedModel->takeItem(row));
    // The selected ones first, then the rest, each in their previous order.
    QList<QStandardItem*> order;
    // taken starts at row first, hence the offset.
    for (int row : rows)
        order.append(taken.at(row - first));
    for (int row = first; row <= last; ++row)
        if (!rows.contains(row))
            order.append(taken.at(row - first));
    for (int i = 0; i < order.size(); ++i)
        m_pIncludedModel->setItem(first + i, order.at(i));
    SelectIncludedRows(first, rows.size());
}

void PatrolListEditWidget::SlotBtnDownClicked()
{
    // The mirror of Up: the block ends one row below the lowest selected one. For A B C D with A
    // and C selected, first is 0 and last is 3, and the new order is B D A C.
    QList<int> rows = SelectedIncludedRows();
    const int count = m_pIncludedModel->rowCount();
    if (count == 0 || rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    const int first = rows.first();
    // On the last row the range stops there, so a block already at the bottom is written back
    // unchanged.
    const int last = rows.last() < count - 1 ? rows.last() + 1 : rows.last();
    QList<QStandardItem*> taken;
    for (int row = first; row <= last; ++row)
        taken.append(m_pIncludedModel->takeItem(row));
    // The others first, then the selected ones, each in their previous order.
    QList<QStandardItem*> order;
    for (int row = first; row <= last; ++row)
        if (!rows.contains(row))
            order.append(taken.at(row - first));
    for (int row : rows)
        order.append(taken.at(row - first));
    for (int i = 0; i < order.size(); ++i)
        m_pIncludedModel->setItem(first + i, order.at(i));
    // The block sits at the end of the range: with last 3 and two rows it starts at 3 - 2 + 1 = 2.
    SelectIncludedRows(last - rows.size() + 1, rows.size());
}

void PatrolListEditWidget::SelectIncludedRows(int firstRow, int count)
{
    // Restores the selection after a move, so that the same presets can be moved again with the
    // next click. The rows given are those of the item model.
    QItemSelectionModel* selection = m_pIncludedList->selectionModel();
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(m_pIncludedList->model());
    selection->clearSelection();
    // A range that reaches past the end is cut at the last row.
    for (int row = firstRow; row < firstRow + count && row < m_pIncludedModel->rowCount(); ++row) {
        const QModelIndex index = m_pIncludedModel->index(row, 0);
        // Select adds to what is selected, which is why the old selection is cleared first.
        selection->select(proxy ? proxy->mapFromSource(index) : index, QItemSelectionModel::Select);
    }
    // Sets the buttons to match directly; in NoSelection mode they keep their state.
    if (m_pIncludedList->selectionMode() != QAbstractItemView::NoSelection)
        SetIncludedButtonsEnabled(selection->hasSelection());
}
