/*
 * Stands in for a camera editor by keeping real widgets in a map keyed by editor index and stream
 * number, with no pages around them. Build, Combo and Line create widgets on a shared host and
 * store them through Insert; GetEditor and the typed lookups find them under the same key. A field
 * has to be built before it is looked up, otherwise the lookup gives null. The Load methods turn
 * JSON into the camera, capability and vendor objects that the editor exposes.
 */
#include "FakeCameraEdit.h"

#include "CameraTestSupport.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Camera/Model/CamCapRecords.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"

#include <QFile>

namespace {
// Both ends belong to the range: these indexes exist once per stream, all others once per editor.
bool IsStreamField(int index)
{
    return index >= 22 && index <= AbstractCameraEdit::EDITOR_AVG_BITRATE_EDIT;
}

// The key of a widget: the stream fields fall back to stream 1, as the video tab does.
QPair<int, int> KeyOf(int index, int stmNo)
{
    // The stream number is dropped here, so asking for EDITOR_NAME with stream 3 still finds the
    // single name field.
    if (!IsStreamField(index))
        return {index, 0};
    // Streams 1 to 4 keep their number. A lookup without a stream arrives as 0 and becomes 1, and
    // so does 5.
    return {index, stmNo >= 1 && stmNo <= 4 ? stmNo : 1};
}

// Build uses this to choose a line edit. An index missing here ends up as a combo box, unless
// Build handles it earlier.
bool IsLineField(int index)
{
    switch (index) {
    case AbstractCameraEdit::EDITOR_NAME:
    case AbstractCameraEdit::EDITOR_HOST:
    case AbstractCameraEdit::EDITOR_PORT:
    case AbstractCameraEdit::EDITOR_SOURCE_PATH:
    case AbstractCameraEdit::EDITOR_USER:
    case AbstractCameraEdit::EDITOR_PASSWORD:
    case AbstractCameraEdit::EDITOR_CBR_EDIT:
    case AbstractCameraEdit::EDITOR_SMART_BITRATE_EDIT:
    case AbstractCameraEdit::EDITOR_AVG_BITRATE_EDIT:
        return true;
    default:
        return false;
    }
}
} // namespace

// A null capability means "not ready", which GetCurrentCameraCap answers with a null value. The
// old reply is cleared first so nothing of it survives that case, and parsing comes last, when
// both fields are consistent.
void FixtureCapInfo::SetCap(const Json::Value& cap)
{
    reply = Json::Value();
    ready = !cap.isNull();
    if (ready)
        reply = CameraTest::CapReply(cap);
    ParseCapInfo();
}

const Json::Value& FixtureCapInfo::GetCurrentCameraCap()
{
    if (!ready)
        return nullCap;
    return CameraCapOfReply(reply);
}

FakeCameraEdit::FakeCameraEdit(QObject* parent) : QObject(parent) {}

FakeCameraEdit::~FakeCameraEdit()
{
    // This runs while the host member is still alive. Each deleted widget detaches itself from its
    // parent, so the host does not delete it again afterwards.
    qDeleteAll(m_widgets);
}

QWidget* FakeCameraEdit::GetEditor(int editorIndex, const QVariantList& arguments)
{
    // Only the first argument counts, as the stream number. An empty list gives 0, which KeyOf
    // maps to stream 1 for stream fields.
    const int stmNo = arguments.isEmpty() ? 0 : arguments.first().toInt();
    return m_widgets.value(KeyOf(editorIndex, stmNo), nullptr);
}

void FakeCameraEdit::SetEditorVisible(int index, bool visible, const QVariantList& options)
{
    // The request is recorded before the lookup, so a test also sees calls for fields that were
    // never built. Repeated calls stay as separate entries in call order.
    visibility.append({index, visible});
    if (QWidget* widget = GetEditor(index, options))
        widget->setVisible(visible);
}

CamEditCmdExecutor* FakeCameraEdit::GetCmdExecutor()
{
    // Created on first use, and later calls return the same executor.
    if (!m_executor)
        m_executor = new CamEditCmdExecutor(this);
    return m_executor;
}

QWidget* FakeCameraEdit::Insert(int index, int stmNo, QWidget* widget)
{
    const QPair<int, int> key = KeyOf(index, stmNo);
    // Replacing a field deletes the old widget, so pointers fetched earlier for this key become
    // invalid. If the key is new, take() gives null and the delete does nothing.
    delete m_widgets.take(key);
    m_widgets.insert(key, widget);
    return widget;
}

// The index alone decides the widget type, and whatever no branch claims becomes a combo box.
// Building the same key again replaces the earlier widget.
QWidget* FakeCameraEdit::Build(int index, int stmNo)
{
    if (index == EDITOR_TEST_CONNECTION)
        return Insert(index, stmNo, new UlvoTestConnWidget(&m_host));
    if (index == 22) // the stream's whole panel: a frame around its fields
        return Insert(index, stmNo, new QWidget(&m_host));
    if (IsLineField(index)) {
        // The input types of the real fields: they decide which checks and ranges apply.
        int type = 0;
        // Source path, user and password have no case of their own and keep type 0.
        switch (index) {
        case EDITOR_NAME:
            type = 1;
            break;
        case EDITOR_HOST:
            type = 5;
            break;
        case EDITOR_PORT:
            type = 6;
            break;
        case EDITOR_CBR_EDIT:
        case EDITOR_SMART_BITRATE_EDIT:
        case EDITOR_AVG_BITRATE_EDIT:
            type = 7;
            break;
        default:
            break;
        }
        auto* line = new UlvoLineEdit(&m_host, type, true, -1, false);
        // Port 0 is excluded, and 65535 is the highest number a 16-bit port can hold.
        if (index == EDITOR_PORT)
            line->SetRange(1, 65535, false);
        return Insert(index, stmNo, line);
    }
    return Insert(index, stmNo, new UlvoComboBox(&m_host));
}

