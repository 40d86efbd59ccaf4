#pragma once
#include <functional>

class QObject;
class QWidget;

// The operator's video background colour (0 grey, 1 black) comes from the per-user
// desktop settings, which register themselves as its source once they exist. Until then
// the colour is the setting's default, grey.
using VideoBgColorSource = std::function<int()>;
void SetVideoBgColorSource(VideoBgColorSource source);
int GetVideoBgColor();

// Gives the widget the style property (by default "PlayerBackgroundColor") from the
// setting, re-polishes it and keeps it current on AppSignaler::SigPlayerBgColorChange
// while the widget lives.
void BindPlayerBackgroundColor(QWidget* widget, const char* property = "PlayerBackgroundColor");

// Repaints the object (its update() slot) whenever the background colour changes.
void ConnectPlayerBgColorRepaint(QObject* object);
