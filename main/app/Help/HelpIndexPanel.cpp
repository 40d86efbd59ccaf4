/*
 * Shows the help contents as a tree inside a side panel that can be dragged and collapsed. SetTree
 * turns nested node maps into items, keeps each map on its item and indexes the items by id;
 * lookup, selection and topic search then work from that index. A click sends the stored map out
 * through the tree's signal, which the panel passes on as its own. The mouse handlers keep the
 * hovered index that drawRow reads. Dragging and the collapse animation both steer the panel
 * through its maximum width alone.
 */
#include "main/app/Help/HelpIndexPanel.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoResizeRegion.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/Help/Search/HelpPageInfo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimeLine>
#include <QVBoxLayout>

namespace {
const int kIndexIndent = 20;
const int kIndexIconBox = 16;

// Online titles are shown as they come; offline ones are lookup keys in which a colon stands as an
// underscore, so "a:b" is looked up as "a_b".
QString ContentsTitle(const QString& text, bool online)
{
    if (online)
        return text;
    QString key = text;
    return GetTextByKey(key.replace(QLatin1Char(':'), QLatin1Char('_')));
}

void DrawBoxedPixmap(QPainter* painter, const QRect& row, const QPixmap& pixmap)
{
    // The box spans the full row height so that the icon is centred vertically: in a row 24 pixels
    // high it starts 4 pixels below the top.
    const QRect box(row.left(), row.top(), kIndexIconBox, row.height());
    QRect target(0, 0, kIndexIconBox, kIndexIconBox);
    target.moveCenter(box.center());
    painter->drawPixmap(target, pixmap);
}
} // namespace

QPixmap GetContentsItemIcon(const QVariantMap& node, bool topLevel)
{
    // A null pixmap makes drawRow leave no gap for an icon, so the title moves left.
    if (topLevel)
        return QPixmap();
    const QPixmap icon = GetHelpPageIcon(node.value(QStringLiteral("id")).toString());
    if (!icon.isNull())
        return icon;
    const bool branch = !node.value(QStringLiteral("children")).toList().isEmpty();
    InitHelpResources();
    return LoadScaledPixmap(branch ? QStringLiteral(":/Help/images/%x/ContentsIcon/folder.png")
                                   : QStringLiteral(":/Help/images/%x/ContentsIcon/note.png"),
                            QSize(16, 16));
}

HelpIndexTreeWidget::HelpIndexTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setIndentation(kIndexIndent);
    // Without tracking, Qt reports moves only while a button is held, and the hover mark would not
    // follow the pointer.
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHeaderHidden(true);
    setObjectName(QStringLiteral("HelpIndexTree"));
    connect(this, &QTreeWidget::itemClicked, this, &HelpIndexTreeWidget::SlotItemClick);
}

// Builds the item and, by recursion, its whole subtree. The returned item has no owner yet: the
// caller must add it to a parent or to the tree.
QTreeWidgetItem* HelpIndexTreeWidget::BuildItem(const QVariantMap& node, bool online)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, ContentsTitle(node.value(QStringLiteral("text")).toString(), online));
    // A title longer than the panel is drawn cut short: the whole of it shows under the pointer.
    item->setToolTip(0, item->text(0));
    item->setData(0, NODE_ROLE, node);
    for (const QVariant& child : node.value(QStringLiteral("children")).toList())
        item->addChild(BuildItem(child.toMap(), online));
    // A node without an id gets a row but no index entry, so SelectItem and FocusTopic cannot
    // reach it. For a repeated id the later insert wins; children are inserted before their
    // parent.
    const QString id = node.value(QStringLiteral("id")).toString();
    if (!id.isEmpty())
        m_items.insert(id, item);
    return item;
}

void HelpIndexTreeWidget::SetTree(const QVariantList& tree, bool online)
{
    m_hovered = QPersistentModelIndex();
    clear();
    // The index holds plain pointers to items that clear() has just deleted, so it must be emptied
    // with the tree.
    m_items.clear();
    for (const QVariant& node : tree)
        addTopLevelItem(BuildItem(node.toMap(), online));
    // Expansion is state of the view, so it is set only once the items are in the tree. Deeper
    // levels stay closed.
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setExpanded(true);
}

QVariantMap HelpIndexTreeWidget::GetItemData(const QString& id) const
{
    QTreeWidgetItem* item = m_items.value(id);
    return item ? item->data(0, NODE_ROLE).toMap() : QVariantMap();
}

// Opens the item itself as well as its ancestors, then selects and scrolls to it. The item must
// not be null.
void HelpIndexTreeWidget::Reveal(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* up = item; up; up = up->parent())
        up->setExpanded(true);
    item->setSelected(true);
    setCurrentItem(item);
    scrollToItem(item, QAbstractItemView::EnsureVisible);
}

