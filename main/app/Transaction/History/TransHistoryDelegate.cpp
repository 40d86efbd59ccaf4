#include "main/app/Transaction/History/TransHistoryDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoRecordingIcons.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/app/Transaction/TransHelpers.h"
#include "main/app/Transaction/TransRecord.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {
const char* const kDelegTextColour = "#36434D";
const char* const kDelegAlertColour = "#FA4B4B";

QString DelegText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

QPixmap DelegLoadIcon(const QString& path)
{
    QPixmap icon;
    LoadCachedPixmap(ScalePath(path), icon);
    return icon;
}
} // namespace

TransPlayListDelegate::TransPlayListDelegate(QObject* parent) : TransPlayListDelegate(parent, kPlayListKind) {}

// Two text columns, unlike the recording play list's one: the right one holds the server's
// name and the "More" link. The player's narrow list keeps the right margin small.
TransPlayListDelegate::TransPlayListDelegate(QObject* parent, int rowKind)
    : RecPlaylistDelegate(parent, rowKind == kHistoryKind ? 0 : STYLE_NARROW_RIGHT_MARGIN), m_nRowKind(rowKind)
{
}

QString TransPlayListDelegate::GetTransactionStatusText(int status)
{
    switch (status) {
    case TRANS_STATUS_COMPLETED:
        return DelegText("transactions_transactions_finished");
    case TRANS_STATUS_CANCELED:
        return DelegText("transactions_transactions_canceled");
    default:
        return DelegText("transactions_transactions_incomplete");
    }
}

QString TransPlayListDelegate::TitleText(const QModelIndex& index, QColor* colour)
{
    QString time = GetTransTimeText(index);
    QColor shade(kDelegTextColour);
    if (time.isEmpty()) {
        time = DelegText("camera_conn_status_unknown");
        shade = QColor(kDelegAlertColour);
    }
    if (colour)
        *colour = shade;
    return QStringLiteral("%1 (%2)").arg(time, index.data(TRANS_ROLE_DEVICE_NAME).toString());
}

QString TransPlayListDelegate::TextLine(const QModelIndex& index)
{
    // Read in place: the receipt's pieces are not copied out of the item for every paint.
    const QVariant data = index.data(TRANS_ROLE_CONTENT);
    const Json::Value* content =
        data.userType() == qMetaTypeId<Json::Value>() ? static_cast<const Json::Value*>(data.constData()) : nullptr;
    QString text;
    if (content && content->isArray())
        for (const Json::Value& piece : *content) {
            if (!piece.isObject())
                continue;
            const Json::Value& line = piece["content"]; // one member look-up a piece
            if (line.isString())
                text += QString::fromStdString(line.asString());
            // A piece that ends a receipt line says so in "linebreak", as the on-screen text
            // reads it; without this the lines of a receipt run into one another.
            const Json::Value& lineBreak = piece["linebreak"];
            if (lineBreak.isString() && !lineBreak.asString().empty())
                text += QLatin1Char('\n');
        }
    // The receipt's last line break separates nothing.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.isEmpty() ? QStringLiteral("--") : text;
}

QString TransPlayListDelegate::ThumbnailIconPath(const QModelIndex& index)
{
    return index.data(TRANS_ROLE_STATUS).toInt() == TRANS_STATUS_COMPLETED
               ? QStringLiteral(":/Transaction/images/%x/Icon/icon_thumb_transaction_normal.png")
               : QStringLiteral(":/Transaction/images/%x/Icon/icon_thumb_transaction_disconnect.png");
}

QRect TransPlayListDelegate::GetMoreRect(const QModelIndex& index) const
{
    // Links of rows gone but not yet pruned are keyed by invalid indexes.
    if (!index.isValid())
        return QRect();
    return m_moreRects.value(QPersistentModelIndex(index));
}

int TransPlayListDelegate::GetMoreRectCount() const
{
    PruneMoreRects(true);
    return m_moreRects.size();
}

// Rows that have left the model take their links with them. Painting a page adds a link a
// row, so the walk over all links is done only once their number has doubled since the last
// one: a page costs a few walks instead of one per row.
void TransPlayListDelegate::PruneMoreRects(bool now) const
{
    if (!now && m_moreRects.size() < 2 * m_nLiveMoreRects + 16)
        return;
    for (auto it = m_moreRects.begin(); it != m_moreRects.end();)
        it = it.key().isValid() ? std::next(it) : m_moreRects.erase(it);
    m_nLiveMoreRects = m_moreRects.size();
}

