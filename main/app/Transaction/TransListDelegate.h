#pragma once
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "main/app/Camera/Snapshot/CameraController.h"

#include <QColor>
#include <QHash>
#include <QStringList>

// The paired cameras' snapshots of the POS device rows, filed by device id. A snapshot is
// only used while the device is still paired with the camera it was taken of. GUI thread.
// The row's expanded flag, owned by the list page.
constexpr int TRANS_LIST_ROLE_EXPANDED = 284;

// A device row's paired camera. The row keeps the camera as the logged-in server numbers it
// (the id the pages save), whichever server owns the device: these find it among the cameras
// of the device's server. The id on that server is 0, and the camera empty, when the server
// has no such camera.
int GetPosPairedCamIdOnServer(const QModelIndex& row);
SrcItemInfo GetPosPairedCamera(const QModelIndex& row);

class TransListSnapshotController : public CameraController
{
    Q_OBJECT
public:
    explicit TransListSnapshotController(QObject* parent = nullptr);

    bool HasSnapshot(const QModelIndex& index) const override;
    QUrl GetSnapshotUrl(const QModelIndex& index) const override;
    int GetDevId(const QModelIndex& index) const override;
    int GetHbId(const QModelIndex& index) const override;
    // The paired camera's id on the logged-in server.
    int GetPairedCamId(const QModelIndex& index) const;

private:
    QHash<int, int> m_snapshotCams;
};

// A row of the POS device list: the paired camera's snapshot or a state icon, the name with
// its sender kind and status, the connection, the paired camera and the server; expanded,
// the device's on-screen display settings. Reads the row's roles only. GUI thread.
class TransListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    enum { kCollapsedHeight = 68, kExpandedHeight = 298 };

    explicit TransListDelegate(QObject* parent);

    TransListSnapshotController* GetSnapshotController() const { return m_pSnapshots; }

    // What a row shows, for painting and tests alike.
    static QString NameText(const QModelIndex& index, QColor* colour);
    // The status after the name (empty for a working device) and its colour.
    static QString StatusText(const QModelIndex& index, QColor* colour);
    static QString ConnectionText(const QModelIndex& index);
    static QString PairedCameraText(const QModelIndex& index);
    static QString ServerText(const QModelIndex& index);
    // The display block's values, one per row; empty where the value is outside its list.
    static QStringList OsdValues(const QModelIndex& index);
    // The icon of a row without a snapshot.
    static QString IconPath(const QModelIndex& index);
    // Status 1 (disconnected) and 9 (unknown).
    static bool IsOffline(int status);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowPlayButton(const QModelIndex& index) const override;
    bool IsShowExpandButton() const override { return true; }
    bool IsExpanded(const QModelIndex& index) const override;

    // The snapshot a thumbnail shows now, or a null pixmap for the icon; asks for a missing
    // snapshot once.
    QPixmap TakeSnapshot(const QModelIndex& index) const;

private:
    TransListSnapshotController* m_pSnapshots;
};
