/*
 * Shows the source cardholder's copyable attributes as a two-column tree, name and Apply box, and
 * reports the ticked ones by key. The constructor fills a QStandardItemModel with group rows at
 * the top level and attribute rows as their children. An attribute's value travels on its name
 * cell under ROLE_VALUE_TEXT, where the delegate finds it for both drawing and measuring. Ticks
 * are kept in the source model, while preview mode only filters the proxy, so switching modes
 * changes neither the ticks nor the key list.
 */
#include "main/app/Door/CardholderTab/Batch/CardholderAttributeTable.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchIcons.h"
#include "main/app/Door/CardholderTab/DoorCardholderDates.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>

using namespace CardholderAttribute;

namespace {
const int kAttributeApplyColumn = 1;
const int kAttributeTextFlags = Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip;
const QColor kAttributeValueColor(0xAB, 0xAB, 0xAB);

// Tests whether the role is set, not whether its text is empty: a cell without the role gets no
// suffix, while an empty stored string still gives " - ".
QString ValueSuffix(const QModelIndex& index)
{
    const QVariant value = index.data(ROLE_VALUE_TEXT);
    return value.isValid() ? QStringLiteral(" - %1").arg(value.toString()) : QString();
}

QString HolderAttrText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

CardholderAttributeTableDelegate::CardholderAttributeTableDelegate(QObject* parent) : UlvoGroupTableDelegate(parent) {}

void CardholderAttributeTableDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem& option,
                                                const QModelIndex& index, QRect& rect) const
{
    // Paired with the restore at the end, so this cell's font and grey pen do not carry over to
    // the next cell.
    painter->save();
    const QVariant font = index.data(Qt::FontRole);
    if (font.canConvert<QFont>())
        painter->setFont(font.value<QFont>());
    // Attribute rows store an invalid variant here, which does not convert to a brush, so their
    // name keeps the pen the painter came with.
    const QVariant brush = index.data(Qt::ForegroundRole);
    if (brush.canConvert<QBrush>())
        painter->setPen(brush.value<QBrush>().color());
    const QString name = index.data(Qt::DisplayRole).toString();
    painter->drawText(rect, kAttributeTextFlags, name);
    QRect valueRect = rect;
    // The suffix starts where the name ends: with the rect's left edge at 40 and a name 60 px
    // wide, it is drawn from 100.
    valueRect.setLeft(rect.left() + QFontMetrics(option.font).horizontalAdvance(name));
    const QString suffix = ValueSuffix(index);
    if (!suffix.isEmpty()) {
        painter->setPen(kAttributeValueColor);
        painter->drawText(valueRect, kAttributeTextFlags, suffix);
    }
    painter->restore();
}

// Measures name and suffix separately and adds the widths, matching the side-by-side drawing in
// DrawText: a 60 px name and a 50 px suffix need 110 px. The height is the larger of the two. Only
// the name decides hasText.
QSize CardholderAttributeTableDelegate::TextSize(const QModelIndex& index, bool* hasText) const
{
    const QString name = index.data(Qt::DisplayRole).toString();
    *hasText = !name.isEmpty();
    const QFontMetrics metrics(View() ? View()->font() : QFont());
    const QSize own = name.isEmpty() ? QSize(0, 0) : metrics.size(Qt::TextSingleLine, name);
    const QSize extra = metrics.size(Qt::TextSingleLine, ValueSuffix(index));
    return QSize(own.width() + extra.width(), qMax(own.height(), extra.height()));
}

