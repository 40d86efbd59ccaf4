/*
 * Keeps one lens, mount type and view layout, and renders the layout's views into a single
 * picture. SetParam stores whatever differs and passes the lens, mount and view values to one
 * dewarper per view; Dewarp fits the layout to the output size, then runs those dewarpers in turn
 * on the same source and target. Both hold the lock throughout, so a frame is never drawn with
 * half-updated parameters.
 */
#include "media/common_lib/src/ImgProcess/MultiViewDeFisheye.h"
#include "main/misc/Debug/DebugLogger.h"

bool MultiViewDeFisheye::SetParam(const FisheyeParameter& lens, int mountType, const FisheyeMultiViewInfo* layout)
{
    QMutexLocker lock(&m_Lock);
    // The members are brought up to date first, because the SetParams calls below read m_Lens and
    // m_nMountType rather than the arguments.
    bool changed = AdoptLens(m_Lens, lens);
    if (m_nMountType != mountType) {
        m_nMountType = mountType;
        changed = true;
    }
    // Without a layout the new lens and mount type are only stored; the dewarpers receive them
    // with the next call that brings a layout.
    if (!layout)
        return changed;
    if (layout->m_DisplayRect != m_Layout.m_DisplayRect) {
        m_Layout.m_DisplayRect = layout->m_DisplayRect;
        m_Layout.InitViewInfo();
        changed = true;
    }
    if (layout->m_nMountType != m_Layout.m_nMountType) {
        m_Layout.SetMountType(layout->m_nMountType);
        changed = true;
    }
    if (layout->m_nRegionType != m_Layout.m_nRegionType) {
        m_Layout.SetRegionType(layout->m_nRegionType);
        changed = true;
    }
    // Four is the size of the dewarper and view picture arrays, so a larger or negative count
    // cannot index past them.
    const int count = qBound(0, layout->m_nViewCount, 4);
    for (int i = 0; i < count; ++i) {
        const FisheyeViewInfo& view = layout->m_Views[i];
        if (!(m_Layout.m_Views[i] == view)) {
            m_Layout.m_Views[i] = view;
            changed = true;
        }
        // Called for an unchanged view too, since a new lens or mount type alters its mapping as
        // well.
        if (m_Dewarpers[i].SetParams(view.m_Pos.x(), view.m_Pos.y(), view.m_nZoom, m_Lens, m_nMountType,
                                     view.m_nDewarpType, view.m_ViewRect.width(), view.m_ViewRect.height()))
            changed = true;
    }
    return changed;
}

void MultiViewDeFisheye::SetOutputSize(const QSize& size)
{
    QMutexLocker lock(&m_Lock);
    m_OutputSize = size;
}

int MultiViewDeFisheye::GetRegionType()
{
    QMutexLocker lock(&m_Lock);
    return m_Layout.m_nRegionType;
}

bool MultiViewDeFisheye::IsLensValid()
{
    QMutexLocker lock(&m_Lock);
    return m_Lens.IsValid();
}

bool MultiViewDeFisheye::Dewarp(const VideoPic* source, VideoPic* target)
{
    if (!source || !target)
        return false;
    QMutexLocker lock(&m_Lock);
    const int wantedWidth = m_OutputSize.width() > 0 ? m_OutputSize.width() : source->m_Width;
    const int wantedHeight = m_OutputSize.height() > 0 ? m_OutputSize.height() : source->m_Height;
    // The output never exceeds the source: 2560 x 720 wanted from a 1920 x 1080 source gives 1920
    // x 720.
    const int w = qMin(wantedWidth, source->m_Width);
    const int h = qMin(wantedHeight, source->m_Height);
    if (m_Layout.m_DisplayRect != QRect(0, 0, w, h)) {
        m_Layout.m_DisplayRect = QRect(0, 0, w, h);
        m_Layout.InitViewInfo();
    }
    if (target->SetFormat(m_Layout.m_DisplayRect.width(), m_Layout.m_DisplayRect.height(), 4, true, true) != 0 ||
        !target->m_pBuffer) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to set image buffer size(%d x %d x %d)",
                 m_Layout.m_DisplayRect.width(), m_Layout.m_DisplayRect.height(), 4);
        return false;
    }
    bool failed = false;
    const int count = qBound(0, m_Layout.m_nViewCount, 4);
    for (int i = 0; i < count; ++i) {
        const QRect rect = m_Layout.GetViewRect(i);
        // An empty view rectangle leaves the dewarper's previous output size in force.
        if (rect.width() > 0 && rect.height() > 0)
            m_Dewarpers[i].SetOutputSize(rect.width(), rect.height());
        // A view that fits in the picture is remapped in place; only one that does not
        // goes through a picture of its own, pasted clipped.
        if (m_Dewarpers[i].DewarpAt(source, target, rect.left(), rect.top()))
            continue;
        if (m_Dewarpers[i].Dewarp(source, &m_ViewPics[i])) {
            target->Paste(&m_ViewPics[i], rect.topLeft());
        } else {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "[DeFisheye::DoDewarp] Failed to dewarp image");
            // The loop goes on, so one failing view does not cost the picture the remaining ones.
            failed = true;
        }
    }
    return !failed;
}
