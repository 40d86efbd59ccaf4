/*
 * Opens one window of a recording server's camera, works its controls, and judges success by the
 * requests found in the test server's log. DriveRemoteCameraWindow builds a driver for a single
 * call; the driver picks a routine by window name, and the routine alternates between acting on
 * widgets and waiting in Step for the effect. Sent looks through the log with ServerOf, so a
 * request counts only when it went to the expected server. The other functions that read logged
 * calls keep no state and serve callers that inspect parameters and camera ids.
 */
#include "RemoteCameraWindows.h"

#include "CameraAppWindows.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Camera/Analytics/AnalyticsPlayerWin.h"
#include "main/app/Camera/Audio/AudioApp.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Fisheye/FisheyeApp.h"
#include "main/app/Camera/IOPort/DITab.h"
#include "main/app/Camera/IOPort/DOTab.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/IOPort/IOPortFieldSet.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/Intercom/IntercomArchWidget.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/app/Camera/Intercom/IntercomLogWidget.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Camera/Ptz/PtzAppAdvanced.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "main/app/Camera/Ptz/PtzAppPatrol.h"
#include "main/app/Camera/Ptz/PtzAppPreset.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QtTest>
#include <functional>

int ServerOf(const QJsonObject& call)
{
    // A forwarded call names its server inside the inner call. A missing or non-numeric hbId gives
    // -1, which is neither 0 nor mistaken for the logged-in server.
    if (call.contains(QStringLiteral("inner")))
        return call["inner"].toObject()["hbId"].toInt(-1);
    // Without an inner call, hbId counts as a server only for this one API. A call to another API
    // that happens to have an hbId parameter is still reported as 0.
    const QJsonValue hbId = call["params"].toObject().value(QStringLiteral("hbId"));
    if (call["api"].toString() != QLatin1String("ULVO.Tarnwatch.CMS") || hbId.isUndefined())
        return 0;
    // The id may be text here: "3" and 3 both give 3. Text that is no number gives 0, while a
    // value of another JSON type gives -1.
    return hbId.isString() ? hbId.toString().toInt() : hbId.toInt(-1);
}

QJsonObject ParamsOf(const QJsonObject& call)
{
    // A call without parameters yields an empty object, so callers can look up keys without
    // testing first.
    return call.contains(QStringLiteral("inner")) ? call["inner"].toObject()["params"].toObject()
                                                  : call["params"].toObject();
}

// Flattens nested lists by recursion, keeping order and duplicates: [1, "2,3", [4]] gives 1, 2, 3,
// 4. Null, booleans and objects give an empty list.
QList<int> CamIdsIn(const QJsonValue& value)
{
    QList<int> ids;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            ids += CamIdsIn(item);
    } else if (value.isString()) {
        // Empty parts are dropped and blanks trimmed, so "1,, 2" gives 1 and 2. A part that is not
        // a number still adds an entry, namely 0.
        for (const QString& part : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.append(part.trimmed().toInt());
    } else if (value.isDouble()) {
        ids.append(value.toInt());
    }
    return ids;
}

// Appends to ids without clearing it or removing duplicates, so one list can gather the ids of
// several calls.
void CollectCamIds(const QJsonObject& object, QList<int>& ids, int depth)
{
    static const QStringList keys{"camId", "cameraId", "cameraIds", "camIdList"};
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (keys.contains(it.key())) {
            // The value under a camera key is left entirely to CamIdsIn; the walk does not descend
            // into it as well, which keeps an id from being collected twice.
            ids += CamIdsIn(it.value());
            continue;
        }
        // Objects at depth 2 still have their own keys checked, but nothing below them is opened.
        // Starting from a whole request at depth 0, params is depth 1 and the objects in its
        // "data" list are depth 2, so a camId of 5 in one of those is found.
        if (depth >= 2)
            continue;
        QJsonValue inner = it.value();
        if (inner.isString()) {
            // Text that does not parse as JSON becomes an empty object, and the recursion then
            // adds nothing; ordinary strings need no separate test.
            const QJsonDocument text = QJsonDocument::fromJson(inner.toString().toUtf8());
            inner = text.isArray() ? QJsonValue(text.array()) : QJsonValue(text.object());
        }
        if (inner.isObject())
            CollectCamIds(inner.toObject(), ids, depth + 1);
        else if (inner.isArray())
            for (const QJsonValue& item : inner.toArray())
                if (item.isObject())
                    CollectCamIds(item.toObject(), ids, depth + 1);
    }
}