void HelpIndexTreeWidget::SelectItem(const QString& id)
{
    QTreeWidgetItem* item = m_items.value(id);
    // An unknown id therefore leaves no row selected.
    clearSelection();
    if (item)
        Reveal(item);
}

void HelpIndexTreeWidget::FocusTopic(const QString& topic)
{
    if (topic.isEmpty())
        return;
    // The map runs in id order, so when several nodes match, the one with the smallest id is
    // taken. Without a match the selection stays as it was.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const QVariantMap node = it.value()->data(0, NODE_ROLE).toMap();
        if (node.value(QStringLiteral("link")).toString() == topic ||
            node.value(QStringLiteral("topic")).toString() == topic) {
            clearSelection();
            Reveal(it.value());
            return;
        }
    }
}

void HelpIndexTreeWidget::SlotItemClick(QTreeWidgetItem* pItem, int)
{
    // Top-level rows are section headings: a click on one neither emits the signal nor opens it.
    if (!pItem || !pItem->parent())
        return;
    emit SigItemClicked(pItem->data(0, NODE_ROLE).toMap());
    // After a double click the row is left as that click put it; opening it here would undo a
    // close.
    if (!m_blDoubleClicked)
        pItem->setExpanded(true);
    m_blDoubleClicked = false;
}

void HelpIndexTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    // Read before the base handler runs, because that emits itemClicked and SlotItemClick then
    // opens the row. mouseDoubleClickEvent needs the state from before the click.
    m_blExpandedAtRelease = item && item->isExpanded();
    QTreeWidget::mouseReleaseEvent(event);
}

void HelpIndexTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_blExpandedAtRelease) {
        // The first click has just opened this row; the double click must not close it.
        setExpandsOnDoubleClick(false);
        QTreeWidget::mouseDoubleClickEvent(event);
        setExpandsOnDoubleClick(true);
    } else {
        QTreeWidget::mouseDoubleClickEvent(event);
    }
    m_blDoubleClicked = true;
}

void HelpIndexTreeWidget::RepaintRow(const QModelIndex& index)
{
    // The visual rect covers just the indented cell, while drawRow paints from edge to edge, hence
    // the widening by a viewport width on both sides.
    if (index.isValid())
        viewport()->update(visualRect(index).adjusted(-viewport()->width(), 0, viewport()->width(), 0));
}

void HelpIndexTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    setCursor(GetAppCursor(index.isValid() ? 3 : 0));
    // The old row is repainted as well as the new one, or it would keep its hover colour.
    RepaintRow(m_hovered);
    m_hovered = index.isValid() ? QPersistentModelIndex(index) : QPersistentModelIndex();
    RepaintRow(m_hovered);
    QTreeWidget::mouseMoveEvent(event);
}

void HelpIndexTreeWidget::leaveEvent(QEvent* event)
{
    RepaintRow(m_hovered);
    m_hovered = QPersistentModelIndex();
    QTreeWidget::leaveEvent(event);
}

void HelpIndexTreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor(QStringLiteral("#36434D")));
    QRect row = option.rect;
    // The background ignores the indentation and fills the whole viewport width.
    row.setLeft(0);
    row.setWidth(viewport()->width());
    // The tree hands a row the state of the whole view: whether the row is selected is the
    // selection model's to say, or the opened page would never show marked.
    const bool selected =
        (option.state & QStyle::State_Selected) || (selectionModel() && selectionModel()->isSelected(index));
    // Selection takes precedence over hover, so a selected row keeps its colour under the pointer.
    if (selected)
        painter->fillRect(row, QColor(QStringLiteral("#D5E5EE")));
    else if (m_hovered.isValid() && index.row() == m_hovered.row() && index.parent() == m_hovered.parent())
        painter->fillRect(row, QColor(QStringLiteral("#DFEBF2")));
    QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    int depth = 0;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        ++depth;
    QRect rect = option.rect;
    // A row at depth 2 has its arrow at 40, its icon at 60 and its title at 80 pixels. setLeft
    // keeps the right edge, so the width shrinks along with each step.
    rect.setLeft(row.left() + depth * kIndexIndent);
    if (item->childCount() > 0) {
        const QString arrow = item->isExpanded()
                                  ? QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_down_normal.png")
                                  : QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_right_normal.png");
        DrawBoxedPixmap(painter, rect, LoadScaledPixmap(arrow, QSize(16, 16)));
    }
    // The arrow's place is kept for leaves too, so that siblings line up.
    rect.setLeft(rect.left() + kIndexIconBox + 4);
    const QPixmap icon = GetContentsItemIcon(item->data(0, NODE_ROLE).toMap(), !item->parent());
    if (!icon.isNull()) {
        DrawBoxedPixmap(painter, rect, icon);
        rect.setLeft(rect.left() + kIndexIconBox + 4);
    }
    const QString text = painter->fontMetrics().elidedText(item->text(0), Qt::ElideRight, rect.width());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

