/*
 * Runs the drag-to-zoom gesture and shows the reset button and ratio picture. SlotEnableDragZoom
 * switches drag mode on or off; a left press then starts the rectangle, moves stretch it, and the
 * release reports it and leaves the mode. Drag mode, a drag under way and taken buttons are three
 * separate flags, because buttons can stay down after the drag has ended. A rectangle needs a
 * player set through SetPlayer. The widget's own size follows the mode, which decides how much of
 * the picture it covers.
 */
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "gui/OsdPanel/UlvoOsdResources.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Limits the left and top edges only: (-5, 30) becomes (0, 30). No upper bound is applied here.
QPoint NonNegative(QPoint point)
{
    return QPoint(qMax(0, point.x()), qMax(0, point.y()));
}

QSize ResetSize(int sizeClass)
{
    return sizeClass == 0 ? QSize(20, 20) : QSize(25, 25);
}

QSize RatioSize(int sizeClass)
{
    return sizeClass == 0 ? QSize(47, 20) : QSize(58, 25);
}
} // namespace

UlvoOsdDigitalZoomPanel::UlvoOsdDigitalZoomPanel(QWidget* parent) : QWidget(parent)
{
    InitOsdResources();
    setMouseTracking(true);
    m_pRect = new QWidget(this);
    m_pRect->setStyleSheet(QStringLiteral("QWidget{border-style: dashed; border-width: 2px; border-color: #FFFFFF;}"));
    m_pRect->hide();
    m_pReset = new QPushButton(this);
    m_pReset->setObjectName(QStringLiteral("OsdZoomReset"));
    m_pReset->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    m_pReset->setToolTip(GetTextByKey(QStringLiteral("liveview_liveview_reset_digital_zoom")));
    m_pReset->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pReset->setFixedSize(ResetSize(m_nSizeClass));
    // Exposed as a dynamic property so that style sheet rules can select on it.
    m_pReset->setProperty("OsdBtnSize", m_nSizeClass);
    m_pReset->installEventFilter(this);
    m_pReset->hide();
    connect(m_pReset, &QPushButton::clicked, this, &UlvoOsdDigitalZoomPanel::SigResetZoom);
    m_pRatio = new QLabel(this);
    m_pRatio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pRatio->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(0);
    row->addWidget(m_pReset);
    row->addWidget(m_pRatio);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addStretch();
    resize(REST_SIZE);
}

void UlvoOsdDigitalZoomPanel::SetAppCursor(int index)
{
    setCursor(GetAppCursor(index));
}

void UlvoOsdDigitalZoomPanel::SetSizeClass(int sizeClass)
{
    if (sizeClass == m_nSizeClass)
        return;
    m_nSizeClass = sizeClass;
    m_pReset->setFixedSize(ResetSize(sizeClass));
    m_pReset->setProperty("OsdBtnSize", sizeClass);
    // Qt does not re-evaluate property selectors when a dynamic property changes, so the style is
    // removed and applied again.
    m_pReset->style()->unpolish(m_pReset);
    m_pReset->style()->polish(m_pReset);
}

// Must be told of each change of the tile's size, since entering drag mode later uses the stored
// values. In drag mode an area of 640x360 with a bar of 30 gives a panel of 640x330, which leaves
// the bar's strip uncovered.
void UlvoOsdDigitalZoomPanel::SetArea(const QSize& area, int barHeight)
{
    m_Area = area;
    m_nBarHeight = barHeight;
    if (m_blDragMode)
        resize(area.width(), area.height() - barHeight);
    else
        resize(REST_SIZE);
}

// Reads the button's own hidden flag, so the answer stays true for a zoomed picture even while a
// parent widget is hidden.
bool UlvoOsdDigitalZoomPanel::IsResetBtnVisible() const
{
    return !m_pReset->isHidden();
}

// Works as a toggle: a second call leaves drag mode without emitting a signal.
void UlvoOsdDigitalZoomPanel::SlotEnableDragZoom()
{
    if (m_blDragMode) {
        LeaveDragMode();
        return;
    }
    m_blDragMode = true;
    resize(m_Area.width(), m_Area.height() - m_nBarHeight);
    SetAppCursor(CURSOR_CROSS_WHITE);
}

void UlvoOsdDigitalZoomPanel::LeaveDragMode()
{
    m_blDragMode = false;
    resize(REST_SIZE);
    SetAppCursor(CURSOR_ARROW);
}

// Uses m_pPlayer without a test, so callers check it first. The start point goes along because the
// limit is worked out relative to it.
QPoint UlvoOsdDigitalZoomPanel::Constrained(QPoint point) const
{
    return m_pPlayer->ConstrainDragZoomPoint(m_Start, NonNegative(point));
}

void UlvoOsdDigitalZoomPanel::UpdateRect()
{
    // Normalizing keeps the size positive when the user draws upwards or to the left.
    m_pRect->setGeometry(QRect(m_Start, m_Current).normalized());
}

