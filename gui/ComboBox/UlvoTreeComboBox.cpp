/*
 * Runs a button and a separate list widget as one selection field, with the list's current row as
 * the record of the choice. A press on the button opens or closes the list; a click on a row goes
 * through OnActivated and a choice made by code through SetCurrentIndex, and both refresh the
 * button and emit SigActive. Rows with Qt::NoItemFlags cannot be chosen, and SeparatorRole tells
 * separators from the other such rows. Collapsing a group moves its rows out of the list into
 * m_hiddenItems, so later row numbers shift and the box owns the moved rows meanwhile.
 * UpdatePopupGeometry sizes the list from its row and separator counts and places it by the
 * button.
 */
#include "gui/ComboBox/UlvoTreeComboBox.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoComboIndicator.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

namespace {
// The rows keep their own heights (28, a separator 11), which the pop-up's height counts:
// a row height in the style would leave the last rows under the pop-up's edge.
const char kPopupStyleHover[] =
    "QListView{background: #F0F5FA; border: 1px solid #B2B2B2; padding: 4px;}QListView::item{color: #575757; "
    "border:0px; padding-left:8px;}QListView::item:hover{color: #FFFFFF; background: #0079BC; border: "
    "0px;}";
const char kPopupSelectedRule[] = "QListView::item:selected{color: #FFFFFF; background: #0079BC; border: 0px;}";
const QString kButtonPadding8 = QStringLiteral("QPushButton{padding-left: 8px;}");
const QString kButtonPadding4 = QStringLiteral("QPushButton{padding-left: 4px;}");
const QString kDownArrow = QStringLiteral(":/gui/images/%x/List/table_header_down_arrow.png");
const QString kRightArrow = QStringLiteral(":/gui/images/%x/List/table_header_right_arrow.png");
const QColor kMemberColour(0x36, 0x43, 0x4D);
const QColor kDisabledColour(102, 102, 102);
enum { kRowHeight = 28, kSeparatorHeight = 11, kArrowWidth = 26, kButtonMargin = 33 };

// The style of a freshly opened pop-up, which marks the current row. eventFilter swaps it for the
// hover style at the first mouse movement, so that two rows are not highlighted at once.
QString PopupStyleOpen()
{
    return QString::fromLatin1(kPopupStyleHover) + QString::fromLatin1(kPopupSelectedRule);
}

bool IsSeparator(const QListWidgetItem* item)
{
    return item && item->data(UlvoTreeComboBox::SeparatorRole).toBool();
}

// Gives rectangles of different widgets one coordinate system, so that they can be united and
// tested against a global mouse position.
QRect GlobalRect(const QWidget* widget, const QRect& local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}
} // namespace

UlvoTreeComboBox::UlvoTreeComboBox(QWidget* parent, QWidget* popupParent) : QWidget(parent)
{
    m_pButton = new UlvoBaseButton(this);
    m_pButton->setStyleSheet(kButtonPadding8);
    m_pButton->setFocusPolicy(Qt::NoFocus);
    m_pButton->setCheckable(true);
    m_pButton->setFlat(false);
    // A given popupParent lets the list extend past the box's own bounds. It must be an ancestor
    // of the box, since UpdatePopupGeometry maps positions to it with mapTo.
    m_pList = new QListWidget(popupParent ? popupParent : this);
    m_listGuard = m_pList;
    m_pBottomLine = new QWidget(m_pList);
    new UlvoFloatScrollBar(m_pList->verticalScrollBar(), m_pList, m_pList->viewport(), QPoint(-2, 5), true);
    m_pList->setStyleSheet(PopupStyleOpen());
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setContextMenuPolicy(Qt::NoContextMenu);
    m_pList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pList->setFrameShape(QFrame::Box);
    m_pList->setFrameShadow(QFrame::Plain);
    m_pList->hide();
    UlvoPopupEscape::Install(m_pList, [this] { HidePopup(); });
    m_pList->installEventFilter(this);
    // Kept as a plain pointer so that the filter can compare against it without calling into a
    // list that is being destroyed.
    m_pListViewport = m_pList->viewport();
    m_pListViewport->installEventFilter(this);
    m_pList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pList->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    m_pList->setMouseTracking(true);
    m_pArrow = new QWidget(this);
    m_pArrow->setMouseTracking(false);
    // Mouse events pass through the arrow to the button beneath it, so a press there opens the
    // list too. The arrow has no paint code of its own; eventFilter draws it.
    m_pArrow->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_pArrow->setFixedSize(kArrowWidth, kRowHeight);
    m_pArrow->move(width() - kArrowWidth, 0);
    m_pArrow->installEventFilter(this);
    m_pArrow->raise();
    new UlvoCMBShadow(this);
    new UlvoWidgetShadow(m_pList);
    m_pBottomLine->setStyleSheet(QStringLiteral("QWidget{background-color: #4C4E52;}"));
    m_pBottomLine->setFixedSize(10, 1);
    m_pBottomLine->hide();
    setFixedHeight(kRowHeight);
    connect(m_pButton, &QAbstractButton::pressed, this, &UlvoTreeComboBox::SlotPressed);
    connect(m_pList, &QAbstractItemView::clicked, this, &UlvoTreeComboBox::OnActivated);
    // Changes to a row's text, icon or data reach the button through this connection, without a
    // call by whoever made them.
    connect(m_pList, &QListWidget::itemChanged, this, &UlvoTreeComboBox::SlotUpdateTextPanel);
}

