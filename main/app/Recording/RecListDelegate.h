#pragma once
#include "gui/Grid/UlvoListDelegate.h"

// The list rows of recordings and of recording-like events: the snapshot, a title over the
// start time, the duration on the right. Row kind 1 (alert events) titles a row with its
// title pattern (data 289) filled with the camera name and size, and shows the reason text
// (data 290) under it. GUI thread.
class RecListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    RecListDelegate(QObject* parent, int rowKind);
    int GetRowKind() const { return m_nRowKind; }

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override {}

    // The title of a row: for row kind 1 its pattern with the camera name and size.
    QString TitleText(const QModelIndex& index) const;

private:
    int m_nRowKind;
};
