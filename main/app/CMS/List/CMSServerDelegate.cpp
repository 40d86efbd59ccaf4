/*
 * Turns the item data of one server row into pixels, and mouse positions back into link clicks and
 * tooltips. The facts of a row are first read from the index into a plain struct, from which
 * status text, colour and warning mark are worked out without painter or model. Painting sends the
 * link rectangles out by signal and keeps the warning icon's rectangle in the delegate;
 * editorEvent and helpEvent later test the mouse against them, so a link can be hit only after its
 * row was painted. The height from sizeHint and the fixed offsets of the expanded part describe
 * one layout and have to change together.
 */
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Utils/DisplayText.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
const QColor kDark(0x36, 0x43, 0x4D);
const QColor kGrey(0x57, 0x5D, 0x61);
const QColor kRed(0xFA, 0x4B, 0x4B);
const QColor kOrange(0xFF, 0x7F, 0x00);
const QColor kLink(0x00, 0x79, 0xBC);
constexpr int kRowHeight = 68;
constexpr int kLeft = 84;
// Row height, table and page bar all assume this page size. The bar's offset of 395 is worked out
// for it: the table starts at 264, a header and three rows of 32 end at 392, and the bar begins 3
// below.
constexpr int kRelatedPerPage = 3;

QFont RowFont(bool bold)
{
    QFont font;
    font.setPixelSize(12);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QString Dash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("--") : text;
}

QString NumberOrDash(int value)
{
    return value == -1 ? QStringLiteral("--") : QString::number(value);
}

// Each list shows the other side of the pairing: the assigned failover servers in the recording
// server list, the protected servers in the other. A row without the role's data gives an empty
// list.
QVariantList RelatedServers(const QModelIndex& index, bool recList)
{
    return index.data(recList ? CMS_ROLE_ASSIGNED_FAILOVER : CMS_ROLE_PROTECTED_SERVERS).toList();
}

// Callers hand the same rect to UpdateLinkMap, so the clickable area is the drawn one. The save
// and restore pair gives them back their own font and pen, as they go on drawing after the link.
void DrawLink(QPainter* painter, const QRect& rect, const QString& text, int alignment)
{
    painter->save();
    QFont font = RowFont(false);
    font.setUnderline(true);
    painter->setFont(font);
    painter->setPen(kLink);
    painter->drawText(rect, alignment | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter->restore();
}
} // namespace

// Every default of the struct is overwritten here: a role the row lacks reads as 0 or false, not
// as the -1 that some fields start with.
CmsRowFacts CmsRowFacts::FromIndex(const QModelIndex& index, bool recServerList)
{
    CmsRowFacts f;
    f.recServerList = recServerList;
    f.status = index.data(CMS_ROLE_STATUS).toInt();
    f.statusFlags = index.data(CMS_ROLE_STATUS_FLAGS).toInt();
    f.locked = index.data(CMS_ROLE_LOCKED).toBool();
    f.failoverStatus = index.data(CMS_ROLE_FAILOVER_STATUS).toInt();
    f.recoverProgress = index.data(CMS_ROLE_RECOVER_PROGRESS).toInt();
    f.volStatus = index.data(CMS_ROLE_VOL_STATUS).toInt();
    f.pkgStatus = index.data(CMS_ROLE_PKG_STATUS).toInt();
    // Protected means slave mode 0 with at least one assigned failover server. The assigned
    // servers are asked for whichever list the row is in, hence the fixed true.
    f.protectedRow = index.data(CMS_ROLE_SLAVE_MODE).toInt() == 0 && !RelatedServers(index, true).isEmpty();
    f.failoverAbnormal = IsRowServerDown(index, recServerList);
    return f;
}

// Several bits can be set at once and the first match wins, so the order of the tests is the
// priority. Flags 0x05 hold 0x04 and 0x01 and give the deleting text.
QString GetBusyStatusText(int flags)
{
    if (flags & 0x04)
        return TranslateTextKey("camera_conn_status_deleting");
    if (flags & 0x01)
        return TranslateTextKey("camera_conn_status_setting");
    if (flags & 0x02)
        return TranslateTextKey("camera_conn_status_disabling");
    if (flags & 0x08)
        return TranslateTextKey("tq_centralized_server_status_locking");
    if (flags & 0x10)
        return TranslateTextKey("tq_centralized_server_status_unlocking");
    if (flags & 0x20)
        return TranslateTextKey("viewdeck_vd_status_configuring");
    return QString();
}

