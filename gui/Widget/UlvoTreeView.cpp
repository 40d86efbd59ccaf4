/*
 * Passes the parent on to QTreeView and sets nothing else.
 */
#include "gui/Widget/UlvoTreeView.h"

UlvoTreeView::UlvoTreeView(QWidget* parent) : QTreeView(parent) {}
