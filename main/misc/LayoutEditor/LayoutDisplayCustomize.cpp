// The custom-layout display: merging cells with a dragged rectangle, splitting them from
// the context menu, and the three-second tip that opens with the window.
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"

#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTimerEvent>

// Lets the user merge grid cells with a dragged rectangle and split them again from a menu, on
// working data that reaches the layout only on OK. The event filter turns mouse events of the
// cells into BeginSelection, SelectCellsInRect and EndSelection, which finishes in
// MergeSelectedCells. m_mergeMap lists, for the index of a merged cell, the cells it hides, and so
// decides where the split menu opens. m_workingChannels holds the channels until
// SlotCustomLayoutOK stores them with the cell rectangles. Opening the window shows a tip and
// disables the widget until a timer ends both.
CustomizeLayoutDisplayWidget::CustomizeLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form,
                                                           LayoutEditStatusInfo* status)
    : LayoutDisplayBaseWidget(parent, form, status)
{
    for (int i = 0; i < kCellCount; ++i)
        m_selected.append(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CustomizeLayoutDisplayWidget::showEvent(QShowEvent* event)
{
    LayoutDisplayBaseWidget::showEvent(event);
    // Showing the widget again adds no duplicates: Qt keeps one copy of an installed filter, and
    // insert overwrites the entry.
    for (int i = 0; i < kCellCount; ++i) {
        GetCell(i)->installEventFilter(this);
        m_cellIndexes.insert(GetCell(i), i);
    }
    BuildTip();
    if (!m_pContextMenu) {
        m_pContextMenu = new UlvoContextMenu(this);
        m_pContextMenu->AddActionCallback(
            GetTextIdByKey(QStringLiteral("liveview_layout_channel_split")), nullptr, [this] { SlotSplit(); }, this);
    }
    m_pTipLabel->setText(GetTextByKey(QStringLiteral("tq_common_common_custom_layout_desc")));
    LayoutTip();
    UpdateLayoutAndText();
    BuildMergeMap();
    if (GetEditStatus())
        m_workingChannels = GetEditStatus()->GetLayout().channels;
    m_pTip->raise();
    m_pTip->show();
    // If the widget is shown again while the tip is up, the older timer would hide the new tip too
    // early.
    if (m_nTipTimerId)
        killTimer(m_nTipTimerId);
    m_nTipTimerId = startTimer(3000, Qt::CoarseTimer);
    // timerEvent enables the widget again when it hides the tip.
    setEnabled(false);
}

void CustomizeLayoutDisplayWidget::BuildTip()
{
    if (m_pTip)
        return;
    m_pTip = new QWidget(this);
    m_pTip->setObjectName(QStringLiteral("TipWidget"));
    m_pTip->setAttribute(Qt::WA_StyledBackground, true);
    // The tip is not in m_cellIndexes, so eventFilter hands its events to the base class.
    m_pTip->installEventFilter(this);
    UlvoDropShadowEffect::ApplyEffect(m_pTip, 0, false);
    m_pTip->hide();
    m_pTipIcon = new QWidget(m_pTip);
    m_pTipIcon->setFixedSize(50, 40);
    m_pTipIcon->raise();
    m_pTipIcon->show();
    m_pTipLabel = new QLabel(m_pTip);
    m_pTipLabel->move(76, 16);
    m_pTipLabel->raise();
    m_pTipLabel->show();
}

// The label starts at x 76, which leaves 24 pixels to its right out of the 100 added to the text
// width. Text 400 wide gives a tip of 500 by 60. In a window 450 wide the label wraps at 350 by 54
// and the tip becomes 450 by 87. The icon, 40 high, then sits at y 10 or y 23.
void CustomizeLayoutDisplayWidget::LayoutTip()
{
    const int textWidth = QFontMetrics(m_pTipLabel->font()).horizontalAdvance(m_pTipLabel->text());
    UlvoBaseWindow* window = GetParentBaseWin(this);
    const int windowWidth = window ? window->width() : width();
    int tipWidth = textWidth + 100;
    if (windowWidth < textWidth + 100) {
        tipWidth = windowWidth;
        m_pTipLabel->setWordWrap(true);
        m_pTipLabel->setFixedSize(qMax(0, windowWidth - 100), 54);
    } else {
        m_pTipLabel->setWordWrap(false);
        m_pTipLabel->setFixedSize(textWidth, 27);
    }
    const int tipHeight = m_pTipLabel->height() + 33;
    m_pTip->setFixedSize(tipWidth, tipHeight);
    m_pTip->move((width() - tipWidth) / 2, (height() - tipHeight) / 2);
    m_pTipIcon->move(18, (tipHeight - 40) / 2);
}

void CustomizeLayoutDisplayWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTipTimerId) {
        LayoutDisplayBaseWidget::timerEvent(event);
        return;
    }
    // Qt timers repeat until they are killed, and the id is cleared so that showEvent does not
    // kill it again.
    killTimer(m_nTipTimerId);
    m_nTipTimerId = 0;
    m_pTip->hide();
    setEnabled(true);
}

