#include "media/common_lib/src/JXLayoutSetting.h"

namespace {
constexpr int kSmallWidth = 90;
constexpr int kSmallHeight = 68;

const JXOnlyAnimation g_OnlyAnimation;
const JXHideBtnLayout g_HideButtons;
const JXLayoutSetting g_Small(0, kSmallWidth, kSmallHeight, 4, 4);
const JXLayoutSetting g_Large(1, 157, 121, 8, 8);
const QList<const JXLayoutSetting*> g_Presets{&g_OnlyAnimation, &g_HideButtons, &g_Small, &g_Large};
} // namespace

JXLayoutSetting::JXLayoutSetting(int kind, int width, int height, int marginX, int marginY)
    : m_Kind(kind), m_Size(width, height), m_MarginX(marginX), m_MarginY(marginY)
{
}

JXLayoutSetting::~JXLayoutSetting() = default;

QSize JXLayoutSetting::GetSize(int) const
{
    return m_Size;
}

JXOnlyAnimation::JXOnlyAnimation() : JXLayoutSetting(-1, -1, -1, 0, 0) {}

QSize JXOnlyAnimation::GetSize(int) const
{
    return QSize();
}

JXHideBtnLayout::JXHideBtnLayout() : JXLayoutSetting(-1, -1, -1, 0, 0) {}

QSize JXHideBtnLayout::GetSize(int viewHeight) const
{
    if (viewHeight <= 0)
        return QSize();
    return QSize(viewHeight * kSmallWidth / kSmallHeight, viewHeight);
}

const QList<const JXLayoutSetting*>& GetVideoLayoutPresets()
{
    return g_Presets;
}
