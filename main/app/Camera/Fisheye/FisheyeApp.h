#pragma once
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/app/Camera/Fisheye/FisheyeSettingViews.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QStringList>

class QLabel;
class UlvoAddDelGridPanel;
class UlvoButton;
class UlvoComboBox;
class UlvoLineEdit;

// The region list's rows: the name beside an icon of the region's dewarp type.
class FisheyeRegionListDelegate : public UlvoAddDelListViewDelegate
{
    Q_OBJECT
public:
    explicit FisheyeRegionListDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QRect GetIconRect(const QRect& item) const override;
    QRect GetTextRect(const QRect& item) const override;
};

// The window that manages the dewarp regions of one fisheye camera: the regions on the left,
// the selected one's name, type and dewarped live preview on the right (views moved by drag,
// zoomed by wheel), and a second window with the undewarped picture and the views' outlines.
// One window per camera, at most five. GUI thread.
class FisheyeApp : public UlvoWindow, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int MAX_WINDOWS = 5;
    static constexpr int CAMERA_APP_TYPE = 5;

    static FisheyeApp* Launch(QWidget* owner, int camId, const QString& camName);
    static FisheyeApp* FindOpenApp(int camId);
    static QList<FisheyeApp*> OpenWindows();

    FisheyeApp();
    ~FisheyeApp() override;

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void ResetToDefault() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Revert() override {}
    void Commit() override {}

    void Retranslate();
    void SetDefaultRegions(int type);
    FisheyeMultiViewInfo GetMultiViewInfo(int row) const;
    std::string GetRegionsJson() const;
    bool IsRegionViewChanged();

    int GetCamId() const { return m_nCamId; }
    int GetRegionId() const { return m_nRegionId; }
    const sMediaInfo& GetMediaInfo() const { return m_MediaInfo; }
    UlvoAddDelGridPanel* GetRegionList() const { return m_pRegionList; }
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    UlvoComboBox* GetTypeBox() const { return m_pTypeBox; }
    UlvoButton* GetOriginViewButton() const { return m_pOriginViewButton; }
    FisheyeSettingDewarpViewPlayer* GetDewarpPlayer() const { return m_pDewarpPlayer; }
    FisheyeSettingOriginViewWin* GetOriginViewWin() const { return m_pOriginViewWin; }

public slots:
    void SlotLoadCamData();
    void SlotSave();
    void SlotClose();
    void SlotAdd();
    void SlotConfirmAdd();
    void SlotConfirmDelete();
    void SlotRefresh();
    void SlotDelete();
    void SlotItemPressed(const QModelIndex& Index);
    void SlotOpenOriginViewWin(bool blChecked);
    void SlotCloseOriginViewWin();
    void SlotChangeDewarpType();
    void SlotSelectNextItem();
    void SlotSelectNoChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitUi();
    void InitRegionList();
    void InitSettingPanel();
    void InitConnections();
    void FillDewarpTypes();
    void LoadCamData(bool blShowLoading);
    void LoadCamDataDone(bool success, const Json::Value& data);
    void LoadFisheyeData();
    void LoadFisheyeDataCallback(bool success, const Json::Value& data);
    void SaveRegion();
    void SaveRegionDone(bool success, const Json::Value& data);
    void DeleteRegionsDone(bool success, const Json::Value& data);
    void ShowNoRegion();
    void ShowLayout(const FisheyeMultiViewInfo& views);
    void RewireOriginView();
    void RefocusOriginView();
    void CloseWithOriginView();
    int FisheyeCamId() const;
    int SourceRow(const QModelIndex& index) const;
    // A Yes/No question over this window; Yes runs onYes, No runs onNo when given.
    void Ask(const char* textKey, void (FisheyeApp::*onYes)(), void (FisheyeApp::*onNo)() = nullptr);

    bool m_blOriginViewWasOpen = false;
    int m_nRegionId = -1;
    // The selected region's record could not be read whole: Save refuses it.
    bool m_blRegionUnreadable = false;
    int m_nRegionIdToSelect = -1;
    int m_nPendingRegionId = -1;
    int m_nServerId = 0;
    int m_nCamId = -1;
    int m_nCamIdOnRecServer = -1;
    QString m_strCamName;
    sMediaInfo m_MediaInfo;
    Json::Value m_Regions;
    QStringList m_RegionNames;
    UlvoAddDelGridPanel* m_pRegionList = nullptr;
    QWidget* m_pListViewport = nullptr;
    QWidget* m_pSettingPanel = nullptr;
    FisheyeSettingDewarpViewPlayer* m_pDewarpPlayer = nullptr;
    QLabel* m_pNameLabel = nullptr;
    UlvoLineEdit* m_pNameEdit = nullptr;
    QLabel* m_pTypeLabel = nullptr;
    UlvoComboBox* m_pTypeBox = nullptr;
    UlvoButton* m_pOriginViewButton = nullptr;
    QPointer<FisheyeSettingOriginViewWin> m_pOriginViewWin;
};
