#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/app/Camera/Ptz/PtzPresetInfo.h"

#include <QList>

class PtzAppAdvanced;
class PtzAppPatrol;
class PtzAppPreset;
class UlvoOsdPanel;
class UlvoPreviewPlayer;
class UlvoTabWidget;

// The PTZ window of one camera: its presets, patrols and speed settings on tabs, beside a live preview whose on-screen
// controls steer the camera. It owns the preview player and the overlay and lets the current
// tab place them. One window per camera, at most five at a time; deleted when closed.
class PtzAppMain : public UlvoWindow
{
    Q_OBJECT
public:
    static constexpr int MAX_WINDOWS = 5;
    static constexpr int CAMERA_APP_TYPE = 5;

    // Opens the camera's window, or raises the open one; none past the limit.
    static PtzAppMain* Launch(QWidget* owner, int camId, const QString& camName);
    static QList<PtzAppMain*> OpenWindows();
    // The overlay buttons of the preview, in their order.
    static QList<int> GetPtzOsdButtonTypes();

    PtzAppMain();
    ~PtzAppMain() override;

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;

    int GetCamId() const { return m_nCamId; }
    const QString& GetCamName() const { return m_strCamName; }
    const MediaInfo& GetMediaInfo() const { return m_MediaInfo; }
    void ResetPatrolTab();
    void Retranslate();

    UlvoTabWidget* GetTabWidget() const { return m_pTabWidget; }
    PtzAppPreset* GetPresetTab() const { return m_pPresetTab; }
    PtzAppPatrol* GetPatrolTab() const { return m_pPatrolTab; }
    PtzAppAdvanced* GetAdvancedTab() const { return m_pAdvancedTab; }
    UlvoPreviewPlayer* GetPreviewPlayer() const { return m_pPlayer; }
    UlvoOsdPanel* GetOsdPanel() const { return m_pOsdPanel; }

public slots:
    void SlotTabChanged();
    void SlotPlayPlayer(bool blPlay, const QRect& Rect);
    void SlotSetOsdEnabled(bool blEnabled);
    void SlotExecPreset(const PresetInfo& Info);
    void SlotLoadCapDone(bool blSuccess, const Json::Value& jsonResp);
    void SlotSave();
    void SlotClose();

private:
    void InitUi();
    void InitBottomBar();
    void InitTabs();
    void LoadCap();
    void AddTab(QWidget* page, UlvoRevertable* revertable, const QString& title);

    UlvoTabWidget* m_pTabWidget = nullptr;
    PtzAppPreset* m_pPresetTab = nullptr;
    PtzAppPatrol* m_pPatrolTab = nullptr;
    PtzAppAdvanced* m_pAdvancedTab = nullptr;
    UlvoPreviewPlayer* m_pPlayer = nullptr;
    UlvoOsdPanel* m_pOsdPanel = nullptr;
    int m_nCamId = -1;
    QString m_strCamName;
    MediaInfo m_MediaInfo;
    QList<QString> m_tabTitleKeys;
};
