#include "main/app/Camera/List/CamGroupViewFollower.h"

#include "gui/Category/UlvoCategory.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/misc/Debug/DebugLogger.h"

#include <utility>

namespace {
constexpr int kReloadWindowMs = 250;
} // namespace

CamGroupViewFollower::CamGroupViewFollower(UlvoCategory* category, std::function<bool()> followed, QObject* parent)
    : QObject(parent), m_category(category), m_followed(std::move(followed))
{
    m_reload = new UlvoPushReload(
        this, kReloadWindowMs, [this] { Reload(); },
        [this] { return m_category->IsLoading() || m_category->IsStoreLoading(); });
    m_reload->Follow(GetStoreAccess(), &UlvoStoreAccess::SigGrpMntListLoaded);
}

void CamGroupViewFollower::Reload()
{
    if (!m_followed())
        return;
    // A quiet count load under way would swallow this one, and it may have been asked before
    // the change: try again once it is in.
    if (m_category->IsLoading()) {
        m_reload->Request();
        return;
    }
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Camera groups changed: group counts and page reloaded");
    m_category->ReloadSelected(true);
}
