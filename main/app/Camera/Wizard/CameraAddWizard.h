#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkHandler.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Editor/QuickCameraEdit.h"
#include "main/misc/Wizard/ServerSelectPage.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QPointer>

class AbstractCameraEdit;
class CameraCapInfo;
class ConnectionTester;
class QGridLayout;
class RecordEdit;
class ScheduleEdit;
class UlvoRadioButton;

// Adds one camera: "Quick Setup" asks for the device information on one page and saves it
// with the flat camera save; "Complete Setup" walks through the full editor's tabs and
// saves everything at once. On a central management host the recording server is chosen
// first. Finishing waits for the server's answer with the window masked; a failure keeps
// every value for another try.
class CameraAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    enum PAGE_ID {
        PAGE_SETUP_MODE = 0,
        PAGE_SERVER = 1,
        PAGE_CAMERA_INFO = 2,
        PAGE_DEVICE = 3,
        PAGE_VIDEO = 4,
        PAGE_RECORD = 5,
        PAGE_SCHEDULE = 6,
        PAGE_INTERCOM = 7,
    };
    enum MODE { MODE_QUICK = 1, MODE_COMPLETE = 2 };

    CameraAddWizard();
    ~CameraAddWizard() override;

    void DoFinish() override;
    void CreatePage(int id) override {}
    bool Accept();
    bool AddCameraFull();
    bool AddCameraQuick();
    void CameraAddCallback(bool success, const Json::Value& data, const Json::Value& raw, DestructiblePtr custom);
    // Closes the recording and schedule tabs' menus on a press elsewhere.
    void OnEvent(QObject* target, QEvent* event);
    QuickCameraEdit* GetQuickEdit() const { return quickEdit; }
    FullCameraEdit* GetFullEdit() const { return fullEdit; }

signals:
    void SigCallbackFinished();
    // A wait ends: the window is closing.
    void SigWaitAborted();

public slots:
    void SlotModeSelected(int Mode);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void SlotSetStatusWidget(int Type, QString strText, int MaskStatus, int Interval);

private:
    // Sends and waits; false when the add failed or the wizard closed meanwhile.
    bool SendAndWait(const QString& api, const QString& method, int version, const Json::Value& params);

    UlvoNetworkHandler networkHandler;
    bool addResult = false;
    bool closing = false;
    int waitDepth = 0;
    QuickCameraEdit* quickEdit = nullptr;
    FullCameraEdit* fullEdit = nullptr;
};

class SetupModePage : public UlvoWizardPage
{
    Q_OBJECT
public:
    SetupModePage();
    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;
    UlvoRadioButton* GetQuickButton() const { return quickButton; }
    UlvoRadioButton* GetCompleteButton() const { return completeButton; }

signals:
    void SigModeSelected(int Mode);

private:
    UlvoRadioButton* quickButton = nullptr;
    UlvoRadioButton* completeButton = nullptr;
};

class CameraServerSelectPage : public ServerSelectPage
{
    Q_OBJECT
public:
    CameraServerSelectPage();
    int NextId() override;
    void ValidatePage(int* result) override;
};

// The step both information pages share: the capability check, the connection test and
// their questions, then the page's own hand-over of the values.
class CameraInfoCheck : public UlvoWizardPage
{
    Q_OBJECT
public:
    void ValidatePage(int* result) override;

protected:
    virtual AbstractCameraEdit* Editor() const = 0;
    virtual DeviceEdit* Device() const = 0;
    virtual bool IsForceCapRefetch() const = 0;
    virtual void SetForceCapRefetch(bool force) = 0;
    virtual void SetKeepUserValues(bool keep) = 0;
    virtual void CheckSwitchAndRefresh() = 0;
    // The editor's refresh signal, connected to a step of this chain.
    virtual QMetaObject::Connection ConnectRefresh(void (CameraInfoCheck::*slot)(int)) = 0;
    virtual const char* EditorLogName() const = 0;
    ConnectionTester* GetConnectionTester();
    void RunConnectionTest();
    QString StreamingTypeOfVideo();
    QString UserDefineReso();

protected slots:
    void SlotCheckCap();
    void SlotCapChecked(int State);
    void SlotGenericCapChecked(int State);
    void SlotConnectionTested(QString strErrorMessage);
    virtual void SlotGoNext() = 0;

private:
    void Disconnect();
    ConnectionTester* tester = nullptr;
    QMetaObject::Connection refreshConnection;
};

// The information check on one kind of editor (the quick or the full one, which name their
// operations alike).
template <class EditorType>
class EditorInfoCheck : public CameraInfoCheck
{
public:
    explicit EditorInfoCheck(EditorType* edit) : editor(edit) {}

protected:
    AbstractCameraEdit* Editor() const override { return editor; }
    DeviceEdit* Device() const override;
    bool IsForceCapRefetch() const override { return editor && editor->IsForceCapRefetch(); }
    void SetForceCapRefetch(bool force) override
    {
        if (editor)
            editor->SetForceCapRefetch(force);
    }
    void SetKeepUserValues(bool keep) override
    {
        if (editor)
            editor->SetKeepUserValues(keep);
    }
    void CheckSwitchAndRefresh() override
    {
        if (!editor)
            return;
        editor->CheckSwitchCap();
        editor->RefreshCapInfo();
    }
    QMetaObject::Connection ConnectRefresh(void (CameraInfoCheck::*slot)(int)) override
    {
        return connect(editor.data(), &EditorType::SigRefresh, this, slot);
    }
    // Masked while the editor reloads.
    void FollowEditorRefresh()
    {
        connect(editor.data(), &EditorType::SigBeforeRefresh, this, [this] { Mask(true); });
        connect(editor.data(), &EditorType::SigRefresh, this, &UlvoWizardPage::Unmask);
    }

    QPointer<EditorType> editor;
    bool firstEntryDone = false;
};
template <>
DeviceEdit* EditorInfoCheck<QuickCameraEdit>::Device() const;
template <>
DeviceEdit* EditorInfoCheck<FullCameraEdit>::Device() const;

class CameraInfoPage : public EditorInfoCheck<QuickCameraEdit>
{
    Q_OBJECT
public:
    explicit CameraInfoPage(QuickCameraEdit* editor);
    int NextId() override { return -1; }
    void InitializePage() override;

protected:
    const char* EditorLogName() const override { return "Quick"; }
    void SlotGoNext() override;
};

class DeviceEditPage : public EditorInfoCheck<FullCameraEdit>
{
    Q_OBJECT
public:
    explicit DeviceEditPage(FullCameraEdit* editor);
    int NextId() override { return CameraAddWizard::PAGE_VIDEO; }
    void InitializePage() override;

protected:
    const char* EditorLogName() const override { return "Full"; }
    void SlotGoNext() override;
};

class VideoEditPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit VideoEditPage(FullCameraEdit* editor);
    int NextId() override { return CameraAddWizard::PAGE_RECORD; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

private:
    QPointer<FullCameraEdit> editor;
};

class RecordEditPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit RecordEditPage(FullCameraEdit* editor);
    int NextId() override { return CameraAddWizard::PAGE_SCHEDULE; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

private:
    QPointer<FullCameraEdit> editor;
    QPointer<RecordEdit> recordEdit;
};

class ScheduleEditPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit ScheduleEditPage(FullCameraEdit* editor);
    int NextId() override;

private:
    QPointer<FullCameraEdit> editor;
    QPointer<ScheduleEdit> scheduleEdit;
};
