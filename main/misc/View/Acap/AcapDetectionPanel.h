#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QWidget>

// The detection regions of a camera's analytics applications over a video tile: each
// region's outline, a red highlight while it is triggered and a handle at every vertex.
// Region points are normalised to -1 ... 1 around the picture centre, y pointing up.
// GUI thread; a child of the tile frame, covering it.
class AcapDetectionPanel : public QWidget
{
public:
    explicit AcapDetectionPanel(QWidget* parent = nullptr);

    void SetRegions(const AcapDetectInfoVecType& regions);
    const AcapDetectInfoVecType& GetRegions() const { return m_Regions; }
    // -1 draws every application's regions.
    void SetAppFilter(int appIdx) { m_AppFilter = appIdx; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    AcapDetectInfoVecType m_Regions;
    int m_AppFilter = -1;
};
