#pragma once
#include "lib/Json/JsonValue.h"
#include <QString>

class QLabel;
class QWidget;
class UlvoComboBox;
class UlvoWindow;

// The two-row form both dialogs share: title, minimum size, one header button, a label
// and an input per row, Cancel and Finish at the bottom.
void LayOutFileDialog(UlvoWindow* window, const QString& title, QLabel* label0, QWidget* input0, QLabel* label1,
                      QWidget* input1);

// The shared folders a joystick setting file is written to or read from, as the export
// and import dialogs list them: one combo item per server entry with its "display" text
// and a map of "freesize", "display", "value" and "vol_path". Returns the position of the
// last item named exactly "public", or -1.
int FillShareFolders(UlvoComboBox* combo, const Json::Value& shareList);

// The dialogs' busy state: covered without the loading picture while the bottom bar
// shows a status, and uncovered with the status cleared.
void MaskWithStatus(UlvoWindow* window, int statusCode);
void UnmaskAndClear(UlvoWindow* window);
// A message box without icon whose OK closes `window`.
void ShowDoneMessage(UlvoWindow* window, const QString& text);

constexpr int kJoystickFileStatusLoading = 0x201;
constexpr int kJoystickFileStatusSaving = 0x202;
constexpr int kJoystickFileStatusInvalid = 0x103;