namespace {
// Holds a reference to the server and a copy of the camera, so the server must outlive the driver.
// Every routine stops at its first unmet step, because the later steps build on the state the
// earlier ones left.
class RemoteCameraDriver
{
public:
    RemoteCameraDriver(UlvoTestServer& server, const RemoteCamera& camera) : m_server(server), m_camera(camera) {}

    // Waits up to 10 s; a step that does not happen is named in the test's output.
    static bool Step(const std::function<bool()>& done, const char* step)
    {
        // The condition is polled while Qt's events keep running, so replies and timers are
        // handled during the wait. Routines also pass a condition that is constantly false to
        // report a failure already known; that costs the full 10 s before the step's name is
        // printed.
        if (QTest::qWaitFor(done, 10000))
            return true;
        qWarning("step not reached: %s", step);
        return false;
    }

    // Whether a call reached the server (0 or a recording server).
    bool Sent(const char* api, const char* method, int server)
    {
        // One matching request is enough. It proves that the request arrived, not that the window
        // has handled the answer, which is why many routines go on to wait for the window's mask
        // to go away.
        for (const QJsonValue& request : m_server.Requests(QLatin1String(api), QLatin1String(method)))
            if (ServerOf(request.toObject()) == server)
                return true;
        return false;
    }

    // Drives one window of the remote camera through its loads and its saves, as the
    // operator would; false when a step did not happen.
    bool DriveRemoteWindow(const QString& window, CamListWidget* list)
    {
        // The names must match exactly. A name that equals none of them is driven as the camera
        // list.
        if (window == QLatin1String("PTZ"))
            return DrivePtz(list);
        if (window == QLatin1String("two-way audio"))
            return DriveAudio(list);
        if (window == QLatin1String("fisheye"))
            return DriveFisheye(list);
        if (window == QLatin1String("analytics"))
            return DriveAnalytics(list);
        if (window == QLatin1String("I/O port"))
            return DriveIoPorts(list);
        if (window == QLatin1String("intercom"))
            return DriveIntercom(list);
        if (window == QLatin1String("intercom preview"))
            return DriveIntercomPreview(list);
        if (window == QLatin1String("camera editor"))
            return DriveEditor(list);
        // The camera list itself: its rows' snapshots, the camera's in view.
        if (!ClickRow(list, m_camera.id))
            return Step([] { return false; }, "camera row");
        // Rendering the viewport makes the rows in view paint at once instead of whenever the
        // window system asks for it.
        list->CurrentView()->viewport()->grab();
        return Step([this] { return Sent("ULVO.Tarnwatch.Camera", "GetSnapshot", m_camera.server); }, "snapshot");
    }

