/*
 * Draws shadows in two ways. UlvoShadow is a separate widget under its target: it follows the
 * target's events and paints a nine-part image stretched to the target's size.
 * UlvoDropShadowEffect is a graphics effect on the widget itself that can keep its blurred shadow
 * between paints. ApplyEffect chooses between them by IsIntegerScale(), and RemoveDropShadowEffect
 * goes by the same test to undo the choice.
 */
#include "gui/Widget/Paint/UlvoShadow.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoListener.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <QTimerEvent>

// Qt's own blur, which Qt Widgets exports for Qt's other modules: the one its drop-shadow
// effect blurs with, so that a shadow drawn from its own image looks as the plain effect's.
// NOLINTNEXTLINE(readability-identifier-naming): Qt's name
void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly, int transposed);

namespace {
// One toggle count for every shadow: blinks never overlap in practice, the desktop
// blinks one window at a time.
int g_nBlinkToggles = 0;

// The shadow a drop-shadow effect draws under a source's picture (padded to the effect's
// bounds), made as Qt's drop-shadow filter makes it: the picture's alpha moved by the offset,
// blurred, and filled with the colour.
QImage DropShadowImage(const QPixmap& source, const QPointF& offset, qreal radius, const QColor& colour)
{
    QImage moved(source.size(), QImage::Format_ARGB32_Premultiplied);
    moved.setDevicePixelRatio(source.devicePixelRatioF());
    moved.fill(0);
    QPainter painter(&moved);
    // Source mode copies the picture's alpha as it is instead of blending it with the cleared
    // image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(offset, source);
    painter.end();
    QImage blurred(moved.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.setDevicePixelRatio(source.devicePixelRatioF());
    blurred.fill(0);
    painter.begin(&blurred);
    // Only alpha is blurred, because the fill below replaces the colour anyway.
    qt_blurImage(&painter, moved, radius, false, true, 0);
    painter.end();
    painter.begin(&blurred);
    // SourceIn scales the colour by the alpha already there: a colour of alpha 63 over a blurred
    // alpha of 128 comes out at about 32.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(blurred.rect(), colour);
    painter.end();
    return blurred;
}
} // namespace

// The shadow becomes a sibling of the target, since a child would be clipped to the target's
// bounds. It has to react to each way the target can change: size, place, visibility, parent and
// stacking order.
UlvoShadow::UlvoShadow(QWidget* target) : QWidget(target ? target->parentWidget() : nullptr), m_pTarget(target)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (!m_pTarget)
        return;
    auto* listener = new UlvoListener(this);
    m_pTarget->installEventFilter(listener);
    connect(listener, &UlvoListener::SigResizeListened, this,
            [this](QWidget* w, QResizeEvent*) { SlotWidgetResized(w); });
    connect(listener, &UlvoListener::SigShowListened, this, [this](QWidget* w, QShowEvent*) { SlotWidgetShown(w); });
    connect(listener, &UlvoListener::SigMoveListened, this, [this](QWidget* w, QMoveEvent*) { SlotWidgetMoved(w); });
    connect(listener, &UlvoListener::SigHideListened, this, [this](QWidget* w, QHideEvent*) { SlotWidgetHidden(w); });
    connect(listener, &UlvoListener::SigHideToParentListened, this,
            [this](QWidget* w, QEvent*) { SlotWidgetHidden(w); });
    connect(listener, &UlvoListener::SigParentChangedListened, this,
            [this](QWidget* w, QEvent*) { SlotWidgetParentChanged(w); });
    connect(listener, &UlvoListener::SigZOrderChangedListened, this,
            [this](QWidget* w, QEvent*) { SlotWidgetZOrderChanged(w); });
    connect(m_pTarget, &QObject::destroyed, this, [this]() {
        // The target is gone: forget it at once so no slot touches it before deletion.
        m_pTarget = nullptr;
        // Deletion waits for the event loop, so the shadow is hidden now rather than left without
        // its target.
        hide();
        deleteLater();
    });
}

UlvoShadow::~UlvoShadow()
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Shadow DESTRUCT");
}

// Only stores the values; they show at the next resize or SyncWithTarget. The left offset serves
// for the right side too.
void UlvoShadow::SetGeometryValues(int left, int top, int bottom, int corner, int topBorder, int bottomBorder)
{
    m_nLeftOffset = left;
    m_nTopOffset = top;
    m_nBottomExtent = bottom;
    m_nCornerWidth = corner;
    m_nTopBorder = topBorder;
    m_nBottomBorder = bottomBorder;
}

