/*
 * Formats or checks a camera's storage card through the server, using the connection fields as
 * they stand in the editor. Format and Check run alike: get the editor, let BuildParams read its
 * fields, send, and turn the reply into one signal with the text to show. A failure before sending
 * emits the same signal, so the page gets an answer then too. They differ in the target: Format
 * goes to the server that owns the camera, Check to server 0.
 */
#include "main/app/Camera/Cgi/EdgeStorageRequests.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Cgi/CamEditFields.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QLineEdit>
#include <climits>

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditFields;

namespace {
const QString kWizardApi = QStringLiteral("ULVO.Tarnwatch.Camera.Wizard");
const char* const kCardReadyColor = "#0079BC";
const char* const kNoCardColor = "#FA4B4B";

// The lenient read of the reply's numbers: anything but a number reads as 0.
double NumberMember(const Json::Value& data, const char* key)
{
    // A number sent as a string, such as "2048", is not numeric and reads as 0 too.
    if (!data.isObject() || !data[key].isNumeric())
        return 0;
    return data[key].asDouble();
}

int IntMember(const Json::Value& data, const char* key)
{
    if (!data.isObject() || !data[key].isNumeric())
        return 0;
    // Read as a double first, because JsonCpp's asInt fails on a value outside the int range. So
    // 3000000000 gives 0 here.
    const double value = data[key].asDouble();
    return value > INT_MAX || value < INT_MIN ? 0 : int(value);
}
} // namespace

EdgeStorageRequest::EdgeStorageRequest(QObject* parent)
    : CamEditRequest(parent, "Camera edit used for edge storage is null")
{
}

bool EdgeStorageRequest::BuildParams(Json::Value& params)
{
    // Callers must have checked that editor and its save editor are not null.
    AbstractCameraEdit* edit = editor->GetSaveEditor();
    QLineEdit* host = Line(edit, AbstractCameraEdit::EDITOR_HOST);
    QLineEdit* port = Line(edit, AbstractCameraEdit::EDITOR_PORT);
    QLineEdit* user = Line(edit, AbstractCameraEdit::EDITOR_USER);
    QLineEdit* password = Line(edit, AbstractCameraEdit::EDITOR_PASSWORD);
    QComboBox* vendor = Combo(edit, AbstractCameraEdit::EDITOR_VENDOR);
    QComboBox* model = Combo(edit, AbstractCameraEdit::EDITOR_MODEL);
    QComboBox* channel = Combo(edit, AbstractCameraEdit::EDITOR_CHANNEL);
    // All the fields are checked before the first one is written, so a false return leaves params
    // as the caller passed it.
    if (!host || !port || !user || !password || !vendor || !model || !channel)
        return false;
    params["host"] = host->text().toStdString();
    params["port"] = port->text().toStdString();
    params["user"] = user->text().toStdString();
    params["pass"] = password->text().toStdString();
    // Vendor and model go by the item's key, which need not be the text on screen, while the
    // channel goes by its shown text.
    params["vendor"] = ComboKey(vendor).toStdString();
    params["model"] = ComboKey(model).toStdString();
    params["ch"] = channel->currentText().toStdString();
    return true;
}

void FormatStorage::Format()
{
    CAM_LOG(LOG_DEBUG, "Start format");
    // The editor can be lacking in two ways: no source was set, or the source has no editor to
    // give. Both end in the failure text.
    AbstractCameraEdit* edit = editor ? editor->GetSaveEditor() : nullptr;
    if (!edit) {
        CAM_LOG(LOG_ERROR, "no camera edit is available for getting information");
        emit SigFormatDone(ResultText(1));
        return;
    }
    int camId = edit->GetCamId();
    int hbId = 0;
    CamInfo* info = edit->GetCamInfo();
    // A camera being added, or one without an owning server, keeps its own id and goes to server
    // 0. For a saved camera 120 that server 3 knows as 7, the request goes to server 3 with id 7.
    // Id and server have to change together, since each id holds only on its own server.
    if (editor->GetSaveMode() != CamSaveSource::MODE_ADD && info && info->GetOwnerHbId() != 0) {
        hbId = info->GetOwnerHbId();
        camId = GlobalStore::GetSrcList()->GetRecServerCamId(hbId, camId);
    }
    Json::Value params(Json::objectValue);
    params["camId"] = camId;
    if (!BuildParams(params)) {
        // The page waits for an answer to end its status: a missing field is a failure too.
        CAM_LOG(LOG_ERROR, "Some editor needed is null, format storage abort");
        emit SigFormatDone(ResultText(1));
        return;
    }
    params["timeout"] = "300";
    Send(kWizardApi, "FormatSDCard", hbId, params, MakeCustomCallback(this, &FormatStorage::FormatBack));
}

