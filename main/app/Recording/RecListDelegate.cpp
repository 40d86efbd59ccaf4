#include "main/app/Recording/RecListDelegate.h"

#include "main/app/Recording/RecordingRow.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>

namespace {
const int kRoleThumbnail = 1;
const int kRoleTitlePattern = 289;
const int kRoleReasonText = 290;
} // namespace

RecListDelegate::RecListDelegate(QObject* parent, int rowKind) : UlvoListDelegate(parent, 0), m_nRowKind(rowKind) {}

QString RecListDelegate::TitleText(const QModelIndex& index) const
{
    const QString name = index.data(ROLE_REC_CAMERA_NAME).toString();
    if (m_nRowKind != 1)
        return name;
    QString pattern = index.data(kRoleTitlePattern).toString();
    if (pattern.isEmpty())
        return name;
    pattern.replace(QStringLiteral("%1"), name);
    return pattern.replace(QStringLiteral("%2"), QString::number(index.data(ROLE_REC_SIZE).toInt()));
}

void RecListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QVariant value = index.data(kRoleThumbnail);
    const QPixmap pixmap = value.value<QPixmap>();
    if (pixmap.isNull())
        painter->fillRect(rect, QColor(0x36, 0x43, 0x4D));
    else
        painter->drawPixmap(rect, pixmap);
}

void RecListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    DrawElidedText(painter, rect, TitleText(index), Qt::AlignLeft | Qt::AlignVCenter);
}

void RecListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString text =
        m_nRowKind == 1 ? index.data(kRoleReasonText).toString() : index.data(ROLE_REC_START_TEXT).toString();
    DrawElidedText(painter, rect, text, Qt::AlignLeft | Qt::AlignVCenter);
}

void RecListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString text =
        m_nRowKind == 1 ? index.data(ROLE_REC_START_TEXT).toString() : index.data(ROLE_REC_DURATION_TEXT).toString();
    DrawElidedText(painter, rect, text, Qt::AlignRight | Qt::AlignVCenter);
}

void RecListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (m_nRowKind == 1)
        DrawElidedText(painter, rect, index.data(ROLE_REC_DURATION_TEXT).toString(), Qt::AlignRight | Qt::AlignVCenter);
}
