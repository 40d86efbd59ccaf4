#pragma once
#include <QString>

class AbstractCameraEdit;
class QComboBox;
class QLineEdit;

// Reads of the camera editor's fields by editor index, for the requests that take a
// camera's settings as they stand in the editor. A widget of another class reads as missing.
namespace CamEditFields {
QLineEdit* Line(AbstractCameraEdit* edit, int index);
QComboBox* Combo(AbstractCameraEdit* edit, int index, int stmNo = 0);
// The current item's key (user role) as text.
QString ComboKey(QComboBox* combo);
// The camera's id on the recording server that holds it, through the source list's
// entries of that server (live cameras first); unchanged for the logged-in server or a
// camera the list does not know.
int CamIdOnServer(int hbId, int camId);
} // namespace CamEditFields
