// How a privilege form takes its content: the rows of its objects, sorted by group and kind,
// the rules applied over them, and for a long section (a big site's 100,000 cameras) all that
// in slices between the window's other events, the form saying so until it is done.
#include "main/app/User/Privilege/PrivilegeEditForm.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/Tables/PrivilegeTables.h"

#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// A section of up to this many objects is built at once; a longer one in slices. A slice runs
// rows in runs of kSliceRun until it has taken kSliceMs, so the window's other events wait
// no longer than that.
constexpr int kObjectsAtOnce = 2000;
constexpr int kSliceRun = 256;
constexpr int kSliceMs = 15;
} // namespace

// What a content being built holds until its last row is made.
struct PrivilegeEditForm::PendingContent
{
    struct Entry
    {
        AuthObject object;
        int group;
        int typeOrder;
    };
    QVector<Entry> sorted;
    int next = 0;
    // Made in slices rather than at once.
    bool sliced = false;
    int columns = 0;
    bool grouped = false;
    QMap<QString, bool> expandStates;
    QSet<int> groups;
    RowBuildCache cache;
    // Commit came while rows were still to be made: they are committed as they come, as they
    // would have been had they been made before it.
    bool committed = false;
};

void PrivilegeEditForm::SetContent(const QVariantList& objects, int section, int privilegeType)
{
    DropPendingContent();
    m_nSection = section;
    m_nPrivilegeType = privilegeType;
    MarkFactsStale();
    QStringList titles;
    for (int text : PrivObjColumnTexts().value({privilegeType, section}))
        titles << GetText(text);
    m_checkColumns.clear();
    for (int column = 1; column < titles.size(); ++column)
        m_checkColumns.insert(column);
    BuildKeyTables();
    DetachFilter();
    StartContent(objects, titles);
    // The advanced operations' rules reach across rows: that section is always made at once.
    m_pending->sliced = objects.size() > kObjectsAtOnce && section != PRIV_OBJ_ADV_OPER;
    if (m_pending->sliced) {
        if (!m_pSliceTimer) {
            m_pSliceTimer = new QTimer(this);
            m_pSliceTimer->setInterval(0);
            connect(m_pSliceTimer, &QTimer::timeout, this, &PrivilegeEditForm::BuildContentSlice);
        }
        m_pSliceTimer->start();
        return;
    }
    BuildRows(m_pending->sorted.size());
    FinishContent();
}

void PrivilegeEditForm::DropPendingContent()
{
    if (m_pSliceTimer)
        m_pSliceTimer->stop();
    m_pending.reset();
}

void PrivilegeEditForm::BuildContentSlice()
{
    if (!m_pending) {
        m_pSliceTimer->stop();
        return;
    }
    QElapsedTimer slice;
    slice.start();
    while (m_pending->next < m_pending->sorted.size() && slice.elapsed() < kSliceMs)
        BuildRows(std::min(m_pending->sorted.size(), m_pending->next + kSliceRun));
    if (m_pending->next >= m_pending->sorted.size()) {
        m_pSliceTimer->stop();
        FinishContent();
    }
}

void PrivilegeEditForm::EnsureContentBuilt() const
{
    if (!m_pending)
        return;
    auto* self = const_cast<PrivilegeEditForm*>(this);
    self->m_pSliceTimer->stop();
    self->BuildRows(m_pending->sorted.size());
    self->FinishContent();
}

void PrivilegeEditForm::Commit()
{
    if (m_pending)
        m_pending->committed = true;
    CommitRows(0, m_pModel->rowCount());
}

void PrivilegeEditForm::CommitRows(int first, int last)
{
    // Only a row whose cells differ from its stored object gets a new one (an equal one would
    // change nothing); its facts follow it here rather than all rows' being read again.
    for (int row = first; row < last; ++row) {
        if (!IsObjectRow(row) || IsRowAsStored(row))
            continue;
        const QVariantMap object = ReadRowObject(row);
        const RowFacts kept = Facts(row);
        m_blCommitting = true;
        m_pModel->setData(m_pModel->index(row, 0), object, PRIV_ROLE_OBJECT);
        m_blCommitting = false;
        if (!m_blFactsStale && row < m_rowFacts.size()) {
            RowFacts& facts = m_rowFacts[row];
            facts = FactsOf(AuthObject(object), kept.group);
            facts.root = kept.root;
        }
    }
}