// The border values must be stored first, because cutting the image reads them. If the image can't
// be loaded, the shadow still follows its target but paints nothing.
void UlvoShadow::LoadShadowImage(const QString& path, int left, int top, int bottom, int corner, int topBorder,
                                 int bottomBorder)
{
    SetGeometryValues(left, top, bottom, corner, topBorder, bottomBorder);
    m_image = QImage(ScalePath(path)).convertToFormat(QImage::Format_ARGB32);
    if (!m_image.isNull())
        GetNinePatchRects(m_image.width(), m_image.height(), m_sourceRects);
    SyncWithTarget();
}

// Splits a size into three rows of three, left to right and top to bottom: corners keep their size
// and the middle parts take the rest. With corner 8, top 10 and bottom 6, a size of 100 by 80
// gives a centre of 84 by 64 at (8, 10). The image and the widget are both cut here, so equal
// indexes belong together. Sizes smaller than the borders give negative middles.
void UlvoShadow::GetNinePatchRects(int width, int height, QRect out[9])
{
    const int c = m_nCornerWidth, t = m_nTopBorder, b = m_nBottomBorder;
    const int m = width - 2 * c;
    const int n = height - t - b;
    out[0] = QRect(0, 0, c, t);
    out[1] = QRect(c, 0, m, t);
    out[2] = QRect(c + m, 0, c, t);
    out[3] = QRect(0, t, c, n);
    out[4] = QRect(c, t, m, n);
    out[5] = QRect(c + m, t, c, n);
    out[6] = QRect(0, t + n, c, b);
    out[7] = QRect(c, t + n, m, b);
    out[8] = QRect(c + m, t + n, c, b);
}

// Keeps the slots from following any widget but the current target.
bool UlvoShadow::CheckSensed(QWidget* pWidget) const
{
    if (!pWidget) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Shadowing widget is null");
        return false;
    }
    if (pWidget != m_pTarget) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN,
                 "Saved shadowing widget is different from the sensed one, probabily something is wrong");
        return false;
    }
    return true;
}

void UlvoShadow::StackUnderTarget()
{
    // stackUnder works only between siblings, and the two parents can differ until a parent change
    // has been handled.
    if (m_pTarget && m_pTarget->parentWidget() == parentWidget())
        stackUnder(m_pTarget);
}

void UlvoShadow::SlotWidgetResized(QWidget* pWidget)
{
    if (!CheckSensed(pWidget))
        return;
    // With 5 for left, top and bottom, a target of 200 by 100 gets a shadow of 210 by 110.
    const QSize size = pWidget->size() + QSize(2 * m_nLeftOffset, m_nTopOffset + m_nBottomExtent);
    // The parts are worked out before the resize, whose repaint uses them.
    GetNinePatchRects(size.width(), size.height(), m_destRects);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Widget size = (%d, %d)", pWidget->width(), pWidget->height());
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Shadow size = (%d, %d)", size.width(), size.height());
    resize(size);
}

void UlvoShadow::SlotWidgetMoved(QWidget* pWidget)
{
    if (!CheckSensed(pWidget))
        return;
    QPoint pos = pWidget->pos();
    // The target's position is relative to its own parent. If the shadow has another one, the
    // position is carried over through global coordinates.
    if (pWidget->parentWidget() != parentWidget() && pWidget->parentWidget() && parentWidget())
        pos = parentWidget()->mapFromGlobal(pWidget->parentWidget()->mapToGlobal(pos));
    pos -= QPoint(m_nLeftOffset, m_nTopOffset);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Widget pos = (%d, %d)", pWidget->x(), pWidget->y());
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Shadow pos = (%d, %d)", pos.x(), pos.y());
    move(pos);
}

void UlvoShadow::SlotWidgetShown(QWidget* pWidget)
{
    if (!CheckSensed(pWidget))
        return;
    // Without a parent the shadow would become a window of its own.
    if (!parentWidget())
        return;
    // Stacked before it is shown, so it never appears above the target.
    StackUnderTarget();
    show();
}

void UlvoShadow::SlotWidgetHidden(QWidget* pWidget)
{
    if (!CheckSensed(pWidget))
        return;
    hide();
    // A blink left running would bring the shadow back while its target is hidden.
    if (m_nBlinkTimerId) {
        killTimer(m_nBlinkTimerId);
        m_nBlinkTimerId = 0;
        g_nBlinkToggles = 0;
    }
}

