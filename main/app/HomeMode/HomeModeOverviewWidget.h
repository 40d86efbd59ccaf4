/*
 * Declares the overview page, which mirrors the store's home-mode info of one server and holds no
 * edits of its own. Its slots take the store's signals and the user's clicks, the private methods
 * redraw from them, and m_shown links the address request and the map to the geofence last drawn.
 * The getters give access to the inner widgets.
 */
#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class HomeModeMapView;
class QGridLayout;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QStackedWidget;
class SwitchButton;
class UlvoElideLabel;
class UlvoFieldSet;
class UlvoLabel;
class UlvoLeftTabWidget;
class UlvoShadowButton;

// The overview of the Home Mode app: the switch with why and when home mode changes next,
// and the geofence: the bound devices (or the guide while none is bound), its radius and
// delay, the address of home and the map. Never dirty. GUI thread.
class HomeModeOverviewWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit HomeModeOverviewWidget(UlvoLeftTabWidget* parent);

    // Nothing here waits for a save: the switch acts through the store at once and the position is
    // edited in a window of its own. So these have nothing to do.
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override { return false; }
    bool IsDefault() override { return true; }
    void Commit() override {}

    // The geocoding destination's manager (tests count its requests).
    QNetworkAccessManager* GetNetworkManager() const { return m_pManager; }
    SwitchButton* GetSwitch() const { return m_pSwitch; }
    QLabel* GetIndicator() const { return m_pIndicator; }
    QLabel* GetReasonLabel() const { return m_pReasonLabel; }
    QLabel* GetReason() const { return m_pReason; }
    QLabel* GetNextTimeLabel() const { return m_pNextTimeLabel; }
    QLabel* GetNextTime() const { return m_pNextTime; }
    QStackedWidget* GetGeofenceStack() const { return m_pStack; }
    UlvoLabel* GetDevicesLink() const { return m_pDevices; }
    QLabel* GetSettingsText() const { return m_pSettings; }
    UlvoElideLabel* GetAddress() const { return m_pAddress; }
    UlvoShadowButton* GetShowMapButton() const { return m_pShowMap; }
    UlvoShadowButton* GetSetLocationButton() const { return m_pSetLocation; }
    // Null until the map has been shown for the first time.
    HomeModeMapView* GetMapView() const { return m_pMap; }
    QWidget* GetMapCover() const { return m_pCover; }
    bool IsOn() const { return m_on; }
    // Counts the address requests started, whether or not they succeeded.
    int GetQueryCount() const { return m_queries; }

public slots:
    void SlotUpdateUi(int HbId);
    void SlotUpdateSwitch(int HbId, bool blOn);
    void SlotSwitchHomeMode(bool blEnable);
    void SlotOpenBindingDevWin();
    void SlotShowMap(bool blChecked);
    void SlotOpenGeofenceEditWin();
    void SlotQueryAddrFinished(QNetworkReply* pReply);

private:
    void UpdateUi();
    void UpdateIndicator();
    void QueryAddr();
    void LoadMap();
    int ServerId();

    // The state as last shown, set by store updates and by the user's own click.
    bool m_on = false;
    struct Geofence
    {
        double lat = 0;
        double lng = 0;
        int radius = 0;
    };
    // Empty until the first update with a bound device, which makes that update request the
    // address in any case.
    std::optional<Geofence> m_shown;
    int m_queries = 0;
    QNetworkAccessManager* m_pManager;
    QLabel* m_pIndicator;
    SwitchButton* m_pSwitch;
    QLabel* m_pReasonLabel;
    QLabel* m_pReason;
    QLabel* m_pNextTimeLabel;
    QLabel* m_pNextTime;
    UlvoFieldSet* m_pGeofenceSet;
    QStackedWidget* m_pStack;
    UlvoLabel* m_pDevices;
    QLabel* m_pSettings;
    UlvoElideLabel* m_pAddress;
    UlvoShadowButton* m_pShowMap;
    UlvoShadowButton* m_pSetLocation;
    QWidget* m_pMapBox;
    HomeModeMapView* m_pMap = nullptr;
    QWidget* m_pCover;
};
