#include "gui/Category/UlvoCategoryTreeWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Category/UlvoCategoryKeys.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
const int kRole = Qt::UserRole;

QVariant Col(const QTreeWidgetItem* item, int column)
{
    return item ? item->data(column, kRole) : QVariant();
}

QString CountText(const QTreeWidgetItem* item)
{
    return QString::number(Col(item, CATEG_COL_COUNT).toInt());
}

void WriteRow(QTreeWidgetItem* item, const QString& text, int count)
{
    item->setData(CATEG_COL_TEXT, kRole, text);
    item->setData(CATEG_COL_COUNT, kRole, count);
    item->setToolTip(0, text);
    item->setToolTip(1, text);
}
} // namespace

UlvoCategoryTreeWidget::UlvoCategoryTreeWidget(QWidget* parent) : QTreeWidget(parent), m_pSelectedJson(new Json::Value)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAnimated(true);
    setExpandsOnDoubleClick(false);
    setHeaderHidden(true);
    setMouseTracking(true);
    setIndentation(0);
    viewport()->installEventFilter(this);
    // One visible column; the others hold the row's data so the model stays consistent.
    setColumnCount(CATEG_COL_STAMP + 1);
    for (int column = 1; column <= CATEG_COL_STAMP; ++column)
        hideColumn(column);
    m_arrowCollapsed = QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_right_normal.png")));
    m_arrowExpanded = QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_down_normal.png")));
    connect(this, &QTreeWidget::currentItemChanged, this, &UlvoCategoryTreeWidget::SlotExpandItem);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(0, 0), false);
    new UlvoFadingMask(this, verticalScrollBar());
}

void UlvoCategoryTreeWidget::SetBigStyle(bool on)
{
    m_blBigStyle = on;
    RepolishWidget(this);
}

QString UlvoCategoryTreeWidget::EntryText(const std::string& treeKey, const std::string& entryName) const
{
    const QString key = QString::fromStdString(treeKey);
    const QString entry = QString::fromStdString(entryName);
    if (m_entryTexts.contains(key) && m_entryTexts.value(key).contains(entry))
        return m_entryTexts.value(key).value(entry);
    if (m_entryTextIds.contains(key) && m_entryTextIds.value(key).contains(entry))
        return GetText(m_entryTextIds.value(key).value(entry));
    return DefaultEntryText(treeKey, entryName);
}

// The cached row of the key, or a new one, placed at index under parent (null: top level).
QTreeWidgetItem* UlvoCategoryTreeWidget::PlaceRow(const QString& key, QTreeWidgetItem* parent, int index)
{
    QTreeWidgetItem* item = m_itemCache.value(key);
    if (!item) {
        item = new QTreeWidgetItem;
        if (parent)
            parent->addChild(item);
        else
            addTopLevelItem(item);
    } else if (!parent) {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG3, "Cache hit [%s], original index [%d]",
                 qUtf8Printable(Col(item, CATEG_COL_TEXT).toString()), indexOfTopLevelItem(item));
    }
    QTreeWidgetItem* holder = parent ? parent : invisibleRootItem();
    const int current = holder->indexOfChild(item);
    if (current < 0) {
        // A cached row that lost its place (a sub-row whose parent changed): put it here.
        if (item->parent())
            item->parent()->removeChild(item);
        else if (indexOfTopLevelItem(item) >= 0)
            takeTopLevelItem(indexOfTopLevelItem(item));
        holder->insertChild(qBound(0, index, holder->childCount()), item);
    } else if (current != index) {
        const bool expanded = item->isExpanded();
        holder->takeChild(current);
        holder->insertChild(qBound(0, index, holder->childCount()), item);
        item->setExpanded(expanded);
    }
    m_itemCache.insert(key, item);
    return item;
}

