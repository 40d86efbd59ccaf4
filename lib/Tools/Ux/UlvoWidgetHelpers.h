#pragma once
#include <QMargins>
#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

// A new label (child of parent) showing the 24 x 24 info indicator with the text as its
// tool tip, wrapped in "<a>...</a>" when asLink is set.
QLabel* CreateInfoIndicatorLabel(QWidget* parent, const QString& text, bool asLink);

// A new left-to-right box layout on parent holding widget.
QBoxLayout* CreateHBoxLayoutFor(QWidget* widget, QWidget* parent, const QMargins& margins, int spacing);

// Puts the field and an info icon carrying the tool tip side by side in a new container
// (child of the field's parent); the container hides and shows with the field.
QWidget* WrapWithInfoIcon(QWidget* field, const QString& toolTip, bool trailingStretch);

// The loading mask of the nearest base window that holds the widget, if any.
void MaskParentWindow(QWidget* widget, bool withLoadingIcon);
void UnmaskParentWindow(QWidget* widget);

// The one mask over the main widget shown while a CMS host has the page reloaded.
void ShowGlobalLoadingMask(bool show);
