// Column widths of UlvoTable: every column has a fixed width or a stretch factor; at each
// resize the fixed columns get their widths and the stretch columns share the rest, a
// stretch column whose share would cut its title taking the width it needs from those with
// room to spare. A divider drag moves width between the two sides and becomes the new
// setting, so later resizes keep the proportions the user chose.
#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Grid/UlvoTable.h"
#include "main/misc/Debug/DebugLogger.h"

#include <iterator>

// Nothing is resized here: the width is recorded, and the next ApplyColumnWidths first runs
// NormalizeColumnSettings because the settings are marked dirty. A visible column that also has a
// stretch factor keeps the fixed width, whichever of the two was set last. Clearing m_blUserWidths
// lets WidenCutTitles work again after a drag had switched it off.
void UlvoTable::SetColumnWidth(int column, int width)
{
    if (column < 0 || width < 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "SetColumnWidth with wrong param, Column = [%d] Width = [%d]",
                 column, width);
        return;
    }
    m_columnWidths[column] = width;
    m_blWidthsDirty = true;
    m_blUserWidths = false;
}

void UlvoTable::SetColumnStretch(int column, int stretch)
{
    // A factor must be positive because ApplyColumnWidths divides by the sum of the factors. A
    // width of 0 is accepted by SetColumnWidth, a stretch of 0 is not.
    if (column < 0 || stretch <= 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN,
                 "SetColumnStretch with wrong param, Column = [%d] Stretch = [%d]", column, stretch);
        return;
    }
    m_columnStretches[column] = stretch;
    m_blWidthsDirty = true;
    m_blUserWidths = false;
}

void UlvoTable::SetColumnVisible(int column, bool visible)
{
    // Hiding or showing changes which stretch columns share the space, so the widths are worked
    // out again at once rather than at the next resize.
    horizontalHeader()->setSectionHidden(column, !visible);
    ApplyColumnWidths();
}

void UlvoTable::SetupHeaderResize(bool interactive, const QList<int>& fixedColumns)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = horizontalHeader();
    // The last section fills the header, which takes up the pixels lost when ApplyColumnWidths
    // rounds its shares down.
    header->setStretchLastSection(true);
    header->setCascadingSectionResizes(true);
    // The mode for the whole header has to come before the loop: set afterwards, it would
    // overwrite the columns made Fixed there.
    header->setSectionResizeMode(interactive ? QHeaderView::Interactive : QHeaderView::Fixed);
    // The header has no sections until a model with columns is set, so column numbers passed
    // before that are skipped by the range check.
    for (int column : fixedColumns)
        if (column >= 0 && column < header->count())
            header->setSectionResizeMode(column, QHeaderView::Fixed);
    // UniqueConnection lets this setup run more than once without one drag being handled several
    // times.
    if (auto* ulvo = qobject_cast<UlvoHeaderView*>(header))
        connect(ulvo, &UlvoHeaderView::SigResizeSections, this, &UlvoTable::SlotResizeSections, Qt::UniqueConnection);
}

void UlvoTable::SetupHeaderResizeOne(bool interactive, int fixedColumn)
{
    SetupHeaderResize(interactive, QList<int>{fixedColumn});
}

// Guards both the reading and the capturing of widths. NormalizeColumnSettings uses model()
// without a check of its own and relies on this one having passed.
bool UlvoTable::CanApplyColumnWidths() const
{
    return (!m_columnWidths.isEmpty() || !m_columnStretches.isEmpty()) && width() > 0 && model() &&
           model()->columnCount() > 0;
}

// Brings the two maps into the state ApplyColumnWidths expects: each visible column in exactly one
// of them, and no key outside the model. Hidden columns are passed over, so their settings stay as
// recorded.
void UlvoTable::NormalizeColumnSettings()
{
    const int count = model()->columnCount();
    QList<int> unset;
    for (int column = 0; column < count; ++column) {
        if (isColumnHidden(column))
            continue;
        const bool fixed = m_columnWidths.contains(column);
        const bool stretched = m_columnStretches.contains(column);
        if (fixed && stretched)
            m_columnStretches.remove(column);
        else if (!fixed && !stretched)
            unset.append(column);
    }
    // A visible column without a width makes every stretch column equal.
    if (!unset.isEmpty()) {
        // With factors 3 and 1 and a third column that has no setting, all three end up with
        // factor 1; keeping the 3 and the 1 would leave no sensible scale for the new one.
        for (auto it = m_columnStretches.begin(); it != m_columnStretches.end(); ++it)
            it.value() = 1;
        for (int column : unset)
            m_columnStretches.insert(column, 1);
    }
    // Settings may be recorded before the model has its columns, so keys beyond the last column
    // are dropped here. erase returns the following entry, which keeps the iteration valid.
    for (QMap<int, int>* map : {&m_columnWidths, &m_columnStretches})
        for (auto it = map->begin(); it != map->end();)
            it = (it.key() < 0 || it.key() > count - 1) ? map->erase(it) : std::next(it);
    m_blWidthsDirty = false;
}

