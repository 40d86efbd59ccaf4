#include "media/common_lib/src/ImgProcess/DeFisheye.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "media/common_lib/src/ImgProcess/FisheyeRemap.h"
#include "media/common_lib/src/VideoPic.h"
#include <new>

bool DeFisheye::SetParams(int positionX, int positionY, double zoom, const FisheyeParameter& lens, int mountType,
                          int dewarpType, int outputWidth, int outputHeight)
{
    bool changed = false;
    if (m_nPosX != positionX || m_nPosY != positionY) {
        m_nPosX = positionX;
        m_nPosY = positionY;
        changed = true;
    }
    if (m_dZoom != zoom) {
        m_dZoom = zoom;
        changed = true;
    }
    if (AdoptLens(m_Lens, lens))
        changed = true;
    if (m_nMountType != mountType) {
        m_nMountType = mountType;
        changed = true;
    }
    if (m_nDewarpType != dewarpType) {
        m_nDewarpType = dewarpType;
        changed = true;
    }
    if (outputWidth >= 0 && m_nRequestedWidth != outputWidth) {
        m_nRequestedWidth = outputWidth;
        changed = true;
    }
    if (outputHeight >= 0 && m_nRequestedHeight != outputHeight) {
        m_nRequestedHeight = outputHeight;
        changed = true;
    }
    if (changed)
        m_bDirty = true;
    return changed;
}

void DeFisheye::SetOutputSize(int width, int height)
{
    if (width <= 0 || height <= 0 || (width == m_nRequestedWidth && height == m_nRequestedHeight))
        return;
    m_nRequestedWidth = width;
    m_nRequestedHeight = height;
    m_bDirty = true;
}

bool DeFisheye::Dewarp(const VideoPic* source, VideoPic* target)
{
    if (!source || !target || !TakeSource(source))
        return false;
    if (target->SetFormat(m_nOutputWidth, m_nOutputHeight, 4, true, true) != 0 || !target->m_pBuffer ||
        target->m_Width != m_nOutputWidth || target->m_Height != m_nOutputHeight) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to set image buffer size(%d x %d x %d)",
                 m_nOutputWidth, m_nOutputHeight, 4);
        return false;
    }
    return RemapInto(source, target, 0, 0);
}

bool DeFisheye::DewarpAt(const VideoPic* source, VideoPic* target, int left, int top)
{
    if (!source || !target || !TakeSource(source))
        return false;
    if (!target->m_pBuffer || target->m_BytesPerPixel < 4 || left < 0 || top < 0 ||
        target->m_Width - left < m_nOutputWidth || target->m_Height - top < m_nOutputHeight)
        return false;
    return RemapInto(source, target, left, top);
}

bool DeFisheye::TakeSource(const VideoPic* source)
{
    if ((m_Table.empty() && !m_Panorama.table) || source->m_Width != m_nSourceWidth ||
        source->m_Height != m_nSourceHeight || m_bDirty) {
        m_bDirty = true;
        m_nSourceWidth = source->m_Width;
        m_nSourceHeight = source->m_Height;
        m_nOutputWidth = m_nRequestedWidth > 0 ? m_nRequestedWidth : m_nSourceWidth;
        m_nOutputHeight = m_nRequestedHeight > 0 ? m_nRequestedHeight : m_nSourceHeight;
    }
    return m_nSourceWidth > 0 && m_nSourceHeight > 0 && source->m_pBuffer;
}

bool DeFisheye::RemapInto(const VideoPic* source, VideoPic* target, int left, int top)
{
    if (IsSharedPanorama(m_nMountType, m_nDewarpType)) {
        if (m_bDirty || !m_Panorama.table) {
            // The view now reads the shared table; a table of its own is no longer needed.
            std::vector<float>().swap(m_Table);
            m_Panorama = GetHEMIMapWrapper(m_nOutputWidth, m_nOutputHeight, m_nSourceWidth, m_nSourceHeight, m_nPosX,
                                           m_nPosY, m_dZoom, m_Lens, m_nMountType, m_nDewarpType);
            // Tables the views no longer read are freed, shared ones kept.
            PruneHemiMaps();
        }
        if (!m_Panorama.table)
            return false;
        m_bDirty = false;
        m_Panorama.columnOffset = 2 * GetPanoramaColumnShift(m_nPosX, m_nPosY, m_Panorama.rowLength / 2);
        m_Panorama.rowOffset = 0;
        RemapBilinearWrapped(m_Panorama, m_nOutputWidth, m_nOutputHeight, source, target, left, top);
        return true;
    }

    if (m_bDirty) {
        if (m_Panorama.table) {
            m_Panorama = HemiMapWindow();
            PruneHemiMaps();
        }
        const size_t count = static_cast<size_t>(m_nOutputWidth) * static_cast<size_t>(m_nOutputHeight) * 2;
        try {
            m_Table.assign(count, -1.0f);
        } catch (const std::bad_alloc&) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to set mapping buffer size(%lld).",
                     static_cast<long long>(count));
            std::vector<float>().swap(m_Table);
            return false;
        }
        // A mount or mode without a mapping shows black rather than stale positions.
        if (BuildMappingTable(m_Table.data(), m_nOutputWidth, m_nOutputHeight, m_nSourceWidth, m_nSourceHeight, m_nPosX,
                              m_nPosY, m_dZoom, m_Lens, m_nMountType, m_nDewarpType) != 0)
            std::fill(m_Table.begin(), m_Table.end(), -1.0f);
        ++m_nTableBuilds;
        m_bDirty = false;
    }
    RemapBilinear(m_Table.data(), m_nOutputWidth, m_nOutputHeight, source, target, left, top);
    return true;
}
