// The visible tree's rows, built only as far as they are shown. Each parent of collected
// sources (a category or server header, or the root of a flat tree) is a section: its
// sources as records in their order, the filter's answer for each, and the items built so
// far. A section gets a first batch when it is arranged and further batches when its last
// built row comes near the bottom of the view; the filter reads the records, so a source
// deep in a collapsed header is found without building the rows above it.
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Tree/UlvoSrcTreeWidgetInternal.h"

#include <QScrollBar>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {
// Rows built at a time: a few screens of a tree of the panel's height.
constexpr int kBatchRows = 100;
} // namespace

UlvoSrcTreeWidget::Section& UlvoSrcTreeWidget::SectionOf(QTreeWidgetItem* parent)
{
    if (Section* found = FindSection(parent))
        return *found;
    m_sections.emplace_back();
    m_sections.back().parent = parent;
    return m_sections.back();
}

UlvoSrcTreeWidget::Section* UlvoSrcTreeWidget::FindSection(const QTreeWidgetItem* parent) const
{
    for (const Section& section : m_sections) {
        if (section.parent == parent)
            return const_cast<Section*>(&section);
    }
    return nullptr;
}

bool UlvoSrcTreeWidget::RecordLess(const SrcRecord& a, const SrcRecord& b) const
{
    // The order of the sort key of the rows (rank, then id or folded name), read apart.
    if (a.rank != b.rank)
        return a.rank < b.rank;
    if (m_blSortByTime)
        return m_blSortDescending ? quint32(b.id) < quint32(a.id) : quint32(a.id) < quint32(b.id);
    return m_blSortDescending ? b.foldedName < a.foldedName : a.foldedName < b.foldedName;
}

void UlvoSrcTreeWidget::SortSection(Section& section)
{
    const std::vector<SrcRecord>& records = m_items.records;
    std::stable_sort(section.order.begin(), section.order.end(),
                     [&](int a, int b) { return RecordLess(records[size_t(a)], records[size_t(b)]); });
}

bool UlvoSrcTreeWidget::Passes(const SrcRecord& record, bool forced) const
{
    // As the filter of a built row decides, read from the record.
    const bool matches = m_strKeyword.isEmpty() || record.name.contains(m_strKeyword, Qt::CaseInsensitive);
    if (record.children.empty())
        return (forced || matches) && (m_hiddenKeySet.isEmpty() || !m_hiddenKeySet.contains(record.key)) &&
               (m_hiddenTypes.isEmpty() || !m_hiddenTypes.contains(record.type));
    const bool childForced = forced || matches;
    bool anyVisible = false;
    for (const SrcRecord& child : record.children)
        anyVisible = Passes(child, childForced) || anyVisible;
    return childForced || anyVisible;
}

void UlvoSrcTreeWidget::ResetSection(Section& section)
{
    for (QTreeWidgetItem* item : section.built)
        delete item;
    section.built.assign(section.order.size(), nullptr);
    section.shown.assign(section.order.size(), 1);
    if (m_blFiltered) {
        for (size_t p = 0; p < section.order.size(); ++p)
            section.shown[p] =
                Passes(m_items.records[size_t(section.order[p])], section.forced) && !section.categoryHidden;
    }
    section.cursor = 0;
}

QTreeWidgetItem* UlvoSrcTreeWidget::BuildAt(Section& section, size_t position)
{
    if (QTreeWidgetItem* built = section.built[position])
        return built;
    size_t row = 0;
    for (size_t p = 0; p < position; ++p)
        row += section.built[p] ? 1 : 0;
    QTreeWidgetItem* item = m_items.records[size_t(section.order[position])].item->clone();
    if (section.parent)
        section.parent->insertChild(int(row), item);
    else
        insertTopLevelItem(int(row), item);
    section.built[position] = item;
    // As a sort of the whole tree leaves a row: its children in order, and expanded.
    if (item->childCount() > 0) {
        SortChildren(item);
        item->setExpanded(true);
    }
    if (m_blFiltered)
        FilterItem(item, section.forced);
    return item;
}