// Decides in order of weight: a running command hides the rest, then come faults and the plain
// server status, then the failed over state. A failed over server that is itself abnormal takes
// the fault branch, so its trouble is shown instead of the failover text. The early returns leave
// the text empty, on which DrawLeftTopText draws neither status nor icon.
CmsRowStatus GetCmsRowStatus(const CmsRowFacts& f)
{
    CmsRowStatus out;
    const bool busy = f.statusFlags > 0;
    const bool lockedNormal = f.locked && f.status == 0;
    const bool failedOver = IsFailedOverStatus(f.failoverStatus);
    if (!busy && f.status == 0 && !lockedNormal && !f.protectedRow && !failedOver)
        return out;
    // The failover server list says nothing about a lock on an otherwise normal server, while the
    // recording server list goes on to the texts below.
    if (!f.recServerList && lockedNormal && !failedOver && !busy)
        return out;
    if (busy) {
        out.text = GetBusyStatusText(f.statusFlags);
        out.color = kGrey;
    } else if (!failedOver || f.failoverAbnormal) {
        out.color = kRed;
        if (f.volStatus == 1)
            out.text = TranslateTextKey("tq_common_volume_degrade");
        else if (f.volStatus == 2)
            out.text = TranslateTextKey("tq_common_volume_crash");
        else if (f.pkgStatus == 2 || f.pkgStatus == 8 || f.pkgStatus == 9)
            out.text = TranslateTextKey("tq_common_package_disable");
        else if (f.pkgStatus == 5)
            out.text = TranslateTextKey("tq_common_package_upgrade");
        else if (f.pkgStatus == 3 || f.pkgStatus == 4 || f.pkgStatus == 7)
            out.text = TranslateTextKey("tq_common_package_uninstall");
        else if (lockedNormal) {
            out.text = TranslateTextKey("tq_common_common_lock_status");
            out.color = kGrey;
        } else {
            out.text = GetServerStatusText(f.status);
            out.color = GetServerStatusColor(f.status);
        }
    } else {
        out.text = TranslateTextKey("tq_centralized_failovered");
        out.color = kOrange;
        if (f.failoverStatus == 2)
            out.text += QStringLiteral(" (%1% %2)").arg(f.recoverProgress).arg(TranslateTextKey("failover_recovering"));
    }
    if (f.protectedRow && !failedOver)
        out.text += QStringLiteral(", ") + TranslateTextKey("tq_centralized_protected");
    // Independent of the text chosen above: a busy row with status 20 still gets the icon. Each of
    // these cases has its own tip in helpEvent, so a new one here needs a tip there too.
    out.warning = f.failoverStatus == 3 || f.failoverAbnormal || f.status == 20 || f.status == 2;
    return out;
}

// DrawExpandedContent starts its table at 264, with a header and one line of 32 per entry, and 24
// stay free below. For n = 2 the table ends at 264 + 32 + 64 = 360 and the height is 12 x 32 =
// 384. Above three entries the height stops growing, as the page bar takes a fourth line: 264 + 32
// + 128 = 424, and 24 more make 448.
int GetCmsRowHeight(bool expanded, int n)
{
    if (!expanded)
        return kRowHeight;
    if (n <= 0)
        return 288;
    if (n <= kRelatedPerPage)
        return (n + 10) * 32;
    return (kRelatedPerPage + 11) * 32;
}

// Package states 3, 4 and 7 are the ones GetCmsRowStatus words as uninstalled. They override even
// a known devNum: 12 of 40 becomes "0 / 40".
QString GetCameraCountText(int devNum, int maxCamNum, int pkgStatus)
{
    const bool uninstalled = pkgStatus == 3 || pkgStatus == 4 || pkgStatus == 7;
    const QString current = uninstalled ? QStringLiteral("0") : NumberOrDash(devNum);
    return QStringLiteral("%1: %2 / %3")
        .arg(TranslateTextKey("tq_centralized_added_camera"), current, NumberOrDash(maxCamNum));
}

// The row pictures live in the app library's own bundle, which a static library has to
// register by hand.
static void InitCmsRowPictures()
{
    // The local static runs the lambda once, however many delegates are made. Q_INIT_RESOURCE may
    // not be used inside a namespace, so this function has to stay outside the unnamed one above.
    static const bool done = [] {
        Q_INIT_RESOURCE(UlvoCms);
        return true;
    }();
    Q_UNUSED(done)
}

