#pragma once
#include "gui/Grid/UlvoGridDelegate.h"

// Draws the log list's cells: the level icon, time, server and user centred (the system as
// "SYSTEM"), and the description with its one optional link segment, underlined in the
// link colour; a link's rectangle goes into the cell (2264) so that the table opens the
// entry's details on a press there. GUI thread only.
class LogDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    LogDelegate(QTableView* view, QObject* parent);

    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    void DrawDescription(QPainter* painter, const QString& text, QRect rect, const QModelIndex& index) const;
    void StoreLinkRect(const QModelIndex& index, const QRect& rect) const;
};
