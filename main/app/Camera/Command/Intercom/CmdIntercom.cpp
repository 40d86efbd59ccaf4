/*
 * Fills, sets and enables the widgets of the intercom page, one command per step. Each Execute
 * checks the editors, looks the widgets up as an IntercomFields and passes the outcome to Gate;
 * all but clear then also require the intercom capability. Load and select branch on
 * params.capSource, 0 for the capability and 1 for the stored camera. Selecting and enabling work
 * on the items load has put in the combos, so they must come after it.
 */
#include "main/app/Camera/Command/Intercom/CmdIntercom.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Model/CamEditCmdParams.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"
#include "main/app/Camera/Pages/IntercomEdit.h"

#include <QMetaObject>

namespace {
// The page's own editor indexes.
enum {
    INDEX_DOOR_LOCK = IntercomEdit::INDEX_DOOR_LOCK,
    INDEX_DOORBELL = IntercomEdit::INDEX_DOORBELL,
    INDEX_REX_BUTTON = IntercomEdit::INDEX_REX_BUTTON,
    INDEX_UNLOCK_TIME = IntercomEdit::INDEX_UNLOCK_TIME,
    INDEX_CALLING_NOTIFY = IntercomEdit::INDEX_CALLING_NOTIFY,
    INDEX_AUDIO_PATTERN = IntercomEdit::INDEX_AUDIO_PATTERN,
    INDEX_PATTERN_DURATION = IntercomEdit::INDEX_PATTERN_DURATION,
    W_INTERCOM = 31,
};

// Kept as text because it goes straight into a line edit. It has nothing to do with the pattern
// below, which has the same number but is item data.
const QString kDefaultUnlockTime = QStringLiteral("7");
constexpr int kDefaultPattern = 7;
constexpr int kDefaultDuration = 30;

// A short-lived set of pointers to the page's widgets, looked up anew by each method that needs
// them. It owns none of them, and a pointer is null where no widget of that class was found. The
// Execute methods build it from a null edit when their checks fail, so CmdEditor has to cope with
// null.
struct IntercomFields
{
    explicit IntercomFields(AbstractCameraEdit* edit)
        : doorLock(CmdEditor<UlvoComboBox>(edit, INDEX_DOOR_LOCK)),
          doorbell(CmdEditor<UlvoComboBox>(edit, INDEX_DOORBELL)),
          rexButton(CmdEditor<UlvoComboBox>(edit, INDEX_REX_BUTTON)),
          unlockTime(CmdEditor<UlvoLineEdit>(edit, INDEX_UNLOCK_TIME)),
          callingNotify(CmdEditor<UlvoCheckBox>(edit, INDEX_CALLING_NOTIFY)),
          pattern(CmdEditor<UlvoWidgetCombo>(edit, INDEX_AUDIO_PATTERN)),
          duration(CmdEditor<UlvoLineEdit>(edit, INDEX_PATTERN_DURATION))
    {
    }
    // Covers the three combos, which all four commands need; a command that uses further widgets
    // tests those itself.
    bool HasBoxes() const { return doorLock && doorbell && rexButton; }