CMSServerDelegate::CMSServerDelegate(QObject* parent, bool isRecServerList)
    : UlvoListDelegate(parent, 0), m_blRecServerList(isRecServerList)
{
    InitCmsRowPictures();
}

QSize CMSServerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = UlvoListDelegate::sizeHint(option, index);
    size.setHeight(GetCmsRowHeight(IsExpanded(index), GetRelatedCount(index)));
    return size;
}

bool CMSServerDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(CMS_ROLE_EXPANDED).toBool();
}

bool CMSServerDelegate::IsShowLoading(const QModelIndex& index) const
{
    return index.data(CMS_ROLE_STATUS_FLAGS).toInt() != 0;
}

int CMSServerDelegate::GetCurrentPage(const QModelIndex& index) const
{
    return index.data(CMS_ROLE_PAGE).toInt();
}

int CMSServerDelegate::GetPageCount(const QModelIndex& index) const
{
    return index.data(CMS_ROLE_PAGE_COUNT).toInt();
}

int CMSServerDelegate::GetRelatedCount(const QModelIndex& index) const
{
    return RelatedServers(index, m_blRecServerList).size();
}

bool CMSServerDelegate::IsTakenOver(const QModelIndex& index) const
{
    if (!IsRowFailedOver(index))
        return false;
    // Both names have to be cut to kDisplayNameChars before they are compared: a long name would
    // otherwise differ from its own cut form, and the row would pass as taken over.
    const QString listed = GlobalStore::GetServerList()->GetServerName(index.data(CMS_ROLE_ID).toInt(), false);
    // The row holds the name as cut for display.
    return CutDisplayText(listed, kDisplayNameChars, nullptr) != index.data(CMS_ROLE_NAME).toString();
}

bool CMSServerDelegate::IsFailoverAbnormal(const QModelIndex& index) const
{
    return IsRowServerDown(index, m_blRecServerList);
}

// Later tests override earlier ones: the status gives the first picture, a bad volume state turns
// it into the error picture, and failed over beats both. Volume states 0 and -1 leave the picture
// alone. Status 0 with volume state 2 ends as the error picture unless the server is failed over.
QString CMSServerDelegate::GetIconPath(const QModelIndex& index) const
{
    QString name = QStringLiteral("icon_default_server_error");
    const int status = index.data(CMS_ROLE_STATUS).toInt();
    if (status == 0)
        name = QStringLiteral("icon_default_server_normal");
    else if (status == 1)
        name = QStringLiteral("icon_default_server_disable");
    if (index.data(CMS_ROLE_VOL_STATUS).toInt() > 0 || index.data(CMS_ROLE_VOL_STATUS).toInt() < -1)
        name = QStringLiteral("icon_default_server_error");
    if (IsRowFailedOver(index))
        name = QStringLiteral("icon_default_failover");
    // arg() fills %1 only; %x is no numbered marker and stays in the path, which DrawThumbnail
    // passes through ScalePath before loading.
    return QStringLiteral(":/CMS/images/%x/Default/%1.png").arg(name);
}

void CMSServerDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (IsShowLoading(index))
        return;
    const QPixmap pixmap(ScalePath(GetIconPath(index)));
    if (pixmap.isNull())
        return;
    const int scale = qMax(1, GetImageScale());
    const QSize size = pixmap.size() / scale;
    const QRect target(rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
    painter->drawPixmap(target, pixmap);
}

