/*
 * Shows a shortcut group as one icon: a frame, a mosaic of up to four member pictures and a badge.
 * UpdateGroupContent reads the record into m_memberTypes, drops the badge state of members that
 * left, and rebuilds badge and mosaic. Alerts and counts are stored per app type and reach the
 * badge with the next RefreshBadges. Hovering swaps the image for a member's larger picture, and
 * m_mosaic is kept to restore it and to draw the drag picture.
 */
#include "main/desktop/TaskBar/ShortcutGroupIcon.h"
#include "main/desktop/TaskBar/ShortcutIcon.h"

#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kMosaicSize = 64;

QPixmap TransparentCanvas()
{
    const qreal ratio = GetDevicePixelRatio();
    QPixmap canvas(qRound(kMosaicSize * ratio), qRound(kMosaicSize * ratio));
    // With the ratio set, painting uses logical coordinates from 0 to 64: at 1.5 the canvas has 96
    // pixels a side. A new pixmap's content is undefined, hence the fill.
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    return canvas;
}

// The member app's picture at a logical size; loaded at the pixel size where the
// display ratio differs from the scale factor.
QPixmap MemberPicture(int appType, const char* suffix, int side)
{
    const QString folder = GetApplicationResourcesName(appType);
    QString path = QStringLiteral(":/%1/images/%x/AppIcon/%1_%2.png").arg(folder, QLatin1String(suffix));
    const qreal ratio = GetDevicePixelRatio();
    const int size = ratio != GetScaleFactor() ? qRound(side * ratio) : side;
    return LoadScaledPixmap(ScalePath(path), QSize(size, size));
}
} // namespace

ShortcutGroupIcon::ShortcutGroupIcon(QWidget* parent, const Json::Value& record)
    : AppIconBase(parent, PW_SHORTCUT_GROUP, record, true, true)
{
    // Without tracking, move events arrive only while a button is down, and the hover preview
    // needs them without one.
    setMouseTracking(true);
    setFixedSize(136, 116);
    setStyleSheet(ButtonStyleSheet());
    m_pLayout->setSpacing(4);
    m_pLayout->setContentsMargins(0, 16, 0, 0);
    // Deleting the base's image also takes it out of the layout; index 0 puts the replacement
    // first.
    delete m_pImage;
    m_pImage = new AppIconImage(this, false);
    m_pImage->setMouseTracking(true);
    m_pImage->setFixedSize(kMosaicSize, kMosaicSize);
    m_pLayout->insertWidget(0, m_pImage, 0, Qt::AlignHCenter);
    m_pTitle->SetFixedSize(136, 32);
    m_pTitle->SetStyleSheet(m_strNormalStyle);

    m_pFrame = new QWidget(this);
    m_pFrame->setObjectName(QStringLiteral("ShortcutGroupFrameWidget"));
    m_pFrame->setAttribute(Qt::WA_StyledBackground);
    m_pFrame->setFixedSize(kMosaicSize, kMosaicSize);
    UlvoDropShadowEffect::ApplyEffect(m_pFrame, 0, true);
    // (136 - 64) / 2 = 36 and the top margin of 16 put the frame right behind the image.
    m_pFrame->move(36, 16);
    m_pFrame->lower();

    const qreal scale = GetScaleFactor();
    // GetDragPixmap tests the same condition; at a factor of 1 m_framePixmap stays null.
    if (scale != 1.0) {
        m_framePixmap = QPixmap(qRound(kMosaicSize * scale), qRound(kMosaicSize * scale));
        m_framePixmap.setDevicePixelRatio(scale);
        m_framePixmap.fill(Qt::transparent);
        QPainter painter(&m_framePixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(QStringLiteral("#ABABAB")), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QColor(40, 45, 50, 230));
        painter.drawRoundedRect(QRectF(0, 0, kMosaicSize, kMosaicSize), 5, 5);
    }
    UpdateGroupContent();
}

void ShortcutGroupIcon::SetTitle()
{
    const Json::Value& title = ShortcutRecordMember(m_record, "title");
    const QString text = title.type() == Json::stringValue ? QString::fromStdString(title.asString()) : QString();
    m_pTitle->SetText(text);
    setToolTip(text);
}

void ShortcutGroupIcon::UpdateGroupContent()
{
    SetTitle();
    const Json::Value& members = ShortcutRecordMember(m_record, "subItems");
    // The title is already updated here; without a member array the former members, badge and
    // mosaic stay.
    if (members.type() != Json::arrayValue)
        return;
    m_memberTypes.clear();
    for (const Json::Value& member : members)
        m_memberTypes.append(AppTypeFromJson(member));
    for (auto it = m_memberCounts.begin(); it != m_memberCounts.end();)
        it = m_memberTypes.contains(it.key()) ? it + 1 : m_memberCounts.erase(it);
    for (auto it = m_memberAlerts.begin(); it != m_memberAlerts.end();)
        it = m_memberTypes.contains(it.key()) ? it + 1 : m_memberAlerts.erase(it);
    RefreshBadges();
    BuildMosaic();
}