    UlvoComboBox* doorLock;
    UlvoComboBox* doorbell;
    UlvoComboBox* rexButton;
    UlvoLineEdit* unlockTime;
    UlvoCheckBox* callingNotify;
    UlvoWidgetCombo* pattern;
    UlvoLineEdit* duration;
};

// The shared gate (editor, capability for all but Clear, every listed widget of the class the
// page has there) logs the command's abort or start line.
bool Gate(bool ok, const char* abortLine, const char* startLine)
{
    if (!ok) {
        CMD_LOG(LOG_DEBUG, "%s", abortLine);
        return false;
    }
    CMD_LOG(LOG_DEBUG, "%s", startLine);
    return true;
}

// Dereferences the editor and its capability info, so call it after CheckCameraEdit and
// CheckCapInfo have passed.
bool HasIntercomCap(AbstractCameraEdit* edit, const char* abortLine)
{
    const bool intercom = edit->GetCapInfo()->GetIOPortCap().blIntercom;
    CMD_LOG(LOG_DEBUG, "Intercom cap = [%d]", int(intercom));
    if (!intercom)
        CMD_LOG(LOG_DEBUG, "%s", abortLine);
    return intercom;
}

// Appends one item per entry, with the item number as its data; selecting relies on that data. The
// format in line must take an int and then a string, in that order.
void AddItems(UlvoComboBox* combo, const CamIdNameList& items, const QHash<int, QString>& names, const char* line)
{
    for (const auto& item : items) {
        // The camera's own port names are 0-based; item numbers count from 1.
        const QString own = item.first > 0 ? names.value(item.first - 1) : QString();
        const QString text = own.isEmpty() ? item.second : own;
        CMD_LOG(LOG_DEBUG, line, item.first, qUtf8Printable(text));
        combo->AddItem(text, item.first);
    }
}
} // namespace

CmdIntercomClear::CmdIntercomClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_INTERCOM) {}

// Runs without the capability check, so the page can be reset before a camera is known. The audio
// pattern and its duration are left alone.
void CmdIntercomClear::Execute(const CamEditCmdParams&)
{
    // The order counts: && stops at the first failure, so the editors are looked up only once
    // there is an edit.
    const bool ok = CheckCameraEdit() && CheckEditors({INDEX_DOOR_LOCK, INDEX_DOORBELL, INDEX_REX_BUTTON,
                                                       INDEX_UNLOCK_TIME, INDEX_CALLING_NOTIFY});
    const IntercomFields fields(ok ? GetCameraEdit() : nullptr);
    if (!Gate(ok && fields.HasBoxes() && fields.unlockTime && fields.callingNotify, "Clear intercom command abort",
              "Clear intercom command start"))
        return;
    // Emptying the combos and setting the defaults would otherwise send change signals for a state
    // the user did not choose.
    const UlvoSignalBlocker blocker(
        QList<QObject*>{fields.doorLock, fields.doorbell, fields.rexButton, fields.unlockTime, fields.callingNotify});
    fields.doorLock->clear();
    fields.doorbell->clear();
    fields.rexButton->clear();
    fields.unlockTime->setText(kDefaultUnlockTime);
    fields.callingNotify->setChecked(true);
}

CmdIntercomLoad::CmdIntercomLoad() : AbstractCamEditCmd(STEP_LOAD, 0, W_INTERCOM) {}

void CmdIntercomLoad::Execute(const CamEditCmdParams& params)
{
    const bool ok =
        CheckCameraEdit() && CheckCapInfo() && CheckEditors({INDEX_DOOR_LOCK, INDEX_DOORBELL, INDEX_REX_BUTTON});
    const IntercomFields fields(ok ? GetCameraEdit() : nullptr);
    if (!Gate(ok && fields.HasBoxes(), "Load intercom command abort", "Load intercom command start"))
        return;
    if (!HasIntercomCap(GetCameraEdit(), "Camera without intercom cap, load abort"))
        return;
    // Another source is logged and leaves the combos as they are.
    if (params.capSource == 0)
        LoadFromCapInfo();
    else if (params.capSource == 1)
        LoadFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
}

// Uses the widgets and the capability without testing them, because Execute has just done so. Do
// not call it from elsewhere without the same checks.
void CmdIntercomLoad::LoadFromCapInfo()
{
    CMD_LOG(LOG_DEBUG, "Load from cap info start");
    const IntercomFields fields(GetCameraEdit());
    const CamIOPortCap& cap = GetCameraEdit()->GetCapInfo()->GetIOPortCap();
    const UlvoSignalBlocker blocker(QList<QObject*>{fields.doorLock, fields.doorbell, fields.rexButton});
    // The empty name map makes AddItems keep the texts of the capability.
    AddItems(fields.doorLock, cap.relayPortList, {}, "Door lock item = [%d, %s]");
    AddItems(fields.doorbell, cap.doorbellList, {}, "Door bell item = [%d, %s]");
    AddItems(fields.rexButton, cap.diList, {}, "Door button item = [%d, %s]");
}

