#pragma once
#include "gui/Grid/UlvoAddDelGridPanel.h"

// The layout list of the layout editor: one row per layout (type icon and name, the
// default layout in blue), Add, Delete and the sort menu by name, type or creation time.
// Rows carry the layout id (role 256), their index in the editor's list (257) and the
// layout type (258). GUI thread.
class LayoutEditorLayoutList : public UlvoAddDelGridPanel
{
    Q_OBJECT
public:
    explicit LayoutEditorLayoutList(QWidget* parent);

    // Add needs advanced privilege 26; Delete also a selection without the layout with id 0.
    void SetDeleteLayoutBtnStatus();
};