// The status gets its room first and the title is shortened to what is left, so a long name loses
// its end rather than hiding the status. In a rect 400 wide, a status of 120 leaves 280 for the
// title.
void CMSServerDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const CmsRowStatus status = GetCmsRowStatus(CmsRowFacts::FromIndex(index, m_blRecServerList));
    const QFont regular = RowFont(false);
    const QFont bold = RowFont(true);
    const QFontMetrics regularMetrics(regular);
    const QString separator = QStringLiteral(" - ");
    const int statusWidth = status.text.isEmpty() ? 0 : regularMetrics.horizontalAdvance(separator + status.text);
    const QString title =
        QStringLiteral("%1 [%2]").arg(index.data(CMS_ROLE_NAME).toString(), index.data(CMS_ROLE_MODEL).toString());
    painter->save();
    painter->setFont(bold);
    const QFontMetrics boldMetrics(bold);
    const int titleWidth = qMax(0, rect.width() - statusWidth);
    const QString shown = boldMetrics.elidedText(TextForWidth(title, titleWidth), Qt::ElideRight, titleWidth);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    const int w = boldMetrics.horizontalAdvance(shown);
    if (!status.text.isEmpty()) {
        painter->setFont(regular);
        painter->drawText(rect.adjusted(w, 3, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, separator);
        painter->setPen(status.color);
        painter->drawText(rect.adjusted(w + regularMetrics.horizontalAdvance(separator), 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, status.text);
        if (status.warning) {
            const QRect warn(rect.left() + w + statusWidth, rect.top(), 24, 24);
            painter->drawPixmap(
                warn, QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_warn.png"))));
            // Replaces the rectangle of the previous paint, for helpEvent to test. The persistent
            // index follows its row when others are inserted or removed; the map is mutable
            // because painting is const.
            m_warningRects.insert(QPersistentModelIndex(index), warn);
        }
    }
    painter->restore();
}

void CMSServerDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString text = index.data(CMS_ROLE_CONNECT_TYPE).toInt() != 0
                             ? index.data(CMS_ROLE_HOPWIRE_ID).toString()
                             : QStringLiteral("%1:%2").arg(index.data(CMS_ROLE_IP).toString(),
                                                           QString::number(index.data(CMS_ROLE_PORT).toInt()));
    painter->save();
    painter->setFont(RowFont(false));
    DrawElidedText(painter, rect, text, Qt::AlignLeft | Qt::AlignVCenter);
    painter->restore();
}

// A server that is neither taken over nor a failover server shows its version. Otherwise a label
// and a target share the line: the name the server list has for this id, as a link, when taken
// over, else two dashes. Both paths end in UpdateLinkMap, so an old link does not outlive its
// state.
void CMSServerDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString pairKey = QString::number(index.data(CMS_ROLE_FAILOVER_PAIR_ID).toInt());
    const bool failoverServer = index.data(CMS_ROLE_SLAVE_MODE).toInt() == 1;
    const bool takenOver = IsTakenOver(index);
    painter->save();
    painter->setFont(RowFont(false));
    const QFontMetrics metrics(painter->font());
    if (!takenOver && !failoverServer) {
        DrawElidedText(painter, rect, index.data(CMS_ROLE_VERSION).toString(), Qt::AlignRight | Qt::AlignVCenter);
        // An empty rectangle contains no point, so this switches the link off while its key stays
        // in the map.
        UpdateLinkMap(index, CMS_ROLE_LINK_SOURCE, {qMakePair(pairKey, QRect())});
    } else {
        const QString label =
            TranslateTextKey(takenOver ? "tq_common_source" : "failover_target") + QStringLiteral(": ");
        const QString target = takenOver
                                   ? GlobalStore::GetServerList()->GetServerName(index.data(CMS_ROLE_ID).toInt(), false)
                                   : QStringLiteral("--");
        const int targetWidth = qMin(rect.width(), metrics.horizontalAdvance(target));
        // QRect::right() is left + width - 1, hence the + 1. In a rect from 0 with width 200, a
        // target 60 wide starts at 199 - 60 + 1 = 140, and the label gets the 140 before it.
        const QRect targetRect(rect.right() - targetWidth + 1, rect.top(), targetWidth, rect.height());
        if (takenOver)
            DrawLink(painter, targetRect, target, Qt::AlignRight);
        else
            painter->drawText(targetRect, Qt::AlignRight | Qt::AlignVCenter, target);
        DrawElidedText(painter, QRect(rect.left(), rect.top(), rect.width() - targetWidth, rect.height()), label,
                       Qt::AlignRight | Qt::AlignVCenter);
        UpdateLinkMap(index, CMS_ROLE_LINK_SOURCE, {qMakePair(pairKey, takenOver ? targetRect : QRect())});
    }
    painter->restore();
}