void UlvoCategoryTreeWidget::UpdateEntry(const std::string& categoryKey, const std::string& entryName,
                                         const Json::Value& entry, int index, int stamp, bool firstLevel)
{
    if (categoryKey != m_treeKey) {
        m_treeKey = categoryKey;
        SetBigStyle(IsBigStyleKey(categoryKey) || m_bigStyleKeys.contains(QString::fromStdString(categoryKey)));
    }
    const QString key = ItemKey(m_treeKey, entryName, entryName);
    QTreeWidgetItem* row = PlaceRow(key, nullptr, index);
    const QString text = EntryText(m_treeKey, entryName);
    WriteRow(row, text, EntryCount(entry));
    row->setData(CATEG_COL_ENTRY, kRole, QString::fromStdString(entryName));
    row->setData(CATEG_COL_KEY, kRole, key);
    row->setData(CATEG_COL_FIRST_LEVEL, kRole, firstLevel);
    row->setData(CATEG_COL_STAMP, kRole, stamp);
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG2, "Entry name [%s], new index [%d]", entryName.c_str(),
             index);

    if (entryName == "-1" || !entry.isObject())
        return;
    int childIndex = 0;
    for (const std::string& member : entry.getMemberNames()) {
        if (member == "-1")
            continue;
        const QString childKey = ItemKey(m_treeKey, member, entryName);
        // A member keyed like its own row cannot be a sub-row: the cache holds one row per
        // key, and reusing the row under itself would make it its own child. For a day that
        // is every member but its halves (a server may send the day's bounds beside them).
        if (childKey == key) {
            ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG2, "Member [%s] of entry [%s] is not a sub-entry",
                     member.c_str(), entryName.c_str());
            continue;
        }
        QTreeWidgetItem* child = PlaceRow(childKey, row, childIndex++);
        const Json::Value& value = entry[member];
        WriteRow(child, EntryText(m_treeKey, member), IntInRange(value, 0));
        child->setData(CATEG_COL_ENTRY, kRole, QString::fromStdString(entryName));
        child->setData(CATEG_COL_KEY, kRole, childKey);
        child->setData(CATEG_COL_FIRST_LEVEL, kRole, firstLevel);
        child->setData(CATEG_COL_STAMP, kRole, stamp);
    }
}

void UlvoCategoryTreeWidget::Forget(QTreeWidgetItem* item)
{
    if (m_pHoverItem == item)
        m_pHoverItem = nullptr;
    // A row that goes must not stay waiting for a confirmation or underlined.
    if (m_pPendingItem == item)
        m_pPendingItem = nullptr;
    if (m_pHoverServerItem == item)
        m_pHoverServerItem = nullptr;
}

void UlvoCategoryTreeWidget::RemoveDeletedEntries()
{
    if (topLevelItemCount() == 0) {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_WARN, "No entry in this tree");
        return;
    }
    const int stamp = Col(topLevelItem(0), CATEG_COL_STAMP).toInt();
    const QList<QString> keys = m_itemCache.keys();
    QList<QTreeWidgetItem*> doomed;
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        QTreeWidgetItem* item = m_itemCache.value(*it);
        if (!item || Col(item, CATEG_COL_STAMP).toInt() == stamp)
            continue;
        if (!m_itemCache.remove(*it)) {
            ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR, "Can not remove item [%s] from the hash",
                     qUtf8Printable(Col(item, CATEG_COL_TEXT).toString()));
            continue;
        }
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "Item [%s] has been deleted",
                 qUtf8Printable(Col(item, CATEG_COL_TEXT).toString()));
        Forget(item);
        // Children stay alive until their own turn; they carry the same old stamp.
        item->takeChildren();
        doomed.append(item);
    }
    qDeleteAll(doomed);
}

bool UlvoCategoryTreeWidget::SelectByKey(const QString& key, bool firstLevel)
{
    if (topLevelItemCount() == 0)
        return false;
    QTreeWidgetItem* fallback = topLevelItem(firstLevel && topLevelItemCount() >= 2 ? 1 : 0);
    QTreeWidgetItem* chosen = nullptr;
    bool found = false;
    if (!(firstLevel && key == QLatin1String("-1"))) {
        for (int i = 0; i < topLevelItemCount() && !chosen; ++i) {
            QTreeWidgetItem* top = topLevelItem(i);
            if (Col(top, CATEG_COL_KEY).toString() == key) {
                chosen = top;
                top->setExpanded(true);
                break;
            }
            for (int c = 0; c < top->childCount(); ++c) {
                if (Col(top->child(c), CATEG_COL_KEY).toString() == key) {
                    chosen = top->child(c);
                    top->setExpanded(true);
                    break;
                }
            }
        }
        found = chosen != nullptr;
    }
    if (!chosen)
        chosen = fallback;
    scrollToItem(chosen, QAbstractItemView::PositionAtCenter);
    setCurrentItem(chosen);
    return found;
}