// Offers the same items as LoadFromCapInfo, but shows the stored camera's own names for relays and
// inputs. Doorbells get no such names. Without camera info nothing is added.
void CmdIntercomLoad::LoadFromCamInfo()
{
    if (!CheckCamInfo()) {
        CMD_LOG(LOG_DEBUG, "Load intercom from cam info abort");
        return;
    }
    CMD_LOG(LOG_DEBUG, "Load intercom from cam info start");
    const IntercomFields fields(GetCameraEdit());
    const CamIOPortCap& cap = GetCameraEdit()->GetCapInfo()->GetIOPortCap();
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const UlvoSignalBlocker blocker(QList<QObject*>{fields.doorLock, fields.doorbell, fields.rexButton});
    AddItems(fields.doorLock, cap.relayPortList, camera->GetDONameMap(), "Door lock item = [%d, %s]");
    AddItems(fields.doorbell, cap.doorbellList, {}, "Door bell item = [%d, %s]");
    AddItems(fields.rexButton, cap.diList, camera->GetDINameMap(), "Door button item = [%d, %s]");
}

CmdIntercomSelect::CmdIntercomSelect() : AbstractCamEditCmd(STEP_SELECT, 0, W_INTERCOM) {}

void CmdIntercomSelect::Execute(const CamEditCmdParams& params)
{
    const bool ok = CheckCameraEdit() && CheckCapInfo() &&
                    CheckEditors({INDEX_DOOR_LOCK, INDEX_DOORBELL, INDEX_REX_BUTTON, INDEX_UNLOCK_TIME,
                                  INDEX_CALLING_NOTIFY, INDEX_AUDIO_PATTERN, INDEX_PATTERN_DURATION});
    const IntercomFields fields(ok ? GetCameraEdit() : nullptr);
    // Only tests pointers, so it may be worked out even when the checks above failed and all of
    // them are null.
    const bool complete =
        fields.HasBoxes() && fields.unlockTime && fields.callingNotify && fields.pattern && fields.duration;
    if (!Gate(ok && complete, "Select intercom command abort", "Select intercom command start"))
        return;
    if (!HasIntercomCap(GetCameraEdit(), "Camera without intercom cap, select abort"))
        return;
    {
        // The block ends the blocker's life before the box's signal is queued below. All seven
        // widgets are covered, since each of them is set by either source.
        const UlvoSignalBlocker blocker(QList<QObject*>{fields.doorLock, fields.doorbell, fields.rexButton,
                                                        fields.unlockTime, fields.callingNotify, fields.pattern,
                                                        fields.duration});
        if (params.capSource == 0)
            SelectFromCapInfo();
        else if (params.capSource == 1)
            SelectFromCamInfo();
        else
            CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);
    }
    // The page follows the box once the signals flow again.
    UlvoCheckBox* box = fields.callingNotify;
    // Taken now and carried along in the queued call, so the page receives the state this command
    // left, whatever changes the box before the call runs.
    const bool checked = box->isChecked();
    // Sent by hand because the blocker held back the real signal, and sent even if the state did
    // not change or no source was applied. It is queued, so it runs after control is back in the
    // event loop. With the box as context, Qt drops the call if the box is destroyed first.
    QMetaObject::invokeMethod(
        box, [box, checked] { emit box->toggled(checked); }, Qt::QueuedConnection);
}

