#pragma once
#include <QString>

// The display text of a notification or privilege object: 0 a camera (device type 8 a
// panoramic camera, 128 an intercom camera), 1 a camera group, 2 all cameras, 3 and 5 an
// e-map, 7 an I/O module, 8 all I/O modules, 9 a recording server, 10 all servers, 11 a
// controller, 12 all controllers; "" for any other type. A camera, an I/O module and a
// controller whose status is not normal (1) carry their state in parentheses.
QString GetNotifyObjectText(int objectType, int status, int deviceType);