const Json::Value& UlvoCategoryTreeWidget::GetSelectedJson()
{
    m_pSelectedJson.reset(new Json::Value);
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return *m_pSelectedJson;
    QTreeWidgetItem* row = selected.first();
    Json::Value& json = *m_pSelectedJson;
    CategoryRowData data;
    data.entryName = Col(row, CATEG_COL_ENTRY).toString().toStdString();
    data.itemKey = Col(row, CATEG_COL_KEY).toString();
    data.text = Col(row, CATEG_COL_TEXT).toString();
    json["category"] = m_treeKey;
    json["entry"] = data.entryName;
    json["count"] = Col(row, CATEG_COL_COUNT).toInt();
    json["id"] = data.itemKey.toStdString();
    AddSelectionExtras(m_treeKey, data, json);
    return json;
}

QString UlvoCategoryTreeWidget::GetSelectedKey() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : Col(selected.first(), CATEG_COL_KEY).toString();
}

int UlvoCategoryTreeWidget::GetFirstEntryCount() const
{
    return topLevelItemCount() == 0 ? -1 : Col(topLevelItem(0), CATEG_COL_COUNT).toInt();
}

void UlvoCategoryTreeWidget::ClearEntries()
{
    m_pHoverItem = nullptr;
    m_pPendingItem = nullptr;
    m_pHoverServerItem = nullptr;
    m_itemCache.clear();
    clear();
}

bool UlvoCategoryTreeWidget::IsOwnerLocked() const
{
    auto* lockable = dynamic_cast<UlvoLockable*>(m_pLockOwner.data());
    return lockable && lockable->IsLocked();
}

bool UlvoCategoryTreeWidget::IsServerLevel() const
{
    return m_treeKey == "server" && m_treeMode == 0;
}

QRect UlvoCategoryTreeWidget::ArrowSquare(const QRect& row) const
{
    return QRect(row.left() + 20, row.top() + (row.height() - 16) / 2, 16, 16);
}

bool UlvoCategoryTreeWidget::IsOnServerCount(QTreeWidgetItem* item, const QPoint& pos) const
{
    if (!item || !IsServerLevel())
        return false;
    const QRect row = visualItemRect(item);
    if (pos.y() < row.height())
        return false;
    const QSize size = fontMetrics().size(0, CountText(item));
    const QRect count(row.right() - 40 - size.width() + 1, row.top() + (row.height() - size.height()) / 2, size.width(),
                      size.height());
    return count.contains(pos);
}

void UlvoCategoryTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    if (IsOwnerLocked() || !item || event->pos().x() - visualItemRect(item).left() >= kRowWidth)
        return;
    if (event->button() == Qt::RightButton) {
        if (m_pContextMenu) {
            m_contextPos = event->globalPos();
            if (item == currentItem())
                SlotShowContextMenu();
        }
    } else if (IsOnServerCount(item, event->pos())) {
        emit SigAfterTreeCountTextSelected(Col(item, CATEG_COL_KEY).toInt());
    }
    if (!Col(item, CATEG_COL_FIRST_LEVEL).toBool())
        setCurrentItem(item);
    const bool inArrow = ArrowSquare(visualItemRect(item)).contains(event->pos());
    if (inArrow && item->isExpanded() && event->button() != Qt::RightButton)
        item->setExpanded(false);
    else
        item->setExpanded(true);
}

void UlvoCategoryTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!IsServerLevel())
        return;
    QTreeWidgetItem* item = itemAt(event->pos());
    if (item && event->pos().y() >= visualItemRect(item).height())
        emit SigAfterTreeCountTextSelected(Col(item, CATEG_COL_KEY).toInt());
}

void UlvoCategoryTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    setCursor(GetAppCursor(item ? CURSOR_POINTING_HAND : CURSOR_ARROW));
    if (IsServerLevel()) {
        m_pHoverServerItem = item;
        viewport()->update();
    }
    if (item != m_pHoverItem) {
        QTreeWidgetItem* old = m_pHoverItem;
        m_pHoverItem = item;
        if (old)
            viewport()->update(visualItemRect(old));
        if (item)
            viewport()->update(visualItemRect(item));
    }
}

