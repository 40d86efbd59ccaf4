// The rows of the record editors: each opens on a record the server lists and sends it back
// with a save.
#include "SettingsPageRows.h"
#include "DesktopLogin.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "main/app/Archiving/Editor/ArchivingCamerasPage.h"
#include "main/app/Archiving/Editor/ArchivingEditor.h"
#include "main/app/Archiving/Editor/ArchivingGeneralPage.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "lib/Tools/PinnableWindow.h"

#include <QJsonObject>

namespace SettingsPagesTest {
namespace {
// Opens the archiving window and then an editor on task 5 over it. It returns as soon as the
// editor is shown and does not wait for the task; the row's loaded test does that.
bool OpenArchiveTaskEditor(PageRun& run)
{
    run.app = run.dialog->GetWinMgr()->CreateApp(PW_ARCHIVING, Json::Value());
    // run.app is tested again inside the wait, because the window can go away while events are
    // processed.
    if (!run.app || !QTest::qWaitFor([&] { return run.app && run.app->isVisible(); }, kDesktopFrozenMs))
        return false;
    // The 5 must match the id in the row's replies and the id expected in the save.
    auto* editor = new ArchivingEditor(5);
    // The parent window is set before the editor is opened, so the link exists by the time it is
    // shown.
    editor->SetParentAppWin(run.app);
    // Without a desktop host the editor is shown as a window of its own, so the row can open it in
    // both set-ups.
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
    run.page = editor;
    return true;
}
} // namespace

QList<PageRow> RecordEditorRows()
{
    // The data of this row must agree with itself. The task's camIds "2,7" are the two cameras in
    // the LoginSourceHB reply, and its storagePath "/volume1/arch" is the path of the one share in
    // the ListRecShare reply. The malformed task has the port and the size limit flag as strings,
    // a start time too large for an int, and no cameras, recSchedule or blUseRecDet.
    QList<PageRow> rows{
        {"archive task editor",
         PW_ARCHIVING,
         "ULVO.Tarnwatch.Archiving.Pull",
         "ListTask",
         "ULVO.Tarnwatch.Archiving.Pull",
         "SaveTask",
         R"({"task":[{"id":5,"name":"Lobby","type":3,"status":0,"enabled":true,"storageAvailable":true,"srcHbId":-1,
                      "hostname":"10.0.0.9","port":"5001","protocol":1,"username":"arch","camIds":"2,7",
                      "blAllCam":false,"storagePath":"/volume1/arch","blCustomFolder":true,"customFolder":"lobby",
                      "blLimitBySize":"true","sizeLimitGB":40,"blRotateFile":false,"blLimitByDate":true,
                      "dayLimit":60,"execTime":0,"recStartTm":3000000000,"recEndTm":1700086400,"recMode":"5,1",
                      "schedule":"%SCHEDULE1%"}]})",
         R"({"task":[{"id":5,"name":"Lobby","type":3,"status":0,"enabled":true,"storageAvailable":true,"srcHbId":-1,
                      "hostname":"10.0.0.9","port":5001,"protocol":1,"username":"arch","camIds":"2,7",
                      "blAllCam":false,"cameras":[{"id":2,"newName":"Door","ip":"10.0.0.20","volumeSpace":"12.345"},
                                                 {"id":7,"newName":"Yard","ip":"10.0.0.21","volumeSpace":""}],
                      "storagePath":"/volume1/arch","blCustomFolder":true,"customFolder":"lobby",
                      "blLimitBySize":true,"sizeLimitGB":40,"blRotateFile":false,"blLimitByDate":true,
                      "dayLimit":60,"execTime":0,"recStartTm":1700000000,"recEndTm":1700086400,"recSchedule":"",
                      "recMode":"5,1","blUseRecDet":true,"schedule":"%SCHEDULE1%"}]})",
         R"({"id":5})",
         OpenArchiveTaskEditor,
         [](PageRun& run) {
             // Two pages must be ready: the cameras page has to report its list, and the general
             // page has to show the name "Lobby". Testing the name alone would let the save start
             // with the cameras still unlisted.
             auto* editor = PageOf<ArchivingEditor>(run);
             return editor && editor->GetPageMgr()->GetCamerasPage(nullptr)->IsListed() &&
                    editor->GetPageMgr()->GetGeneralPage(nullptr)->GetNameEdit()->text() == QLatin1String("Lobby");
         },
         [](PageRun& run) {
             // Just the name is changed, so the remaining checks of the save cover values that
             // went from the reply through the pages and back.
             PageOf<ArchivingEditor>(run)->GetPageMgr()->GetGeneralPage(nullptr)->GetNameEdit()->setText(
                 QStringLiteral("Lobby renamed"));
         },
         [](PageRun& run) {
             // The button sits on the editor's own bar and the slot is the editor's too. The
             // archiving window in run.app plays no part in the save.
             auto* editor = PageOf<ArchivingEditor>(run);
             Click(editor->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             editor->SlotSave();
         },
         [](const QJsonObject& params) {
             // Several numbers change kind on the way: the port is loaded as 5001 and sent as
             // "5001", the day limit as 60 and sent as "60". toString gives an empty string for a
             // JSON number, so a port sent as a number fails. The id stays a number. The detection
             // option must be a real true, which the malformed reply does not have.
             return Join({Expect(params["name"].toString() == QLatin1String("Lobby renamed"), "the name typed"),
                          Expect(params["id"].toInt() == 5, "the task read"),
                          Expect(params["hostname"].toString() == QLatin1String("10.0.0.9"), "the source read"),
                          Expect(params["port"].toString() == QLatin1String("5001"), "the port read"),
                          Expect(params["storagePath"].toString() == QLatin1String("/volume1/arch"), "the share read"),
                          Expect(params["dayLimit"].toString() == QLatin1String("60"), "the days read"),
                          Expect(params["recMode"].toString() == QLatin1String("5,1"), "the recording kinds read"),
                          Expect(params["blUseRecDet"] == QJsonValue(true), "the detection option read")});
         },
         {{"ULVO.Tarnwatch.Archiving.Pull", "LoginSourceHB",
           R"({"didCode":"new-code","hbSerial":"TW01",
               "data":{"cameras":[{"id":2,"newName":"Door","ip":"10.0.0.20","volumeSpace":"12.345"},
                                  {"id":7,"newName":"Yard","ip":"10.0.0.21","volumeSpace":""}]}})"},
          {"ULVO.Tarnwatch.Share", "ListRecShare",
           R"({"total":1,"sharelist":[{"shareName":"arch","shareVolume":"volume1","sharePath":"/volume1/arch",
                                       "quota":100.0,"mountType":0}]})"}}},
    };
    return rows;
}
} // namespace SettingsPagesTest
