#pragma once
class QWidget;
class UlvoScrollArea;
class QModelIndex;
// Opens the add-device wizard; the creator is the device list page that refreshes after a save.
void OpenTransAddWizard(QWidget* creator);
// The height a device window takes: the one it wants, at most the desktop area's height, so
// that its buttons stay within the desktop it opens in.
int TransWindowHeight(int wanted);
// A scroll area for a device window's settings, parented to parent. Its height is what the
// window leaves it: the settings' own height would shrink the title above them, or have the
// window outgrow the desktop.
UlvoScrollArea* NewTransWindowScroll(QWidget* parent);
// Opens the edit window for the device at index of the device list's model.
void OpenTransEditWindow(QWidget* creator, const QModelIndex& index);