void UlvoCategoryTreeWidget::leaveEvent(QEvent* event)
{
    m_pHoverServerItem = nullptr;
    viewport()->update();
    m_pHoverItem = nullptr;
    QTreeWidget::leaveEvent(event);
}

bool UlvoCategoryTreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QTreeWidgetItem* item = itemAt(mouse->pos());
            if (mouse->button() == Qt::LeftButton && item && item != currentItem() && m_pDirtyWatch &&
                m_pDirtyWatch->IsDirty() && !IsOwnerLocked()) {
                if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1)) {
                    m_pPendingItem = item;
                    connect(box, &UlvoMsgWidget::SigYesClicked, this, &UlvoCategoryTreeWidget::SlotSelectNextItem);
                }
                return true;
            }
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton && !m_pContextMenu)
                return true;
            if (type == QEvent::MouseButtonDblClick && mouse->button() != Qt::LeftButton)
                return true;
        }
        // A press that will ask for confirmation must not move the selection first.
        if (type == QEvent::MouseButtonPress && m_pDirtyWatch && m_pDirtyWatch->IsDirty()) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QTreeWidgetItem* item = itemAt(mouse->pos());
            if (mouse->button() == Qt::LeftButton && item && item != currentItem())
                return true;
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

void UlvoCategoryTreeWidget::SlotExpandItem(QTreeWidgetItem* pCurrent, QTreeWidgetItem* pPrevious)
{
    if (pPrevious)
        pPrevious->setSelected(false);
    if (pCurrent)
        pCurrent->setSelected(true);
    m_blSelectionPending = true;
    emit SigAfterTreeItemSelected();
}

void UlvoCategoryTreeWidget::SlotAfterEntryLoad()
{
    m_blSelectionPending = false;
    if (!m_contextPos.isNull() && m_pContextMenu) {
        m_pContextMenu->PopupAt(m_contextPos, this);
        m_contextPos = QPoint();
    }
}

void UlvoCategoryTreeWidget::SlotShowContextMenu()
{
    if (!m_pContextMenu || m_blSelectionPending)
        return;
    m_pContextMenu->PopupAt(m_contextPos, this);
    m_contextPos = QPoint();
}

void UlvoCategoryTreeWidget::SlotSelectNextItem()
{
    if (!m_pPendingItem)
        return;
    const QString key = Col(m_pPendingItem, CATEG_COL_KEY).toString();
    m_pPendingItem = nullptr;
    SelectByKey(key, false);
}

void UlvoCategoryTreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    const QString text = Col(item, CATEG_COL_TEXT).toString();
    const QString count = m_treeMode == 2 ? QString() : CountText(item);
    const QRect row = option.rect;
    const QRect draw(row.left(), row.top(), kRowWidth, row.height());
    const bool selected = item->isSelected();
    const bool hovered = item == m_pHoverItem && !selected && !Col(item, CATEG_COL_FIRST_LEVEL).toBool();
    painter->save();
    if (selected)
        painter->fillRect(row, QColor(QStringLiteral("#D5E5EE")));
    else
        painter->fillRect(draw, QColor(QStringLiteral("#EEEEEE")));
    if (hovered)
        painter->fillRect(row, QColor(QStringLiteral("#DFEBF2")));
    QRect textRect = draw.adjusted(item->parent() ? 48 : 20, 0, -20, 0);
    if (item->childCount() > 0)
        textRect.setLeft(textRect.left() + 18);
    QFont font = painter->font();
    font.setPixelSize(14);
    font.setBold(selected);
    painter->setFont(font);
    painter->setPen(QColor(QStringLiteral("#36434D")));
    const QFontMetrics metrics(font);
    const int countWidth = metrics.horizontalAdvance(count);
    const int room = textRect.width() - qMax(countWidth, 10) - 10;
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, room));
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, count);
    if (item->childCount() > 0) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QPixmap& arrow = item->isExpanded() ? m_arrowExpanded : m_arrowCollapsed;
        painter->drawPixmap(ArrowSquare(row), arrow);
    }
    if (item == m_pHoverServerItem && indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) != 0) {
        const int y = row.top() + (row.height() - metrics.height()) / 2 + metrics.height();
        painter->drawLine(kRowWidth - countWidth - 20, y, kRowWidth - 20, y);
    }
    painter->restore();
}