void UlvoShadow::SlotWidgetParentChanged(QWidget* pWidget)
{
    if (!CheckSensed(pWidget))
        return;
    // setParent hides a widget, so the shadow must be placed and shown again afterwards.
    setParent(pWidget->parentWidget());
    SlotWidgetMoved(pWidget);
    if (pWidget->isVisible())
        SlotWidgetShown(pWidget);
}

void UlvoShadow::SlotWidgetZOrderChanged(QWidget* pWidget)
{
    if (!CheckSensed(pWidget))
        return;
    StackUnderTarget();
}

// Catches up with whatever the target's state is now, since the listener reports only later
// changes. For a hidden target this also ends a blink.
void UlvoShadow::SyncWithTarget()
{
    if (!m_pTarget) {
        hide();
        return;
    }
    SlotWidgetResized(m_pTarget);
    SlotWidgetMoved(m_pTarget);
    if (m_pTarget->isVisible())
        SlotWidgetShown(m_pTarget);
    else
        SlotWidgetHidden(m_pTarget);
}

// Starts six toggles 80 ms apart. A call during a blink replaces the running timer, so a shadow
// has one blink timer at most.
void UlvoShadow::Blink()
{
    if (m_nBlinkTimerId)
        killTimer(m_nBlinkTimerId);
    g_nBlinkToggles = 0;
    m_nBlinkTimerId = startTimer(80, Qt::CoarseTimer);
}

void UlvoShadow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nBlinkTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    // A visible shadow goes off and on three times and so ends visible; the seventh tick only
    // stops the timer.
    if (g_nBlinkToggles < 6) {
        setVisible(!isVisible());
        ++g_nBlinkToggles;
        return;
    }
    g_nBlinkToggles = 0;
    killTimer(m_nBlinkTimerId);
    m_nBlinkTimerId = 0;
}

void UlvoShadow::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i = 0; i < 9; ++i) {
        // A target narrower or lower than the borders leaves middle parts with no or negative
        // size, which are skipped.
        if (m_destRects[i].width() > 0 && m_destRects[i].height() > 0)
            painter.drawImage(m_destRects[i], m_image, m_sourceRects[i]);
    }
}

UlvoButtonShadow::UlvoButtonShadow(QWidget* target) : UlvoShadow(target)
{
    const int s = GetImageScale();
    LoadShadowImage(QStringLiteral(":/gui/images/%x/Shadow/button_shadow.png"), 4 * s, 4 * s, 4 * s, 4 * s, 4 * s,
                    4 * s);
}

UlvoWidgetShadow::UlvoWidgetShadow(QWidget* target) : UlvoShadow(target)
{
    // Offsets and borders are multiplied by the image scale so they fit the picture chosen for it:
    // at scale 2 the corner is 16 and the top border 20.
    const int s = GetImageScale();
    LoadShadowImage(QStringLiteral(":/gui/images/%x/Shadow/panel_shadow.png"), 5 * s, 5 * s, 5 * s, 8 * s, 10 * s,
                    6 * s);
}

UlvoWindowShadow::UlvoWindowShadow(QWidget* target) : UlvoShadow(target)
{
    const int s = GetImageScale();
    // More room below than above makes the shadow fall downwards: at scale 1 a window of 300 by
    // 200 gets 322 by 222.
    LoadShadowImage(QStringLiteral(":/gui/images/%x/Shadow/window_shadow.png"), 11 * s, 7 * s, 15 * s, 22 * s, 22 * s,
                    22 * s);
}

UlvoCMBShadow::UlvoCMBShadow(QWidget* target) : UlvoShadow(target)
{
    // No image is used here. The widget is only one scale unit taller than its target, and that
    // strip is what shows beneath it.
    SetGeometryValues(0, 0, GetImageScale(), 0, 0, 0);
    SyncWithTarget();
}

// With no image there is nothing to cut, and this class's paintEvent reads no parts.
void UlvoCMBShadow::GetNinePatchRects(int, int, QRect*) {}

void UlvoCMBShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int strip = GetImageScale();
    painter.fillRect(QRect(0, height() - strip, width(), strip), QColor("#FAFAFA"));
}

namespace {
const QMap<int, DropShadowParams>& PresetTable()
{
    static const QMap<int, DropShadowParams> table = {
        {0, {4, QPoint(0, 2), QColor(0, 0, 0, 63)}},
        {1, {4, QPoint(0, 1), QColor(0, 0, 0, 38)}},
        {2, {1, QPoint(0, 1), QColor(255, 255, 255, 178)}},
    };
    return table;
}
} // namespace