HelpIndexPanel::HelpIndexPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HelpIndexPanel"));
    setMaximumWidth(START_WIDTH);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    m_pTitle = new UlvoLabel(TranslateTextKey("helpbrowser_hbtoc"), this);
    m_pTitle->setObjectName(QStringLiteral("HelpIndexTitleLabel"));
    m_pCollapse = new UlvoBaseButton(this);
    m_pCollapse->setObjectName(QStringLiteral("HelpIndexCollapseButton"));
    m_pCollapse->setCheckable(true);
    m_pCollapse->setFixedSize(24, 24);
    header->addWidget(m_pTitle, 1);
    header->addWidget(m_pCollapse);
    header->addSpacing(10);
    column->addLayout(header);
    m_pDivider = new QWidget(this);
    m_pDivider->setObjectName(QStringLiteral("HorizontalDivider"));
    m_pDivider->setFixedHeight(1);
    column->addWidget(m_pDivider);
    m_pTree = new HelpIndexTreeWidget(this);
    column->addWidget(m_pTree);
    m_pSpacer = new QWidget(this);
    // Stands in for the tree while the panel is collapsed, taking up the free height below the
    // button.
    m_pSpacer->hide();
    column->addWidget(m_pSpacer, 1);
    outer->addLayout(column);
    auto* vertical = new QWidget(this);
    vertical->setObjectName(QStringLiteral("VerticalDivider"));
    vertical->setFixedWidth(4);
    outer->addWidget(vertical);
    m_pResize = new UlvoResizeRegion(this, this, UlvoResizeRegion::RIGHT);
    connect(m_pResize, &UlvoResizeRegion::SigDragForResize, this, &HelpIndexPanel::SlotSetGeometry);
    connect(m_pCollapse, &QPushButton::clicked, this, &HelpIndexPanel::SlotCollapsePanel);
    connect(m_pTree, &HelpIndexTreeWidget::SigItemClicked, this, &HelpIndexPanel::SigItemClicked);
}

void HelpIndexPanel::SlotCollapsePanel(bool blCollapse)
{
    // The open width has to be noted before the state flips; a collapsed panel would only report
    // its strip.
    if (!m_blCollapsed)
        m_nSavedWidth = width();
    if (blCollapse == m_blCollapsed)
        return;
    m_blCollapsed = blCollapse;
    // On opening, the parts appear before the animation; on closing, they stay until its finished
    // signal hides them.
    if (!blCollapse)
        SlotUpdateVisible();
    if (!m_pTimeLine) {
        m_pTimeLine = new QTimeLine(200, this);
        m_pTimeLine->setUpdateInterval(20);
        connect(m_pTimeLine, &QTimeLine::valueChanged, this, &HelpIndexPanel::SlotSetWidth);
        connect(m_pTimeLine, &QTimeLine::finished, this, &HelpIndexPanel::SlotUpdateVisible);
    }
    // Start is the open end and end the collapsed one in both directions; opening simply runs the
    // same line backward, from 1 to 0.
    m_nStartWidth = qMin(m_nSavedWidth, int(MAX_WIDTH));
    m_nEndWidth = COLLAPSED_WIDTH;
    // QTimeLine refuses to start while it is running, so a click during the animation needs this
    // stop.
    m_pTimeLine->stop();
    m_pTimeLine->setDirection(blCollapse ? QTimeLine::Forward : QTimeLine::Backward);
    m_pTimeLine->start();
}

void HelpIndexPanel::SlotSetWidth(qreal value)
{
    // From 234 to 28, a value of 0.5 gives 117 + 14 = 131 pixels.
    setMaximumWidth(int(m_nStartWidth * (1 - value) + m_nEndWidth * value));
}

void HelpIndexPanel::SlotUpdateVisible()
{
    const bool shown = !m_blCollapsed;
    m_pTitle->setVisible(shown);
    m_pDivider->setVisible(shown);
    m_pResize->setVisible(shown);
    m_pTree->setVisible(shown);
    m_pSpacer->setVisible(!shown);
}

void HelpIndexPanel::SlotSetGeometry(QRect rect)
{
    // Just the width of the dragged rectangle counts: 400 becomes 360 and 100 becomes 194.
    setMaximumWidth(qBound(int(MIN_WIDTH), rect.width(), int(MAX_WIDTH)));
}

void HelpIndexPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The resize region belongs to none of the layouts, so it is told here of each new size.
    m_pResize->UpdateGeometry();
}
