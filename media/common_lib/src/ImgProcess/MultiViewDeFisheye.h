#pragma once
#include "media/common_lib/src/ImgProcess/DeFisheye.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/common_lib/src/VideoPic.h"
#include <QMutex>
#include <QSize>

// Dewarps a whole fisheye layout (one to four views) into one picture. Owned by a
// video view: SetParam comes from the GUI thread, Dewarp from whichever thread shows
// the frame; m_Lock excludes them and guards every member.
class MultiViewDeFisheye
{
public:
    MultiViewDeFisheye() = default;
    MultiViewDeFisheye(const MultiViewDeFisheye&) = delete;
    MultiViewDeFisheye& operator=(const MultiViewDeFisheye&) = delete;
    virtual ~MultiViewDeFisheye() = default;

    // True when anything changed.
    bool SetParam(const FisheyeParameter& lens, int mountType, const FisheyeMultiViewInfo* layout);
    // The largest output wanted (the view widget's size); a non-positive side means
    // the source's.
    void SetOutputSize(const QSize& size);
    int GetRegionType();
    bool IsLensValid();
    // False when any view failed; the others are still dewarped.
    bool Dewarp(const VideoPic* source, VideoPic* target);

private:
    FisheyeParameter m_Lens;
    int m_nMountType = 0;
    FisheyeMultiViewInfo m_Layout;
    DeFisheye m_Dewarpers[4];
    QMutex m_Lock;
    QSize m_OutputSize;
    // A view that does not fit in the output is dewarped into its own picture, then pasted
    // clipped; kept between frames.
    VideoPic m_ViewPics[4];
};