CardholderAttributeTable::CardholderAttributeTable(QWidget* parent, int mode, const QMap<int, QVariant>& sourceData)
    : UlvoGroupTable(parent, mode), m_sourceData(sourceData)
{
    m_editIcon = GetCardholderBatchCheckIcon(false);
    m_previewIcon = GetCardholderBatchCheckIcon(true);
    // Fetched before the replacement, because a Qt view neither owns nor deletes the delegate it
    // is given; the old one would otherwise stay alive until its parent goes.
    QAbstractItemDelegate* previous = itemDelegate();
    setItemDelegate(new CardholderAttributeTableDelegate(this));
    if (previous)
        previous->deleteLater();
    m_sourceModel = new QStandardItemModel(0, 2, this);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, HolderAttrText("smartsearch_attributes"), Qt::DisplayRole);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, HolderAttrText("tq_common_common_apply"), Qt::DisplayRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, m_editIcon, Qt::DecorationRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    // The check-box header reads this mark to draw and toggle the Apply column's box.
    m_sourceModel->setHeaderData(kAttributeApplyColumn, Qt::Horizontal, true, 2257);
    SetSortingEnabled(true, ROLE_SORT);

    using namespace DoorCardholder;
    // The order of the calls from here on is the order in which GetCheckedAttrKeys joins the keys,
    // so moving a row also changes the request string.
    const QModelIndex info = AddGroupRow(HolderAttrText("tq_common_device_info"));
    for (int role : {ROLE_DESCRIPTION, ROLE_DEPARTMENT, ROLE_TITLE})
        AddAttributeRow(info, role, ValueTextOf(role));
    const QModelIndex credentials = AddGroupRow(HolderAttrText("tq_common_credential"));
    // The PIN is copied, never shown.
    AddAttributeRow(credentials, ROLE_PIN, QVariant());
    for (int role : {ROLE_VALID_FROM, ROLE_VALID_UNTIL, ROLE_ENABLE_LONG_ACCESS_TIME})
        AddAttributeRow(credentials, role, ValueTextOf(role));
    const QModelIndex rule = AddGroupRow(HolderAttrText("axis_access_controller_access_rule"));
    AddAttributeRow(rule, ROLE_ACSRULE_NAME_LIST, ValueTextOf(ROLE_ACSRULE_NAME_LIST));
    SlotExpandAll();
}

// The time counts only while its enable flag is true; a missing flag is an invalid variant, reads
// as false and also gives "--".
QString CardholderAttributeTable::FormatValidDate(const QVariant& time, const QVariant& enabled)
{
    if (!enabled.toBool())
        return QStringLiteral("--");
    // The day the editor and the list show for the same time.
    return CardholderDates::DateText(time.toLongLong());
}

// Each date is paired with its own enable role. A role absent from the source data still gives a
// result: "--" for a date, the disable text for long access time, and an empty string for the
// rest.
QString CardholderAttributeTable::ValueTextOf(int role) const
{
    using namespace DoorCardholder;
    switch (role) {
    case ROLE_VALID_FROM:
        return FormatValidDate(m_sourceData.value(ROLE_VALID_FROM), m_sourceData.value(ROLE_ENABLE_VALID_FROM));
    case ROLE_VALID_UNTIL:
        return FormatValidDate(m_sourceData.value(ROLE_VALID_UNTIL), m_sourceData.value(ROLE_ENABLE_VALID_UNTIL));
    case ROLE_ENABLE_LONG_ACCESS_TIME:
        return m_sourceData.value(role).toBool() ? HolderAttrText("camera_cam_param_enable")
                                                 : HolderAttrText("camera_cam_param_disable");
    default:
        return m_sourceData.value(role).toString();
    }
}

void CardholderAttributeTable::AddAttributeRow(const QModelIndex& group, int role, const QVariant& valueText)
{
    // itemFromIndex returns null for an index of another model, so group must come from the source
    // model; a proxy index would add no row.
    QStandardItem* groupRow = m_sourceModel->itemFromIndex(group);
    if (!groupRow)
        return;
    if (groupRow->columnCount() < 2)
        groupRow->setColumnCount(2);
    // The names come from the editor's field labels, some of which end in a colon: as the
    // rows of a table they read alike, without one.
    QString name = GetText(CardholderBatchEditTexts().value(role));
    // Repeats until no colon is left at the end, so "Title::" also becomes "Title"; a colon inside
    // the name stays.
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    auto* nameItem = new QStandardItem;
    nameItem->setData(name, Qt::EditRole);
    nameItem->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);
    nameItem->setData(CardholderBatchEditKeys().value(role), ROLE_BATCH_KEY);
    nameItem->setData(name, ROLE_SORT);
    nameItem->setData(QVariant(), Qt::ForegroundRole);
    // Leaving the role unset for an invalid value is what makes ValueSuffix return nothing, so the
    // PIN row shows its name alone.
    if (valueText.isValid())
        nameItem->setData(valueText, ROLE_VALUE_TEXT);
    auto* check = new QStandardItem;
    check->setData(m_editIcon, Qt::DecorationRole);
    check->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    check->setData(int(Qt::Unchecked), Qt::CheckStateRole);
    check->setData(0, ROLE_SORT);
    check->setFlags(check->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    // The group row takes ownership of both items, so they are not deleted here.
    groupRow->appendRow({nameItem, check});
}

