// Zone editing of the analytics controller: the zone's text form, the edit modes with
// their handles, and the mouse over the view.
#include "lib/Tools/UlvoAppCursor.h"
#include "media/common_lib/src/AnalyticsPaintArea.h"
#include "media/common_lib/src/ImgProcess/Analytics/HandleImageTable.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include <QMouseEvent>
#include <QWidget>

namespace {
// Number of corner handles an edit mode works with. The quadrilateral is tested first, so flags
// holding both bits give 4; flags with neither bit, such as the grid or the object box alone, give
// 0 and the loops over the handles do nothing.
int HandleCountOf(int editFlags)
{
    if (editFlags & ImgAnalytics::EDIT_QUADRILATERAL)
        return 4;
    if (editFlags & ImgAnalytics::EDIT_LINE)
        return 2;
    return 0;
}

void GiveHandleLook(UlvoOSDButton& handle)
{
    const HandleImages& look = HandleImageTable(0);
    handle.SetImages(look.normal, look.hover, look.pressed, QString(), QString());
}
} // namespace

// The buttons carry the positions while the mouse drags, the zone carries them for hit tests and
// the mask. This copy has to follow a change made to the zone's handles, or the next
// SyncZoneFromButtons would write the old positions back.
void ImgAnalytics::SyncButtonsFromZone()
{
    for (int i = 0; i < 4; ++i)
        m_Handles[i].SetCenter(m_Zone.GetHandle(i));
}

// Moves the zone's corners only. The mask of a quadrilateral stays as it was until ReleaseStep
// rebuilds it.
void ImgAnalytics::SyncZoneFromButtons()
{
    for (int i = 0; i < 4; ++i)
        m_Zone.SetHandle(i, m_Handles[i].GetCenter());
}

QPoint ImgAnalytics::GetHandleCenter(int index) const
{
    return index >= 0 && index < 4 ? m_Handles[index].GetCenter() : QPoint();
}

const UlvoOSDButton* ImgAnalytics::GetHandle(int index) const
{
    return index >= 0 && index < 4 ? &m_Handles[index] : nullptr;
}

void ImgAnalytics::SetCursorKind(int kind)
{
    if (m_pViewWidget)
        m_pViewWidget->setCursor(GetAppCursor(kind));
}

// Renews look and draggability for the handles the current mode uses; visibility and position stay
// as they are.
void ImgAnalytics::RestoreHandles()
{
    for (int i = 0; i < HandleCountOf(m_nEditFlags); ++i) {
        GiveHandleLook(m_Handles[i]);
        m_Handles[i].SetDraggable(true);
    }
}

// The lock covers the text together with the mask and region built from it. It ends with the inner
// braces, before the buttons are updated and the view is repainted.
void ImgAnalytics::SetRegionString(const QString& text)
{
    {
        QMutexLocker lock(&m_ZoneMutex);
        m_Zone.SetRegionString(text);
    }
    SyncButtonsFromZone();
    RepaintView();
}

void ImgAnalytics::ClearRegion()
{
    QMutexLocker lock(&m_ZoneMutex);
    m_Zone.ClearRegion();
}

void ImgAnalytics::ClearZones()
{
    // A box without size makes HasObjectSize false, so the next SetEditMode with the object-box
    // flag sizes it again from m_nObjectSize.
    m_Zone.SetObjectBox(QRect(0, 0, 0, 0));
    ClearRegion();
}

// 0 and 1 choose what later grid drags do, 1 being erase. 2 fills the grid and 3 empties it at
// once, both without changing that choice; other values are ignored.
void ImgAnalytics::SetDrawType(int type)
{
    if (type < 0)
        return;
    if (type == 0 || type == 1) {
        m_nEraseMode = type;
    } else if (type == 2) {
        {
            // Both rectangles cover the full view, because ApplyGridRect updates the region from
            // the first and the mask from the second.
            QMutexLocker lock(&m_ZoneMutex);
            m_Zone.ApplyGridRect(m_rectView, QRect(0, 0, AnalyticsZone::kColumns, AnalyticsZone::kRows), true);
        }
        RepaintView();
    } else if (type == 3) {
        ClearRegion();
        RepaintView();
    }
}

