#pragma once
#include "main/misc/View/Emap/ViewItemInfo.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "media/common_lib/src/Emap/EmapItemInfo.h"
#include <QImage>
#include <QRecursiveMutex>
#include <QWidget>

class EmapStatusSource;
class QPainter;

// The icon an e-map item shows: kind and state as GetItemIconPath takes them, the
// port kind (1 digital output, 3 digital input, 0 none), whether the disconnected overlay
// goes beside it and at which position code.
struct EmapIconChoice
{
    int kind = 0;
    int state = 0;
    int portKind = 0;
    bool overlay = false;
    int overlayPosition = 0;
};
// status: the item's live status (a door's status flag already turned into its class);
// portType: the I/O port type of a port item (3 digital input).
EmapIconChoice ChooseEmapIcon(const EmapItemInfo& item, int status, int portType);

// The e-map layer of a live tile: paints the map picture stretched over the view with one
// icon per item (kind, direction, selection, alert and live status), optionally with name
// labels; answers which item lies under a point and keeps the items' selected, alert and
// analytics marks. For a tile that shows no map it keeps the marks of the tile's own
// camera and linked device. GUI thread; m_Mutex (recursive) guards the picture, the
// items, the masked flag and the marks, as the e-map player clears them from its thread.
class ImgView : public QWidget
{
public:
    explicit ImgView(QWidget* parent = nullptr);

    // The tile answers the items' live status; without one cameras count as -1 and other
    // devices as 0.
    void SetStatusSource(EmapStatusSource* source) { m_pStatusSource = source; }

    void SetImage(const QImage& image);
    void SetItems(const EmapItemInfoList& items);
    EmapItemInfoList GetItems();
    void Clear();
    void SetIconSet(int iconSet);
    int GetIconSet() const { return m_IconSet; }
    void SetShowItemName(bool show);
    void SetMasked(bool masked);
    int GetImageWidth();
    int GetImageHeight();

    // The item whose icon holds the point strictly inside; point and tileRect in the
    // coordinates of the tile's parent, this view placed in the tile.
    ViewItemInfo GetItemAt(const QPoint& point, const QRect& tileRect);
    bool SelectItem(const ViewItemInfo& info, bool select);
    bool HasSelectedItem();
    bool ContainsDevice(const DeviceIdentifier& device, bool cameraOnly);
    bool SetAlertMark(const DeviceIdentifier& device, bool value);
    bool HasAlertMark();
    void SetAnalyticsMark(const DeviceIdentifier& device, bool value);
    bool HasAnalyticsMark();

    void SetLinkedDevice(const DeviceIdentifier& device) { m_LinkedDevice = device; }
    void SetCameraDevice(const DeviceIdentifier& device) { m_CameraDevice = device; }
    void SetLinkedAlertMark(bool value) { m_blLinkedAlert = value; }
    void SetCameraAlertMark(bool value) { m_blCameraAlert = value; }
    void SetLinkedAnalyticsMark(bool value) { m_blLinkedAnalytics = value; }
    void SetCameraAnalyticsMark(bool value) { m_blCameraAnalytics = value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintEmap(QPainter& painter);
    void PaintItem(QPainter& painter, EmapItemInfo& item, int mapWidth, int mapHeight);
    void PaintLabel(QPainter& painter, const EmapItemInfo& item);
    int ItemStatus(const EmapItemInfo& item);

    QImage m_Image;
    EmapItemInfoList m_Items;
    QRecursiveMutex m_Mutex;
    bool m_blShowItemName = false;
    bool m_blMasked = false;
    int m_IconSet = 0;
    DeviceIdentifier m_LinkedDevice{0, 0, 0, -1};
    DeviceIdentifier m_CameraDevice{0, 0, 0, -1};
    bool m_blLinkedAlert = false;
    bool m_blCameraAlert = false;
    bool m_blLinkedAnalytics = false;
    bool m_blCameraAnalytics = false;
    EmapStatusSource* m_pStatusSource = nullptr;
};
