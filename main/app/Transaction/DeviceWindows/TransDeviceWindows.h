#pragma once
class QWidget;
class QModelIndex;
// Opens the add-device wizard; the creator is the device list page that refreshes after a save.
void OpenTransAddWizard(QWidget* creator);
// Opens the edit window for the device at index of the device list's model.
void OpenTransEditWindow(QWidget* creator, const QModelIndex& index);