// Hides and unchecks the four handles, then shows those the new mode needs. A default shape is
// placed only if m_nType differs from the type at the previous call, so switching modes within one
// type keeps the shape already drawn.
void ImgAnalytics::SetEditMode(int flags)
{
    const bool typeChanged = m_nEditModeType != m_nType;
    m_nEditModeType = m_nType;
    m_nEditFlags = flags;
    for (UlvoOSDButton& handle : m_Handles) {
        handle.SetVisible(false);
        handle.SetChecked(false);
        handle.SetBounds(m_rectView.width(), m_rectView.height());
    }
    if ((flags & EDIT_OBJECT_BOX) && !HasObjectSize())
        SetObjectSize(m_nObjectSize);
    const int count = HandleCountOf(flags);
    for (int i = 0; i < count; ++i) {
        GiveHandleLook(m_Handles[i]);
        m_Handles[i].SetVisible(true);
        m_Handles[i].SetDraggable(true);
    }
    if (typeChanged && count > 0) {
        QMutexLocker lock(&m_ZoneMutex);
        if (count == 4)
            m_Zone.PlaceDefaultQuadrilateral();
        else
            m_Zone.PlaceDefaultLine();
        // Released early: placing a quadrilateral rewrites the mask and needs the lock, while the
        // buttons are updated outside it.
        lock.unlock();
        SyncButtonsFromZone();
    }
    RepaintView();
}

void ImgAnalytics::SetObjectSize(int percent)
{
    if (percent == 0)
        return;
    // Kept even while there is no detector or frame size, so that SetEditMode can apply it later.
    m_nObjectSize = percent;
    if (!HasDetector() || m_nFrameWidth <= 0 || m_nFrameHeight <= 0)
        return;
    if (m_Zone.SetObjectSize(percent))
        RepaintView();
}

bool ImgAnalytics::HasObjectSize() const
{
    const QRect box = m_Zone.GetObjectBox();
    return box.width() > 0 && box.height() > 0;
}

bool ImgAnalytics::HasRegion()
{
    QMutexLocker lock(&m_ZoneMutex);
    return !m_Zone.GetRegion().isEmpty();
}

int ImgAnalytics::GetRegionCell(int column, int row)
{
    if (!HasDetector())
        return 0;
    QMutexLocker lock(&m_ZoneMutex);
    return m_Zone.GetRegionCell(column, row);
}

// Outside smart search the rectangle is only stored and handed on. In smart search the zone is
// rescaled before the buttons take their centres from it; without a detector nothing changes
// there, not even m_rectView.
void ImgAnalytics::ApplyViewRect(const QRect& rect)
{
    if (m_nUsage != USAGE_SMART_SEARCH) {
        m_rectView = rect;
        m_Zone.SetViewRect(rect);
        if (m_pPaintArea)
            m_pPaintArea->setGeometry(rect);
        return;
    }
    if (!HasDetector())
        return;
    m_rectView = rect;
    if (m_pPaintArea)
        m_pPaintArea->setGeometry(rect);
    {
        QMutexLocker lock(&m_ZoneMutex);
        m_Zone.ApplyViewRect(rect, true);
    }
    for (UlvoOSDButton& handle : m_Handles)
        handle.SetBounds(rect.width(), rect.height());
    SyncButtonsFromZone();
}

// Both points are in the widget's coordinates, like m_rectView, and not relative to the view as in
// PressStep and MoveStep. While the object box is being dragged the call is ignored, so that the
// same drag does not mark cells too.
void ImgAnalytics::AreaSelection(const QPoint& from, const QPoint& to, bool finished)
{
    if (m_nState != STATE_READY || !HasDetector() || m_bBoxDragging)
        return;
    if (!(m_nEditFlags & EDIT_GRID))
        return;
    {
        QMutexLocker lock(&m_ZoneMutex);
        m_Zone.AreaSelection(from, to, finished, m_nEraseMode == 1);
    }
    RepaintView();
}

// Tells whether p, relative to the view, is on the line or in the quadrilateral; with grab, a hit
// also starts a drag of the whole shape. A handle under drag takes precedence and makes this
// false. The zone does the geometry, so it gets the buttons' positions first.
bool ImgAnalytics::HitTestShape(const QPoint& p, bool grab)
{
    for (const UlvoOSDButton& handle : m_Handles) {
        if (handle.IsDragging())
            return false;
    }
    SyncZoneFromButtons();
    bool hit = false;
    if (m_nEditFlags & EDIT_LINE)
        hit = m_Zone.HitLine(p);
    else if (m_nEditFlags & EDIT_QUADRILATERAL)
        hit = m_Zone.HitQuadrilateral(p);
    if (hit && grab) {
        m_bShapeGrabbed = true;
        m_LastDragPoint = p;
        SetCursorKind(CURSOR_CLOSED_HAND);
    }
    return hit;
}