// Uses the same test as DrawRightTopText, so both right-hand lines change over together from
// version and camera count to failover data. The link to stop a failover is offered only at
// failover status 4.
void CMSServerDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const bool failoverServer = index.data(CMS_ROLE_SLAVE_MODE).toInt() == 1;
    const bool takenOver = IsTakenOver(index);
    painter->save();
    painter->setFont(RowFont(false));
    if (!failoverServer && !takenOver) {
        DrawElidedText(painter, rect,
                       GetCameraCountText(index.data(CMS_ROLE_DEV_NUM).toInt(),
                                          index.data(CMS_ROLE_MAX_CAM_NUM).toInt(),
                                          index.data(CMS_ROLE_PKG_STATUS).toInt()),
                       Qt::AlignRight | Qt::AlignVCenter);
        painter->restore();
        return;
    }
    const QString reason =
        takenOver ? GetFailoverReasonText(index.data(CMS_ROLE_FAILOVER_REASON).toInt()) : QStringLiteral("--");
    // Key of the stop link, handed out with the click: the row's own id in the recording server
    // list, the pair id in the other.
    const QString target = QString::number(m_blRecServerList ? index.data(CMS_ROLE_ID).toInt()
                                                             : index.data(CMS_ROLE_FAILOVER_PAIR_ID).toInt());
    const QFontMetrics metrics(painter->font());
    if (index.data(CMS_ROLE_FAILOVER_STATUS).toInt() == 4) {
        const QString reasonText = QStringLiteral("%1: %2 ").arg(TranslateTextKey("failover_reason"), reason);
        const QString link = QStringLiteral("(") + TranslateTextKey("failover_stop_failover") + QStringLiteral(")");
        // The reason is served first and the link gets the rest: 300 wide with a reason of 220
        // leaves 80. A reason wider than the rect leaves 0, and then there is nothing to click.
        const int linkWidth =
            qMin(metrics.horizontalAdvance(link), qMax(0, rect.width() - metrics.horizontalAdvance(reasonText)));
        const QRect linkRect(rect.right() - linkWidth + 1, rect.top(), linkWidth, rect.height());
        DrawLink(painter, linkRect, link, Qt::AlignRight);
        painter->setPen(kDark);
        DrawElidedText(painter, QRect(rect.left(), rect.top(), rect.width() - linkWidth, rect.height()), reasonText,
                       Qt::AlignRight | Qt::AlignVCenter);
        UpdateLinkMap(index, CMS_ROLE_LINK_STOP_FAILOVER, {qMakePair(target, linkRect)});
    } else {
        DrawElidedText(painter, rect, QStringLiteral("%1: %2").arg(TranslateTextKey("failover_reason"), reason),
                       Qt::AlignRight | Qt::AlignVCenter);
        UpdateLinkMap(index, CMS_ROLE_LINK_STOP_FAILOVER, {qMakePair(target, QRect())});
    }
    painter->restore();
}

