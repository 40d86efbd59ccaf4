#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/app/Camera/Model/CapRefreshParams.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVariant>

class AbstractCameraEdit;
class CameraCapInfo;
class CapRenewer;
class ConnectionTester;
class SnapshotLoader;
class QGridLayout;
class QLabel;
class UlvoComboBox;
class UlvoEditableComboBox;
class UlvoLineEdit;
class UlvoShadowButton;
class UlvoTestConnWidget;
class UlvoWordWrapLabel;

// The device tab of the camera editors: the camera's name and the settings the server uses to
// reach it (address, port, vendor, model, firmware, TV standard, mount type, channel, video and
// audio format, stream path, login), with its connection test, snapshot, capability load, foot
// note and the hand-over of a camera found by the search. The edit commands fill and show its
// fields through the editor indexes 0 to 14; the tab owns the widgets, their validity, the lock
// and the state snapshots the editor compares and reverts to. Built on first show.
class DeviceEdit : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    DeviceEdit(AbstractCameraEdit* ownerEditor, QWidget* ownerWindow);
    ~DeviceEdit() override;

    // UlvoRevertable: only the reset does anything; the tab reverts one combo at a time.
    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool IsLocked() override;
    QString GetHelpPage() override { return QStringLiteral("camera_settings_device_info.html"); }

    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void InitUI() override;
    bool IsUIInited() const override { return uiInited; }
    void SaveOriginalState() override;
    void SaveCurrentState() override;
    QVariantHash GetCurrentState() const override { return currentState; }
    void RevertEditor(int index) override;

    bool CompareStateString(const QString& key);
    QVariantHash ExportState() override;
    bool IsAllLegal();
    // The address, port, vendor, model (and for a hand-made camera the path) are usable.
    bool CanTestConnection();
    void SetLastRefreshResult(bool succeeded) { lastRefreshSucceeded = succeeded; }
    // What the capability load, its update and the snapshot ask the server about.
    CapRefreshParams BuildCapRefreshParams();
    // The names of the recording server's other cameras, which the name field refuses.
    Q_INVOKABLE void SetExistingCamNames(int serverId);
    Q_INVOKABLE void SetRenewCapVisible(bool visible);
    // The text of a capability foot note: "_T(section,key)", one separator, "a,b" arguments.
    static QString ParseFootnote(const QString& note);

signals:
    void SigCamSearchApplied(QString strIp, QString strMac, QString strVendor, QString strModel);
    void SigCapRenewed(bool blNeedUpdate);
    void SigCapUpdated(QString strErrorMessage);
    void SigConnectionTested(QString strErrorMessage);
    // The search button, for the camera search dialog, which answers through
    // OnCameraSearchSelected.
    void SigCamSearchAsked();

public slots:
    void SlotUpdateFootnote(CameraCapInfo* pCapInfo);
    void SlotTestConnect();
    void SlotConnectionTested(QString strErrorMessage);
    void SlotSnapshotLoaded(QString strErrorMessage, QImage SnapshotImage);
    void SlotRenewCap();
    void SlotUpdateCap();
    void SlotShowCamSearch();
    void OnCameraSearchSelected(QString strIp, QString strMac, QString strVendor, QString strModel, QString strPort);
    void SlotCapRenewed(const bool& blCapNeedUpdate, const QString& strErrorMessage);
    void SlotCapUpdated(const QString& strErrorMessage);
    void SlotUpdateTestConn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildGrid();
    void AddRow(int row, const char* labelKey, QWidget* widget, int index);
    void HideOptionalRows();
    void SaveState(QVariantHash& state);
    // Focus passes over the fields so each validates as on leaving it.
    void ValidateByFocus(const QList<QWidget*>& fields);
    // The request objects, made on first use and kept for the tab's life.
    ConnectionTester* Tester();
    SnapshotLoader* Loader();
    CapRenewer* Renewer();

    AbstractCameraEdit* ownerEditor;
    QWidget* ownerWindow;
    bool lastRefreshSucceeded = true;
    QVariantHash currentState;
    QVariantHash originalState;
    bool uiInited = false;

    QWidget* gridWidget = nullptr;
    QGridLayout* grid = nullptr;
    QWidget* snapshotFrame = nullptr;
    QLabel* snapshotLabel = nullptr;
    UlvoLineEdit* nameEdit = nullptr;
    QWidget* ipRow = nullptr;
    UlvoLineEdit* ipEdit = nullptr;
    UlvoShadowButton* searchButton = nullptr;
    UlvoLineEdit* portEdit = nullptr;
    UlvoEditableComboBox* vendorCombo = nullptr;
    UlvoEditableComboBox* modelCombo = nullptr;
    UlvoComboBox* firmwareCombo = nullptr;
    QWidget* tvRow = nullptr;
    UlvoComboBox* tvCombo = nullptr;
    UlvoComboBox* mountCombo = nullptr;
    UlvoComboBox* channelCombo = nullptr;
    UlvoComboBox* videoCombo = nullptr;
    UlvoComboBox* audioCombo = nullptr;
    UlvoLineEdit* pathEdit = nullptr;
    UlvoLineEdit* userEdit = nullptr;
    UlvoLineEdit* passwordEdit = nullptr;
    UlvoTestConnWidget* testWidget = nullptr;
    UlvoTestConnWidget* renewWidget = nullptr;
    UlvoWordWrapLabel* footnote = nullptr;
    ConnectionTester* tester = nullptr;
    SnapshotLoader* loader = nullptr;
    CapRenewer* renewer = nullptr;
    // Index → the row's label and the widget shown or hidden with it.
    QHash<int, QPair<QWidget*, QWidget*>> rows;
};