QAbstractItemModel* CardholderAttributeTable::GetSourceModel() const
{
    return m_sourceModel;
}

void CardholderAttributeTable::UpdateMode()
{
    const int mode = GetMode();
    // An unknown mode is logged and leaves the icons and the filter as they were.
    if (mode != 0 && mode != 1) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Unhandled mode '%d' in update mode", mode);
        return;
    }
    const bool preview = mode == 1;
    SetColumnCheckIcon(kAttributeApplyColumn, preview ? m_previewIcon : m_editIcon,
                       preview ? QSize(28, 28) : QSize(22, 22));
    // Preview clears the header icon, since an empty QIcon replaces the stored one; going back to
    // edit mode restores it.
    m_sourceModel->setHeaderData(kAttributeApplyColumn, Qt::Horizontal, preview ? QIcon() : m_editIcon,
                                 Qt::DecorationRole);
    // Only the proxy hides unticked rows, so they reappear unchanged in edit mode.
    GetProxyModel()->SetShowCheckedOnly(preview, kAttributeApplyColumn);
    UpdateHintPanel();
}

void CardholderAttributeTable::resizeEvent(QResizeEvent* event)
{
    UlvoGroupTable::resizeEvent(event);
    // The widths follow the table on every resize: at 500 px the name column gets 400 and the
    // Apply column 95, leaving 5 px free.
    setColumnWidth(0, int(width() * 0.8));
    setColumnWidth(1, int(width() * 0.19));
}

void CardholderAttributeTable::showEvent(QShowEvent* event)
{
    UlvoGroupTable::showEvent(event);
    // The setup below runs once, so hiding and showing the table again keeps the sort column the
    // operator has chosen.
    if (!m_blFirstShow)
        return;
    m_blFirstShow = false;
    setColumnWidth(0, int(width() * 0.8));
    setColumnWidth(1, int(width() * 0.19));
    // Section -1 stands for no column, so the table first appears without a sort arrow.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
}

void CardholderAttributeTable::GetCheckedAttrKeys(Json::Value& value) const
{
    // The source model keeps the insertion order whatever the view sorts by.
    QStringList keys;
    for (int group = 0; group < m_sourceModel->rowCount(); ++group) {
        const QStandardItem* groupRow = m_sourceModel->item(group, 0);
        for (int row = 0; groupRow && row < groupRow->rowCount(); ++row) {
            const QStandardItem* check = groupRow->child(row, kAttributeApplyColumn);
            const QString key = groupRow->child(row, 0)->data(ROLE_BATCH_KEY).toString();
            // A row without a batch key is skipped even when ticked, which keeps empty entries out
            // of the joined string.
            if (check && check->data(Qt::CheckStateRole).toInt() == Qt::Checked && !key.isEmpty())
                keys << key;
        }
    }
    // With nothing ticked the value becomes an empty string, not a null or an array.
    value = keys.join(QLatin1Char(',')).toStdString();
}

// Asks the source model group by group and stops at the first one with a tick, so rows hidden by
// the filter or by preview count too. A model without groups counts as nothing checked.
bool CardholderAttributeTable::IsNothingChecked() const
{
    for (int group = 0; group < m_sourceModel->rowCount(); ++group)
        if (!NoneChecked(m_sourceModel->index(group, 0), kAttributeApplyColumn))
            return false;
    return true;
}
