// The device tab's requests and hand-overs: the connection test and the snapshot after it,
// the capability load and update, the foot note, the search result copied into the fields,
// and the names the name field refuses.
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "main/app/Camera/Wizard/CamSearchDialog.h"

#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/WebApi/CapRenewer.h"
#include "main/app/Camera/WebApi/ConnectionTester.h"
#include "main/app/Camera/WebApi/SnapshotLoader.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLabel>
#include <QRegularExpression>

#define DEVICE_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
QString Link(const char* key)
{
    return QStringLiteral("<a>%1</a>").arg(TranslateTextKey(key));
}

void ShowError(QWidget* parent, const QString& text)
{
    ShowMsgBox(parent, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

// The signal is connected only where the object is created. Connecting on each call would deliver
// one result several times.
ConnectionTester* DeviceEdit::Tester()
{
    if (!tester) {
        tester = new ConnectionTester(this);
        connect(tester, &ConnectionTester::SigTested, this, &DeviceEdit::SlotConnectionTested);
    }
    return tester;
}

// The owner's GetHbId value is read once, when the loader is first needed, and is not read again
// for later snapshots. Without an owner it is 0.
SnapshotLoader* DeviceEdit::Loader()
{
    if (!loader) {
        loader = new SnapshotLoader(this, ownerEditor ? ownerEditor->GetHbId() : 0);
        connect(loader, &SnapshotLoader::SigLoaded, this, &DeviceEdit::SlotSnapshotLoaded);
    }
    return loader;
}

// One object serves both the capability load and its update, and each has its own answering slot.
CapRenewer* DeviceEdit::Renewer()
{
    if (!renewer) {
        renewer = new CapRenewer(this);
        connect(renewer, &CapRenewer::SigCapRenewed, this, &DeviceEdit::SlotCapRenewed);
        connect(renewer, &CapRenewer::SigCapUpdated, this, &DeviceEdit::SlotCapUpdated);
    }
    return renewer;
}

// Gathers the present field values without validating them; callers that need usable ones check
// CanTestConnection first. A port text that is no number becomes 0, and the camera id is 0 without
// an owner.
CapRefreshParams DeviceEdit::BuildCapRefreshParams()
{
    InitUI();
    CapRefreshParams params;
    params.camId = ownerEditor ? ownerEditor->GetCamId() : 0;
    params.vendor = vendorCombo->currentData().toString();
    params.model = modelCombo->currentData().toString();
    params.firmware = firmwareCombo->currentData().toString();
    params.ip = ipEdit->text();
    params.port = portEdit->text().toInt();
    params.channel = channelCombo->currentText();
    params.user = userEdit->text();
    params.password = passwordEdit->text();
    params.sourcePath = pathEdit->text();
    // These defaults hold while no video type can be read, because there is no owner, no such
    // editor or no text in it.
    params.videoType = QStringLiteral("H.264");
    params.streamingType = QStringLiteral("RTSP");
    // The combo is asked of the owner and not taken from videoCombo, so the owner decides which
    // widget supplies the video type.
    auto* video =
        ownerEditor ? qobject_cast<QComboBox*>(ownerEditor->GetEditor(AbstractCameraEdit::EDITOR_VIDEO_TYPE)) : nullptr;
    if (video && !video->currentText().isEmpty()) {
        params.videoType = video->currentText();
        CameraCapInfo* capInfo = ownerEditor->GetCapInfo();
        // The protocol follows the chosen video type. Without capability information it becomes
        // empty and does not fall back to the RTSP set above.
        params.streamingType = capInfo ? capInfo->GetVideoStmProtocol(params.videoType) : QString();
    }
    return params;
}

// Validates only what is needed to reach the camera; the name and the login are left out, so a
// test can run before the camera has a name. An unbuilt tab cannot be tested.
bool DeviceEdit::CanTestConnection()
{
    if (!uiInited)
        return false;
    bool usable = ipEdit->Validate() == LINE_EDIT_OK;
    // Validate stands before the &&, so the port is checked and marked even when the address has
    // failed.
    usable = portEdit->Validate() == LINE_EDIT_OK && usable;
    // Both combos are validated in statements of their own, because the && below would skip them
    // after a bad address or port.
    vendorCombo->Validate();
    modelCombo->Validate();
    usable = usable && vendorCombo->IsLegal() && modelCombo->IsLegal();
    if (vendorCombo->currentData().toString() == QLatin1String("User"))
        usable = pathEdit->Validate() == LINE_EDIT_OK && usable;
    return usable;
}

void DeviceEdit::SlotTestConnect()
{
    if (!CanTestConnection())
        return;
    // A local copy, so clearing the firmware for the test leaves the field alone. isHidden is used
    // since it tells whether the combo itself was hidden; isVisible would also be false whenever
    // the tab is not on screen.
    CapRefreshParams params = BuildCapRefreshParams();
    // The firmware counts only while the camera has firmware ranges to choose from.
    if (firmwareCombo->isHidden() || firmwareCombo->count() == 0)
        params.firmware.clear();
    // The waiting state is set before the request goes out, so it cannot overwrite the state that
    // SlotConnectionTested sets with the answer.
    testWidget->SetState(UlvoTestConnWidget::TESTING);
    testWidget->SetResultToolTip(QString());
    Tester()->TestConnection(params);
}

// An empty message means success. SigConnectionTested is emitted in both cases with the same
// message, so listeners tell them apart the same way.
void DeviceEdit::SlotConnectionTested(QString strErrorMessage)
{
    if (strErrorMessage.isEmpty()) {
        testWidget->SetState(UlvoTestConnWidget::DONE);
        testWidget->SetResultToolTip(Link("camera_conn_test_ok"));
        emit SigConnectionTested(strErrorMessage);
        // The fields are read again for the snapshot, so it uses what they hold when the answer
        // arrives.
        Loader()->LoadSnapshot(BuildCapRefreshParams());
        return;
    }
    // A picture from an earlier successful test must not stay beside a failed one.
    snapshotLabel->hide();
    testWidget->SetState(UlvoTestConnWidget::IDLE);
    testWidget->SetResultToolTip(QString());
    emit SigConnectionTested(strErrorMessage);
    ShowError(this, strErrorMessage);
}

// A failed snapshot is only logged and leaves the frame as it is, since the connection test itself
// has already succeeded.
void DeviceEdit::SlotSnapshotLoaded(QString strErrorMessage, QImage SnapshotImage)
{
    if (!strErrorMessage.isEmpty() || SnapshotImage.isNull() || !uiInited) {
        DEVICE_LOG(LOG_WARN, "Load snapshot failed");
        return;
    }
    const QSize frame = snapshotFrame->size();
    // The target is the frame in device pixels: a 272 x 214 frame at ratio 2 allows 544 x 428. The
    // aspect ratio is kept, so at ratio 1 a 1920 x 1080 image becomes 272 x 153.
    const QImage scaled =
        SnapshotImage.scaled(frame * SnapshotImage.devicePixelRatio(), Qt::KeepAspectRatio, Qt::FastTransformation);
    DEVICE_LOG(LOG_DEBUG, "Snapshot widget size = [%d, %d]", frame.width(), frame.height());
    DEVICE_LOG(LOG_DEBUG, "Displayed image size = [%d, %d]", scaled.width(), scaled.height());
    // Replaces the whole style sheet of the frame, which removes the placeholder picture and
    // leaves a plain background around images that do not fill it.
    snapshotFrame->setStyleSheet(QStringLiteral("QWidget{background: #CACED3;}"));
    snapshotLabel->setPixmap(QPixmap::fromImage(scaled));
    // The label is sized in logical pixels, so the device ratio is divided out again.
    snapshotLabel->setFixedSize(scaled.size() / scaled.devicePixelRatio());
    snapshotLabel->show();
}

// Needs the same usable fields as the connection test. An illegal one ends the call before the
// button changes its state.
void DeviceEdit::SlotRenewCap()
{
    if (!CanTestConnection())
        return;
    const CapRefreshParams params = BuildCapRefreshParams();
    renewWidget->SetState(UlvoTestConnWidget::TESTING);
    renewWidget->SetResultToolTip(QString());
    Renewer()->RenewCap(params);
}

// An empty message means success, and only then is SigCapRenewed sent, with the flag passed on
// unchanged. After a failure the button returns to idle and can be used again.
void DeviceEdit::SlotCapRenewed(const bool& blCapNeedUpdate, const QString& strErrorMessage)
{
    if (strErrorMessage.isEmpty()) {
        renewWidget->SetState(UlvoTestConnWidget::DONE);
        renewWidget->SetResultToolTip(Link("camera_cam_cap_load"));
        emit SigCapRenewed(blCapNeedUpdate);
        return;
    }
    ShowError(this, strErrorMessage);
    renewWidget->SetState(UlvoTestConnWidget::IDLE);
    renewWidget->SetResultToolTip(QString());
}

// Does not validate the fields, unlike SlotRenewCap. The loading status set here is replaced by
// SlotCapUpdated, so it lasts until the renewer answers.
void DeviceEdit::SlotUpdateCap()
{
    emit SigSetStatusWidget(0, TranslateTextKey("tq_common_common_loading"), 1, 0);
    Renewer()->UpdateCap(BuildCapRefreshParams());
}

// Ends the loading status for success and failure alike and shows no message box; the error text
// goes to whoever listens to SigCapUpdated.
void DeviceEdit::SlotCapUpdated(const QString& strErrorMessage)
{
    emit SigSetStatusWidget(3, QString(), 2, 0);
    emit SigCapUpdated(strErrorMessage);
}

void DeviceEdit::SlotUpdateTestConn()
{
    // The slot is public and may be called before the build. BuildGrid creates modelCombo before
    // testWidget, so this one check covers both pointers.
    if (testWidget)
        testWidget->setEnabled(!IsVirtualCamera(modelCombo->currentData().toString()));
}

void DeviceEdit::SlotUpdateFootnote(CameraCapInfo* pCapInfo)
{
    // Without capability information a note already on display stays. An empty or unreadable note,
    // in contrast, hides it further down.
    if (!pCapInfo)
        return;
    InitUI();
    const QString text = ParseFootnote(pCapInfo->GetDeviceCap().informationHint);
    if (text.isEmpty()) {
        footnote->hide();
        return;
    }
    footnote->SetText(QStringLiteral("*%1").arg(text));
    footnote->show();
}

// Turns a note into translated text. "_T(camera,note),A,B" gives the text key "camera_note" and
// the arguments "A" and "B", which replace {0} and {1}. A note without a proper token gives an
// empty string, and SlotUpdateFootnote then hides the label.
QString DeviceEdit::ParseFootnote(const QString& note)
{
    if (note.isEmpty())
        return QString();
    // Static, so the pattern is built once for all calls. It allows no spaces inside the
    // parentheses.
    static const QRegularExpression token(QStringLiteral("_T\\(\\w+,\\w+\\)"));
    const QRegularExpressionMatch match = token.match(note);
    if (!match.hasMatch()) {
        DEVICE_LOG(LOG_ERROR, "Parse footnote failed, footnote = '%s'", qUtf8Printable(note));
        return QString();
    }
    // The arguments follow the token and its one separator, wherever the token stands.
    const QStringList arguments = note.mid(match.capturedEnd() + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Cuts the three characters "_T(" from the front and the closing parenthesis from the end, so
    // "_T(camera,note)" becomes "camera,note".
    const QString secKey = match.captured().mid(3).chopped(1);
    const QStringList parts = secKey.split(QLatin1Char(','));
    if (parts.size() != 2) {
        DEVICE_LOG(LOG_ERROR, "Parse string section key failed, footnote = '%s', seciton key = '%s'",
                   qUtf8Printable(note), qUtf8Printable(secKey));
        return QString();
    }
    QString text = GetTextByKey(parts.at(0) + QLatin1Char('_') + parts.at(1));
    // Empty arguments were dropped by the split, so the numbering closes up: "A,,B" fills {0} with
    // "A" and {1} with "B".
    for (int i = 0; i < arguments.size(); ++i)
        text.replace(QStringLiteral("{%1}").arg(i), arguments.at(i));
    return text;
}

void DeviceEdit::SlotShowCamSearch()
{
    emit SigCamSearchAsked();
    // One dialog per use, over the editor's owner window when it has one (a wizard showing
    // this tab), else over the window hosting the tab; it goes when closed.
    QWidget* over = ownerEditor ? ownerEditor->GetOwnerWindow() : nullptr;
    if (!over)
        over = window();
    auto* dialog = new CamSearchDialog;
    connect(dialog, &CamSearchDialog::SigCameraSelected, this, &DeviceEdit::OnCameraSearchSelected);
    OpenDesktopWinOver(dialog, over);
}

// Copies a found camera into the fields. Vendor and model are first mapped to the names used here,
// and the model is chosen last, after its list has been refilled.
void DeviceEdit::OnCameraSearchSelected(QString strIp, QString strMac, QString strVendor, QString strModel,
                                        QString strPort)
{
    DEVICE_LOG(LOG_DEBUG, "Camera search select: ip = '%s', mac = '%s', vendor = '%s', model = '%s', port = '%s'",
               qUtf8Printable(strIp), qUtf8Printable(strMac), qUtf8Printable(strVendor), qUtf8Printable(strModel),
               qUtf8Printable(strPort));
    InitUI();
    {
        // Keeps the address, port and vendor silent while they are half filled, so nothing reacts
        // to a mix of old and new values. Listeners get one SigCamSearchApplied at the end
        // instead.
        UlvoSignalBlocker blocker(QList<QObject*>{ipEdit, portEdit, vendorCombo});
        ipEdit->setText(strIp);
        portEdit->setText(strPort);
        // A vendor that is not in the list gives index -1, which leaves the combo without a
        // selection.
        vendorCombo->setCurrentIndex(vendorCombo->findText(MapVendor(strVendor)));
        // Runs after the vendor is set and before the model is selected, because the commands
        // clear and rebuild what the model is picked from.
        if (CamEditCmdExecutor* executor = ownerEditor ? ownerEditor->GetCmdExecutor() : nullptr) {
            executor->ClearCommands();
            for (const char* name : {"CmdModelClear", "CmdModelLoad", "CmdModelSelect", "CmdModelShow"}) {
                if (AbstractCamEditCmd* cmd = CreateCamEditCmd(name, 0))
                    executor->AddCommand(cmd);
            }
            executor->ExecuteAll();
        }
        // The model is blocked only from here, so signals it sent while the commands ran were not
        // held back.
        UlvoSignalBlocker modelBlocker(modelCombo);
        modelCombo->SetCurrentByText(MapModel(strVendor, strModel), 0);
    }
    // Validation was bypassed by setting the values from code, so the four fields are checked now,
    // after the blocked section has ended.
    ValidateByFocus({ipEdit, portEdit, vendorCombo, modelCombo});
    emit SigCamSearchApplied(strIp, strMac, MapVendor(strVendor), MapModel(strVendor, strModel));
}

// Server id 0 stands for the local server. When there is no source list, the names set earlier
// remain.
void DeviceEdit::SetExistingCamNames(int serverId)
{
    InitUI();
    UlvoSrcList* list = GlobalStore::GetSrcList();
    if (!list)
        return;
    const RecServerSrc server = serverId == 0 ? list->GetLocalServerSrc() : list->GetRecServerSrc(serverId);
    // The camera's own name is left out of the list; otherwise keeping it unchanged would be
    // refused as a duplicate.
    const int ownCamId = ownerEditor ? ownerEditor->GetCamId() : 0;
    QStringList names;
    for (const SrcItemInfo& camera : server.cameras) {
        if (camera.id != ownCamId)
            names.append(camera.name);
    }
    // Names of deleted cameras are refused too, but without the translated ending they may carry.
    // If that word is "deleted", "Door (deleted)" is entered as "Door", while a name without the
    // ending is taken as it is.
    const QString deletedSuffix = QStringLiteral(" (%1)").arg(TranslateTextKey("camera_camera_deleted"));
    for (const SrcItemInfo& camera : server.deletedCameras) {
        QString name = camera.name;
        if (name.endsWith(deletedSuffix))
            name.chop(deletedSuffix.size());
        names.append(name);
    }
    nameEdit->SetExistingNames(names);
}