UlvoDropShadowEffect::UlvoDropShadowEffect(const DropShadowParams& params)
{
    setBlurRadius(params.blurRadius);
    setOffset(params.offset);
    setColor(params.colour);
    // A shadow made for other values is made again.
    const auto forget = [this] { m_shadow = QImage(); };
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, forget);
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, forget);
    connect(this, &QGraphicsDropShadowEffect::colorChanged, this, forget);
}

// With a fixed shape the shadow is kept and reused while size, pixel ratio, blur, offset and
// colour stay the same. A change of the source's outline at the same size isn't noticed, so it
// suits only sources whose outline depends on their size alone.
void UlvoDropShadowEffect::SetFixedShape(bool fixed)
{
    m_blFixedShape = fixed;
    m_shadow = QImage();
    update();
}

// The first paint for a given size and pixel ratio takes the source as a pixmap, builds the shadow
// and draws both. Later paints draw the stored image and then the source directly, which saves the
// blur.
void UlvoDropShadowEffect::draw(QPainter* painter)
{
    const QTransform transform = painter->worldTransform();
    // Drawn scaled or turned (a widget rendered into a scaled picture), the shadow is the plain
    // effect's.
    if (!m_blFixedShape || transform.type() > QTransform::TxTranslate || (blurRadius() <= 0 && offset().isNull())) {
        m_shadow = QImage();
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const QPointF sourceAt = transform.map(source.topLeft());
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (m_shadow.isNull() || m_shadowSourceSize != source.size() || !qFuzzyCompare(m_shadowPixelRatio, ratio)) {
        QPoint at;
        // The padding leaves room around the source for the blur and the offset; the position
        // comes back in device coordinates.
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
        if (pixmap.isNull())
            return;
        m_shadow = DropShadowImage(pixmap, offset(), blurRadius(), color());
        m_shadowSourceSize = source.size();
        m_shadowPixelRatio = ratio;
        // Stored relative to the source, so a moved widget can reuse the image. A pixmap at (6, 8)
        // for a source at (10, 10) gives (-4, -2), and with the source at (30, 10) the shadow is
        // drawn at (26, 8).
        m_shadowShift = QPointF(at) - sourceAt;
        painter->save();
        painter->setWorldTransform(QTransform());
        painter->drawImage(QPointF(at), m_shadow);
        painter->drawPixmap(at, pixmap);
        painter->restore();
        return;
    }
    painter->save();
    // The position is already mapped, so the painter's translation must not be added again. It is
    // restored before drawSource, which needs it.
    painter->setWorldTransform(QTransform());
    painter->drawImage(sourceAt + m_shadowShift, m_shadow);
    painter->restore();
    drawSource(painter);
}

// An unknown preset returns false and leaves the output untouched; a null output just tests
// whether the preset exists.
bool UlvoDropShadowEffect::GetPreset(int preset, DropShadowParams* out)
{
    const auto it = PresetTable().find(preset);
    if (it == PresetTable().end())
        return false;
    if (out)
        *out = it.value();
    return true;
}

// At an integer scale an unknown preset is logged and nothing is applied. Otherwise a shadow
// widget is made only if fallback is set: the button one for presets 1 and 2, the panel one for
// any other number.
void UlvoDropShadowEffect::ApplyEffect(QWidget* widget, int preset, bool fallback)
{
    if (!widget)
        return;
    if (IsIntegerScale()) {
        DropShadowParams params;
        if (GetPreset(preset, &params))
            SetDropShadowEffect(widget, params);
        else
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "UlvoDropShadowEffect: Unknown preset: %d", preset);
        return;
    }
    if (!fallback)
        return;
    if (preset == 1 || preset == 2)
        new UlvoButtonShadow(widget);
    else
        new UlvoWidgetShadow(widget);
}

void SetDropShadowEffect(QWidget* widget, const DropShadowParams& params)
{
    // The widget owns its effect, and setting a new one deletes the one before.
    if (widget && IsIntegerScale())
        widget->setGraphicsEffect(new UlvoDropShadowEffect(params));
}

void RemoveDropShadowEffect(QWidget* widget)
{
    if (!widget)
        return;
    if (IsIntegerScale()) {
        // Passing null deletes the installed effect, of whatever kind it is.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    if (QWidget* parent = widget->parentWidget()) {
        // Shadows live in the target's parent, so they are looked up there. The search also goes
        // into deeper children, hence the check of each shadow's target.
        for (UlvoShadow* shadow : parent->findChildren<UlvoShadow*>()) {
            if (shadow->GetTarget() == widget)
                shadow->deleteLater();
        }
    }
}