UlvoTreeComboBox::~UlvoTreeComboBox()
{
    // Deleting the pop-up below sends events through the relay; none may reach this box.
    m_hostEvents.Disconnect();
    // Rows taken out of the list by a collapse no longer belong to it, so deleting the list would
    // not free them.
    DeleteHiddenItems();
    m_pArrow->removeEventFilter(this);
    // A null guard means that the pop-up's other parent has already deleted the list, and m_pList
    // must not be touched.
    if (!m_listGuard)
        return;
    m_pList->removeEventFilter(this);
    m_pListViewport->removeEventFilter(this);
    // A pop-up living in another parent goes with the box.
    if (m_pList->parent() != this)
        delete m_pList;
}

void UlvoTreeComboBox::AddItem(const QString& text, const QVariant& value, bool isMember, bool enabled)
{
    m_pList->addItem(new QListWidgetItem);
    const int row = m_pList->count() - 1;
    // The first member row added becomes the committed one, though it is not selected here. With a
    // group at row 0 and its first member at row 1, Revert goes to row 1.
    if (m_nCommittedIndex == -1 && isMember)
        m_nCommittedIndex = row;
    SetItem(row, text, value, isMember, enabled);
}

// Takes a ready-made item, which the list then owns. FormatItem is not run, so the item keeps its
// text and font even in tree style, and the first one added becomes the committed row whatever its
// kind.
void UlvoTreeComboBox::AddListItem(QListWidgetItem* item, const QVariant& value, bool enabled)
{
    if (!item)
        return;
    m_pList->addItem(item);
    const int row = m_pList->count() - 1;
    if (m_nCommittedIndex == -1)
        m_nCommittedIndex = row;
    item->setData(Qt::UserRole, value);
    UpdateItem(row, enabled, false);
}

void UlvoTreeComboBox::AddSeparator()
{
    auto* item = new QListWidgetItem;
    item->setSizeHint(QSize(m_pList->width(), kSeparatorHeight));
    item->setFlags(Qt::NoItemFlags);
    // Separators share Qt::NoItemFlags with group rows; this role keeps them from being taken for
    // a group.
    item->setData(SeparatorRole, true);
    m_pList->addItem(item);
    auto* line = new QWidget;
    line->setStyleSheet(QStringLiteral("QWidget{background-color: #D4D4D4; margin: 6px 6px 6px 3px; height: 1px;}"));
    line->setCursor(GetAppCursor(CURSOR_ARROW));
    // The item must already be in the list to be given a widget, and the list then owns that
    // widget.
    m_pList->setItemWidget(item, line);
    ++m_nSeparatorCount;
}

void UlvoTreeComboBox::SetItem(int row, const QString& text, const QVariant& value, bool isMember, bool enabled)
{
    QListWidgetItem* item = m_pList->item(row);
    if (!item)
        return;
    item->setText(text);
    item->setToolTip(text);
    item->setData(Qt::UserRole, value);
    // The order matters: UpdateItem sets the common height and colour, then FormatItem adds the
    // indent to a member or turns the row into a bold group. The tool tip keeps the text without
    // the indent.
    UpdateItem(row, enabled, false);
    FormatItem(row, text, isMember);
}