void UlvoOsdDigitalZoomPanel::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (IsResetBtnVisible())
        SetAppCursor(CURSOR_CLOSED_HAND);
    if (!m_blDragMode)
        return;
    // In drag mode the pointer only draws the rectangle: its buttons, until the last is up, are
    // kept from the picture's processors below, which would steer the camera with them.
    m_blButtonsTaken = true;
    event->accept();
    if (!m_pPlayer || !m_pPlayer->HasDragZoomPlayer())
        return;
    if (event->button() == Qt::LeftButton) {
        // During the drag the panel covers the whole area, the bar's strip included, so the
        // rectangle can reach into it.
        resize(m_Area);
        emit SigBeginDragZoom();
        m_Start = m_Current = NonNegative(event->pos());
        UpdateRect();
        m_pRect->show();
        m_blDragging = true;
        SetAppCursor(CURSOR_CROSS_WHITE_PRESSED);
    } else if (m_blDragging) {
        emit SigEndDragZoom();
        m_pRect->hide();
        LeaveDragMode();
        m_blDragging = false;
    } else {
        // A button other than the left one leaves drag mode without a rectangle. Begin and end are
        // still sent as a pair.
        emit SigBeginDragZoom();
        emit SigEndDragZoom();
        LeaveDragMode();
    }
}

void UlvoOsdDigitalZoomPanel::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (m_blButtonsTaken)
        event->accept();
    if (!m_blDragging || !m_pPlayer || !m_pPlayer->HasDragZoomPlayer())
        return;
    m_Current = Constrained(event->pos());
    UpdateRect();
}

void UlvoOsdDigitalZoomPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (IsResetBtnVisible())
        SetAppCursor(CURSOR_OPEN_HAND);
    if (m_blButtonsTaken) {
        event->accept();
        // On a release, buttons() no longer includes the button just let go, so the flag drops
        // when the last one is up.
        m_blButtonsTaken = event->buttons() != Qt::NoButton;
    }
    if (!m_blDragging || !m_pPlayer || !m_pPlayer->HasDragZoomPlayer())
        return;
    // The end is reported before the zoom request, so a receiver sees SigEndDragZoom first and
    // SigDragZoom second.
    emit SigEndDragZoom();
    m_Current = Constrained(event->pos());
    UpdateRect();
    // A plain click leaves start and current equal and asks for no zoom.
    if ((m_Current - m_Start).manhattanLength() > 0)
        emit SigDragZoom(m_pRect->geometry().topLeft(), m_pRect->geometry().bottomRight());
    m_pRect->hide();
    LeaveDragMode();
    m_blDragging = false;
}

QString UlvoOsdDigitalZoomPanel::RatioImagePath(int level, int sizeClass)
{
    // Each level above 1 adds a quarter. Level 3 is 1.5, giving the number "015"; level 2 is 1.25,
    // where 12.5 rounds up to "013". The "%x" in the path is not a placeholder for arg() and stays
    // in the text for ScalePath.
    const double ratio = level < 2 ? 1.0 : 1.0 + (level - 1) * 0.25;
    const int n = int(std::floor(ratio * 10 + 0.5));
    return QStringLiteral(":/gui/images/%x/OSD/%1/zoom_in_ratio/icon_zoom_number_%2.png")
        .arg(sizeClass == 0 ? QStringLiteral("A") : QStringLiteral("B"))
        .arg(n, 3, 10, QLatin1Char('0'));
}

// Level 1 and below mean an unzoomed picture.
void UlvoOsdDigitalZoomPanel::SlotShowHideResetBtn(int ZoomLevel)
{
    if (ZoomLevel > 1) {
        QPixmap pixmap;
        LoadCachedPixmap(ScalePath(RatioImagePath(ZoomLevel, m_nSizeClass)), pixmap);
        // If the image cannot be loaded the label keeps its previous picture, but is still shown
        // below.
        if (!pixmap.isNull()) {
            const QSize size = RatioSize(m_nSizeClass);
            m_pRatio->setFixedSize(size);
            m_pRatio->setPixmap(pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        m_pReset->show();
        m_pRatio->show();
        SetAppCursor(CURSOR_OPEN_HAND);
    } else {
        m_pReset->hide();
        m_pRatio->hide();
        SetAppCursor(CURSOR_ARROW);
    }
}

// In drag mode the reset button shows the arrow, and the cross returns when the pointer leaves it.
// Only the cursor is changed; the event itself goes on to the base class.
bool UlvoOsdDigitalZoomPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pReset && m_blDragMode) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter)
            SetAppCursor(CURSOR_ARROW);
        else if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave)
            SetAppCursor(CURSOR_CROSS_WHITE);
    }
    return QWidget::eventFilter(watched, event);
}
