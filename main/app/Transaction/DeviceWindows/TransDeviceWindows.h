#pragma once
class QWidget;
class QModelIndex;
// Opens the add-device wizard; the creator is the device list page that refreshes after a save.
void OpenTransAddWizard(QWidget* creator);
// The height a device window takes: the one it wants, at most the desktop area's height, so
// that its buttons stay within the desktop it opens in.
int TransWindowHeight(int wanted);
// Opens the edit window for the device at index of the device list's model.
void OpenTransEditWindow(QWidget* creator, const QModelIndex& index);
