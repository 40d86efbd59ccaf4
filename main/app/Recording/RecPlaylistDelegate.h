#pragma once
#include "gui/Grid/UlvoListDelegate.h"
#include <QAbstractItemView>

// The recording player's playlist rows: the snapshot, the camera name and the duration over
// the whole start time; the row now playing on a blue background. The delete button follows
// SetShowDeleteButton. GUI thread.
class RecPlaylistDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    explicit RecPlaylistDelegate(QObject* parent);

    void DrawBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override {}

protected:
    // For rows that lay out their texts in other columns (the transaction rows have a right
    // column for the server and their "More" link).
    RecPlaylistDelegate(QObject* parent, int styleFlags);

public:
    // The font of the row texts, made from the view's.
    static QFont TextFont(const QFont& base);

private:
    // A text line's rectangle less the delete button's room when rows show it.
    QRect TextRect(const QRect& rect) const;
};
