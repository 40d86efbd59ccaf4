#include "gui/OsdPanel/UlvoOsdIconPanel.h"
#include "gui/OsdPanel/UlvoOsdResources.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include <QPainter>

namespace {
enum { ICON_PAUSE, ICON_ANALYTICS_RED, ICON_ANALYTICS_BLUE, ICON_JOYSTICK, ICON_HW, ICON_COUNT };

const char* IconName(int iconType)
{
    switch (iconType) {
    case ICON_PAUSE:
        return "pause";
    case ICON_ANALYTICS_RED:
        return "analytics_red";
    case ICON_ANALYTICS_BLUE:
        return "analytics_blue";
    case ICON_JOYSTICK:
        return "joystick";
    case ICON_HW:
        return "hw";
    default:
        return "";
    }
}
} // namespace

QList<OsdIconSlot> LayOutOsdIcons(const QMap<int, bool>& visible, bool reserveAnalyticsSlot, int large, int width)
{
    const int size = UlvoOsdIconPanel::IconSize(large);
    // The gap keeps the joystick and hardware icons in place when an analytics icon comes up.
    const bool keepGap = reserveAnalyticsSlot && !visible.isEmpty() && !visible.value(ICON_ANALYTICS_RED) &&
                         !visible.value(ICON_ANALYTICS_BLUE) &&
                         (visible.value(ICON_JOYSTICK) || visible.value(ICON_HW));
    QList<OsdIconSlot> placed;
    int x = width - size;
    for (int type = 0; type < ICON_COUNT; ++type) {
        if (visible.value(type)) {
            placed.append({type, QRect(x, 0, size, size)});
            x -= size;
        } else if (type == ICON_ANALYTICS_RED && keepGap) {
            placed.append({UlvoOsdIconPanel::PLACEHOLDER, QRect(x, 0, size, size)});
            x -= size;
        }
    }
    return placed;
}

UlvoOsdIconPanel::UlvoOsdIconPanel(QWidget* overlay) : QWidget(overlay), UlvoOsdFeatureBase(QStringLiteral("Icon"))
{
    InitOsdResources();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pSpinner = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Loading/loading_spinner.gif"), this);
    m_pSpinner->setFixedSize(27, 27);
    m_pSpinner->move(12, 0);
    m_pSpinner->Stop();
    m_pSpinner->hide();
}

QString UlvoOsdIconPanel::IconPath(int large, int iconType)
{
    return QStringLiteral(":/gui/images/%x/OSD/%1/icon_%2.png")
        .arg(large ? QStringLiteral("B") : QStringLiteral("A"), QLatin1String(IconName(iconType)));
}

void UlvoOsdIconPanel::ShowIfNeeded()
{
    if (IsNeeded()) {
        show();
        update();
    } else {
        hide();
    }
}

void UlvoOsdIconPanel::SetIconVisible(int iconType, bool visible)
{
    m_Visible[iconType] = visible;
    ShowIfNeeded();
}

void UlvoOsdIconPanel::UpdateGeometry(const QSize& overlaySize)
{
    const int size = IconSize(m_nLarge);
    QRect rect;
    rect.setTop(TOP);
    rect.setLeft(0);
    rect.setBottom(size + TOP - 1);
    rect.setRight(overlaySize.width() - RIGHT_MARGIN);
    setGeometry(rect);
    ShowIfNeeded();
}

void UlvoOsdIconPanel::Clear()
{
    m_Visible.clear();
    if (IsNeeded())
        update();
    else
        hide();
    m_pSpinner->Stop();
    m_pSpinner->hide();
}

QPixmap UlvoOsdIconPanel::GetIconPixmap(int iconType)
{
    const QPair<int, int> key(m_nLarge, iconType);
    auto it = m_PixmapCache.find(key);
    if (it == m_PixmapCache.end())
        it = m_PixmapCache.insert(key, QPixmap(ScalePath(IconPath(m_nLarge, iconType))));
    return it.value();
}

void UlvoOsdIconPanel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!IsNeeded())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const OsdIconSlot& slot : LayOutOsdIcons(m_Visible, m_blReserveAnalyticsSlot, m_nLarge, width())) {
        if (slot.type != PLACEHOLDER)
            painter.drawPixmap(slot.rect, GetIconPixmap(slot.type));
    }
}
