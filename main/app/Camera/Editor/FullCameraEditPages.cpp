// The full editor's small command sets of the other tabs (multicast, time stamp, folders, I/O
// module) and the connections of each page's signals.
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Editor/FullCameraEditInternal.h"

#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QSignalBlocker>

// Runs short command lists in answer to changes on single pages, and connects the pages' signals
// to the slots that do so. The Connect methods are called by SlotPageUIInited once a page is
// built, and the slots then pass their lists to QueueAndRun. Pages are handled through their
// common base type, so signals that only some of them have are looked up by name before
// connecting. Slots that reload a list also save the page's state, so the reload does not count as
// an edit.
#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

// ---- other tabs ----------------------------------------------------------------------

void FullCameraEdit::RunMulticastSet(const char* log, const CamEditCmdList& list)
{
    // Multicast commands are not run while a single camera is being added.
    if (mode == MODE_ADD)
        return;
    EDIT_LOG(LOG_DEBUG, "%s", log);
    QueueAndRun(list);
    // The advanced live-view page checks its multicast fields again and reports whether it
    // now holds changes.
    CamEditTab* page = pages[PAGE_LIVEVIEW_ADV];
    // Comes after the commands, so the page checks the values they have just set. HasMethod also
    // rejects a null page.
    if (HasMethod(page, "ValidateMulticast()"))
        QMetaObject::invokeMethod(page, "ValidateMulticast");
    // Follows the validation, so the check for changes sees its result.
    if (HasMethod(page, "SlotCheckDirty()"))
        QMetaObject::invokeMethod(page, "SlotCheckDirty");
}

void FullCameraEdit::SlotUpdateMulticast()
{
    RunMulticastSet("Update multicast sync and enable", Cmds({"CmdMulticastEnable"}));
}

void FullCameraEdit::SlotUpdateMulticastEnable()
{
    RunMulticastSet("Update multicast enable", Cmds({"CmdMulticastEnable"}));
}

void FullCameraEdit::SlotUpdateMulticastMode()
{
    // The resync is queued after the enable command, so it works on fields whose enabled state is
    // already updated.
    RunMulticastSet("Update multicast mode", Cmds({"CmdMulticastEnable", "CmdMulticastResync"}));
}

void FullCameraEdit::SlotTimeStampChanged()
{
    QueueAndRun(Cmds({"CmdOsdEnable"}));
}

void FullCameraEdit::SlotUpdateFolderPrefix()
{
    // Both check boxes share this slot, and sender() is set only while a signal is being
    // delivered. Toggling box 48 matches prefix, so just the prefix command runs.
    QObject* box = sender();
    QWidget* folder = GetEditor(47);
    QWidget* prefix = GetEditor(48);
    EDIT_LOG(LOG_DEBUG3, "Checkbox = '%p', Folder = '%p', Prefix = '%p'", static_cast<void*>(box),
             static_cast<void*>(folder), static_cast<void*>(prefix));
    // The test for a null sender matters: on a direct call without the page, null would equal a
    // null folder and run the command.
    if (box && box == folder)
        QueueAndRun(Cmds({"CmdRecordFolderEnable"}));
    else if (box && box == prefix)
        QueueAndRun(Cmds({"CmdRecordPrefixEnable"}));
}

void FullCameraEdit::SlotUpdateShareFolder()
{
    // The archive list is emptied and selected again before the dependent fields are enabled, so
    // those follow the new selection.
    QueueAndRun(Cmds({"CmdRecordArchiveClear", "CmdRecordArchiveSelect", "CmdRecordArchiveEnable",
                      "CmdRecordArchiveShow", "CmdRecordFolderEnable", "CmdRecordPrefixEnable"}));
    // The reloaded list becomes the saved state and is not taken for a user's change.
    if (CamEditTab* page = pages[PAGE_RECORD])
        page->SaveOriginalState();
}

void FullCameraEdit::SlotUpdateIOModule()
{
    QueueAndRun(Cmds({"CmdIOModuleLoad"}));
    // As with the share folder, loading the module list must not leave the page marked as changed.
    if (CamEditTab* page = pages[PAGE_REC_ADV])
        page->SaveOriginalState();
}

void FullCameraEdit::SlotIOModualDevChanged()
{
    QueueAndRun(Cmds({"CmdIOModuleSelect"}));
}

void FullCameraEdit::SlotExtDIStsChanged()
{
    // The same command runs in InitPageData right after the advanced recording page is filled.
    QueueAndRun(Cmds({"CmdScheduleExtDIChanged"}));
}

// ---- page connections ----------------------------------------------------------------