void TransPlayListDelegate::DrawTransactionThumbnail(QPainter* painter, const QRect& rect,
                                                     const QModelIndex& index) const
{
    QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (picture.isNull())
        picture = DelegLoadIcon(ThumbnailIconPath(index));
    if (!picture.isNull())
        painter->drawPixmap(rect, picture);
    if (index.data(TRANS_ROLE_LOCK).toBool()) {
        const QPixmap lock = DelegLoadIcon(QStringLiteral(":/Transaction/images/%x/Icon/icon_thumb_screen_lock.png"));
        if (!lock.isNull())
            painter->drawPixmap(QRect(rect.left() + 5, rect.top() + 25, 18, 18), lock);
    }
}

void TransPlayListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawTransactionThumbnail(painter, rect, index);
    PainterStyleGuard guard(painter, 50, 11, QColor(Qt::white));
    const QString duration = index.data(TRANS_ROLE_DURATION_TEXT).toString();
    if (!duration.isEmpty()) {
        const QRect label(rect.left(), rect.bottom() - 14, rect.width(), 15);
        painter->fillRect(label, QColor(0, 0, 0, 140));
        painter->drawText(label.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, duration);
    }
}

void TransPlayListDelegate::DrawThumbnailOverlay(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!index.data(TRANS_ROLE_RECORDING).toBool())
        return;
    const QPixmap mark = DelegLoadIcon(GetRecordingIndicatorIconPath());
    if (!mark.isNull())
        painter->drawPixmap(GetStatusIconRect(rect, index, false), mark);
}

void TransPlayListDelegate::DrawTransactionTitle(QPainter* painter, const QRect& rect, const QModelIndex& index,
                                                 bool withStatus) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor());
    QMap<int, TextPart> parts;
    QColor colour;
    parts.insert(0, {TitleText(index, &colour), colour});
    const int status = index.data(TRANS_ROLE_STATUS).toInt();
    if (withStatus && status != TRANS_STATUS_COMPLETED)
        parts.insert(1, {GetTransactionStatusText(status), QColor(kDelegAlertColour)});
    DrawTextWithSuffix(painter, rect, parts, false, nullptr, nullptr, nullptr);
}

void TransPlayListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawTransactionTitle(painter, rect, index, false);
}

void TransPlayListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterSaveGuard guard(painter);
    if (index.data(ROLE_REC_NOW_PLAYING).toBool())
        painter->setPen(QColor("#FFFFFF"));
    else if (index.data(ROLE_REC_PLAYED).toBool())
        painter->setPen(QColor("#0079BC"));
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    const QString text = painter->fontMetrics().elidedText(TextLine(index), Qt::ElideRight, rect.width());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void TransPlayListDelegate::DrawRightTopText(QPainter*, const QRect&, const QModelIndex&) const {}

void TransPlayListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor("#0079BC"));
    SetPainterFontUnderline(painter, true);
    const QString more = DelegText("transactions_transactions_more");
    const int width = ShortTextAdvance(painter, more);
    DrawShortText(painter, rect, Qt::AlignRight, more);
    PruneMoreRects();
    m_moreRects.insert(QPersistentModelIndex(index), QRect(rect.right() - width, rect.top(), width, rect.height()));
}

bool TransPlayListDelegate::IsShowPlayButton(const QModelIndex& index) const
{
    return !IsShowLoading(index);
}

bool TransPlayListDelegate::IsShowLoading(const QModelIndex& index) const
{
    return index.data(ROLE_REC_FLUSHING).toBool();
}

void TransPlayListDelegate::OnMouseMove(int eventType, const QModelIndex& index, const QPoint& point)
{
    if (eventType != QEvent::MouseButtonRelease && eventType != QEvent::MouseMove)
        return;
    if (!index.isValid())
        return;
    const auto it = m_moreRects.constFind(QPersistentModelIndex(index));
    if (it == m_moreRects.constEnd() || !it.value().contains(point))
        return;
    emit SigCursorStyle(CURSOR_POINTING_HAND);
    if (eventType == QEvent::MouseButtonRelease)
        emit SigMoreClicked(index);
}

// ---- history rows ----

TransHistoryDelegate::TransHistoryDelegate(QObject* parent) : TransPlayListDelegate(parent, kHistoryKind) {}

void TransHistoryDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawTransactionThumbnail(painter, rect, index);
}

void TransHistoryDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawTransactionTitle(painter, rect, index, true);
}

void TransHistoryDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor());
    // Most rows name the same few servers: a name that fits is drawn from its remembered line.
    const QString server = QStringLiteral("[%1]").arg(GetRecServerName(index.data(TRANS_ROLE_HB_ID).toInt()));
    if (ShortTextAdvance(painter, server) < rect.width() && !server.contains(QChar(0x9c)))
        DrawShortText(painter, rect, Qt::AlignRight, server);
    else
        DrawElidedText(painter, rect, server, Qt::AlignRight | Qt::AlignVCenter);
}
