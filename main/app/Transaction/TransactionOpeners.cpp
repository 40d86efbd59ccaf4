#include "main/app/Transaction/TransactionOpeners.h"

#include "main/app/Liveview/AlertWindow/AlertEventOpeners.h"
#include "main/app/Transaction/TransactionWidget.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include <QPointer>

namespace {
QPointer<DesktopWinMgr>& TransactionWinMgr()
{
    static QPointer<DesktopWinMgr> manager;
    return manager;
}
} // namespace

void InstallTransactionOpeners(DesktopWinMgr* winMgr)
{
    TransactionWinMgr() = winMgr;
    AddAlertEventBranch(256, &OpenTransactionAlertEventApp);
}

void RemoveTransactionOpeners()
{
    RemoveAlertEventBranch(256);
    TransactionWinMgr() = nullptr;
}

void OpenTransactionAlertEventApp(QWidget*, const AlertEventTarget& target)
{
    DesktopWinMgr* winMgr = TransactionWinMgr();
    if (!winMgr)
        return;
    winMgr->CreateApp(TransactionWidget::APP_TYPE, Json::Value(Json::objectValue));
    for (UlvoAppWindow* app : winMgr->GetAppWindows())
        if (auto* transactions = qobject_cast<TransactionWidget*>(app)) {
            transactions->SelectPosDevice(target.deviceId);
            return;
        }
}