void FullCameraEdit::ConnectDevicePage()
{
    // Connects one combo, skipping a missing widget or another type. currentIndexChanged also
    // fires when code changes the index, so these slots can run during a command unless signals
    // are blocked. A second call of this method would connect everything twice and run each slot
    // twice per change.
    auto hook = [this](int index, const char* slot) {
        if (auto* combo = qobject_cast<QComboBox*>(GetEditor(index)))
            connect(combo, SIGNAL(currentIndexChanged(int)), this, slot);
    };
    hook(EDITOR_VENDOR, SLOT(SlotVendorChanged()));
    hook(EDITOR_MODEL, SLOT(SlotModelChanged()));
    hook(EDITOR_FIRMWARE, SLOT(SlotFirmwareChanged()));
    hook(EDITOR_TV_STANDARD, SLOT(SlotTvStandardChanged()));
    hook(EDITOR_MOUNT_TYPE, SLOT(SlotMntTypeChanged()));
    hook(EDITOR_CHANNEL, SLOT(SlotChannelChanged()));
    CamEditTab* device = GetDeviceEdit();
    const QMetaObject* meta = device->metaObject();
    // The lookup needs the normalized signature without spaces, while connect takes the SIGNAL
    // text, so both are passed. A page without the signal is skipped, which avoids a failed
    // connection at run time.
    auto signal = [this, device, meta](const char* normalized, const char* sig, const char* slot) {
        if (meta->indexOfSignal(normalized) >= 0)
            connect(device, sig, this, slot);
    };
    // The slot takes no arguments, so the four strings of the signal are dropped, as Qt allows.
    signal("SigCamSearchApplied(QString,QString,QString,QString)",
           SIGNAL(SigCamSearchApplied(QString, QString, QString, QString)), SLOT(SlotCamSearchApplied()));
    signal("SigConnectionTested(QString)", SIGNAL(SigConnectionTested(QString)), SLOT(SlotConnectionTested(QString)));
    signal("SigCapRenewed(bool)", SIGNAL(SigCapRenewed(bool)), SLOT(SlotCapRenewed(bool)));
    signal("SigCapUpdated(QString)", SIGNAL(SigCapUpdated(QString)), SLOT(SlotCapUpdated(QString)));
    // This one runs the other way: after a successful fetch the editor's SigCapRefreshed updates
    // the page's foot note.
    if (meta->indexOfSlot("SlotUpdateFootnote(CameraCapInfo*)") >= 0)
        connect(this, SIGNAL(SigCapRefreshed(CameraCapInfo*)), device, SLOT(SlotUpdateFootnote(CameraCapInfo*)));
}

void FullCameraEdit::UpdateExistingNames(int ownerHbId)
{
    // Called by name, so the Q_ARG type must match the page's parameter type exactly.
    if (CamEditTab* device = GetDeviceEdit())
        QMetaObject::invokeMethod(device, "SetExistingCamNames", Q_ARG(int, ownerHbId));
}

void FullCameraEdit::ConnectVideoPage()
{
    CamEditTab* video = pages[PAGE_VIDEO];
    // Asks the video page itself for its widgets, because the device page also has an editor under
    // EDITOR_VIDEO_TYPE.
    auto hook = [this, video](int index, const char* slot) {
        if (auto* combo = qobject_cast<QComboBox*>(video->GetEditor(index, {})))
            connect(combo, SIGNAL(currentIndexChanged(int)), this, slot);
    };
    hook(EDITOR_VIDEO_TYPE, SLOT(SlotVideoFormatChanged()));
    hook(EDITOR_AUDIO_TYPE, SLOT(SlotAudioFormatChanged()));
    hook(EDITOR_FOV, SLOT(SlotFovChanged()));
    const QMetaObject* meta = video->metaObject();
    if (meta->indexOfSignal("SigStmAllocChanged(QString)") >= 0)
        connect(video, SIGNAL(SigStmAllocChanged(QString)), this, SLOT(SlotStmAllocChanged(QString)));
    if (meta->indexOfSignal("SigStmProfileChanged(int,int)") >= 0)
        connect(video, SIGNAL(SigStmProfileChanged(int, int)), this, SLOT(SlotStmProfileChanged(int, int)));
    // Leads to RunMulticastSet, which does nothing in add mode.
    if (meta->indexOfSignal("SigLiveMobileEqualChanged()") >= 0)
        connect(video, SIGNAL(SigLiveMobileEqualChanged()), this, SLOT(SlotUpdateMulticast()));
}

void FullCameraEdit::ConnectOtherPage(int page)
{
    CamEditTab* tab = pages[page];
    auto widget = [tab](int index) { return tab->GetEditor(index, {}); };
    // Same lookup as on the device page: the normalized text is for the test, the SIGNAL text for
    // the connection.
    auto signal = [this, tab](const char* normalized, const char* sig, const char* slot) {
        if (tab->metaObject()->indexOfSignal(normalized) >= 0)
            connect(tab, sig, this, slot);
    };
    // Pages not listed here need no connections, and a widget that is missing or of another type
    // is skipped.
    switch (page) {
    case PAGE_RECORD:
        // Both boxes go to one slot, which tells them apart by sender, so these numbers must match
        // those in SlotUpdateFolderPrefix.
        for (int index : {47, 48}) {
            if (auto* box = qobject_cast<QAbstractButton*>(widget(index)))
                connect(box, &QAbstractButton::toggled, this, &FullCameraEdit::SlotUpdateFolderPrefix);
        }
        break;
    case PAGE_REC_ADV:
        signal("SigIOModualDevChanged()", SIGNAL(SigIOModualDevChanged()), SLOT(SlotIOModualDevChanged()));
        signal("SigExtDIStsChanged()", SIGNAL(SigExtDIStsChanged()), SLOT(SlotExtDIStsChanged()));
        break;
    case PAGE_LIVEVIEW:
        // A change in either combo runs the enable and resync commands, whereas box 121 on the
        // advanced page runs the enable command alone.
        for (int index : {108, 110}) {
            if (auto* combo = qobject_cast<QComboBox*>(widget(index)))
                connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(SlotUpdateMulticastMode()));
        }
        break;
    case PAGE_LIVEVIEW_ADV:
        if (auto* box = qobject_cast<QAbstractButton*>(widget(121)))
            connect(box, &QAbstractButton::toggled, this, &FullCameraEdit::SlotUpdateMulticastEnable);
        break;
    case PAGE_OPTIMIZATION:
        signal("SigTimeStampChanged()", SIGNAL(SigTimeStampChanged()), SLOT(SlotTimeStampChanged()));
        break;
    default:
        break;
    }
}
