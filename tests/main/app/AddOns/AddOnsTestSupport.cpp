/*
 * Prepares the test server and the global stores so that the add-on windows meet a chosen site.
 * ResetSite routes the add-on calls to one stateful handler, SetSite changes that handler's state,
 * and Calls reads back what the server recorded. SetServer writes to stores that outlive a single
 * test, so a test that changes them has to put them back.
 */
#include "AddOnsTestSupport.h"

#include "UlvoTestServer.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QApplication>

namespace AddOnsTest {
bool ResetSite()
{
    if (!StoreTest::Server().Reset())
        return false;
    const char* methods[] = {"GetUpdateInfo",  "GetInfo",       "CheckUpdateInfo", "DownloadStart", "DownloadProgress",
                             "DownloadCancel", "SetAutoUpdate", "Enable",          "Disable",       "CheckEnableDone",
                             "Restore",        "Update",        "Upload",          "GetPkgInfo"};
    // A new add-on method needs an entry in this list, or no fixture leads it to the stateful
    // handler.
    for (const char* method : methods)
        if (!StoreTest::Server().AddFixture(QJsonObject{
                {"api", "ULVO.Tarnwatch.AddOns"}, {"method", QLatin1String(method)}, {"handler", "addons"}}))
            return false;
    return StoreTest::Server().AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.CMS"}, {"method", "CheckSambaEnabled"}, {"handler", "addons_samba"}});
}

bool SetSite(const QJsonObject& body)
{
    return !StoreTest::Server().Control(QStringLiteral("addons"), body).isNull();
}

QJsonArray Calls(const char* method, const char* api)
{
    return StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method));
}

QList<UlvoMsgWidget*> Boxes()
{
    QList<UlvoMsgWidget*> boxes;
    // allWidgets also returns hidden widgets, so a box that was closed but not yet deleted is left
    // out by isVisible.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

void CloseBoxes()
{
    // Boxes returns a list of its own, so closing a box does not change the list being walked.
    for (UlvoMsgWidget* box : Boxes())
        box->close();
}

void SetServer(const QString& model, int cmsMode)
{
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{QStringLiteral("HBModelName"), model}});
    Json::Value cms(Json::objectValue);
    cms["central_mode"] = cmsMode;
    // Modes 1 and 3 both count as enabled; only mode 0 switches CMS off.
    cms["central_enable"] = cmsMode != 0;
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(cms);
}
} // namespace AddOnsTest
