#include "main/app/Transaction/Module/TransactionModule.h"

#include "main/app/Transaction/TransResources.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& TransactionModule()
{
    static const WindowAppModule<TransactionWidget> module(PW_TRANSACTION, "Transaction", &InitTransactionResources);
    return module;
}
