#pragma once
#include "main/app/Camera/Editor/CamBaseEditWindow.h"
#include "main/app/Camera/Model/CameraCapInfo.h"

#include <QList>
#include <QPointer>

class DeviceEdit;
class OnvifCapInfo;
class UpnpCapInfo;
class UserDefinedCapInfo;
class VideoEdit;

// The compact camera editor of the add wizard's quick mode: only the device and video tabs,
// which the wizard shows in its own pages (this window is never shown). It fills them
// through edit commands from the capability of the chosen vendor and model; saving is the
// wizard's business.
class QuickCameraEdit : public CamBaseEditWindow
{
    Q_OBJECT
public:
    explicit QuickCameraEdit(QWidget* owner);

    DeviceEdit* GetDeviceEdit();
    VideoEdit* GetVideoEdit();

    // AbstractCameraEdit
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    CamEditCmdExecutor* GetCmdExecutor() override;
    CameraVendorInfo* GetVendorInfo() override;
    CameraCapInfo* GetCapInfo() override;
    RbCameraSelector* GetRuleEngine() override;

    void Refresh();
    // The audio format field as the capability tables number it; 0 without the field.
    int GetCurrentAudioType();
    void SetKeepUserValues(bool keep) { blKeepUserValues = keep; }
    void SetForceCapRefetch(bool force) { blForceCapRefetch = force; }
    bool IsForceCapRefetch() const { return blForceCapRefetch; }

    bool CheckSwitchCap();
    bool IsTimeToRefreshCap();
    bool RefreshCapInfo();
    void ApplyVendorInfo();
    void ApplyCapInfo();
    void ApplySelectionInfo();
    void ApplyRuledSelection(int action, int stmNo);
    UpnpCapInfo* GetUpnpCapInfo();
    OnvifCapInfo* GetOnvifCapInfo();
    UserDefinedCapInfo* GetUserDefinedCapInfo();

signals:
    void SigBeforeRefresh();
    // 0 loaded, 1 failed.
    void SigRefresh(int State);
    void SigCapRefreshed(CameraCapInfo* pCapInfo);

public slots:
    void SlotCapInfoRefreshed(CAMERA_CAP_REFETCH_STATE State);
    void SlotVendorChanged();
    void SlotModelChanged();
    void SlotFirmwareChanged();
    void SlotChannelChanged();
    void SlotCheckCapInfo();
    void SlotVideoFormatChanged();
    void SlotMntTypeChanged();
    void SlotCapRenewed(bool blCapNeedUpdate);
    void SlotConnectionTested(QString strErrorMessage);
    void SlotCamSearchApplied();
    void SlotDeviceEditInit();
    void SlotVideoEditInit();

private:
    struct Step
    {
        const char* name;
        int source;
    };
    void QueueAndRun(const QList<Step>& steps);
    void UpdateVideoAudioVisible();
    void ConnectCapSource(CameraCapInfo* source);

    // The device page belongs to the owner window, which may go before this object does: a
    // capability reply arriving after it finds the page gone instead of a dangling pointer.
    QPointer<DeviceEdit> deviceEdit;
    bool blDeviceEditMade = false;
    VideoEdit* videoEdit = nullptr;
    bool blRefreshing = false;
    bool blKeepUserValues = false;
    bool blForceCapRefetch = false;
    bool blFirmwareChosen = false;
    bool blKeepPort = false;
    CameraCapInfo* currentCap = nullptr;
    UpnpCapInfo* upnpCap = nullptr;
    OnvifCapInfo* onvifCap = nullptr;
    UserDefinedCapInfo* userDefinedCap = nullptr;
    RbCameraSelector* ruleEngine = nullptr;
    CamEditCmdExecutor* executor = nullptr;
    const int capDataSource = 0;
    const int ruleDataSource = 0;
};