void UlvoSrcTreeWidget::FillSection(Section& section, int rows)
{
    // A section never has fewer than one batch of its shown rows built.
    size_t builtShown = 0;
    for (size_t p = 0; p < section.cursor; ++p)
        builtShown += section.built[p] && section.shown[p] ? 1 : 0;
    const size_t want = std::max<size_t>(builtShown + size_t(rows), kBatchRows);
    while (section.cursor < section.order.size() && builtShown < want) {
        const size_t position = section.cursor++;
        if (!section.shown[position])
            continue;
        BuildAt(section, position);
        ++builtShown;
    }
}

void UlvoSrcTreeWidget::FilterSection(Section& section, bool forced, bool categoryHidden)
{
    section.forced = forced;
    section.categoryHidden = categoryHidden;
    const std::vector<SrcRecord>& records = m_items.records;
    size_t missing = 0;
    for (size_t p = 0; p < section.order.size(); ++p) {
        section.shown[p] = Passes(records[size_t(section.order[p])], forced) && !categoryHidden;
        if (QTreeWidgetItem* item = section.built[p]) {
            const bool matched = FilterItem(item, forced);
            if (matched && categoryHidden && !item->isHidden())
                item->setHidden(true);
        } else if (section.shown[p] && p < section.cursor) {
            ++missing;
        }
    }
    if (missing == 0)
        return;
    // Rows above the cursor that the filter shows again: a few are put in their places, many
    // (a keyword cleared) are built again from the top as far as they are shown.
    if (missing > size_t(kBatchRows)) {
        ResetSection(section);
        FillSection(section, 0);
        return;
    }
    for (size_t p = 0; p < section.cursor; ++p) {
        if (section.shown[p] && !section.built[p])
            BuildAt(section, p);
    }
}

QTreeWidgetItem* UlvoSrcTreeWidget::FindInSection(Section& section, const UlvoSrcKey& key)
{
    const std::vector<SrcRecord>& records = m_items.records;
    for (size_t p = 0; p < section.order.size(); ++p) {
        const SrcRecord& record = records[size_t(section.order[p])];
        bool inChildren = false;
        if (record.key != key) {
            for (const SrcRecord& child : record.children)
                inChildren = inChildren || child.key == key;
            if (!inChildren)
                continue;
        }
        QTreeWidgetItem* item = BuildAt(section, p);
        if (!inChildren)
            return item;
        for (int c = 0; c < item->childCount(); ++c) {
            if (GetItemKey(item->child(c)) == key)
                return item->child(c);
        }
    }
    return nullptr;
}

bool UlvoSrcTreeWidget::ListsKey(const UlvoSrcKey& key) const
{
    for (const Section& section : m_sections) {
        for (int index : section.order) {
            const SrcRecord& record = m_items.records[size_t(index)];
            if (record.key == key)
                return true;
            for (const SrcRecord& child : record.children) {
                if (child.key == key)
                    return true;
            }
        }
    }
    // Rows that no section holds (a tree filled by its owner, or kept from an earlier load).
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        if (FindSection(top) || FindSection(nullptr))
            continue;
        if (FindBuiltItem(top, key))
            return true;
    }
    return false;
}

void UlvoSrcTreeWidget::FillShown()
{
    // The rows built here expand, and scroll the view: those signals come back here.
    if (m_sections.empty() || m_blFilling)
        return;
    m_blFilling = true;
    // Rows are built while the last built row of an expanded section lies less than a view's
    // height below the view.
    const int limit = std::max(viewport()->height(), 1) * 2;
    for (bool grew = true; grew;) {
        grew = false;
        for (Section& section : m_sections) {
            // A section not arranged yet (its sort comes last) waits for it.
            if (section.cursor >= section.order.size() || section.built.size() != section.order.size())
                continue;
            if (section.parent && (!section.parent->isExpanded() || section.parent->isHidden()))
                continue;
            QTreeWidgetItem* last = section.parent;
            for (size_t p = section.cursor; p > 0; --p) {
                QTreeWidgetItem* item = section.built[p - 1];
                if (item && !item->isHidden()) {
                    last = item;
                    break;
                }
            }
            if (last && visualItemRect(last).top() > limit)
                continue;
            const size_t before = section.cursor;
            FillSection(section, kBatchRows);
            grew = grew || section.cursor != before;
        }
    }
    m_blFilling = false;
}