void CmdIntercomSelect::SelectFromCapInfo()
{
    CMD_LOG(LOG_DEBUG, "Select intercom from cap info");
    const IntercomFields fields(GetCameraEdit());
    // Picks the first item of each combo, or none (-1) when load found nothing to offer.
    fields.doorLock->setCurrentIndex(fields.doorLock->count() > 0 ? 0 : -1);
    fields.doorbell->setCurrentIndex(fields.doorbell->count() > 0 ? 0 : -1);
    fields.rexButton->setCurrentIndex(fields.rexButton->count() > 0 ? 0 : -1);
    fields.unlockTime->setText(kDefaultUnlockTime);
    fields.callingNotify->setChecked(true);
    // The pattern is found by its data, not by its row, so 7 does not mean the eighth entry.
    fields.pattern->SelectByData(kDefaultPattern, -1);
    fields.duration->setText(QString::number(kDefaultDuration));
}

void CmdIntercomSelect::SelectFromCamInfo()
{
    // The widgets then keep their values, and Execute still queues the box's signal.
    if (!CheckCamInfo()) {
        CMD_LOG(LOG_DEBUG, "Select intercom from cam info abort");
        return;
    }
    CMD_LOG(LOG_DEBUG, "Select intercom from cam info start");
    const IntercomFields fields(GetCameraEdit());
    const CamInfo* camera = GetCameraEdit()->GetCamInfo();
    const int doorLock = camera->GetDoorLock();
    const int doorbell = camera->GetDoorbell();
    const int rexButton = camera->GetRexButton();
    const QString unlockTime = camera->GetAcsDuration();
    const bool notify = camera->IsCallingNotifyEnabled();
    CMD_LOG(LOG_DEBUG, "Door lock id = [%d], door bell id = [%d], door button id = [%d]", doorLock, doorbell,
            rexButton);
    CMD_LOG(LOG_DEBUG, "Unlock time = [%s], desktop notify = [%d]", qUtf8Printable(unlockTime), int(notify));
    // The stored ids are item numbers, matched against the data set by AddItems: id 2 selects the
    // item numbered 2, whatever its row or shown name.
    fields.doorLock->SetCurrentByData(doorLock, -1);
    fields.doorbell->SetCurrentByData(doorbell, -1);
    fields.rexButton->SetCurrentByData(rexButton, -1);
    // The unlock time is stored as text and shown unchanged, while the duration below is a number
    // and has to be converted.
    fields.unlockTime->setText(unlockTime);
    fields.callingNotify->setChecked(notify);
    fields.pattern->SelectByData(camera->GetCallingNotifyAudioSrcId(), -1);
    fields.duration->setText(QString::number(camera->GetCallingNotifyDuration()));
}

CmdIntercomEnable::CmdIntercomEnable() : AbstractCamEditCmd(STEP_SHOW, 0, W_INTERCOM) {}

// Goes by the number of items in the combos, so it gives a meaningful result only after load. It
// changes neither items nor selection.
void CmdIntercomEnable::Execute(const CamEditCmdParams&)
{
    const bool ok =
        CheckCameraEdit() && CheckCapInfo() && CheckEditors({INDEX_DOOR_LOCK, INDEX_DOORBELL, INDEX_REX_BUTTON});
    const IntercomFields fields(ok ? GetCameraEdit() : nullptr);
    if (!Gate(ok && fields.HasBoxes(), "Enable intercom command abort", "Enable intercom command start"))
        return;
    if (!HasIntercomCap(GetCameraEdit(), "Camera without intercom cap, enable abort"))
        return;
    const UlvoSignalBlocker blocker(QList<QObject*>{fields.doorLock, fields.doorbell, fields.rexButton});
    // One doorbell leaves nothing to choose.
    fields.doorLock->setEnabled(fields.doorLock->count() >= 1);
    // With one relay, one doorbell and one input, the lock and button combos work while the
    // doorbell combo is off; a second doorbell turns it on.
    fields.doorbell->setEnabled(fields.doorbell->count() >= 2);
    fields.rexButton->setEnabled(fields.rexButton->count() >= 1);
}
