// The source tree's order, keyword and hidden-key filters, and the look-ups of its items by key.
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Tree/UlvoSrcTreeWidgetInternal.h"

#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/UlvoDragLabels.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {
QString ColText(const QTreeWidgetItem* item, int column)
{
    return item ? item->data(column, Qt::EditRole).toString() : QString();
}

// Zero padding makes string order equal numeric order: 42 becomes "0000000042" and sorts before
// "0000000100". Ten digits hold the largest quint32, 4294967295, so no value outgrows the width.
QString TenDigits(quint32 value)
{
    return QStringLiteral("%1").arg(value, 10, 10, QLatin1Char('0'));
}

// Hiding a row costs the view a persistent index even when the row already has that state.
void SetHiddenIfChanged(QTreeWidgetItem* item, bool hidden)
{
    if (item->isHidden() != hidden)
        item->setHidden(hidden);
}
} // namespace

// Builds one string that sorts by type rank first and then by id or case-folded name. The rank
// part has a fixed width, so the second part decides only between equal ranks.
QString UlvoSrcTreeWidget::SortKey(const QTreeWidgetItem* item) const
{
    quint32 rank = quint32(GetSortRank(TreeColInt(item, SRC_COL_TYPE)));
    // A descending sort compares keys the other way round, and inverting the rank cancels that for
    // the types. Ranks 2 and 5 become 4294967293 and 4294967290; largest first still puts rank 2
    // ahead, so only the names or ids within a rank are reversed.
    if (m_blSortDescending)
        rank = ~rank;
    const QString second =
        m_blSortByTime ? TenDigits(quint32(TreeColInt(item, SRC_COL_ID))) : ColText(item, SRC_COL_NAME).toCaseFolded();
    return TenDigits(rank) + second;
}

// Works from the bottom up: each child gets its key and has its own children sorted before this
// level is reordered. The key is stored in a column, so the comparisons read it instead of
// computing it again.
void UlvoSrcTreeWidget::SortChildren(QTreeWidgetItem* parent)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        child->setData(SRC_COL_SORT_KEY, Qt::EditRole, SortKey(child));
        if (child->childCount() > 0)
            SortChildren(child);
    }
    // takeChildren detaches the items without deleting them; until addChildren puts them back,
    // this list is the only thing holding them, so nothing may return in between.
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    QList<bool> expanded;
    // Descending swaps the operands rather than reversing the result, so rows with equal keys keep
    // their earlier relative order in both directions.
    std::stable_sort(children.begin(), children.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const QString ka = ColText(a, SRC_COL_SORT_KEY);
        const QString kb = ColText(b, SRC_COL_SORT_KEY);
        return m_blSortDescending ? kb < ka : ka < kb;
    });
    for (QTreeWidgetItem* child : children)
        expanded.append(child->isExpanded());
    parent->addChildren(children);
    for (int i = 0; i < children.size(); ++i)
        children[i]->setExpanded(expanded[i] || children[i]->childCount() > 0);
}

void UlvoSrcTreeWidget::ApplySort()
{
    // The sources of each section are put in order as records and built again from the top.
    for (Section& section : m_sections) {
        // A header's section is sorted in every mode. The root section is sorted only in list mode
        // 3, or in mode 2 with a list mode other than 0; otherwise its records keep the order they
        // have.
        if (section.parent || (m_nListMode != 0 && m_nMode == 2) || m_nListMode == 3)
            SortSection(section);
        ResetSection(section);
    }
    // The states are kept by row position. They are put back inside the next loop, before the root
    // itself is sorted, while position i still means the same row.
    QList<bool> expanded;
    for (int i = 0; i < topLevelItemCount(); ++i)
        expanded.append(topLevelItem(i)->isExpanded());
    const bool rootSection = FindSection(nullptr) != nullptr;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        // A section's rows get their order as they are built.
        if (!rootSection && !FindSection(top))
            SortChildren(top);
        top->setExpanded(expanded[i]);
    }
    // Sorting the root moves the header items but does not delete them, so the sections' parent
    // pointers stay valid for the filling that follows.
    if (!rootSection && ((m_nListMode != 0 && m_nMode == 2) || m_nListMode == 3))
        SortChildren(invisibleRootItem());
    for (Section& section : m_sections)
        FillSection(section, 0);
    FillShown();
}

void UlvoSrcTreeWidget::SetSortOptions(bool byTime, bool descending)
{
    if (byTime == m_blSortByTime && descending == m_blSortDescending)
        return;
    m_blSortByTime = byTime;
    m_blSortDescending = descending;
    ApplySort();
}

// An empty keyword matches every row. ApplyFilter then treats each header as forced, so a header
// stays visible even when hidden keys remove all its sources, unless its category is hidden.
bool UlvoSrcTreeWidget::Matches(const QTreeWidgetItem* item) const
{
    return m_strKeyword.isEmpty() || ColText(item, SRC_COL_NAME).contains(m_strKeyword, Qt::CaseInsensitive);
}