// Maps the server's result to the text shown. Any value without a case of its own reads as a
// failure, among them the 1 that Format and FormatBack pass for errors on this side.
QString FormatStorage::ResultText(int result)
{
    switch (result) {
    case 0:
        return GetTextByKey(QStringLiteral("edge_storage_format_successfully"));
    case -1:
        return GetTextByKey(QStringLiteral("edge_storage_sd_card_no_card"));
    case 2:
        return GetTextByKey(QStringLiteral("edge_storage_format_busy"));
    default:
        return GetTextByKey(QStringLiteral("edge_storage_format_fail"));
    }
}

void FormatStorage::FormatBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // Cleared before the signal, so a slot that starts another request does not abort this
    // answered one, and the new id is not wiped afterwards.
    reqId = 0;
    emit SigFormatDone(ResultText(success ? IntMember(data, "result") : 1));
}

// The one answer for every way a check can fail: no editor, a field not found, a failed request or
// a non-zero status.
void CheckStorage::EmitNoCard()
{
    emit SigCheckDone(GetTextByKey(QStringLiteral("edge_storage_sd_card_no_card")), QString::fromLatin1(kNoCardColor));
}

void CheckStorage::Check()
{
    CAM_LOG(LOG_DEBUG, "Start check");
    AbstractCameraEdit* edit = editor ? editor->GetSaveEditor() : nullptr;
    if (!edit) {
        CAM_LOG(LOG_ERROR, "no camera edit is available for getting information");
        EmitNoCard();
        return;
    }
    Json::Value params(Json::objectValue);
    // The id is sent as the editor holds it, with no translation as in Format, because this
    // request goes to server 0.
    params["camId"] = edit->GetCamId();
    if (!BuildParams(params)) {
        CAM_LOG(LOG_ERROR, "Some editor needed is null, check storage abort");
        EmitNoCard();
        return;
    }
    CAM_LOG(LOG_NOTICE, "Check storage webapi");
    Send(kWizardApi, "CheckSDCardSize", 0, params, MakeCustomCallback(this, &CheckStorage::CheckBack));
}

void CheckStorage::CheckBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    reqId = 0;
    // The status is read only from a successful reply; there 0 means that the sizes can be shown.
    if (!success || IntMember(data, "status") != 0) {
        EmitNoCard();
        return;
    }
    // Sizes come in kilobytes; shown in gigabytes with one decimal.
    const float size = float(NumberMember(data, "size")) / 1048576.0f;
    const float used = float(NumberMember(data, "usedSize")) / 1048576.0f;
    // A size of 31457280 with 1572864 used reads as "1.5 / 30.0", and a size absent from the reply
    // as 0.0. One arg() call takes all four strings at once, so a percent sign inside a translated
    // text is not taken for a placeholder.
    const QString text =
        QStringLiteral("%1: %2 / %3 (%4)")
            .arg(GetTextByKey(QStringLiteral("edge_storage_sd_card_ready")), QString::number(double(used), 'f', 1),
                 QString::number(double(size), 'f', 1), GetTextByKey(QStringLiteral("tq_common_size_gb")));
    emit SigCheckDone(text, QString::fromLatin1(kCardReadyColor));
}
