// The add wizard and the edit window of POS devices are built apart from the device list;
// until they are part of the build the list says so instead of doing nothing.
#include "main/app/Transaction/TransDeviceWindows.h"

#include "gui/Window/UlvoMsgWidget.h"

#include <QModelIndex>
#include <QString>

namespace {
void SayNotAvailable(QWidget* creator, const char* what)
{
    ShowMsgBox(creator, QStringLiteral("The %1 is not available in this build.").arg(QLatin1String(what)), MSG_ICON_NONE,
               MSG_BUTTONS_OK, true);
}
} // namespace

void OpenTransAddWizard(QWidget* creator)
{
    SayNotAvailable(creator, "POS device add wizard");
}

void OpenTransEditWindow(QWidget* creator, const QModelIndex&)
{
    SayNotAvailable(creator, "POS device edit window");
}
