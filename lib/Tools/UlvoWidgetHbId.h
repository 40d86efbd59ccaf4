#pragma once
#include <functional>

class QWidget;

// The recording-server id of the app window that holds a widget (its "HbId" launch
// parameter), 0 when there is none. The windows sit above this library: the window
// library installs the resolver at start-up; without one every widget answers 0.
using UlvoWidgetHbIdResolver = std::function<int(QWidget*)>;
void SetWidgetHbIdResolver(UlvoWidgetHbIdResolver resolver);
int GetWidgetHbId(QWidget* widget);
