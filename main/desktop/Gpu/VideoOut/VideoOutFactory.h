#pragma once

class QWidget;
class WidgetView;

// The renderer page of a render type for a view. Render type 1 asks for the Direct3D 9
// renderer, which this platform lacks: every render type gets the Qt renderer.
QWidget* CreateVideoOut(int renderType, WidgetView* view);

// Installs CreateVideoOut as the video views' page factory. Called once at start-up,
// before any view is made; repeating it does no harm.
void InstallVideoOutFactory();