// Rebuilds the hidden-cell lists from the stored rectangles. A merged rectangle claims the grid
// positions it covers, and a later rectangle that starts on a claimed position belongs to its
// owner. If rectangle 0 is at (0, 0) and two columns wide, it claims (0, 0) and (1, 0); rectangle
// 1 starting at (1, 0) then makes the entry 0: [1].
void CustomizeLayoutDisplayWidget::BuildMergeMap()
{
    m_mergeMap.clear();
    const LayoutEditStatusInfo* status = GetEditStatus();
    if (!status)
        return;
    const QList<QRect>& rects = status->GetLayout().customRects;
    QMap<QPair<int, int>, int> covered;
    for (int i = 0; i < rects.size(); ++i) {
        const QRect& r = rects[i];
        // Looked up before this rectangle claims its own positions, or a merged rectangle would be
        // found as its own owner.
        const auto owner = covered.constFind(qMakePair(r.x(), r.y()));
        if (owner != covered.constEnd())
            m_mergeMap[owner.value()].append(i);
        if (r.width() != 0 && r.height() != 0 && (r.width() > 1 || r.height() > 1)) {
            // Bounded by the grid: a rectangle from a stored layout cannot make this loop long.
            for (int j = 0; j < r.width() && j <= 10; ++j)
                for (int k = 0; k < r.height() && k <= 10; ++k)
                    covered.insert(qMakePair(r.x() + j, r.y() + k), i);
        }
    }
}

bool CustomizeLayoutDisplayWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<QWidget*>(watched);
    if (!cell || !m_cellIndexes.contains(cell))
        return LayoutDisplayBaseWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The event position is relative to the cell, but the selection works in this widget's
    // coordinates: (5, 5) in a cell at (100, 50) becomes (105, 55). Qt keeps sending moves to the
    // pressed cell while the button is down, so the position may lie outside that cell.
    const QPoint pos = mouse->pos() + cell->pos();
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_blPressing = true;
        BeginSelection(pos);
        static_cast<LayoutGridLabel*>(cell)->SetGridMode(1);
    } else if (type == QEvent::MouseMove && m_blPressing) {
        SelectCellsInRect(pos);
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton && m_blPressing) {
        EndSelection(pos);
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton && m_pTip &&
               !m_pTip->isVisible()) {
        const int index = m_cellIndexes.value(cell, -1);
        if (m_mergeMap.contains(index) && m_pContextMenu) {
            // The menu action calls SlotSplit without an argument, so the clicked cell is
            // remembered here.
            m_nSplitIndex = index;
            m_pContextMenu->PopupOnRightClick(mouse, this);
        }
    }
    // The cell still handles the event itself after the selection has been updated.
    return false;
}

void CustomizeLayoutDisplayWidget::BeginSelection(const QPoint& pos)
{
    m_pressPoint = pos;
    for (int i = 0; i < m_selected.size(); ++i)
        m_selected[i] = false;
}

// Press and release in the same cell count as a click: the marks are cleared and nothing is
// merged. When the button is released outside the widget, SelectCellsInRect changes nothing, so
// the selection of the last move inside it is merged.
void CustomizeLayoutDisplayWidget::EndSelection(const QPoint& pos)
{
    m_blPressing = false;
    const int pressed = GetCellIndexAt(m_pressPoint);
    const int released = GetCellIndexAt(pos);
    if (released >= 0 && released == pressed) {
        SelectCellsInRect(m_pressPoint);
        for (int i = 0; i < m_selected.size(); ++i)
            m_selected[i] = false;
        for (int i = 0; i < GetCellsInUse(); ++i)
            GetCell(i)->SetGridMode(0);
        return;
    }
    SelectCellsInRect(pos);
    MergeSelectedCells();
}

// Grows the dragged rectangle until it holds whole cells, so that a merge has straight edges. With
// cells of 100 by 100, a drag from (50, 50) to (150, 60) first takes in cell 0 and becomes 150 by
// 100 at the origin. That touches the cell to its right, and the rectangle ends at 200 by 100 with
// both cells selected.
void CustomizeLayoutDisplayWidget::SelectCellsInRect(const QPoint& pos)
{
    if (!rect().contains(pos))
        return;
    m_selectionRect = QRect(qMin(m_pressPoint.x(), pos.x()), qMin(m_pressPoint.y(), pos.y()),
                            qAbs(m_pressPoint.x() - pos.x()), qAbs(m_pressPoint.y() - pos.y()));
    for (int i = 0; i < m_selected.size(); ++i)
        m_selected[i] = false;
    for (int i = 0; i < GetCellsInUse(); ++i) {
        const LayoutGridLabel* cell = GetCell(i);
        if (!cell->isVisible() || cell->geometry().isEmpty())
            continue;
        const QRect g = cell->geometry();
        m_selected[i] = g.intersects(m_selectionRect);
        if (!m_selected[i])
            continue;
        const QRect grown = m_selectionRect.united(g);
        if (grown != m_selectionRect) {
            m_selectionRect = grown;
            for (int k = 0; k <= i; ++k)
                m_selected[k] = false;
            // The loop increment brings this to 0. Cells already judged to be outside may touch
            // the larger rectangle, so the scan starts over. It ends because each restart follows
            // real growth and the cells limit how far the rectangle can grow.
            i = -1;
        }
    }
    for (int i = 0; i < GetCellsInUse(); ++i)
        if (GetCell(i)->isVisible() && !GetCell(i)->geometry().isEmpty())
            GetCell(i)->SetGridMode(m_selected[i] ? 1 : 0);
}

