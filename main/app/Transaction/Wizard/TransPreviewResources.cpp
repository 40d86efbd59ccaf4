#include "main/app/Transaction/Wizard/TransPreviewResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares rcc's registration function where it is used: outside any namespace.
static void InitTransPreviewBundle()
{
    Q_INIT_RESOURCE(UlvoTransactionPreview);
}

void InitTransPreviewResources()
{
    static const bool done = (InitTransPreviewBundle(), true);
    (void)done;
}
