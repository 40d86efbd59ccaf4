#include "main/app/System/NetworkListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/System/NetInterfaceInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QColor kNetText(QStringLiteral("#36434D"));
} // namespace

QString GetLinkStatusText(const QString& word)
{
    static const QList<QPair<const char*, const char*>> kWords = {
        {"connected", "system_status_connected"},          {"disconnected", "system_status_disconnected"},
        {"connection_lost", "system_status_disconnected"}, {"connecting", "system_pppoe_connecting"},
        {"nonetwork", "system_wimax_no_network"},          {"scanning", "system_wimax_scanning"},
        {"enabled", "tq_common_common_enabled"},           {"disabled", "tq_common_common_disabled"}};
    for (const auto& entry : kWords)
        if (word == QLatin1String(entry.first))
            return TranslateTextKey(entry.second);
    return TranslateTextKey("tq_common_status_unknown");
}

NetworkListDelegate::NetworkListDelegate(QObject* parent) : UlvoListDelegate(parent, STYLE_SINGLE_COLUMN) {}

QString NetworkListDelegate::IconPath(const QModelIndex& index)
{
    const int kind = index.data(NET_ROLE_KIND).toInt();
    const bool connected = index.data(NET_ROLE_STATUS).toString() == QLatin1String("connected");
    if (kind == NET_KIND_LAN)
        return connected ? QStringLiteral(":/System/images/%x/Network/lan_connected.png")
                         : QStringLiteral(":/System/images/%x/Network/lan_disconnected.png");
    if (kind == NET_KIND_BOND)
        return connected ? QStringLiteral(":/System/images/%x/Network/bond_connected.png")
                         : QStringLiteral(":/System/images/%x/Network/bond_disconnected.png");
    return QString();
}

int NetworkListDelegate::SlaveCount(const QModelIndex& index)
{
    return index.data(NET_ROLE_SLAVES).toList().size();
}

bool NetworkListDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(NET_ROLE_EXPANDED).toBool();
}

QSize NetworkListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!IsExpanded(index)) {
        size.setHeight(kCollapsedHeight);
        return size;
    }
    const int slaves = SlaveCount(index);
    size.setHeight(kExpandedHeight + (slaves > 0 ? slaves * kSlaveRowHeight + 30 : 0));
    return size;
}

void NetworkListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString path = IconPath(index);
    QPixmap icon;
    if (!path.isEmpty())
        LoadCachedPixmap(ScalePath(path), icon);
    if (icon.isNull()) {
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Failed to load default icon from file.");
        return;
    }
    PainterStyleGuard guard(painter, 50, 12, QColor());
    const int scale = qMax(1, GetImageScale());
    QRect target(QPoint(0, 0), QSize(qRound(icon.width() / double(scale)), qRound(icon.height() / double(scale))));
    target.moveCenter(rect.center());
    painter->drawPixmap(target, icon);
}

void NetworkListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 75, 12, kNetText);
    DrawElidedText(painter, rect, index.data(NET_ROLE_NAME).toString(), Qt::AlignLeft | Qt::AlignVCenter);
}

void NetworkListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString word = index.data(NET_ROLE_STATUS).toString();
    PainterStyleGuard guard(painter, 50, 12,
                            word == QLatin1String("connected") ? QColor(QStringLiteral("#0079BC"))
                                                               : QColor(QStringLiteral("#575D61")));
    DrawElidedText(painter, rect, GetLinkStatusText(word), Qt::AlignLeft | Qt::AlignVCenter);
}

int NetworkListDelegate::DrawSlaveTable(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QVariantList slaves = index.data(NET_ROLE_SLAVES).toList();
    const int n = slaves.size();
    if (n == 0)
        return 0;
    const int top = rect.top();
    const int left = rect.left();
    const int width = rect.width() - 132;
    const int column = width / 3 - 20;
    painter->fillRect(QRect(left + 84, top + 72, width, n * kSlaveRowHeight + 26), QColor(QStringLiteral("#8FB3CB")));
    painter->fillRect(QRect(left + 85, top + 98, rect.width() - 134, n * kSlaveRowHeight - 1),
                      QColor(QStringLiteral("#EEEEEE")));
    {
        PainterStyleGuard guard(painter, 75, 12, QColor(QStringLiteral("#EEEEEE")));
        DrawElidedText(painter, QRect(left + 84, top + 72, column, 26).adjusted(12, 0, -12, 0),
                       TranslateTextKey("system_network_interface"), Qt::AlignLeft | Qt::AlignVCenter);
        DrawElidedText(painter, QRect(left + 84 + column, top + 72, width - column, 26).adjusted(12, 0, -12, 0),
                       TranslateTextKey("viewdeck_link_status"), Qt::AlignLeft | Qt::AlignVCenter);
    }
    PainterStyleGuard guard(painter, 50, 12, kNetText);
    for (int i = 0; i < n; ++i) {
        const BondSlave slave = slaves.at(i).value<BondSlave>();
        const int y = top + 98 + i * kSlaveRowHeight;
        DrawElidedText(painter, QRect(left + 84, y, column, kSlaveRowHeight).adjusted(12, 0, -12, 0), slave.name,
                       Qt::AlignLeft | Qt::AlignVCenter);
        DrawElidedText(painter, QRect(left + 84 + column, y, width - column, kSlaveRowHeight).adjusted(12, 0, -12, 0),
                       slave.link, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return n * kSlaveRowHeight + 30;
}

void NetworkListDelegate::DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard outer(painter, 50, 12, kNetText);
    const int y = rect.top() + 72 + DrawSlaveTable(painter, rect, index);
    const int m = (rect.width() - 84) / 3;
    const QStringList ipv6 = index.data(NET_ROLE_IPV6).toStringList();
    const QStringList labels = {TranslateTextKey("system_use_dhcp"), TranslateTextKey("tq_common_ip_address"),
                                TranslateTextKey("viewdeck_tcpip_mask"), TranslateTextKey("system_status_ipv6addr"),
                                TranslateTextKey("viewdeck_link_status")};
    const QStringList values = {TranslateTextKey(index.data(NET_ROLE_DHCP).toBool() ? "extlang_yes" : "extlang_no"),
                                index.data(NET_ROLE_IP).toString(), index.data(NET_ROLE_MASK).toString(),
                                ipv6.isEmpty() ? QStringLiteral("--") : ipv6.first(),
                                index.data(NET_ROLE_LINK).toString()};
    for (int line = 0; line < labels.size(); ++line) {
        const int top = y + line * 24;
        {
            PainterStyleGuard bold(painter, 75, 12, kNetText);
            DrawElidedText(painter, QRect(rect.left() + 84, top, m, 24), labels.at(line),
                           Qt::AlignLeft | Qt::AlignVCenter);
        }
        DrawElidedText(painter, QRect(rect.left() + 84 + m, top, 2 * m, 24), values.at(line),
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
}
