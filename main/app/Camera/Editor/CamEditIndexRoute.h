#pragma once
#include "main/app/Camera/Editor/CamEditCmdLists.h"

// Which page of the full editor owns an editor index, by the editor's mode (1 add, 2 edit,
// 3 batch add) and the call: answering the widget, or showing and hiding it.
namespace CamEditIndexRoute {
enum { ROUTE_UNHANDLED = -1, ROUTE_INVALID = -2 };
// A page of CamEditCmdLists::PAGE, or ROUTE_UNHANDLED / ROUTE_INVALID. `userVendorAdd`:
// adding a camera whose vendor combo holds the user-defined entry (index 9 then is the
// device page's own video combo).
int ForGet(int index, int mode, bool userVendorAdd);
int ForVisible(int index, int mode);
} // namespace CamEditIndexRoute
