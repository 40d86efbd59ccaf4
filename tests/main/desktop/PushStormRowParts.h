#pragma once
// What the push storm rows of each area share (the waits, the site's set-up, the frames of the
// pushes, the count of a category list's refreshes) and the rows each area's file makes; the
// rows' interface is PushStormRows.h. Rows are in PushStormRecordingRows.cpp,
// PushStormPosRows.cpp, PushStormIntercomRows.cpp and PushStormEventRows.cpp, the task-queue
// polls in PushStormTaskQueuePolls.cpp.
#include "PushStormRows.h"

#include "lib/Json/JsonValue.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

class UlvoCategory;

namespace PushStormParts {
// A freeze detector for opening a row (the login's stores and a window at a big site's size):
// seconds alone; three copies of the table side by side in the sanitizer tree beside a full
// load did not open the camera window within a minute.
constexpr int kOpenMs = 180000;

bool WaitFor(const std::function<bool()>& done, int ms = kOpenMs);
bool Failed(const char* row, const char* what);
Json::Value Frame(const char* kind, const Json::Value& data);
Json::Value FromText(const char* text);
bool Fixture(PushStormSite& site, const char* api, const char* method, const QJsonObject& answer);
bool Handler(PushStormSite& site, const char* api, const char* method, const char* handler);
bool FreshSite(PushStormSite& site, const QJsonObject& storeReplies = QJsonObject());
QJsonObject Success(const QJsonObject& data);

// The refreshes of a category list: the loads of its panel (each counted the entries and
// rebuilt the tree) or of its list (each refilled the rows), whichever came more often.
class CategoryLoads
{
public:
    void Watch(UlvoCategory* category);
    int Loads() const { return qMax(m_panelLoads, m_listLoads); }

private:
    QObject m_context;
    int m_panelLoads = 0;
    int m_listLoads = 0;
};

// The rows of each area, in the order MakePushStormRows lists them.
std::unique_ptr<PushStormRow> MakeCameraListRow();
std::unique_ptr<PushStormRow> MakeTimelineRow();
std::unique_ptr<PushStormRow> MakeArchivingRow();
std::unique_ptr<PushStormRow> MakeArchivingProgressRow();
std::unique_ptr<PushStormRow> MakePosDevicePageRow();
std::unique_ptr<PushStormRow> MakePosHistoryFilterRow(int storePosDevices);
std::unique_ptr<PushStormRow> MakePosNewDevicesFilterRow(int storePosDevices);
std::unique_ptr<PushStormRow> MakeTransHistoryRow();
std::unique_ptr<PushStormRow> MakeIntercomLogRow();
std::unique_ptr<PushStormRow> MakeIntercomPanelRow();
std::unique_ptr<PushStormRow> MakeCallPanelRow();
std::unique_ptr<PushStormRow> MakeIOModuleHistoryRow();
std::unique_ptr<PushStormRow> MakeHomeModeRow();
} // namespace PushStormParts