void ShortcutGroupIcon::BuildMosaic()
{
    static const QPoint cells[] = {{6, 7}, {34, 7}, {6, 34}, {34, 34}};
    QPixmap canvas = TransparentCanvas();
    {
        QPainter painter(&canvas);
        for (int i = 0; i < m_memberTypes.size() && i < 4; ++i)
            painter.drawPixmap(QRect(cells[i], QSize(24, 24)), MemberPicture(m_memberTypes.at(i), "s", 24));
    }
    // The block above ends the painter before the canvas is read.
    m_mosaic = canvas.toImage();
    m_pImage->SetImage(m_mosaic, false);
    m_pImage->update();
}

void ShortcutGroupIcon::SetMemberAlert(int appType, bool on)
{
    if (m_memberTypes.contains(appType))
        m_memberAlerts.insert(appType, on);
}

void ShortcutGroupIcon::SetMemberCount(int appType, int count)
{
    if (m_memberTypes.contains(appType))
        m_memberCounts.insert(appType, count);
}

void ShortcutGroupIcon::RefreshBadges()
{
    const Json::Value& members = ShortcutRecordMember(m_record, "subItems");
    if (members.type() != Json::arrayValue)
        return;
    // Only app shortcuts (no "param") carry their app's badge.
    int sum = 0;
    for (const Json::Value& member : members) {
        if (member.type() != Json::objectValue || member.isMember("param"))
            continue;
        const int type = AppTypeFromJson(member);
        // One alert outweighs the numbers and ends the search; without one, counts of 2 and 3 show
        // as 5.
        if (m_memberAlerts.value(type, false)) {
            SetBadgeAlert(true);
            return;
        }
        sum += m_memberCounts.value(type, 0);
    }
    SetBadgeAlert(false);
    SetBadgeNum(sum);
}

// Splits the width into equal strips, one per member: with 3 members a strip is 45 wide, x = 100
// gives 2, and x = 135 gives index 3, which is past the end and returns -1.
int ShortcutGroupIcon::MemberAtX(int x) const
{
    if (m_memberTypes.isEmpty() || x < 0)
        return -1;
    const int strip = width() / m_memberTypes.size();
    if (strip <= 0)
        return -1;
    const int index = x / strip;
    return index < m_memberTypes.size() ? index : -1;
}

// A negative member brings the mosaic back; otherwise it must be a valid index into m_memberTypes,
// as MemberAtX returns.
void ShortcutGroupIcon::ShowPreview(int member)
{
    if (member < 0) {
        m_pImage->SetImage(m_mosaic, false);
    } else {
        QPixmap canvas = TransparentCanvas();
        {
            QPainter painter(&canvas);
            painter.drawPixmap(QRect(8, 8, 48, 48), MemberPicture(m_memberTypes.at(member), "l", 48));
        }
        m_pImage->SetImage(canvas.toImage(), false);
    }
    m_pImage->update();
}

void ShortcutGroupIcon::mouseMoveEvent(QMouseEvent* event)
{
    AppIconBase::mouseMoveEvent(event);
    // No preview while a button is held, for instance during a drag.
    if (m_memberTypes.isEmpty() || event->buttons() != Qt::NoButton)
        return;
    ShowPreview(MemberAtX(event->pos().x()));
}

void ShortcutGroupIcon::leaveEvent(QEvent* event)
{
    AppIconBase::leaveEvent(event);
    ShowPreview(-1);
}

void ShortcutGroupIcon::SetContentVisible(bool visible)
{
    // Shown again, the icon starts from the mosaic, even if a preview was up when it was hidden.
    if (visible)
        m_pImage->SetImage(m_mosaic, false);
    AppIconBase::SetContentVisible(visible);
    m_pFrame->setVisible(visible);
}

QString ShortcutGroupIcon::GetDragSourceName() const
{
    return QStringLiteral("DragShortcutFromDesktop");
}

QPixmap ShortcutGroupIcon::GetDragPixmap() const
{
    // m_framePixmap is kept for later drags, so the mosaic is painted on a copy.
    QPixmap pixmap = GetScaleFactor() != 1.0 ? m_framePixmap.copy() : m_pFrame->grab();
    QPainter painter(&pixmap);
    const qreal ratio = GetDevicePixelRatio();
    // Dividing by the ratio turns the mosaic's pixels back into its logical 64 x 64.
    painter.drawImage(QRectF(0, 0, m_mosaic.width() / ratio, m_mosaic.height() / ratio), m_mosaic);
    return pixmap;
}