// Fixed widths come off the table's width first and the stretch columns divide what is left. At
// width 500 with one fixed column of 100 and factors 3 and 1, 400 remains and the shares are 300
// and 100.
void UlvoTable::ApplyColumnWidths()
{
    if (!CanApplyColumnWidths())
        return;
    if (m_blWidthsDirty)
        NormalizeColumnSettings();
    int remaining = width();
    setAutoScroll(false);
    for (auto it = m_columnWidths.cbegin(); it != m_columnWidths.cend(); ++it) {
        setColumnWidth(it.key(), it.value());
        remaining -= it.value();
    }
    // The sum is a double so that factor / sum is not an integer division, which would give 0 for
    // 3 / 4. With no visible stretch column the sum stays 0, but then the loop below never divides
    // by it.
    double sum = 0;
    for (auto it = m_columnStretches.cbegin(); it != m_columnStretches.cend(); ++it)
        if (!isColumnHidden(it.key()))
            sum += it.value();
    QMap<int, int> shares;
    for (auto it = m_columnStretches.cbegin(); it != m_columnStretches.cend(); ++it)
        if (!isColumnHidden(it.key()))
            shares[it.key()] = int(remaining * (it.value() / sum));
    if (!m_blUserWidths)
        WidenCutTitles(shares);
    for (auto it = shares.cbegin(); it != shares.cend(); ++it)
        setColumnWidth(it.key(), it.value());
}

// Shares of 100, 60 and 140 with title needs of 80, 90 and 80 give missing = 30 and spare room of
// 20 and 60. The donors give 8 and 23 (7.5 and 22.5 rounded up), leaving 92, 90 and 117. Since
// missing is at most spareTotal, no donor gives more than its spare room.
void UlvoTable::WidenCutTitles(QMap<int, int>& widths) const
{
    auto* header = qobject_cast<UlvoHeaderView*>(horizontalHeader());
    if (!header)
        return;
    QMap<int, int> needs;
    QMap<int, int> spare;
    int missing = 0;
    int spareTotal = 0;
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        const int need = header->SectionTitleWidth(it.key());
        if (it.value() < need) {
            needs[it.key()] = need;
            missing += need - it.value();
        } else if (it.value() > need) {
            spare[it.key()] = it.value() - need;
            spareTotal += it.value() - need;
        }
    }
    // When the table cannot show every title whole, the shares stay as they are set.
    if (missing == 0 || spareTotal < missing)
        return;
    for (auto it = needs.cbegin(); it != needs.cend(); ++it)
        widths[it.key()] = it.value();
    // The columns with room give in proportion to the room they have, rounded up, so columns
    // with the same room keep the same width; the pixel or two given over goes to the last
    // section, which fills the header.
    for (auto it = spare.cbegin(); it != spare.cend(); ++it)
        widths[it.key()] -= int((qint64(missing) * it.value() + spareTotal - 1) / spareTotal);
}

void UlvoTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    ApplyColumnWidths();
}

// The sizes come from the map of original sizes, not from the current ones, so repeated calls
// during one drag don't add up. With three columns of 100, a minimum of 40, ResizeSection 2 and
// the mouse at 70, the distance is 130: column 1 gives 60, column 0 gives 60, the last 10 are
// dropped, and column 2 becomes 220 in a header 300 wide.
void UlvoTable::SlotResizeSections(int ResizeSection, QPoint MousePos, QMap<int, int> OriginalSectionSizeMap)
{
    if (isHidden())
        return;
    QHeaderView* header = horizontalHeader();
    int dividerX = 0;
    for (int section = 0; section < ResizeSection; ++section)
        dividerX += OriginalSectionSizeMap.value(section, 0);
    int distance = qAbs(dividerX - MousePos.x());
    // Both lists start at the divider and run outwards, so the nearest column shrinks first and
    // the next one gives way once that has reached its minimum.
    QList<int> left;
    for (int column = ResizeSection - 1; column >= 0; --column)
        if (!header->isSectionHidden(column))
            left.append(column);
    QList<int> right;
    for (int column = ResizeSection; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            right.append(column);
    const bool toLeft = MousePos.x() < dividerX;
    QList<int> shrinking = toLeft ? left : right;
    QList<int> growing = toLeft ? right : left;
    // With no visible column to receive the width, the original sizes are put back and nothing is
    // captured as a new setting.
    if (growing.isEmpty()) {
        for (auto it = OriginalSectionSizeMap.cbegin(); it != OriginalSectionSizeMap.cend(); ++it)
            header->resizeSection(it.key(), it.value());
        return;
    }
    const int first = growing.takeFirst();
    for (int column : shrinking) {
        const int original = OriginalSectionSizeMap.value(column, 0);
        // A fixed column counts its original width as its minimum, so it gives nothing and the
        // drag passes on to the column behind it.
        const int minimum =
            header->sectionResizeMode(column) == QHeaderView::Fixed ? original : header->minimumSectionSize();
        const int available = original - minimum;
        if (distance > available) {
            header->resizeSection(column, minimum);
            distance -= available;
        } else {
            header->resizeSection(column, original - distance);
            distance = 0;
        }
    }
    for (int column : growing)
        header->resizeSection(column, OriginalSectionSizeMap.value(column, 0));
    // The column next to the divider takes what the others leave of the header's width, so
    // distance that could not be taken from the shrinking side is not added here. It must come
    // after the other columns have their sizes.
    int total = 0;
    for (int section = 0; section < header->count(); ++section)
        total += header->sectionSize(section);
    header->resizeSection(first, header->sectionSize(first) + header->width() - total);
    CaptureColumnWidths();
}

// Pixel sizes serve directly as stretch factors, since the proportion alone matters: captured
// factors 40, 160 and 100 become 80, 320 and 200 when the space doubles from 300 to 600. A table
// without any recorded setting fails the guard, so a drag there is not recorded.
void UlvoTable::CaptureColumnWidths()
{
    if (!CanApplyColumnWidths())
        return;
    m_columnWidths.clear();
    m_columnStretches.clear();
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        if (header->sectionResizeMode(column) == QHeaderView::Fixed)
            m_columnWidths[column] = header->sectionSize(column);
        else
            m_columnStretches[column] = header->sectionSize(column);
    }
    m_blWidthsDirty = true;
    m_blUserWidths = true;
}
