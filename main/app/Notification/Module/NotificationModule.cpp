#include "main/app/Notification/Module/NotificationModule.h"

#include "main/app/Notification/Gmail/NotifyGmailLogin.h"
#include "main/app/Notification/NotifyWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class NotificationAppModule final : public WindowAppModule<NotifyWidget>
{
public:
    NotificationAppModule() : WindowAppModule<NotifyWidget>(PW_NOTIFICATION, "Notification") {}
    // The Gmail sign-in page of the mail settings, which the login window's settings reach too.
    void InstallForRun() const override { NotifyGmailLogin::Install(); }
};
} // namespace

const AppModule& NotificationModule()
{
    static const NotificationAppModule module;
    return module;
}