// Positions are fixed offsets from the row's top: eight detail lines of 24 from 68 to 260, the
// table from 264, the page bar from 395. A ninth detail line would end at 284 and run into the
// table, so it needs new offsets here, in GetPageBarPartRect and in GetCmsRowHeight.
void CMSServerDelegate::DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!IsExpanded(index))
        return;
    const int top = rect.top();
    const int rowWidth = rect.width();
    const int columnWidth = (rowWidth - 132) / 3;
    // Labels and values are matched by position, so an entry added to one list needs its partner
    // at the same place in the other.
    const QStringList labels{
        TranslateTextKey("tq_common_serial_number"),
        TranslateTextKey("tq_common_tarnwatch"),
        TranslateTextKey("rigbook_rigbook"),
        TranslateTextKey("tq_centralized_hollex_version"),
        TranslateTextKey("tq_centralized_pairing_lock"),
        TranslateTextKey("tq_centralized_access_block"),
        TranslateTextKey("tq_centralized_added_camera"),
        TranslateTextKey(m_blRecServerList ? "tq_common_failover_server" : "tq_common_recording_server")};
    const int related = GetRelatedCount(index);
    const QStringList values{Dash(index.data(CMS_ROLE_SERIAL).toString()),
                             Dash(index.data(CMS_ROLE_VERSION).toString()),
                             Dash(index.data(CMS_ROLE_RB_VERSION).toString()),
                             Dash(index.data(CMS_ROLE_HOLLEX_VERSION).toString()),
                             TranslateTextKey(index.data(CMS_ROLE_LOCKED).toBool() ? "tq_common_common_lock_status"
                                                                                   : "tq_common_common_unlock_status"),
                             TranslateTextKey(index.data(CMS_ROLE_MASKED).toBool()
                                                  ? "tq_common_status_blocked"
                                                  : "tq_centralized_rec_server_access_unblocked"),
                             QStringLiteral("%1 / %2")
                                 .arg(index.data(CMS_ROLE_DEV_NUM).toInt())
                                 .arg(index.data(CMS_ROLE_MAX_CAM_NUM).toInt()),
                             QStringLiteral("%1 %2").arg(related).arg(TranslateTextKey("tq_common_servers"))};
    painter->save();
    painter->setPen(kDark);
    for (int i = 0; i < labels.size(); ++i) {
        const QRect labelRect(rect.left() + kLeft, top + 68 + i * 24, columnWidth, 24);
        painter->setFont(RowFont(true));
        DrawElidedText(painter, labelRect, labels[i], Qt::AlignLeft | Qt::AlignVCenter);
        painter->setFont(RowFont(false));
        DrawElidedText(painter, labelRect.translated(columnWidth, 0), values[i], Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (related > 0) {
        const QVariantList entries = RelatedServers(index, m_blRecServerList);
        const int w = rowWidth - 132;
        const int x = rect.left() + kLeft;
        const int tableTop = top + 264;
        const int shownRows = qMin(related, kRelatedPerPage);
        painter->fillRect(QRect(x, tableTop, w, 32), QColor(0xD9, 0xDB, 0xDB));
        const int bodyRows = shownRows + (related > kRelatedPerPage ? 1 : 0);
        painter->fillRect(QRect(x, tableTop + 32, w, bodyRows * 32), QColor(0xF7, 0xF7, 0xF7));
        painter->setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 1));
        for (int line = 0; line <= shownRows + 1; ++line)
            painter->drawLine(x, tableTop + line * 32, rect.left() + rowWidth - 49, tableTop + line * 32);
        painter->drawLine(x + w / 3, tableTop, x + w / 3, tableTop + 32);
        painter->drawLine(x + 2 * w / 3, tableTop, x + 2 * w / 3, tableTop + 32);
        painter->setPen(kDark);
        painter->setFont(RowFont(false));
        const QStringList headers{TranslateTextKey("tq_common_common_name"), TranslateTextKey("tq_common_hb_model"),
                                  TranslateTextKey("tq_common_ip")};
        for (int c = 0; c < 3; ++c)
            painter->drawText(QRect(x + c * w / 3, tableTop, w / 3, 32), Qt::AlignCenter, headers[c]);
        // Pages run from 1 to the page count, whatever the stored page says.
        const int pages = qMax(1, RelatedPageCount(related));
        const int page = qBound(1, GetCurrentPage(index), pages);
        QList<QPair<QString, QRect>> links;
        // On page 2 of five entries i runs from 3 up to min(6, 5), so entries 3 and 4 are drawn,
        // while row starts at 0 again for the vertical place.
        for (int i = kRelatedPerPage * (page - 1), row = 0; i < qMin(kRelatedPerPage * page, related); ++i, ++row) {
            const QVariantMap entry = entries[i].toMap();
            const int y = tableTop + 32 * (row + 1);
            const QString name = entry.value(QStringLiteral("Name")).toString();
            const int nameWidth = qMin(w / 3, QFontMetrics(RowFont(false)).horizontalAdvance(name));
            const QRect nameRect(x + (w / 3 - nameWidth) / 2, y, nameWidth, 32);
            DrawLink(painter, nameRect, name, Qt::AlignHCenter);
            painter->drawText(QRect(x + w / 3, y, w / 3, 32), Qt::AlignCenter,
                              entry.value(QStringLiteral("Model")).toString());
            painter->drawText(QRect(x + 2 * w / 3, y, w / 3, 32), Qt::AlignCenter,
                              entry.value(QStringLiteral("Ip")).toString());
            links.append(qMakePair(QString::number(entry.value(QStringLiteral("HbId")).toInt()), nameRect));
        }
        UpdateLinkMap(index, CMS_ROLE_LINK_RELATED, links);
        if (related > kRelatedPerPage) {
            QMap<int, QRect> parts;
            for (int part = 1; part <= 5; ++part)
                parts.insert(part, GetPageBarPartRect(index, part, top));
            DrawPageBar(painter, parts, index);
        }
    }
    painter->restore();
}