// Sets the hidden state of the row and everything below it, and returns whether the row is
// visible. The forced flag passes down from a matching ancestor and replaces only the keyword
// test: hidden keys and types still remove a leaf.
bool UlvoSrcTreeWidget::FilterItem(QTreeWidgetItem* item, bool forced)
{
    // A row that shows the expand indicator counts as a branch even with no children yet, so it is
    // not judged as a source.
    const bool leaf = item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator && item->childCount() == 0;
    if (leaf) {
        const bool visible = (forced || Matches(item)) &&
                             (m_hiddenKeySet.isEmpty() || !m_hiddenKeySet.contains(GetItemKey(item))) &&
                             (m_hiddenTypes.isEmpty() || !m_hiddenTypes.contains(TreeColInt(item, SRC_COL_TYPE)));
        SetHiddenIfChanged(item, !visible);
        return visible;
    }
    const int type = TreeColInt(item, SRC_COL_TYPE);
    if (!IsHeader(item)) {
        // A hidden key does not hide a row that has children; it only makes it unselectable. A
        // hidden camera whose port still shows therefore remains as the port's parent but cannot
        // be picked.
        const bool selectable =
            (type == SRC_TREE_CAMERA || type == SRC_TREE_IOMODULE) && !m_hiddenKeySet.contains(GetItemKey(item));
        const Qt::ItemFlags flags =
            selectable ? item->flags() | Qt::ItemIsSelectable : item->flags() & ~Qt::ItemIsSelectable;
        // Setting flags tells every view of a changed item even when nothing changed.
        if (flags != item->flags())
            item->setFlags(flags);
    }
    const bool childForced = forced || Matches(item);
    bool anyVisible = false;
    // The recursive call stands left of the || so that it runs for every child. The other way
    // round, the first visible child would end the filtering and leave later siblings in their old
    // state.
    for (int i = 0; i < item->childCount(); ++i)
        anyVisible = FilterItem(item->child(i), childForced) || anyVisible;
    // A branch that matches keeps its children and stays visible.
    const bool visible = childForced || anyVisible;
    SetHiddenIfChanged(item, !visible);
    return visible;
}

void UlvoSrcTreeWidget::ApplyFilter()
{
    m_blFiltered = true;
    bool anyShown = false;
    if (Section* root = FindSection(nullptr)) {
        // A flat tree: its rows are the root section's; an unset category reads as 0.
        const bool categoryHidden = !m_hiddenTypes.isEmpty() && m_hiddenTypes.contains(0);
        FilterSection(*root, false, categoryHidden);
        for (char shown : root->shown)
            anyShown = anyShown || shown;
        // The hint needs a keyword: a tree emptied by hidden keys or types alone emits false. A
        // tree that is itself hidden emits nothing.
        if (!isHidden())
            emit SigEmptyResult(!anyShown && !m_strKeyword.isEmpty());
        FillShown();
        return;
    }
    const int count = topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        // m_hiddenTypes serves two tests: here its numbers are compared with a header's category,
        // while FilterItem compares them with a leaf's type.
        const bool topCategoryHidden =
            !m_hiddenTypes.isEmpty() && m_hiddenTypes.contains(TreeColInt(top, SRC_COL_CATEGORY));
        if (Section* section = FindSection(top)) {
            const bool forced = Matches(top);
            FilterSection(*section, forced, false);
            bool any = false;
            for (char shown : section->shown)
                any = any || shown;
            const bool matched = forced || any;
            SetHiddenIfChanged(top, !matched || topCategoryHidden);
            // A match under a hidden category does not count as shown, so the hint can appear
            // although the keyword matched something.
            anyShown = anyShown || (matched && !topCategoryHidden);
            continue;
        }
        // The filter's answer is the row's state: asking the view again costs a look-up per row.
        const bool matched = FilterItem(top, false);
        if (matched && topCategoryHidden)
            top->setHidden(true);
        anyShown = anyShown || (matched && !topCategoryHidden);
    }
    if (!isHidden())
        emit SigEmptyResult(!anyShown && !m_strKeyword.isEmpty());
    FillShown();
}

