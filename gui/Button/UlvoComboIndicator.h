#pragma once

class QWidget;

// Paints the drop-down arrow at the right edge of a field (0 normal, 1 hover, 2 pressed,
// 3 disabled); shared by combo boxes, trigger buttons and selection fields.
void DrawComboIndicator(QWidget* widget, int state);