// The first taker wins: a handle, then the shape, then the object box. Handles go first because
// they sit on the shape's ends or corners, where the shape test would otherwise take the press.
void ImgAnalytics::PressStep(const QPoint& p)
{
    if (m_nState == STATE_IDLE)
        return;
    for (UlvoOSDButton& handle : m_Handles) {
        if (handle.OnMousePress(p)) {
            SetCursorKind(CURSOR_CLOSED_HAND);
            return;
        }
    }
    if (m_nState == STATE_READY && HitTestShape(p, true))
        return;
    if ((m_nEditFlags & EDIT_OBJECT_BOX) && m_Zone.GetObjectBox().contains(p)) {
        m_bBoxDragging = true;
        m_LastDragPoint = p;
    }
}

void ImgAnalytics::MoveObjectBox(const QPoint& p)
{
    if (!m_bBoxDragging)
        return;
    QRect box = m_Zone.GetObjectBox();
    QPoint delta = p - m_LastDragPoint;
    // The box stays inside the view.
    delta.setX(std::max(-box.left(), std::min(delta.x(), m_rectView.width() - (box.left() + box.width()))));
    // With a top of 10, a height of 50 and a view 100 high, the step is held between -10 and 40: a
    // move of -30 becomes -10 and the box stops at 0.
    delta.setY(std::max(-box.top(), std::min(delta.y(), m_rectView.height() - (box.top() + box.height()))));
    box.translate(delta);
    m_Zone.SetObjectBox(box);
    m_LastDragPoint = p;
}

void ImgAnalytics::MoveShape(const QPoint& p)
{
    const int count = HandleCountOf(m_nEditFlags);
    QPoint delta = p - m_LastDragPoint;
    // The handles limit one common step before the first of them moves, so the shape shifts as a
    // whole and keeps its form at the view's edge.
    for (int i = 0; i < count; ++i)
        m_Handles[i].ClampDrag(delta);
    for (int i = 0; i < count; ++i)
        m_Handles[i].SetCenter(m_Handles[i].GetCenter() + delta);
    // Advances by the step really taken, not to p. Motion cut off at the edge stays in the next
    // difference, so the shape waits until the pointer has come back.
    m_LastDragPoint += delta;
    SyncZoneFromButtons();
}

void ImgAnalytics::MoveStep(const QPoint& p)
{
    if (m_nState == STATE_IDLE)
        return;
    // A step that brings the ends too near returns before OnMouseMove, so the dragged handle keeps
    // its last allowed place.
    if (m_nEditFlags & EDIT_LINE) {
        // The line's ends never come closer than 50 pixels.
        if (m_Handles[0].IsDragging() && AnalyticsZone::TooCloseForLine(p, m_Handles[1].GetCenter()))
            return;
        if (!m_Handles[0].IsDragging() && m_Handles[1].IsDragging() &&
            AnalyticsZone::TooCloseForLine(p, m_Handles[0].GetCenter()))
            return;
    }
    m_nLineHighlight = 0;
    int kind = CURSOR_ARROW;
    if (m_nState == STATE_READY) {
        bool moved[4];
        int dragged = -1;
        int hovered = -1;
        for (int i = 0; i < 4; ++i) {
            // The loop has no early exit, so each of the four handles sees the move; only the
            // first match counts for the cursor.
            moved[i] = m_Handles[i].OnMouseMove(p);
            if (moved[i] && dragged < 0 && m_Handles[i].IsDragging())
                dragged = i;
            if (moved[i] && hovered < 0)
                hovered = i;
        }
        SyncZoneFromButtons();
        // Order of precedence: dragged handle, dragged box, handle under the pointer, grabbed
        // shape, shape under the pointer, and last the box under the pointer.
        if (dragged >= 0) {
            kind = CURSOR_CLOSED_HAND;
        } else if ((m_nEditFlags & EDIT_OBJECT_BOX) && m_bBoxDragging) {
            MoveObjectBox(p);
            kind = m_Zone.GetObjectBox().contains(p) ? CURSOR_OPEN_HAND : CURSOR_ARROW;
        } else if (hovered >= 0) {
            kind = CURSOR_OPEN_HAND;
        } else {
            kind = ((m_nEditFlags & EDIT_OBJECT_BOX) && m_Zone.GetObjectBox().contains(p)) ? CURSOR_OPEN_HAND
                                                                                           : CURSOR_ARROW;
            if (m_bShapeGrabbed) {
                MoveShape(p);
                m_nLineHighlight = 1;
                kind = CURSOR_CLOSED_HAND;
            } else if (HitTestShape(p, false)) {
                m_nLineHighlight = 2;
                kind = CURSOR_OPEN_HAND;
            }
        }
    }
    SetCursorKind(kind);
}

