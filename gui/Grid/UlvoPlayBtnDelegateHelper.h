#pragma once
#include "lib/Tools/UlvoAppCursor.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QSize>

class QAbstractItemModel;
class QEvent;
class QPainter;
class QRect;
class QStyleOptionViewItem;

// A mini play/stop button in the cells of play columns (header data 2883), at most one
// cell playing at a time (cell data 2884). Cells are repainted through their repaint
// role; the helper never sees the view. GUI thread.
class UlvoPlayBtnDelegateHelper : public QObject
{
    Q_OBJECT
public:
    UlvoPlayBtnDelegateHelper();

    // Never consumes the event (always false).
    virtual bool EditorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                             const QModelIndex& index);
    virtual void Paint(QPainter* painter, const QRect& rect, const QModelIndex& index);
    virtual bool IsPlayColumn(const QAbstractItemModel* model, int column) const;
    virtual void TogglePlay(QAbstractItemModel* model, const QModelIndex& index);

    // Clears the playing cell on the given (source) model and forgets it.
    void StopPlaying(QAbstractItemModel* sourceModel);
    QSize GetButtonSize() const { return m_buttonSize; }

signals:
    void SigToggled(const QModelIndex& index);
    void SigChangeMouseCursor(CURSOR_TYPE Type);

private:
    void RefreshHoverRow(QAbstractItemModel* model);

    int m_nPressedRow = -1;
    int m_nPressedColumn = -1;
    int m_nHoverRow = -1;
    int m_nPlayingRow = -1;
    int m_nPlayingColumn = -1;
    // Persistent, so that a later StopPlaying never maps an index whose model changed.
    QPersistentModelIndex m_playingIndex;
    QPoint m_lastPos;
    QSize m_buttonSize;
};
