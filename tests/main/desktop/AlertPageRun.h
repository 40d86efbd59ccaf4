#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QModelIndex>
#include <QString>

#include <memory>

class LiveviewAlertSettingsWidget;
class UlvoTestServer;

// One entry of the live-view alert settings ("GetCamSetting"): an enabled, connected device
// of the logged-in server with one event, checked.
QJsonObject AlertSettingEntry(int device, const QString& name, int devType, int eventId);
// Makes the test server answer the alert settings with these entries.
bool ServeAlertSettings(UlvoTestServer& server, const QJsonArray& entries);

// The first event row (not a device row) of the page's table for a device of that type, of
// any device when deviceId is negative; invalid when there is none.
QModelIndex AlertEventRow(LiveviewAlertSettingsWidget* page, int devType, int deviceId = -1);

// The live view's alert settings page as the alert management window shows it, loaded from
// the server the client is logged in to; it opens the app of an event the way the operator
// does, by clicking the event's row and then the page's open-app button.
class AlertPageRun
{
public:
    AlertPageRun();
    ~AlertPageRun();

    // Loads and shows the page (bounded wait for the reply); false when the reply never came.
    bool Load();
    // Clicks the first event row of the device of that type (not a device row) and, when
    // the open-app button is enabled, the button; false when there is no such row or the
    // button stays disabled.
    bool OpenEventOf(int deviceId, int devType);
    LiveviewAlertSettingsWidget* Page() const { return m_page.get(); }

private:
    std::unique_ptr<LiveviewAlertSettingsWidget> m_page;
};