void ImgAnalytics::ReleaseStep(const QPoint& p)
{
    for (UlvoOSDButton& handle : m_Handles)
        handle.OnMouseRelease(p);
    SyncZoneFromButtons();
    // The moves changed the corners only, so the mask is rebuilt once here, when the drag is over.
    if (m_nEditFlags & EDIT_QUADRILATERAL) {
        QMutexLocker lock(&m_ZoneMutex);
        m_Zone.BuildPolygonMask();
    }
    if (m_bShapeGrabbed || m_bBoxDragging) {
        m_bShapeGrabbed = false;
        m_bBoxDragging = false;
        SetCursorKind(CURSOR_ARROW);
        m_nLineHighlight = 0;
    }
}

void ImgAnalytics::FlipLineDirection(const QPoint& p)
{
    if (!(m_nEditFlags & EDIT_LINE) || m_nState != STATE_READY || (m_nType != 7 && m_nType != 8))
        return;
    const QImage& arrow = m_nType == 7 ? m_Images[0] : m_Images[2];
    // The ends are fetched from the buttons before the swap and copied back after it. Without the
    // copy back, ReleaseStep, which runs later in the same mouse release, would overwrite the
    // swapped ends with the old ones.
    SyncZoneFromButtons();
    if (m_Zone.FlipLineDirection(p, m_nDirectionOption, arrow.size()))
        SyncButtonsFromZone();
    RepaintView();
}

void ImgAnalytics::ResetCounterAt(const QPoint& p)
{
    if (m_nType != 7)
        return;
    {
        // Count and revision change under one lock, so a reader holding it sees both changes or
        // neither.
        QMutexLocker lock(&m_ProcessMutex);
        if (AnalyticsZone::ResetCounterAt(p, m_nType, m_nDirectionOption, m_rectInPanel, m_rectOutPanel, &m_Result))
            ++m_nResultRevision;
    }
    RepaintView();
}

void ImgAnalytics::SlotHandleMousePress(QWidget*, QMouseEvent* pEvent)
{
    if (!pEvent || pEvent->button() != Qt::LeftButton)
        return;
    m_PressPoint = pEvent->pos();
    PressStep(m_PressPoint - m_rectView.topLeft());
    if (m_rectView.contains(m_PressPoint))
        m_bSelecting = true;
}

void ImgAnalytics::SlotHandleMouseMove(QWidget*, QMouseEvent* pEvent)
{
    if (!pEvent)
        return;
    MoveStep(pEvent->pos() - m_rectView.topLeft());
    if (m_bSelecting) {
        AreaSelection(m_PressPoint, pEvent->pos(), false);
        RepaintView();
    }
}

void ImgAnalytics::SlotHandleMouseRelease(QWidget*, QMouseEvent* pEvent)
{
    if (!pEvent || !m_bSelecting || pEvent->button() != Qt::LeftButton)
        return;
    QPoint point = pEvent->pos();
    // right() and bottom() are the last pixels inside, so a drag let go outside still ends in the
    // view.
    point.setX(std::max(m_rectView.left(), std::min(point.x(), m_rectView.right())));
    point.setY(std::max(m_rectView.top(), std::min(point.y(), m_rectView.bottom())));
    m_bSelecting = false;
    if (m_DoubleClick.Check(0, point)) {
        FlipLineDirection(point);
        ResetCounterAt(point);
    }
    // Has to run before ReleaseStep, which clears m_bBoxDragging: AreaSelection needs that flag to
    // tell a box drag from a cell selection.
    AreaSelection(m_PressPoint, point, true);
    ReleaseStep(point - m_rectView.topLeft());
    RepaintView();
}