    bool DrivePtz(CamListWidget* list)
    {
        if (!PressAppIcon(list, m_camera.id, CAM_APP_PTZ))
            return Step([] { return false; }, "PTZ icon");
        // The cast gives null both when no window was found and when the window is of another
        // type, so the one test below covers both.
        auto* window = qobject_cast<PtzAppMain*>(AppWindowOf(CAM_APP_PTZ, m_camera.id));
        if (!window || !Step([window] { return window->GetPresetTab() && !window->IsMasked(); }, "PTZ loaded"))
            return false;
        // Presets: a press moves the camera there; one is added, another deleted.
        PtzAppPreset* presets = window->GetPresetTab();
        // The routine relies on the server's seeded data: exactly two presets, one of them called
        // "Door".
        if (!Step([presets] { return presets->GetPresets().size() == 2; }, "presets listed"))
            return false;
        QAbstractItemModel* model = presets->GetPanel()->GetListView()->model();
        QModelIndex door;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == QLatin1String("Door"))
                door = model->index(row, 0);
        presets->SlotItemlSelected(door);
        if (!Step([this] { return Sent("ULVO.Tarnwatch.PTZ", "GoPreset", m_camera.server); }, "camera moved"))
            return false;
        presets->SlotAddPreset();
        presets->GetNameEdit()->setText(QStringLiteral("Yard"));
        presets->Save();
        // The request alone is not enough here: the deletion below works on the list as it stands
        // after the reload, so the mask must be gone too.
        if (!Step([this] { return Sent("ULVO.Tarnwatch.PTZ.Preset", "SetPreset", m_camera.server); }, "preset added") ||
            !Step([window] { return !window->IsMasked(); }, "presets listed again"))
            return false;
        // A model index is good only until its model changes, so the row is looked up again after
        // the list was reloaded.
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == QLatin1String("Door"))
                door = model->index(row, 0);
        // Replaces any earlier selection, leaving "Door" as the one selected row when the deletion
        // is confirmed.
        presets->GetPanel()->GetListView()->selectionModel()->select(door, QItemSelectionModel::ClearAndSelect);
        presets->SlotConfirmDelPreset();
        if (!Step([this] { return Sent("ULVO.Tarnwatch.PTZ.Preset", "DelPreset", m_camera.server); },
                  "preset deleted") ||
            !Step([window] { return !window->IsMasked(); }, "deletion done"))
            return false;
        // Patrols: the stored one saved with another speed, then deleted.
        PtzAppPatrol* patrols = window->GetPatrolTab();
        window->GetTabWidget()->setCurrentWidget(patrols);
        if (!Step([patrols, window] { return patrols->GetPatrols().size() == 1 && !window->IsMasked(); },
                  "patrols listed"))
            return false;
        // The patrol is found by its user data, 0, rather than by row number. The lookup is
        // repeated before the deletion, since saving has the list read again in between.
        patrols->SlotItemSelectedDirtyCheck(patrols->GetPanel()->FindIndexByData(0, Qt::UserRole));
        patrols->GetSpeedCombo()->SetCurrentByData(5, -1);
        patrols->Save();
        if (!Step([this] { return Sent("ULVO.Tarnwatch.PTZ.Patrol", "Save", m_camera.server); }, "patrol saved") ||
            !Step([window] { return !window->IsMasked(); }, "patrols listed again"))
            return false;
        patrols->GetPanel()->GetListView()->selectionModel()->select(
            patrols->GetPanel()->FindIndexByData(0, Qt::UserRole), QItemSelectionModel::ClearAndSelect);
        patrols->SlotConfirmDelPatrol();
        if (!Step([this] { return Sent("ULVO.Tarnwatch.PTZ.Patrol", "Delete", m_camera.server); }, "patrol deleted"))
            return false;
        // Speeds: read and saved on the recording server.
        PtzAppAdvanced* advanced = window->GetAdvancedTab();
        window->GetTabWidget()->setCurrentWidget(advanced);
        // The deletion of the patrol had no wait for the mask of its own; this step makes up for
        // it. Waiting for IsDefault to turn false also puts the edit after the stored speeds have
        // been read.
        if (!Step([advanced, window] { return !advanced->IsDefault() && !window->IsMasked(); }, "speeds read"))
            return false;
        advanced->GetPanTiltCombo()->SetCurrentByData(5, -1);
        advanced->SaveAdvanced();
        return Step([this] { return Sent("ULVO.Tarnwatch.Camera", "SetPtzParameter", m_camera.server); },
                    "speeds saved");
    }

    bool DriveAudio(CamListWidget* list)
    {
        if (!PressAppIcon(list, m_camera.id, CAM_APP_TWO_WAY_AUDIO))
            return Step([] { return false; }, "audio icon");
        auto* window = qobject_cast<AudioApp*>(AppWindowOf(CAM_APP_TWO_WAY_AUDIO, m_camera.id));
        if (!window ||
            !Step([this] { return Sent("ULVO.Tarnwatch.AudioOut", "CheckOccupied", m_camera.server); }, "talk checked"))
            return false;
        window->GetGainCombo()->SetCurrentByText(QStringLiteral("1"), 0);
        window->SlotSave();
        // Checking whether the talk channel is occupied goes to the recording server, but the
        // setting is saved on the logged-in server, hence the 0.
        return Step([this] { return Sent("ULVO.Tarnwatch.AudioOut", "SaveSetting", 0); }, "audio saved");
    }

    bool DriveFisheye(CamListWidget* list)
    {
        if (!PressAppIcon(list, m_camera.id, CAM_APP_FISHEYE))
            return Step([] { return false; }, "fisheye icon");
        FisheyeApp* window = FisheyeApp::FindOpenApp(m_camera.id);
        if (!window || !Step([window] { return window->GetRegionList()->GetRowCount() == 1 && !window->IsMasked(); },
                             "regions listed"))
            return false;
        // The region is selected before the name is typed, so that the edit has a region to apply
        // to.
        window->GetRegionList()->SelectRow(0);
        window->GetNameEdit()->setText(QStringLiteral("Back door"));
        window->SlotSave();
        if (!Step([this] { return Sent("ULVO.Tarnwatch.Fisheye", "Save", m_camera.server); }, "region saved") ||
            !Step([window] { return !window->IsMasked(); }, "regions listed again"))
            return false;
        // Done only after the mask has gone, so the selection is made in the reloaded list and is
        // not lost to the reload.
        window->GetRegionList()->GetListView()->selectAll();
        window->SlotDelete();
        return Step([this] { return Sent("ULVO.Tarnwatch.Fisheye", "Delete", m_camera.server); }, "regions deleted");
    }

    bool DriveAnalytics(CamListWidget* list)
    {
        if (!PressAppIcon(list, m_camera.id, CAM_APP_ANALYTICS))
            return Step([] { return false; }, "analytics icon");
        auto* window = qobject_cast<AnalyticsApp*>(AppWindowOf(CAM_APP_ANALYTICS, m_camera.id));
        if (!window ||
            !Step([window] { return !window->IsMasked() && window->GetPreview()->IsPlaying(); }, "preview plays"))
            return false;
        // Focus lost needs no zone: a changed sensitivity is something to save.
        window->GetTypeBox()->SetCurrentByData(5, 0);
        window->GetSensBox()->SetCurrentByData(0, 0);
        window->SlotSave();
        return Step(
            [this] {
                // Either destination is accepted, so this step does not tell which of the two
                // servers stored the setting.
                return Sent("ULVO.Tarnwatch.Analytics.Setting", "Save", m_camera.server) ||
                       Sent("ULVO.Tarnwatch.Analytics.Setting", "Save", 0);
            },
            "analytics saved");
    }

    bool DriveIoPorts(CamListWidget* list)
    {
        if (!PressAppIcon(list, m_camera.id, CAM_APP_IO_PORT))
            return Step([] { return false; }, "I/O port icon");
        DeviceIOApp* window = DeviceIOApp::FindByCamId(m_camera.id);
        if (!window ||
            !Step([window] { return window->GetInputTab() && window->GetInputTab()->IsEnumerated(); }, "inputs read") ||
            !Step([this] { return Sent("ULVO.Tarnwatch.Camera.Event", "DIStsPolling", m_camera.server); },
                  "inputs polled"))
            return false;
        // The field sets exist only once the inputs are enumerated, and the camera must have at
        // least one input for at(0) to be valid.
        window->GetInputTab()->GetFieldSets().at(0)->GetNameEdit()->setText(QStringLiteral("Gate contact"));
        window->SlotSave();
        // Inputs are polled on the recording server but their names are saved on the logged-in
        // server. The outputs below follow the same split.
        if (!Step([this] { return Sent("ULVO.Tarnwatch.Camera.Event", "DIParamSave", 0); }, "inputs saved") ||
            !Step([window] { return !window->IsMasked(); }, "inputs read again"))
            return false;
        DOTab* outputs = window->GetOutputTab();
        window->GetTabWidget()->setCurrentWidget(outputs);
        if (!Step(
                [this, outputs] {
                    return outputs->IsEnumerated() &&
                           Sent("ULVO.Tarnwatch.DigitalOutput", "PollState", m_camera.server);
                },
                "outputs read"))
            return false;
        // Takes the second output, so the camera needs at least two of them.
        outputs->GetFieldSets().at(1)->GetNameEdit()->setText(QStringLiteral("Porch"));
        window->SlotSave();
        return Step([this] { return Sent("ULVO.Tarnwatch.DigitalOutput", "SaveMulti", 0); }, "outputs saved");
    }

    bool DriveIntercom(CamListWidget* list)
    {
        if (!PressAppIcon(list, m_camera.id, CAM_APP_INTERCOM))
            return Step([] { return false; }, "intercom icon");
        // This window is looked up by the recording server and the camera's id there, unlike its
        // icon. With id 12, server 3 and idThere 1, the icon is pressed for 12 and the window is
        // sought as (3, 1).
        IntercomApp* window = FindIntercomApp(m_camera.server, m_camera.idThere);
        if (!window ||
            !Step([this] { return Sent("ULVO.Tarnwatch.Camera.Intercom", "EnumLog", m_camera.server); }, "log listed"))
            return false;
        window->GetLogTab()->SlotClearAll();
        if (!Step([this] { return Sent("ULVO.Tarnwatch.Camera.Intercom", "ClearLog", m_camera.server); },
                  "log cleared"))
            return false;
        window->GetTabWidget()->setCurrentIndex(1);
        IntercomArchWidget* archive = window->GetArchTab();
        // IsBuilt is tested first, so the edit is not touched before the tab is built. The stored
        // value has to be 30 days, which makes the 40 typed below a real change.
        if (!Step([archive] { return archive->IsBuilt() && archive->GetDaysEdit()->text() == "30"; }, "archive read"))
            return false;
        archive->GetDaysEdit()->setText(QStringLiteral("40"));
        archive->SlotSave();
        return Step([this] { return Sent("ULVO.Tarnwatch.Camera.Intercom", "SetArchSetting", m_camera.server); },
                    "archive saved");
    }

    bool DriveIntercomPreview(CamListWidget* list)
    {
        // Rows are matched by the id stored under their role, not by the text shown. If none
        // matches, no preview is started here.
        QAbstractItemModel* model = list->CurrentView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(CAM_ROLE_ID).toInt() == m_camera.id)
                list->SlotPlayPreview(model->index(row, 0));
        PreviewPlayerWidget* preview = nullptr;
        // The preview is searched among all widgets, so it need not be a window of its own; with
        // several present, the last one found is used.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* found = qobject_cast<PreviewPlayerWidget*>(widget))
                preview = found;
        if (!preview || !preview->GetIntercomLogPanel() ||
            !Step([this] { return Sent("ULVO.Tarnwatch.Camera.Intercom", "GetDoorSts", m_camera.server); },
                  "door state read"))
            return false;
        // Unlocking the door.
        preview->GetIntercomLogPanel()->GetDoorButton(1)->click();
        return Step([this] { return Sent("ULVO.Tarnwatch.Camera.Intercom", "DoorControl", m_camera.server); },
                    "door unlocked");
    }

    bool DriveEditor(CamListWidget* list)
    {
        // The edit slot is given no camera, so the row must be clicked first to make it the
        // current one.
        if (!ClickRow(list, m_camera.id))
            return Step([] { return false; }, "camera row");
        list->SlotEditCamSingle();
        auto* editor = qobject_cast<FullCameraEdit*>(list->GetOpenEditor(m_camera.id));
        if (!editor)
            return Step([] { return false; }, "editor opened");
        auto* name = qobject_cast<UlvoLineEdit*>(editor->GetEditor(AbstractCameraEdit::EDITOR_NAME));
        // An empty name is taken to mean that the record has not been read yet, so the camera must
        // have a name on the server.
        if (!name || !Step([name] { return !name->text().isEmpty(); }, "camera read"))
            return false;
        QTest::qWait(500); // the pages' chain
        // The optimization tab has the camera's clock set by its recording server.
        CamEditTab* optimization = editor->GetPage(CamEditCmdLists::PAGE_OPTIMIZATION);
        // The page may not have built its controls yet; without this the button lookup below would
        // have nothing to find. The check keeps the page from being built twice.
        if (optimization && !optimization->IsUIInited())
            optimization->InitUI();
        auto* syncNow =
            optimization ? qobject_cast<QAbstractButton*>(optimization->GetEditor(135, QVariantList())) : nullptr;
        // click() does nothing on a disabled button, so testing here reports the cause instead of
        // a clock sync that never arrives. A missing page ends up here as well.
        if (!syncNow || !syncNow->isEnabled())
            return Step([] { return false; }, "sync button");
        syncNow->click();
        if (!Step([this] { return Sent("ULVO.Tarnwatch.Camera", "ForceSyncTime", m_camera.server); }, "clock synced"))
            return false;
        name->setText(QStringLiteral("Dock edited"));
        editor->SlotSave();
        // The clock was set through the recording server, whereas the camera's record is saved on
        // the logged-in server.
        return Step([this] { return Sent("ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 0); }, "camera saved");
    }

private:
    UlvoTestServer& m_server;
    RemoteCamera m_camera;
};
} // namespace

bool DriveRemoteCameraWindow(UlvoTestServer& server, CamListWidget* list, const QString& window,
                             const RemoteCamera& camera)
{
    // The driver is a temporary that lasts for this call alone. The list is used without a null
    // test, so the caller must pass a live one.
    return RemoteCameraDriver(server, camera).DriveRemoteWindow(window, list);
}
