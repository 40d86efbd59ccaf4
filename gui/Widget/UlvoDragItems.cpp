/*
 * Builds the pictures that follow a drag and the helpers a drop target uses. The two drag items
 * start hidden and are placed beside the pointer by MoveToCursor; SetAccepted redraws them for the
 * place underneath. In the icon, each badge change runs through Compose, which paints from the
 * untouched pixmap kept in m_pixmap, so badges never pile up. The mask takes its size from its
 * parent whenever it is shown.
 */
#include "gui/Widget/UlvoDragItems.h"

#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {
// Keeps the picture to the lower right of the pointer rather than under it: a pointer at (100, 50)
// puts the top left corner at (116, 70).
const QPoint kCursorOffset(16, 20);
enum { kIconSize = 82, kBadgeSize = 36 };
} // namespace

UlvoDragIcon::UlvoDragIcon(QWidget* parent) : UlvoDragItem(parent)
{
    setFixedSize(kIconSize, kIconSize);
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pIconLabel->setFixedSize(kIconSize, kIconSize);
    m_pIconLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    hide();
}

// Shows the bare picture at once; a badge set earlier is painted again only by the next SetBadge
// or SetAccepted.
void UlvoDragIcon::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    m_pIconLabel->setPixmap(pixmap);
}

void UlvoDragIcon::SetBadge(int badge)
{
    m_nBadge = badge;
    Compose();
}

// A refusal overwrites an add badge, and the next acceptance clears the forbidden one to none, so
// the add badge must be set again if it is still wanted.
void UlvoDragIcon::SetAccepted(bool accepted)
{
    if (!accepted && !m_blBadgeFixed)
        m_nBadge = BADGE_FORBIDDEN;
    else if (m_nBadge == BADGE_FORBIDDEN)
        m_nBadge = BADGE_NONE;
    Compose();
}

void UlvoDragIcon::MoveToCursor(QPoint pos)
{
    move(pos + kCursorOffset);
}

void UlvoDragIcon::Compose()
{
    if (m_nBadge == BADGE_NONE) {
        m_pIconLabel->setPixmap(m_pixmap);
        return;
    }
    QString badgePath;
    if (m_nBadge == BADGE_ADD)
        badgePath = QStringLiteral(":/gui/images/%x/DragDrop/icon_drag_add.png");
    else if (m_nBadge == BADGE_FORBIDDEN)
        badgePath = QStringLiteral(":/gui/images/%x/DragDrop/icon_drag_ban.png");
    const qreal ratio = m_pixmap.isNull() ? 1.0 : m_pixmap.devicePixelRatio();
    // The size is in device pixels, with 82 spare on each axis so that a badge reaching past the
    // icon is not cut off by the canvas.
    QPixmap canvas(m_pixmap.size() + QSize(kIconSize, kIconSize));
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The painter works in logical pixels once the canvas has a ratio: a 128 pixel pixmap at ratio
    // 2 is drawn 64 wide.
    const QRect icon(0, 0, qRound(m_pixmap.width() / ratio), qRound(m_pixmap.height() / ratio));
    painter.drawPixmap(icon, m_pixmap);
    if (!badgePath.isEmpty()) {
        // For a 64 x 64 icon right() and bottom() are 63, so the badge starts at (40, 32) and
        // overhangs the icon by 12 pixels to the right and 4 below.
        const QRect badge(icon.right() + 13 - kBadgeSize, icon.bottom() + 5 - kBadgeSize, kBadgeSize, kBadgeSize);
        painter.drawPixmap(badge, LoadScaledPixmap(badgePath, QSize(kBadgeSize, kBadgeSize)));
    }
    // Painting has to end before the label takes the canvas.
    painter.end();
    m_pIconLabel->setPixmap(canvas);
}

UlvoDragLabel::UlvoDragLabel(QWidget* parent) : UlvoDragItem(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Mouse events pass through to the widgets below the label.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    UlvoDropShadowEffect::ApplyEffect(this, 0, true);
    m_pFrame = new QWidget(this);
    // The leading dot in the selector matches plain QWidget objects only, so the two QLabels
    // inside the frame get no border of their own.
    m_pFrame->setStyleSheet(
        QStringLiteral(".QWidget {background-color: #FAFAFA; border: 1px solid #B2B2B2; border-radius: 2px;}"));
    m_pFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_pFrame);
    auto* row = new QHBoxLayout(m_pFrame);
    row->setContentsMargins(9, 5, 13, 5);
    row->setSpacing(4);
    m_pStateIcon = new QLabel(m_pFrame);
    m_pStateIcon->setFixedSize(24, 24);
    m_pStateIcon->setAlignment(Qt::AlignCenter);
    m_pText = new QLabel(m_pFrame);
    row->addWidget(m_pStateIcon);
    row->addWidget(m_pText);
    hide();
}

void UlvoDragLabel::SetItemCount(int count)
{
    m_nItemCount = count;
    update();
}

void UlvoDragLabel::SetAccepted(bool accepted)
{
    const QString image = accepted ? QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_tick.png")
                                   : QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_minus.png");
    m_pStateIcon->setPixmap(LoadScaledPixmap(image, QSize(24, 24)));
    // The leading :: is needed because the member GetText() hides the global text lookup. The
    // count enters the text here, so the size is adjusted afterwards.
    m_pText->setText(::GetText(2379).replace(QStringLiteral("{0}"), QString::number(m_nItemCount)));
    adjustSize();
}

void UlvoDragLabel::MoveToCursor(QPoint pos)
{
    move(pos + kCursorOffset);
}

DragTargetMask::DragTargetMask(QWidget* parent) : QWidget(parent)
{
    m_pHint = new QLabel(this);
    m_pHint->setAlignment(Qt::AlignCenter);
    m_pHint->hide();
    UlvoDropShadowEffect::ApplyEffect(m_pHint, 0, true);
    hide();
}

// The hint is sized and centred in showEvent, so set the text before showing the mask.
void DragTargetMask::SetHintText(const QString& text)
{
    m_pHint->setText(text);
    m_pHint->setVisible(!text.isEmpty());
}

// A QWidget subclass does not paint its style-sheet background by itself.
void DragTargetMask::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

void DragTargetMask::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The mask must cover the parent first, because the hint is then centred in the mask's own
    // rect().
    if (QWidget* parent = parentWidget())
        setGeometry(parent->rect());
    m_pHint->adjustSize();
    m_pHint->setGeometry(CenterSizeInRect(rect(), m_pHint->size()));
}

bool IsExternalFileDrop(QDropEvent* event)
{
    // A drag started by a widget of this application has a source() and is turned away here.
    if (!event || event->source() || !event->mimeData() || !event->mimeData()->hasUrls())
        return false;
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return false;
    // Only the first URL counts; one that is not a file URL gives an empty path and is refused.
    const QString path = urls.first().toLocalFile();
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Replaces the widget's whole style sheet, and the QWidget selector reaches its child widgets too.
// A width of 0 takes the border away.
void SetDragHighlightBorder(QWidget* widget, int width)
{
    if (widget)
        widget->setStyleSheet(QStringLiteral("QWidget {border: %1px solid #009FF7; }").arg(width));
}