// Parts 1 and 2 lie left of the page text, which is part 3, and 4 and 5 right of it. The text is
// centred over the stored bar width: for 600 and a text of 40, x0 is 84 + 300 - 20 - 92 = 272, and
// the text runs from 364 to 404 around 384 = 84 + 300.
QRect CMSServerDelegate::GetPageBarPartRect(const QModelIndex& index, int part, int itemTop) const
{
    const int available = index.data(CMS_ROLE_PAGE_BAR_WIDTH).toInt();
    const int textWidth = index.data(CMS_ROLE_PAGE_TEXT_WIDTH).toInt();
    const int x0 = kLeft + available / 2 - textWidth / 2 - 92;
    const int y = itemTop + 395;
    switch (part) {
    case 1:
        return QRect(x0, y, 28, 28);
    case 2:
        return QRect(x0 + 30, y, 28, 28);
    case 3:
        return QRect(x0 + 92, y, textWidth, 28);
    case 4:
        return QRect(x0 + textWidth + 124, y, 28, 28);
    case 5:
        return QRect(x0 + textWidth + 154, y, 28, 28);
    default:
        return QRect(kLeft, y, 28, 28);
    }
}

// Starts from the map stored in the row, so ids not among the links keep their entry. The owner
// stores the new map under the same role, where the next paint and editorEvent find it. Without
// the comparison each paint would make the owner store it again. Emitting is not const while
// painting is, hence the cast.
void CMSServerDelegate::UpdateLinkMap(const QModelIndex& index, int role,
                                      const QList<QPair<QString, QRect>>& links) const
{
    if (links.isEmpty())
        return;
    const QVariantMap old = index.data(role).toMap();
    QVariantMap map = old;
    for (const auto& link : links)
        map.insert(link.first, link.second);
    if (map == old)
        return;
    emit const_cast<CMSServerDelegate*>(this)->SigUpdateHyperLinkTextData(index, map, role);
}

// Tests the mouse against the rectangles the last paint left in the row. A link answers to the
// press, not to the release. The base class runs first, so a link's cursor style is emitted after
// its own work, and the result is false in each case, so the event is never claimed.
bool CMSServerDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    UlvoListDelegate::editorEvent(event, model, option, index);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type != QEvent::MouseMove && mouse->button() != Qt::LeftButton)
        return false;
    for (int role : {CMS_ROLE_LINK_RELATED, CMS_ROLE_LINK_SOURCE, CMS_ROLE_LINK_STOP_FAILOVER}) {
        const QVariantMap map = index.data(role).toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value().toRect().contains(mouse->pos()))
                continue;
            emit SigCursorStyle(CURSOR_TYPE(3));
            if (type == QEvent::MouseButtonPress)
                emit SigTextLinkClicked(it.key(), role);
        }
    }
    return false;
}

// Tips are tried in a fixed order: the failed over icon first, then, over the warning icon, the
// cases that set warning in GetCmsRowStatus. The tips for status 20 and 2 are shown and the event
// still goes on to the base class; the other tips end the handling here.
bool CMSServerDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return UlvoListDelegate::helpEvent(event, view, option, index);
    QToolTip::hideText();
    // A row never painted with a warning gives an empty rectangle. The state is tested below
    // besides the place, as the rectangle may date from an earlier paint.
    const QRect warn = m_warningRects.value(QPersistentModelIndex(index));
    const bool onWarning = warn.contains(event->pos());
    const int status = index.data(CMS_ROLE_STATUS).toInt();
    QString text;
    bool consumed = true;
    if (IsRowFailedOver(index) && GetThumbnailRect(option, index).contains(event->pos()))
        text = TranslateTextKey("failover_failed_over_icon_tooltip");
    else if (onWarning && index.data(CMS_ROLE_FAILOVER_STATUS).toInt() == 3)
        text = TranslateTextKey("failover_failover_err_tip");
    else if (onWarning && IsFailoverAbnormal(index))
        text = TranslateTextKey("failover_failover_abnormal_tip");
    else if (onWarning && (status == 20 || status == 2)) {
        text = TranslateTextKey(status == 20 ? "tq_centralized_unpaired_tip" : "tq_centralized_unauthorized_tip");
        consumed = false;
    }
    if (!text.isEmpty())
        QToolTip::showText(event->globalPos(), text, view);
    if (consumed && !text.isEmpty())
        return true;
    return UlvoListDelegate::helpEvent(event, view, option, index);
}
