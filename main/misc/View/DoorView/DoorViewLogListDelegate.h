#pragma once
#include "gui/Grid/UlvoListDelegate.h"

#include <QAbstractItemView>
#include <QPointer>

class UserPhotoManager;

// Draws one door event of a door log list. Compact (the narrow log panel): a 48 px
// thumbnail, the event on the first line, time and person on the second, the tooltip over
// the thumbnail. Full (the log window): the owner and event on the first line, the time on
// the second, the source top right and "Alarm" bottom right for alarm-level events. Every
// row offers the play button; the list's owner plays. GUI thread.
class DoorViewLogListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    // The role where the compact delegate keeps the rectangle it drew the thumbnail in.
    static constexpr int kThumbRectRole = 277;

    DoorViewLogListDelegate(QObject* parent, bool compact);

    void SetListView(QObject* view);
    bool IsCompact() const { return m_blCompact; }
    UserPhotoManager* GetPhotoManager() const { return m_pPhotoManager; }

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowPlayButton(const QModelIndex& index) const override;
    bool HasToolTipAt(const QModelIndex& index, const QPoint& point) const override;
    QRect GetThumbnailRect(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString GetToolTipText(const QModelIndex& index, const QPoint& point) const override;

    // The texts of a row, as drawn.
    static QString EventText(const QModelIndex& index);
    static QString OwnerText(const QModelIndex& index);
    static QString SourceText(const QModelIndex& index);
    static QString PersonName(const QModelIndex& index);
    // The thumbnail image of a row's owner; empty when the owner's photo is used.
    QString ThumbnailName(const QModelIndex& index) const;
    // The resource path of a thumbnail name for this mode.
    QString ThumbnailPath(const QString& name) const;

private:
    // The photo rectangle centred in `thumb` when the row shows a person's loaded photo.
    bool PhotoRect(const QRect& thumb, const QModelIndex& index, QPixmap* photo, QRect* rect) const;

    bool m_blCompact;
    QPointer<QAbstractItemView> m_pListView;
    UserPhotoManager* m_pPhotoManager;
};
