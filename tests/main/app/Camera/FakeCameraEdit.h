#pragma once
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CameraCapInfo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

class CamInfo;
class CameraVendorInfo;
class RbCameraSelector;

// A capability source holding one fixed camera cap, ready at once: what the editor's real
// sources hold after a reply, without a server.
class FixtureCapInfo : public CameraCapInfo
{
    Q_OBJECT
public:
    explicit FixtureCapInfo(QObject* parent = nullptr) : CameraCapInfo(parent) {}

    // Takes the cap object (a null value: no cap) and parses the records from it.
    void SetCap(const Json::Value& cap);

    bool IsJsonFetched() override { return ready; }
    bool IsDataReady() override { return ready; }
    int GetCapType() const override { return capType; }
    QString GetCapMethod() const override { return QStringLiteral("CamCap"); }
    void LoadParams() override {}
    void LoadParams(const CapRefreshParams&) override {}
    bool CheckParams() override { return true; }
    const Json::Value& GetCurrentCameraCap() override;
    Json::Value& GetCapJson() override { return reply; }
    void SetCapJson(const Json::Value& newReply) override { reply = newReply; }

    bool ready = false;
    int capType = CAM_CAP_TYPE_MODEL_LIST;

private:
    Json::Value reply;
};

// A camera editor for the edit commands and the editor's readings of its widgets: each
// editor index is answered by the widget class the real editor has there (UlvoComboBox,
// UlvoLineEdit, UlvoTestConnWidget), created when a test asks for it, per stream number for
// the stream fields; every other index answers null, as a tab not built yet does. The data
// sources are the data model's own records filled from JSON fixtures.
class FakeCameraEdit : public QObject, public AbstractCameraEdit
{
    Q_OBJECT
public:
    explicit FakeCameraEdit(QObject* parent = nullptr);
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

    // Creates the widget the real editor has at the index (replacing one there); streams
    // are numbered 1 to 4 for the stream fields, 0 elsewhere.
    QWidget* Build(int index, int stmNo = 0);
    // Every device-tab field (0 to 14, 9 and 10 included).
    void BuildDeviceEditors();
    // The video tab's field of view, stream roles and the fields of streams 1..count.
    void BuildVideoEditors(int streamCount);
    UlvoComboBox* ComboAt(int index, int stmNo = 0) const;
    UlvoLineEdit* LineAt(int index, int stmNo = 0) const;

    // A combo with one item per (text, data) pair, the item of `current` chosen (-1: none).
    UlvoComboBox* Combo(int index, const QList<QPair<QString, QString>>& items, int current = 0, int stmNo = 0);
    UlvoComboBox* Combo(int index, const QStringList& texts, int current = 0, int stmNo = 0);
    UlvoLineEdit* Line(int index, const QString& text, int stmNo = 0);
    void Remove(int index, int stmNo = 0);
    // The texts of a combo's items; empty for a missing combo.
    QStringList Items(int index, int stmNo = 0) const;

    // The data sources from fixtures. A camera record is a GetInfo camera object; a cap is
    // a camera cap object (CameraTest::Cap gives the server's fixtures); the vendor list
    // is a preload reply with "cameraModel" and "camCap".
    CamInfo* LoadCamInfo(const Json::Value& camera, int id = 1);
    CamInfo* LoadCamInfo(const QString& fixtureName, int id = 1);
    FixtureCapInfo* LoadCap(const Json::Value& cap);
    CameraVendorInfo* LoadVendorInfo(const Json::Value& preloadReply);
    // A vendor list of (vendor, model) pairs, without caps.
    CameraVendorInfo* LoadVendorInfo(const QList<QPair<QString, QString>>& models);

    int camId = 0;
    int camIdOnRecServer = 0;
    CamInfo* camInfo = nullptr;
    CameraVendorInfo* vendorInfo = nullptr;
    CameraCapInfo* capInfo = nullptr;
    RbCameraSelector* ruleEngine = nullptr;
    // Editor calls of SetEditorVisible as (index, visible).
    QList<QPair<int, bool>> visibility;

private:
    QWidget* Insert(int index, int stmNo, QWidget* widget);

    // Never shown: its children read as shown until hidden, as in a real editor.
    QWidget m_host;
    QHash<QPair<int, int>, QWidget*> m_widgets;
    CamEditCmdExecutor* m_executor = nullptr;
};

// A camera record of tests/main/app/Camera/fixtures by name ("edit-h264").
Json::Value CameraFixture(const QString& name);
