/*
 * Adds a side panel to a tile's row layout and, when the panel's width changes, settles the tile's
 * new geometry before returning.
 */
#include "main/misc/View/DoorView/TileSidePanel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

void AttachTileSidePanel(QWidget* tile, QWidget* panel)
{
    auto* separator = new QWidget(tile);
    separator->setObjectName(QStringLiteral("DoorViewSeperator"));
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedWidth(2);
    // The video area keeps stretch 1; the separator and the panel follow it on the right.
    if (auto* row = qobject_cast<QBoxLayout*>(tile->layout())) {
        row->addWidget(separator);
        row->addWidget(panel);
    }
}

void RelayoutTileSidePanel(QWidget* tile, const std::function<void()>& setExpanded)
{
    QLayout* row = tile->layout();
    // Held so that width changes made inside setExpanded cause no layout pass of their own; the
    // one pass comes from activate below.
    if (row)
        row->setEnabled(false);
    setExpanded();
    if (row) {
        row->setEnabled(true);
        row->activate();
    }
    QResizeEvent event(tile->size(), tile->size());
    QCoreApplication::sendEvent(tile, &event);
}
