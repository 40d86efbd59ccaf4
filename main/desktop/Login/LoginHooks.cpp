#include "main/desktop/Login/LoginHooks.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {

// Installed once at start-up on the GUI thread, read there only.
LoginWindowMaker& PasswordPageMaker()
{
    static LoginWindowMaker maker;
    return maker;
}

LoginWindowMaker& ServerSelectionMaker()
{
    static LoginWindowMaker maker;
    return maker;
}

LoginWindowMaker& UpgradeWizardMaker()
{
    static LoginWindowMaker maker;
    return maker;
}

QWidget* Make(const LoginWindowMaker& maker, QWidget* parent)
{
    return maker ? maker(parent) : nullptr;
}

} // namespace

ULVO_REGISTER_HOOK("SetPasswordPageMaker", [] { return bool(PasswordPageMaker()); });
ULVO_REGISTER_HOOK("SetServerSelectionMaker", [] { return bool(ServerSelectionMaker()); });
ULVO_REGISTER_HOOK("SetUpgradeWizardMaker", [] { return bool(UpgradeWizardMaker()); });

void SetPasswordPageMaker(LoginWindowMaker maker)
{
    PasswordPageMaker() = std::move(maker);
}
void SetServerSelectionMaker(LoginWindowMaker maker)
{
    ServerSelectionMaker() = std::move(maker);
}
void SetUpgradeWizardMaker(LoginWindowMaker maker)
{
    UpgradeWizardMaker() = std::move(maker);
}

QWidget* MakePasswordPage(QWidget* parent)
{
    return Make(PasswordPageMaker(), parent);
}
QWidget* MakeServerSelection(QWidget* parent)
{
    return Make(ServerSelectionMaker(), parent);
}
QWidget* MakeUpgradeWizard(QWidget* parent)
{
    return Make(UpgradeWizardMaker(), parent);
}