// The selected cell with the lowest index survives and takes the size of the selection; the others
// shrink to nothing and are hidden. Channels on selected cells are removed from the working copy,
// the survivor's too, so a merged cell starts empty.
void CustomizeLayoutDisplayWidget::MergeSelectedCells()
{
    int first = -1;
    for (int i = 0; i < GetCellsInUse(); ++i) {
        if (!m_selected[i])
            continue;
        const int channel = [&] {
            for (int c = 0; c < m_workingChannels.size(); ++c)
                if (m_workingChannels[c].location == i)
                    return c;
            return -1;
        }();
        if (channel >= 0)
            m_workingChannels.removeAt(channel);
        LayoutGridLabel* cell = GetCell(i);
        if (first < 0) {
            first = i;
            cell->ResetCell();
            cell->setFixedSize(m_selectionRect.size());
            continue;
        }
        // Cells that the absorbed cell had hidden move along with it: if cell 1 held [5], merging
        // it into a plain cell 0 gives 0: [5, 1]. The entry is created at the second selected
        // cell, so a selection of one cell does not become splittable.
        QList<int>& entry = m_mergeMap[first];
        entry += m_mergeMap.value(i);
        entry.append(i);
        m_mergeMap.remove(i);
        cell->setFixedSize(0, 0);
        cell->hide();
    }
}

// Puts the merged cell and those it hid back to the standard positions of the layout type. The
// working copy then loses the channel of the merged cell, so a split leaves that cell empty.
void CustomizeLayoutDisplayWidget::SlotSplit()
{
    const LayoutEditStatusInfo* status = GetEditStatus();
    if (!status || !m_mergeMap.contains(m_nSplitIndex))
        return;
    Json::Value cells;
    GetLayoutChnPosList(status->GetAppType(), status->GetLayout().type, cells);
    QList<QRect> standard;
    ParseCustomPosList(cells, standard);
    QList<int> restore = m_mergeMap.value(m_nSplitIndex);
    // The surviving cell is not in its own list, yet it has to shrink back as well.
    restore.append(m_nSplitIndex);
    for (int index : qAsConst(restore))
        SetChannelByPosList(status->GetLayout().type, standard, index);
    for (int c = 0; c < m_workingChannels.size(); ++c) {
        if (m_workingChannels[c].location == m_nSplitIndex) {
            m_workingChannels.removeAt(c);
            break;
        }
    }
    m_mergeMap.remove(m_nSplitIndex);
}

// Channels and rectangles are both written before the signal, so its receivers find them matching.
void CustomizeLayoutDisplayWidget::SlotCustomLayoutOK()
{
    LayoutEditStatusInfo* status = GetEditStatus();
    if (!status)
        return;
    status->GetLayout().channels = m_workingChannels;
    GetPosListFromCells(status->GetLayout().customRects, false, QSize());
    emit status->SigUpdateUi();
}

// The stored layout stays untouched until OK, so reading it again undoes the merges, splits and
// removed channels.
void CustomizeLayoutDisplayWidget::SlotCustomLayoutReset()
{
    UpdateLayoutAndText();
    BuildMergeMap();
    if (GetEditStatus())
        m_workingChannels = GetEditStatus()->GetLayout().channels;
}

// Compares the working data with the stored layout and writes to neither, so it can be asked while
// editing goes on.
bool CustomizeLayoutDisplayWidget::IsCustomLayoutChanged() const
{
    const LayoutEditStatusInfo* status = GetEditStatus();
    if (!status)
        return false;
    QList<QRect> rects;
    GetPosListFromCells(rects, false, QSize());
    return status->IsLayoutChanged(m_workingChannels, rects);
}

void CustomizeLayoutDisplayWidget::RelayoutAfterResize()
{
    if (GetReferenceSize().width() <= 0 || GetReferenceSize().height() <= 0)
        SetReferenceSize(size());
    QList<QRect> rects;
    GetPosListFromCells(rects, true, size());
    // With no rectangles to scale, the cells are arranged by the layout type instead.
    if (rects.isEmpty())
        SetLayoutByType();
    else if (GetEditStatus())
        ApplyPosList(GetEditStatus()->GetLayout().type, rects);
    UpdateCellTexts();
    // Set last, so that the next resize starts from the size the cells were just laid out for.
    SetReferenceSize(size());
}