bool PrivilegeEditForm::DropRowsSlice()
{
    DropPendingContent();
    // Nobody sees the rows go: the proxy lets go of them first, at once.
    DetachFilter();
    QElapsedTimer slice;
    slice.start();
    m_blMakingRows = true;
    while (m_pModel->rowCount() > 0 && slice.elapsed() < kSliceMs) {
        const int rows = std::min(m_pModel->rowCount(), kSliceRun * 8);
        m_pModel->removeRows(m_pModel->rowCount() - rows, rows);
    }
    m_blMakingRows = false;
    m_rowFacts.resize(m_pModel->rowCount());
    return m_pModel->rowCount() == 0;
}

int PrivilegeEditForm::RowCountToDrop() const
{
    return m_pModel->rowCount();
}

void PrivilegeEditForm::StartContent(const QVariantList& objects, const QStringList& titles)
{
    {
        // The rows to come, and their facts, are noted as they are made.
        m_blMakingRows = true;
        m_pModel->clear();
        m_blMakingRows = false;
    }
    m_rowsByGroupAndType.clear();
    m_unshown.clear();
    m_rowFacts.clear();
    m_blFactsStale = false;
    m_pending = std::make_shared<PendingContent>();
    // By group, then by the order of the types. Each object is read once, here: its
    // group and type serve the sort and the rows.
    QVector<PendingContent::Entry>& sorted = m_pending->sorted;
    sorted.reserve(objects.size());
    for (const QVariant& value : objects) {
        const AuthObject object(value.toMap());
        sorted.append({object, object.GroupId(), AuthObjTypeOrder().value(object.GetType(), 0)});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const PendingContent::Entry& a, const PendingContent::Entry& b) {
        return a.group != b.group ? a.group < b.group : a.typeOrder < b.typeOrder;
    });
    const int checks = titles.size() - 1;
    m_pending->columns = titles.size();
    m_pModel->setColumnCount(titles.size());
    for (int column = 0; column < titles.size(); ++column) {
        m_pModel->setHeaderData(column, Qt::Horizontal, titles[column], Qt::DisplayRole);
        m_pModel->setHeaderData(column, Qt::Horizontal, titles[column], Qt::EditRole);
        if (column == 0) {
            m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                    Qt::TextAlignmentRole);
            m_pTable->SetColumnStretch(column, qMax(1, 20 - 3 * checks));
        } else {
            m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
            m_pTable->SetColumnStretch(column, 3);
            m_pDelegate->SetCheckColumn(column, true);
            UlvoCheckBoxHeaderView::SetCheckBoxColumn(column, m_pModel, Qt::DisplayRole, false);
        }
    }
    m_pending->grouped = GroupedPrivObjKinds().contains(m_nSection);
    m_rowFacts.reserve(sorted.size() + 8);
}

void PrivilegeEditForm::BuildRows(int until)
{
    PendingContent& pending = *m_pending;
    const int firstRow = m_pModel->rowCount();
    m_blMakingRows = true;
    // The row facts are taken here, from the objects at hand, rather than read back.
    for (; pending.next < until; ++pending.next) {
        const PendingContent::Entry& entry = pending.sorted.at(pending.next);
        const AuthObject& object = entry.object;
        if (!object.HasName()) {
            m_unshown << object.ToMap();
            continue;
        }
        const int group = entry.group;
        if (pending.grouped && !pending.groups.contains(group)) {
            pending.groups.insert(group);
            const int type = object.GetType();
            const bool device = type == 0 || type == 1 || type == 2 || type == 7 || type == 8;
            const bool expanded = !device || group == 0;
            QStandardItem* title = CreateCheckItem(group, expanded);
            // Item rows name their group by text; the group row answers to the same text.
            title->setData(QString::number(group), ROLE_GROUP_NAME);
            title->setText(object.GroupName());
            QList<QStandardItem*> row{title};
            for (int column = 1; column < pending.columns; ++column)
                row << new QStandardItem;
            m_pModel->appendRow(row);
            m_rowFacts.append(RowFacts());
            pending.expandStates.insert(QString::number(group), expanded);
        }
        const QList<QStandardItem*> items = BuildRow(object, group, &pending.cache);
        if (items.isEmpty())
            continue;
        m_rowsByGroupAndType[{group, object.GetType()}] << m_pModel->rowCount();
        m_pModel->appendRow(items);
        m_rowFacts.append(FactsOf(object, group));
    }
    m_blMakingRows = false;
    // The rules of each row read that row alone (the advanced operations' are made at once):
    // the rows made now take them now.
    const int lastRow = m_pModel->rowCount();
    if (pending.sliced && lastRow > firstRow)
        RefreshRows(firstRow, lastRow);
    if (pending.committed)
        CommitRows(firstRow, lastRow);
}

