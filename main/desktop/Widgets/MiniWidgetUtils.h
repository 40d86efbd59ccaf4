#pragma once
#include <QString>
#include <functional>

class DesktopMiniWidget;
class QWidget;

// The kinds of desktop mini widget.
enum MINI_WIDGET_INDEX { MINI_WIDGET_HOME_MODE = 0, MINI_WIDGET_CLIENT_STATUS = 1 };

// The key of a kind in the saved panel settings, and back; an unknown index gives the
// home-mode key, an unknown key (case-sensitive) the home-mode kind, both logged.
QString MapIndexToKey(int index);
MINI_WIDGET_INDEX MapKeyToIndex(const QString& key);

// The cards of the panel, each made by the app it shows (installed by its module with the
// main window). A kind without its maker shows no card. GUI thread.
struct MiniWidgetMakers
{
    std::function<DesktopMiniWidget*(QWidget* parent)> homeMode;
    std::function<DesktopMiniWidget*(QWidget* parent)> clientStatus;
};
void SetMiniWidgetMakers(const MiniWidgetMakers& makers);
const MiniWidgetMakers& GetMiniWidgetMakers();
