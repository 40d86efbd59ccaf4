#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/GlobalStore/TransactionOsd/TransOsdMsgInfo.h"

#include <QImage>
#include <QModelIndex>
#include <QWidget>

class QLabel;
class SnapshotLoader;
class TransOsdMsgWidget;
class TransparentSlider;
class UlvoButton;
class UlvoCheckBox;
class UlvoColorField;
class UlvoComboBox;
class UlvoElideLabel;

// The POS device page of the paired camera with its stream and the look of the on-screen
// text, previewed as a sample receipt over the camera's snapshot. Owns "pairedcam_enable",
// "pairedcam_id", "pairedcam_stream" and the "osd_" style keys. GUI thread.
class TransWizardGeneralPage : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    // The stream choice that selects the first stream listed.
    static constexpr int kFirstStream = 3;
    // The camera id of a stored pairing whose camera the device's server no longer has:
    // shown as "Unknown", never replaced by the first camera.
    static constexpr int kGoneCamera = -1;
    static constexpr int kPreviewWidth = 284;
    static constexpr int kPreviewHeight = 236;

    explicit TransWizardGeneralPage(QWidget* parent = nullptr);

    void FillOsdOptions();
    TransOsdMsgInfo GetOsdInfo() const;
    void LoadServers(int hbId, int camId, int stmType);
    void FillDevice(Json::Value& device) const;
    void LoadFromDevice(const QModelIndex& index);
    // A stored paired camera (the logged-in server's id) as the device's server numbers it:
    // kGoneCamera when that server has no such camera, 0 for none (0 and below).
    static int StoredCamIdOnServer(int hbId, int storedId);
    // False while pairing is on and no camera of the server is chosen (none found, or the
    // saved one is gone): such a device would be saved paired with camera 0.
    bool IsCameraLegal() const;

    // The image scaled into a preview of the given size, kept in proportion.
    static QImage ScaleToPreview(const QImage& image, const QSize& preview);

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDefault() override { return false; }
    bool IsDirty() override;
    void Commit() override;

    UlvoCheckBox* GetPairCheck() const { return m_pPairCheck; }
    UlvoComboBox* GetServerCombo() const { return m_pServer; }
    UlvoComboBox* GetCameraCombo() const { return m_pCamera; }
    UlvoComboBox* GetStreamCombo() const { return m_pStream; }
    UlvoComboBox* GetPositionCombo() const { return m_pPosition; }
    UlvoComboBox* GetAlignCombo() const { return m_pAlign; }
    UlvoComboBox* GetFontSizeCombo() const { return m_pFontSize; }
    UlvoComboBox* GetFontStyleCombo() const { return m_pFontStyle; }
    UlvoColorField* GetFontColorField() const { return m_pFontColor; }
    UlvoColorField* GetBgColorField() const { return m_pBgColor; }
    TransparentSlider* GetSlider() const { return m_pSlider; }
    QWidget* GetPreview() const { return m_pPreview; }
    QLabel* GetSnapshotLabel() const { return m_pSnapshot; }
    TransOsdMsgWidget* GetOverlay() const { return m_pOverlay; }
    UlvoButton* GetRefreshButton() const { return m_pRefresh; }
    int GetSavedStream() const { return m_savedStream; }

public slots:
    void SlotChkPairCamToggled(bool blChecked);
    void SlotUpdatePairedCamList(int CamId = 0, int StmType = kFirstStream);
    void SlotUpdateOsdStyle();
    void SlotLoadSnapshot();
    void SlotSnapshotLoaded(QString strErrorMessage, QImage Snapshot);
    void SlotRequestStreamInfo(int StmType = kFirstStream);

private:
    QWidget* BuildPairedCameraSet();
    QWidget* BuildDisplaySet();
    void StreamInfoBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void ShowNeutralPreview();
    void SetPreviewSheet(const char* image);
    void UpdateRefreshButton();

    UlvoCheckBox* m_pPairCheck = nullptr;
    UlvoElideLabel* m_pServerLabel = nullptr;
    UlvoComboBox* m_pServer = nullptr;
    UlvoComboBox* m_pCamera = nullptr;
    UlvoComboBox* m_pStream = nullptr;
    UlvoComboBox* m_pPosition = nullptr;
    UlvoComboBox* m_pAlign = nullptr;
    UlvoColorField* m_pFontColor = nullptr;
    UlvoComboBox* m_pFontSize = nullptr;
    UlvoComboBox* m_pFontStyle = nullptr;
    UlvoColorField* m_pBgColor = nullptr;
    TransparentSlider* m_pSlider = nullptr;
    QWidget* m_pPreview = nullptr;
    QLabel* m_pSnapshot = nullptr;
    TransOsdMsgWidget* m_pOverlay = nullptr;
    UlvoButton* m_pRefresh = nullptr;
    SnapshotLoader* m_pLoader = nullptr;
    int m_savedCamId = 0;
    int m_savedStream = -1;
    int m_streamReqId = 0;
};
