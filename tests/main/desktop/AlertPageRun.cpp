/*
 * Drives the alert settings page for a test the way an operator would. A test registers entries
 * with ServeAlertSettings, then Load builds the page and waits for its data, and OpenEventOf finds
 * a row through AlertEventRow and clicks it. The page lives in m_page, so OpenEventOf returns
 * false until Load has created it.
 */
#include "AlertPageRun.h"

#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoTable.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Item data roles just above Qt::UserRole (256), read from column 0; they have to match the roles
// the table's model answers.
const int kRoleDeviceId = 257;
const int kRoleDevType = 258;
const int kRoleEventId = 259;
} // namespace

QJsonObject AlertSettingEntry(int device, const QString& name, int devType, int eventId)
{
    return QJsonObject{{"camIdOnHost", device}, {"eventId", eventId}, {"checked", true},  {"camName", name},
                       {"camStatus", 1},        {"hbId", 0},          {"deleted", false}, {"enabled", true},
                       {"detType", 0},          {"devType", devType}};
}

bool ServeAlertSettings(UlvoTestServer& server, const QJsonArray& entries)
{
    return server.AddFixture({{"api", "ULVO.Tarnwatch.Alert.Setting"},
                              {"method", "GetCamSetting"},
                              {"reply", QJsonObject{{"success", true}, {"data", entries}}}});
}

AlertPageRun::AlertPageRun() = default;

AlertPageRun::~AlertPageRun() = default;

bool AlertPageRun::Load()
{
    m_page = std::make_unique<LiveviewAlertSettingsWidget>(nullptr);
    QSignalSpy unmask(m_page.get(), &LiveviewAlertSettingsWidget::SigUnmask);
    m_page->Load();
    // wait() runs the event loop, which lets the reply arrive; after 10 seconds without SigUnmask
    // the page is neither resized nor shown.
    if (!unmask.wait(10000))
        return false;
    m_page->resize(905, 503);
    m_page->show();
    return true;
}

QModelIndex AlertEventRow(LiveviewAlertSettingsWidget* page, int devType, int deviceId)
{
    QAbstractItemModel* model = page->GetTable()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The event id's validity is tested, not its value, because toInt() on absent data gives 0
        // and could pass for an id.
        if (index.data(kRoleDevType).toInt() == devType && index.data(kRoleEventId).isValid() &&
            (deviceId < 0 || index.data(kRoleDeviceId).toInt() == deviceId))
            return index;
    }
    return QModelIndex();
}

bool AlertPageRun::OpenEventOf(int deviceId, int devType)
{
    if (!m_page)
        return false;
    UlvoTable* table = m_page->GetTable();
    const QModelIndex event = AlertEventRow(m_page.get(), devType, deviceId);
    if (!event.isValid())
        return false;
    table->scrollTo(event);
    // visualRect is in viewport coordinates, so the click goes to the viewport; without the scroll
    // above, the row's centre could lie outside it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(event).center());
    if (!m_page->GetOpenAppButton()->isEnabled())
        return false;
    m_page->GetOpenAppButton()->click();
    return true;
}