void UlvoTreeComboBox::UpdateItem(int row, bool enabled, bool noRefresh)
{
    QListWidgetItem* item = m_pList->item(row);
    if (!item) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "requested item not found");
        return;
    }
    // The grid has no width of its own (-1): a width of 0 keeps the hint valid, so the row is
    // 28 high as the pop-up's height counts it.
    item->setSizeHint(QSize(qMax(0, m_pList->gridSize().width()), kRowHeight));
    if (enabled) {
        item->setForeground(kMemberColour);
    } else {
        item->setFlags(Qt::NoItemFlags);
        item->setForeground(kDisabledColour);
    }
    // noRefresh lets a caller change many rows without redrawing the button and resizing the
    // pop-up for each.
    if (!noRefresh) {
        SlotUpdateTextPanel();
        UpdatePopupGeometry();
    }
}

// Has an effect in tree style only. A member gets two spaces, or in a collapsible list four if
// there is a group above it and none otherwise; SlotUpdateTextPanel trims them for the button. Any
// other row becomes an unselectable bold heading, with the down arrow of an expanded group when
// collapsible.
void UlvoTreeComboBox::FormatItem(int row, const QString& text, bool isMember)
{
    if (!m_blTreeStyle)
        return;
    QListWidgetItem* item = m_pList->item(row);
    if (!item)
        return;
    if (isMember) {
        if (!m_blCollapsible)
            item->setText(QStringLiteral("  ") + text);
        else
            item->setText(GetGroupItem(item) ? QStringLiteral("    ") + text : text);
        return;
    }
    QFont bold = m_pList->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setFlags(Qt::NoItemFlags);
    if (m_blCollapsible)
        item->setIcon(QIcon(ScalePath(kDownArrow)));
}

// Walks upwards from the item's own row, so a group row yields itself. An item that is not in the
// list has row -1 and yields null, as does a member with no group above it.
QListWidgetItem* UlvoTreeComboBox::GetGroupItem(QListWidgetItem* item) const
{
    for (int row = m_pList->row(item); row >= 0; --row) {
        QListWidgetItem* candidate = m_pList->item(row);
        if (!IsSeparator(candidate) && candidate->flags() == Qt::NoItemFlags)
            return candidate;
    }
    return nullptr;
}

void UlvoTreeComboBox::RemoveItem(int row)
{
    // takeItem hands the row over to the caller, hence the delete below; a row out of range gives
    // null and changes nothing.
    QListWidgetItem* item = m_pList->takeItem(row);
    if (!item)
        return;
    if (IsSeparator(item))
        --m_nSeparatorCount;
    delete item;
    SlotUpdateTextPanel();
    UpdatePopupGeometry();
}

void UlvoTreeComboBox::Clear()
{
    m_pList->clear();
    m_nSeparatorCount = 0;
    DeleteHiddenItems();
    SlotUpdateTextPanel();
    UpdatePopupGeometry();
}

// Frees the rows and not the group rows that key the map. The keys are not dereferenced, which
// lets Clear call this after the list has deleted them.
void UlvoTreeComboBox::DeleteHiddenItems()
{
    for (const QList<QListWidgetItem*>& items : qAsConst(m_hiddenItems))
        qDeleteAll(items);
    m_hiddenItems.clear();
}

void UlvoTreeComboBox::SetItemText(int row, const QString& text)
{
    if (QListWidgetItem* item = m_pList->item(row))
        item->setText(text);
}

void UlvoTreeComboBox::SetItemToolTip(int row, const QString& text)
{
    if (QListWidgetItem* item = m_pList->item(row))
        item->setToolTip(text);
}

QString UlvoTreeComboBox::ItemText(int row) const
{
    QListWidgetItem* item = m_pList->item(row);
    return item ? item->text() : QString();
}

int UlvoTreeComboBox::Count() const
{
    return m_pList->count();
}

int UlvoTreeComboBox::CurrentIndex() const
{
    return m_pList->currentRow();
}

QVariant UlvoTreeComboBox::ItemData(int row) const
{
    QListWidgetItem* item = m_pList->item(row);
    // With no such row the value is -1, so CurrentData also returns -1 while nothing is selected.
    return item ? item->data(Qt::UserRole) : QVariant(-1);
}

QString UlvoTreeComboBox::CurrentText() const
{
    // The button's own text may be shortened, so the full text is read from the tool tip. A
    // disabled box has an empty tool tip and gives an empty text.
    return m_pButton->toolTip();
}

