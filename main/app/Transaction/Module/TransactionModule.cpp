/*
 * Builds the module object of the transaction window on the first call and returns that same
 * object afterwards.
 */
#include "main/app/Transaction/Module/TransactionModule.h"

#include "main/app/Transaction/TransResources.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& TransactionModule()
{
    static const WindowAppModule<TransactionWidget> module(PW_TRANSACTION, "Transaction", &InitTransactionResources);
    return module;
}