void FakeCameraEdit::BuildDeviceEditors()
{
    // Relies on the enum values from the name to the connection test being consecutive, as each
    // integer between them gets a widget.
    for (int index = EDITOR_NAME; index <= EDITOR_TEST_CONNECTION; ++index)
        Build(index);
}

void FakeCameraEdit::BuildVideoEditors(int streamCount)
{
    for (int index : {int(EDITOR_VIDEO_TYPE), int(EDITOR_AUDIO_TYPE), int(EDITOR_FOV), int(EDITOR_REC_STREAM),
                      int(EDITOR_LIVE_STREAM), int(EDITOR_MOBILE_STREAM)})
        Build(index);
    // A count of 2 builds the whole range for stream 1 and again for stream 2. Keep the count at 4
    // or below: stream 5 would share the key of stream 1 and replace its fields.
    for (int stm = 1; stm <= streamCount; ++stm)
        for (int index = 22; index <= EDITOR_AVG_BITRATE_EDIT; ++index)
            Build(index, stm);
}

UlvoComboBox* FakeCameraEdit::ComboAt(int index, int stmNo) const
{
    // Null if the field is absent or is not a combo box.
    return qobject_cast<UlvoComboBox*>(m_widgets.value(KeyOf(index, stmNo), nullptr));
}

UlvoLineEdit* FakeCameraEdit::LineAt(int index, int stmNo) const
{
    return qobject_cast<UlvoLineEdit*>(m_widgets.value(KeyOf(index, stmNo), nullptr));
}

UlvoComboBox* FakeCameraEdit::Combo(int index, const QList<QPair<QString, QString>>& items, int current, int stmNo)
{
    auto* combo = new UlvoComboBox(&m_host);
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
    // Selected after filling, since an index is valid only once its item exists.
    combo->setCurrentIndex(current);
    Insert(index, stmNo, combo);
    return combo;
}

UlvoComboBox* FakeCameraEdit::Combo(int index, const QStringList& texts, int current, int stmNo)
{
    QList<QPair<QString, QString>> items;
    // Each text doubles as its own item data.
    for (const QString& text : texts)
        items.append({text, text});
    return Combo(index, items, current, stmNo);
}

UlvoLineEdit* FakeCameraEdit::Line(int index, const QString& text, int stmNo)
{
    // Made without the input type and port range that Build sets, so the constructor's defaults
    // apply.
    auto* line = new UlvoLineEdit(&m_host);
    line->setText(text);
    Insert(index, stmNo, line);
    return line;
}

void FakeCameraEdit::Remove(int index, int stmNo)
{
    // Later lookups of this key return null, which lets a test run with a field absent.
    delete m_widgets.take(KeyOf(index, stmNo));
}

QStringList FakeCameraEdit::Items(int index, int stmNo) const
{
    QStringList texts;
    // A missing field gives an empty list, just as an empty combo does.
    if (const QComboBox* combo = ComboAt(index, stmNo))
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    return texts;
}

CamInfo* FakeCameraEdit::LoadCamInfo(const Json::Value& camera, int id)
{
    // The previous camera is deleted, so pointers from an earlier load must not be used any more.
    delete camInfo;
    camInfo = new CamInfo(this, CamInfo::MODE_EDITOR);
    camInfo->SetCamId(id);
    Json::Value data(Json::objectValue);
    // The camera is wrapped as the single entry of a "cameras" array, the form handed to
    // ParseJsonData.
    data["cameras"].append(camera);
    camInfo->ParseJsonData(data);
    return camInfo;
}

CamInfo* FakeCameraEdit::LoadCamInfo(const QString& fixtureName, int id)
{
    return LoadCamInfo(CameraFixture(fixtureName), id);
}

FixtureCapInfo* FakeCameraEdit::LoadCap(const Json::Value& cap)
{
    // An existing fixture is reused, so pointers to it stay valid across loads. The cast gives
    // null for no object or another type, and then a new fixture takes its place.
    auto* fixture = qobject_cast<FixtureCapInfo*>(capInfo);
    if (!fixture) {
        fixture = new FixtureCapInfo(this);
        capInfo = fixture;
    }
    fixture->SetCap(cap);
    return fixture;
}

CameraVendorInfo* FakeCameraEdit::LoadVendorInfo(const Json::Value& preloadReply)
{
    if (!vendorInfo)
        vendorInfo = new CameraVendorInfo(this);
    // The reply goes straight into the callback, so no request is needed.
    vendorInfo->PreloadCallback(true, preloadReply);
    return vendorInfo;
}

CameraVendorInfo* FakeCameraEdit::LoadVendorInfo(const QList<QPair<QString, QString>>& models)
{
    // The pair {"Axan", "M1"} becomes an entry with vendor "Axan" and model_no "M1". Both arrays
    // exist even when no models are given.
    Json::Value reply(Json::objectValue);
    reply["cameraModel"] = Json::Value(Json::arrayValue);
    reply["camCap"] = Json::Value(Json::arrayValue);
    for (const auto& pair : models) {
        Json::Value model(Json::objectValue);
        model["vendor"] = pair.first.toStdString();
        model["model_no"] = pair.second.toStdString();
        reply["cameraModel"].append(model);
    }
    return LoadVendorInfo(reply);
}

Json::Value CameraFixture(const QString& name)
{
    QFile file(CameraTest::SourcePath(QStringLiteral("tests/main/app/Camera/fixtures/%1.json").arg(name)));
    // An unreadable file gives a null value, which LoadCap would treat as a capability that is not
    // ready.
    if (!file.open(QIODevice::ReadOnly))
        return Json::Value();
    return CameraTest::Parse(file.readAll());
}