// Returns the first match, or -1. Rows held by a collapsed group are outside the list and are not
// found.
int UlvoTreeComboBox::FindData(const QVariant& value) const
{
    // Source records compare by kind, server and id through their registered equality.
    for (int row = 0; row < m_pList->count(); ++row)
        if (m_pList->item(row)->data(Qt::UserRole) == value)
            return row;
    return -1;
}

void UlvoTreeComboBox::SetCurrentIndex(int row, bool silent)
{
    m_pList->setCurrentRow(row);
    QListWidgetItem* current = m_pList->currentItem();
    // A row out of range, such as the -1 of a failed FindData, ends here: the selection is
    // cleared, no signal goes out and the button keeps its text.
    if (!current)
        return;
    // The text panel is drawn once: eliding the text is the costly part of a selection.
    if (m_pList->currentRow() < 0 || current->flags() == Qt::NoItemFlags) {
        SlotUpdateTextPanel();
        return;
    }
    // The previous blocking state is restored afterwards, so a silent call inside a caller's own
    // blockSignals does not end that block early.
    const bool wasBlocked = silent ? blockSignals(true) : signalsBlocked();
    m_pButton->setChecked(false);
    SlotUpdateTextPanel();
    ShowPopup(false);
    emit SigActive(m_pList->currentRow());
    if (silent)
        blockSignals(wasBlocked);
}

// The placeholder stays until the next SlotUpdateTextPanel, which blanks the button when no row is
// current. Moving the current row does not raise itemChanged, so the last call here leaves the
// placeholder in place.
void UlvoTreeComboBox::ClearSelection()
{
    SetElidedButtonText(m_strPlaceholder, kButtonMargin);
    SetButtonToolTip(m_strPlaceholder);
    m_pList->setCurrentRow(-1);
}

void UlvoTreeComboBox::HidePopup()
{
    if (m_pList->isVisible()) {
        m_pButton->setChecked(false);
        ShowPopup(false);
    }
}

bool UlvoTreeComboBox::IsPopupVisible() const
{
    return m_pList->isVisible();
}

void UlvoTreeComboBox::ShowPopup(bool show)
{
    m_pList->setVisible(show);
    m_pBottomLine->setVisible(show);
    if (show) {
        m_pList->raise();
        // The line is a child of the list and has to lie above the list's viewport to be seen.
        m_pBottomLine->raise();
    }
}

void UlvoTreeComboBox::FollowHostEvents()
{
    m_hostEvents.Connect(this, &UlvoTreeComboBox::OnQEvent);
}

void UlvoTreeComboBox::OnQEvent(QObject* target, QEvent* event)
{
    if (!event || event->type() != QEvent::MouseButtonPress || !qobject_cast<QWidget*>(target))
        return;
    // The button handles its own press in SlotPressed. Closing the list here as well could make
    // that slot find it hidden and open it again.
    if (target == m_pButton || m_pList->verticalScrollBar()->underMouse())
        return;
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
    // The united rectangle also covers the 2 pixel gap between box and list, so a press in the gap
    // does not close the pop-up.
    const QRect area = GlobalRect(this, contentsRect()).united(GlobalRect(m_pList, m_pList->rect()));
    if (!area.contains(global)) {
        m_pButton->setChecked(false);
        ApplyButtonStyle();
        ShowPopup(false);
    } else if (m_blCollapsible) {
        ToggleGroupAt(global);
    }
}

void UlvoTreeComboBox::ToggleGroupAt(const QPoint& globalPos)
{
    // itemAt expects viewport coordinates, hence the mapping from the global position.
    QListWidgetItem* group = m_pList->itemAt(m_pList->viewport()->mapFromGlobal(globalPos));
    if (!group || group->flags() != Qt::NoItemFlags || IsSeparator(group))
        return;
    const int row = m_pList->row(group);
    if (group->data(CollapsedRole).toBool()) {
        // take() also removes the map entry, so ownership returns to the list with the inserts.
        // Held rows go back in their old order: for a group at row 3, two rows return as rows 4
        // and 5.
        const QList<QListWidgetItem*> held = m_hiddenItems.take(group);
        for (int i = 0; i < held.size(); ++i)
            m_pList->insertItem(row + 1 + i, held.at(i));
        group->setData(CollapsedRole, false);
        group->setIcon(QIcon(ScalePath(kDownArrow)));
    } else {
        QList<QListWidgetItem*>& held = m_hiddenItems[group];
        // Each taken row moves the rest up, so the next one is again at row + 1. The run ends at
        // the first row without flags, such as the next group or a separator, or at the end of the
        // list.
        while (QListWidgetItem* next = m_pList->item(row + 1)) {
            if (next->flags() == Qt::NoItemFlags)
                break;
            held.append(m_pList->takeItem(row + 1));
        }
        group->setData(CollapsedRole, true);
        group->setIcon(QIcon(ScalePath(kRightArrow)));
    }
    UpdatePopupGeometry();
}

