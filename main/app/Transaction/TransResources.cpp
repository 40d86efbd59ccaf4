#include "main/app/Transaction/TransResources.h"

#include <QtGlobal>

static void InitTransactionBundle()
{
    Q_INIT_RESOURCE(UlvoTransaction);
}

void InitTransactionResources()
{
    static const bool done = (InitTransactionBundle(), true);
    (void)done;
}
