#include "main/misc/LayoutEditor/List/LayoutEditorResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares rcc's registration function where it is used: outside any namespace.
static void InitLayoutEditorBundle()
{
    Q_INIT_RESOURCE(UlvoLayoutEditor);
}

void InitLayoutEditorResources()
{
    static const bool done = (InitLayoutEditorBundle(), true);
    (void)done;
}