// Rows already in the list keep their look; FormatItem reads these flags when a row is set, so
// call this before adding rows.
void UlvoTreeComboBox::SetTreeStyle(bool tree, bool collapsible)
{
    m_blTreeStyle = tree;
    m_blCollapsible = collapsible;
}

void UlvoTreeComboBox::SetMaxVisibleItems(int count)
{
    m_nMaxVisibleItems = count;
    UpdatePopupGeometry();
}

void UlvoTreeComboBox::SetFixedWidth(int width)
{
    setFixedWidth(width);
    m_pButton->setFixedSize(width, kRowHeight);
    // The height of 38 is one row of 28 plus the 10 that UpdatePopupGeometry adds, and the call to
    // it below replaces it with the height for the real row count.
    m_pList->setFixedSize(width, 38);
    m_pBottomLine->setFixedWidth(width);
    UpdatePopupGeometry();
}

void UlvoTreeComboBox::SetIconSize(const QSize& size)
{
    m_pList->setIconSize(size);
}

int UlvoTreeComboBox::GetDefaultRow() const
{
    if (m_nDefaultIndex != -1)
        return m_nDefaultIndex;
    for (int row = 0; row < m_pList->count(); ++row)
        if (m_pList->item(row)->flags() != Qt::NoItemFlags)
            return row;
    // With no selectable row the result is one past the last row. That is no valid row, so
    // SetCurrentIndex selects nothing and IsDefault is false.
    return m_pList->count();
}

void UlvoTreeComboBox::ResetToDefault()
{
    // Not silent, so listeners get SigActive before the row is committed.
    SetCurrentIndex(GetDefaultRow(), false);
    Commit();
}

void UlvoTreeComboBox::Revert()
{
    SetCurrentIndex(m_nCommittedIndex, false);
}

bool UlvoTreeComboBox::IsDirty()
{
    // Compares row numbers and not values, so inserting or removing rows above the selection can
    // change the answer.
    return CurrentIndex() != m_nCommittedIndex;
}

bool UlvoTreeComboBox::IsDefault()
{
    return !m_blNeverDefault && CurrentIndex() == GetDefaultRow();
}

void UlvoTreeComboBox::Commit()
{
    m_nCommittedIndex = CurrentIndex();
}

QStringList UlvoTreeComboBox::GetConditionValues() const
{
    return {CurrentText()};
}

void UlvoTreeComboBox::SlotPressed()
{
    ApplyButtonStyle();
    if (m_pList->count() > 0 && !m_pList->isVisible()) {
        // Set before the list is shown, so that the first mouse movement over it already finds the
        // flag and drops the mark on the current row.
        m_blPopupJustOpened = true;
        m_pList->setStyleSheet(PopupStyleOpen());
        ShowPopup(true);
        // Worked out anew at each opening, because the box may have moved within the pop-up's
        // parent since the last time.
        UpdatePopupGeometry();
    } else {
        ShowPopup(false);
    }
    emit SigPressed();
}

void UlvoTreeComboBox::OnActivated(QModelIndex ModelIndex)
{
    const int row = ModelIndex.row();
    QListWidgetItem* item = m_pList->item(row);
    // A click on a group, separator or disabled row leaves the pop-up open and the button
    // unchanged.
    if (row < 0 || !item || item->flags() == Qt::NoItemFlags)
        return;
    m_pButton->setChecked(false);
    SlotUpdateTextPanel();
    if (m_pList->isVisible())
        ShowPopup(false);
    emit SigActive(row);
}