void UlvoSrcTreeWidget::SetKeyword(const QString& keyword)
{
    m_strKeyword = keyword;
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetHiddenKeys(const QList<UlvoSrcKey>& keys)
{
    m_hiddenKeys = keys;
    // The list and the set must change together. A key given twice stays twice in the list but
    // once in the set, which is why SetHiddenKey takes it out with removeAll.
    m_hiddenKeySet = QSet<UlvoSrcKey>(keys.cbegin(), keys.cend());
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetHiddenTypes(const QList<int>& types)
{
    m_hiddenTypes = types;
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetHiddenKeysAndTypes(const QList<UlvoSrcKey>& keys, const QList<int>& types)
{
    // One filter pass for both: each pass touches every row of the tree.
    m_hiddenKeys = keys;
    m_hiddenKeySet = QSet<UlvoSrcKey>(keys.cbegin(), keys.cend());
    m_hiddenTypes = types;
    ApplyFilter();
}

void UlvoSrcTreeWidget::SetKeyAvailable(const UlvoSrcKey& key, bool available)
{
    // A source not built yet need not be: the filter reads its record.
    if (ListsKey(key))
        SetHiddenKey(key, !available);
}

// Works by the item's key, not the item itself, so every row with that key is affected. Null is
// ignored.
void UlvoSrcTreeWidget::SetItemAvailable(QTreeWidgetItem* item, bool available)
{
    if (item)
        SetHiddenKey(GetItemKey(item), !available);
}

// Runs the filter even when the key was already in the wanted state. Each call costs a full pass,
// so many keys are better set at once through SetHiddenKeysAndTypes.
void UlvoSrcTreeWidget::SetHiddenKey(const UlvoSrcKey& key, bool hidden)
{
    if (!hidden) {
        m_hiddenKeys.removeAll(key);
        m_hiddenKeySet.remove(key);
    } else if (!m_hiddenKeySet.contains(key)) {
        m_hiddenKeys.append(key);
        m_hiddenKeySet.insert(key);
    }
    ApplyFilter();
}

// Returns the collected items, active ones first, each followed by its direct children. They are
// not the rows on screen, so hiding or selecting them does not change the visible tree.
QList<QTreeWidgetItem*> UlvoSrcTreeWidget::GetAllItems() const
{
    QList<QTreeWidgetItem*> all;
    for (const QList<QTreeWidgetItem*>* list : {&m_items.items, &m_items.inactive}) {
        for (QTreeWidgetItem* item : *list) {
            all.append(item);
            for (int c = 0; c < item->childCount(); ++c)
                all.append(item->child(c));
        }
    }
    return all;
}

QString UlvoSrcTreeWidget::GetItemName(const UlvoSrcKey& key) const
{
    for (QTreeWidgetItem* item : GetAllItems()) {
        if (GetItemKey(item) == key)
            return ColText(item, SRC_COL_NAME);
    }
    return QString();
}

// An unknown key gives 0, which a caller cannot tell from a source whose status is 0. As in
// GetItemName, each call walks the collected items and the first match wins.
int UlvoSrcTreeWidget::GetItemStatus(const UlvoSrcKey& key) const
{
    for (QTreeWidgetItem* item : GetAllItems()) {
        if (GetItemKey(item) == key)
            return TreeColInt(item, SRC_COL_STATUS);
    }
    return 0;
}

// Returns a row of the visible tree, unlike GetItemName, which reads the collected items. With a
// root section, that section's answer is final, even when it is null.
QTreeWidgetItem* UlvoSrcTreeWidget::FindItemByKey(const UlvoSrcKey& key) const
{
    // A source found in a section's records is built for the caller: the lazily built rows
    // are part of what the tree shows, not of what it holds.
    auto* self = const_cast<UlvoSrcTreeWidget*>(this);
    if (Section* root = self->FindSection(nullptr))
        return self->FindInSection(*root, key);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        if (Section* section = self->FindSection(top)) {
            if (QTreeWidgetItem* found = self->FindInSection(*section, key))
                return found;
            continue;
        }
        if (QTreeWidgetItem* found = FindBuiltItem(top, key))
            return found;
    }
    return nullptr;
}

// Looks at three levels at most: the top row, its children and their children. A header is skipped
// as a result, but its children are still searched.
QTreeWidgetItem* UlvoSrcTreeWidget::FindBuiltItem(QTreeWidgetItem* top, const UlvoSrcKey& key)
{
    if (!IsHeader(top) && GetItemKey(top) == key)
        return top;
    for (int c = 0; c < top->childCount(); ++c) {
        QTreeWidgetItem* child = top->child(c);
        if (GetItemKey(child) == key)
            return child;
        for (int g = 0; g < child->childCount(); ++g) {
            if (GetItemKey(child->child(g)) == key)
                return child->child(g);
        }
    }
    return nullptr;
}

bool UlvoSrcTreeWidget::IsRemoteServerHeader(const QTreeWidgetItem* item) const
{
    // The row is judged by its name alone: in list mode 0 with host id 0 on a CMS host, any
    // top-level row not named as text 3571 counts. Changing how top-level rows are named changes
    // this answer.
    return item && !item->parent() && m_nListMode == 0 && m_nHbId == 0 && GetStoreAccess()->IsCmsHost() &&
           item->text(SRC_COL_NAME) != GetText(3571);
}