void PrivilegeEditForm::FinishContent()
{
    const std::shared_ptr<PendingContent> pending = std::move(m_pending);
    const bool sliced = pending->sliced;
    for (RowFacts& facts : m_rowFacts)
        if (facts.object)
            facts.root = FindRootRow(facts.group, facts.type);
    m_blFactsStale = m_rowFacts.size() != m_pModel->rowCount();
    SlotFormMode(m_nMode);
    m_pTable->ApplyColumnWidths();
    if (!pending->expandStates.isEmpty())
        m_pFilterModel->SetGroupExpandStates(pending->expandStates);
    // Made at once, the rows take their rules now; made in slices, they took them as they came.
    if (!sliced)
        RefreshAllRows();
    else
        m_pTable->viewport()->update();
    AttachFilter();
    m_pHint->SetHint(GetText(PrivObjNoneTexts().value(m_nSection)), 1);
    if (sliced)
        emit SigContentReady();
}

QList<QStandardItem*> PrivilegeEditForm::BuildRow(const AuthObject& object, int group, RowBuildCache* cache) const
{
    QList<QStandardItem*> items;
    const int columns = m_checkColumns.size() + 1;
    items.reserve(columns);
    const QList<bool> ticks = object.GetKeyValues();
    // Every cell is read-only and names its group; a check cell holds its tick besides.
    const auto startCell = [group](QStandardItem* item) {
        item->setEditable(false);
        item->setData(QString::number(group), ROLE_ITEM_GROUP);
        return QSharedPointer<QStandardItem>(item);
    };
    auto name = cache->nameCells.constFind(group);
    if (name == cache->nameCells.cend())
        name = cache->nameCells.insert(group, startCell(new QStandardItem));
    QStandardItem* item = name.value()->clone();
    QString kind = GetSrcItemTypeText(object.GetType(), object.IsFisheye(), object.GetDeviceType());
    const QString shownName = object.GetName();
    QString fullName = shownName;
    if (object.HasStatus()) {
        const QString status = GetCamStatusText(object.GetStatus());
        kind += QStringLiteral(" ") + status;
        fullName += QStringLiteral(" ") + status;
    }
    if (kind.trimmed().isEmpty()) {
        item->setToolTip(fullName);
    } else {
        const QPair<int, QPair<int, int>> key{object.GetType(), {object.GetStatus(), object.GetDeviceType()}};
        auto icon = cache->icons.constFind(key);
        if (icon == cache->icons.cend())
            icon = cache->icons.insert(key, GetSrcItemIcon(key.first, key.second.first, key.second.second, 0));
        item->setData(icon.value(), Qt::DecorationRole);
        item->setData(QStringList{kind, fullName}, ROLE_CELL_TOOLTIPS);
    }
    item->setData(shownName, Qt::DisplayRole);
    item->setData(object.ToMap(), PRIV_ROLE_OBJECT);
    items << item;
    for (int column = 1; column < columns; ++column) {
        const QPair<int, bool> key{group, ticks.value(column - 1, false)};
        auto check = cache->checkCells.constFind(key);
        if (check == cache->checkCells.cend()) {
            QSharedPointer<QStandardItem> cell = startCell(new PrivilegeCheckItem);
            cell->setData(key.second, Qt::DisplayRole);
            check = cache->checkCells.insert(key, cell);
        }
        items << check.value()->clone();
    }
    return items;
}
