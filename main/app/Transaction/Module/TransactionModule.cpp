#include "main/app/Transaction/Module/TransactionModule.h"

#include "main/app/Transaction/TransResources.h"
#include "main/app/Transaction/Module/TransactionOpeners.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

namespace {
class TransactionAppModule final : public WindowAppModule<TransactionWidget>
{
public:
    TransactionAppModule()
        : WindowAppModule<TransactionWidget>(PW_TRANSACTION, "Transaction", &InitTransactionResources)
    {
    }
    void Install(const AppModuleContext&) const override { InstallTransactionOpeners(); }
    void Remove() const override { RemoveTransactionOpeners(); }
};
} // namespace

const AppModule& TransactionModule()
{
    static const TransactionAppModule module;
    return module;
}
