#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/AbstractCameraEdit.h"

#include <QComboBox>
#include <QHash>
#include <QJsonObject>
#include <QLineEdit>
#include <QObject>
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>

class UlvoTestServer;

// What the camera model's tests share: one test server with the camera model's calls
// installed, the capability fixtures, and an editor made of plain widgets.
namespace CameraTest {
UlvoTestServer& Server();
// Starts the server once and points the login at it.
bool Start();
// Forgets requests and scripts and installs the camera model's calls with this state
// (the "camera-model" control); the login points at the server again.
bool Reset(const QJsonObject& model = QJsonObject());
// A capability fixture of tests/server/camcap by file name ("rules-cif").
Json::Value Cap(const QString& name);
QString CapText(const QString& name);
// A capability reply holding one camera cap object.
Json::Value CapReply(const Json::Value& cap);
Json::Value Parse(const QByteArray& text);
QByteArray Compact(const Json::Value& value);
// The requests the server got for one call, as JSON.
QJsonArray Requests(const QString& api, const QString& method);
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 15000);
// Runs the event loop for a while, for replies that must not come.
void Settle(int ms = 300);
// A file of the source tree (ULVO_SOURCE_DIR).
QString SourcePath(const QString& relative);
} // namespace CameraTest

// A camera editor made of plain combo boxes and line edits, created on demand by index
// (and stream number for the stream fields). Combos carry their values as user-role data.
class FakeCameraEdit : public QObject, public AbstractCameraEdit
{
    Q_OBJECT
public:
    explicit FakeCameraEdit(QObject* parent = nullptr) : QObject(parent) {}
    ~FakeCameraEdit() override;

    int GetCamId() const override { return camId; }
    int GetCamIdOnRecServer() const override { return camIdOnRecServer; }
    CamInfo* GetCamInfo() const override { return camInfo; }
    QWidget* GetEditor(int editorIndex, const QVariantList& arguments = QVariantList()) override;
    // Hides or shows the widget and records the call.
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    CamEditCmdExecutor* GetCmdExecutor() override;
    CameraVendorInfo* GetVendorInfo() override { return vendorInfo; }
    CameraCapInfo* GetCapInfo() override { return capInfo; }
    RbCameraSelector* GetRuleEngine() override { return ruleEngine; }

    // A combo with one item per (text, data) pair, the item of `current` chosen (-1: none).
    QComboBox* Combo(int index, const QList<QPair<QString, QString>>& items, int current = 0, int stmNo = 0);
    QComboBox* Combo(int index, const QStringList& texts, int current = 0, int stmNo = 0);
    QLineEdit* Line(int index, const QString& text, int stmNo = 0);
    void Remove(int index, int stmNo = 0);

    int camId = 0;
    int camIdOnRecServer = 0;
    CamInfo* camInfo = nullptr;
    CameraVendorInfo* vendorInfo = nullptr;
    CameraCapInfo* capInfo = nullptr;
    RbCameraSelector* ruleEngine = nullptr;
    // Editor calls of SetEditorVisible as (index, visible).
    QList<QPair<int, bool>> visibility;

private:
    // Never shown: its children read as shown until hidden, as in a real editor.
    QWidget m_host;
    QHash<QPair<int, int>, QWidget*> m_widgets;
    CamEditCmdExecutor* m_executor = nullptr;
};