void UlvoTreeComboBox::SlotUpdateTextPanel()
{
    QListWidgetItem* current = m_pList->currentItem();
    if (!current || m_pList->currentRow() < 0) {
        m_pButton->SetElidedText(QString());
        SetButtonToolTip(QString());
        return;
    }
    const QString text = current->text().trimmed();
    if (current->icon().isNull()) {
        m_pButton->setIcon(QIcon());
        m_pButton->setIconSize(QSize(0, 0));
        m_pButton->setStyleSheet(kButtonPadding8);
        m_blIconShown = false;
    } else {
        m_pButton->setIcon(current->icon());
        m_pButton->setIconSize(m_pList->iconSize());
        m_pButton->setStyleSheet(kButtonPadding4);
        m_blIconShown = true;
    }
    SetElidedButtonText(text, kButtonMargin);
    // Must follow SetElidedButtonText, which writes the tool tip regardless of state; this call
    // blanks it again for a disabled box.
    SetButtonToolTip(text);
}

// The margin is the width kept free of text, for the padding and the arrow: in a button 200 wide
// with a margin of 33, the text is cut with an ellipsis beyond 167 pixels.
void UlvoTreeComboBox::SetElidedButtonText(const QString& text, int margin)
{
    m_pButton->SetElidedText(m_pButton->fontMetrics().elidedText(text, Qt::ElideRight, m_pButton->width() - margin));
    m_pButton->setToolTip(text);
}

void UlvoTreeComboBox::SetButtonToolTip(const QString& text)
{
    m_pButton->setToolTip(isEnabled() ? text : QString());
}

void UlvoTreeComboBox::ApplyButtonStyle()
{
    m_pButton->setStyleSheet(QString());
    m_pButton->setStyleSheet(m_blIconShown ? kButtonPadding4 : kButtonPadding8);
}

void UlvoTreeComboBox::UpdatePopupGeometry()
{
    QWidget* parent = m_pList->parentWidget();
    if (!parent)
        return;
    // The box is 28 high, so 30 leaves a gap of 2 pixels below it.
    QPoint pos = mapTo(parent, QPoint(0, 30));
    // Group rows count as rows, separators separately. With 14 items, 2 of them separators, and a
    // maximum of 10, the height is 2 * 11 + 10 * 28 + 10 = 312.
    const int rows = qMax(0, qMin(m_nMaxVisibleItems, m_pList->count() - m_nSeparatorCount));
    m_pList->setFixedHeight(m_nSeparatorCount * kSeparatorHeight + rows * kRowHeight + 10);
    m_pBottomLine->setFixedWidth(m_pList->width());
    // When the parent ends before the list would, the list goes above the box instead, again 2
    // pixels away.
    if (parent->height() < m_pList->height() + pos.y())
        pos = mapTo(parent, QPoint(0, -2 - m_pList->height()));
    // Shifts the list sideways to stay inside the parent: at x = 500 with a width of 208 in a
    // parent 600 wide, it moves to 392.
    if (pos.x() < 0)
        pos.setX(0);
    else if (pos.x() + m_pList->width() > parent->width())
        pos.setX(parent->width() - m_pList->width());
    m_pList->move(pos);
    m_pBottomLine->move(m_pList->rect().bottomLeft());
    m_pArrow->move(width() - kArrowWidth, 0);
}

bool UlvoTreeComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Pointers compared only: the filter also sees the list's last events while it is destroyed.
    if (m_blPopupJustOpened && (type == QEvent::HoverMove || type == QEvent::MouseMove || type == QEvent::Enter) &&
        (watched == m_listGuard || watched == m_pListViewport)) {
        m_blPopupJustOpened = false;
        m_pList->setStyleSheet(QString::fromLatin1(kPopupStyleHover));
    }
    if (watched == m_pArrow && type == QEvent::Paint) {
        // The order of the tests ranks the states: disabled wins over pressed or open, and that
        // over hovered.
        int state = 0;
        if (!m_pButton->isEnabled())
            state = 3;
        else if (m_pButton->isDown() || m_pList->isVisible())
            state = 2;
        else if (m_pButton->underMouse())
            state = 1;
        DrawComboIndicator(m_pArrow, state);
    }
    // The filter only observes; the events go on to their widgets.
    return false;
}

void UlvoTreeComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        QListWidgetItem* current = m_pList->currentItem();
        // Enabling the box brings back the tool tip that disabling blanked, from the current row
        // or else from the placeholder.
        SetButtonToolTip(current && m_pList->currentRow() >= 0 ? current->text().trimmed() : m_strPlaceholder);
    }
    QWidget::changeEvent(event);
}

void UlvoTreeComboBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pButton->resize(width(), kRowHeight);
    // The arrow is placed by hand, so it must follow the right edge whenever the width changes.
    m_pArrow->move(width() - kArrowWidth, 0);
}
