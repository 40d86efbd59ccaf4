#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QPointer>
#include <optional>

class HomeModeMapView;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class UlvoComboBox;
class UlvoLineEdit;

// What the editor's map page may call: only the end of a marker drag. The page gets this
// object, not the window, so its script reaches nothing else of the client.
class GeofenceBridge : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void SlotUpdateAddrByMarkDragEnd(const QString& Lat, const QString& Lng) { emit SigMarkDragEnd(Lat, Lng); }

signals:
    void SigMarkDragEnd(const QString& Lat, const QString& Lng);
};

// The geofence of one recording server: home's position (typed as an address and found
// after a pause in typing, or the marker dragged on the map), the circle's radius and the
// trigger delay; OK saves them. Each look-up replaces the one of its kind still running.
// GUI thread.
class GeofenceEditWin : public UlvoWindow, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit GeofenceEditWin(int hbId);
    ~GeofenceEditWin() override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    UlvoLineEdit* GetAddressEdit() const { return m_pAddress; }
    UlvoComboBox* GetRadiusChoice() const { return m_pRadius; }
    UlvoComboBox* GetDelayChoice() const { return m_pDelay; }
    HomeModeMapView* GetMapView() const { return m_pMap; }
    GeofenceBridge* GetBridge() const { return m_pBridge; }
    QNetworkAccessManager* GetNetworkManager() const { return m_pManager; }
    QTimer* GetSearchTimer() const { return m_pSearchTimer; }
    QString GetLat() const { return m_lat; }
    QString GetLng() const { return m_lng; }
    bool IsMoved() const { return m_moved; }
    bool IsLoaded() const { return m_loaded; }
    // The page the map view was given last.
    QString GetPageHtml() const { return m_pageHtml; }

signals:
    void SigAbortGeoCodeRequest();
    void SigAbortAddrRequest();

public slots:
    void SlotQueryGeoCode();
    void SlotQueryGeoCodeFinished();
    void SlotQueryAddrFinished();
    void SlotRadiusChanged(int index);
    void SlotAddrChanged(const QString& strAddr);
    void SlotUpdateAddrByMarkDragEnd(const QString& Lat, const QString& Lng);
    void SlotUpdateWebView();
    void SlotShowMap(bool blOk);
    void SlotSave();
    void SlotConfirmClose();
    void SlotInfoUpdated(int HbId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadGeofence();
    void QueryAddr();
    void SendSave();
    void SaveCallback(bool success, const Json::Value& data);
    QString RadiusText() const;
    void MarkNotFound();

    int m_hbId;
    QString m_lat;
    QString m_lng;
    // The stored radius and delay: sent as they are while their choice is untouched, also
    // when they are none of the choices. None when the record has no such member.
    std::optional<int> m_storedRadius;
    std::optional<int> m_storedDelay;
    // The record is there but cannot be read: nothing is shown and OK saves nothing.
    bool m_unreadable = false;
    bool m_moved = false;
    bool m_loaded = false;
    bool m_shownOnce = false;
    // OK came while the typed address was not found yet: save once it is.
    bool m_saveAfterSearch = false;
    QPointer<QNetworkReply> m_geoCodeReply;
    QString m_pageHtml;
    QTimer* m_pSearchTimer;
    QNetworkAccessManager* m_pManager;
    UlvoLineEdit* m_pAddress;
    UlvoComboBox* m_pRadius;
    UlvoComboBox* m_pDelay;
    GeofenceBridge* m_pBridge;
    HomeModeMapView* m_pMap;
    QWidget* m_pCover;
};
