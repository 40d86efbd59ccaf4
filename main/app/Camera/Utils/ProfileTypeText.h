#pragma once
#include <QString>

// The tool tip naming a privilege-profile entry's kind: for a camera its kind by device type
// (panoramic, intercom, plain) with its status note, a camera group, or all cameras. An
// unknown entry type is logged and read as a camera.
QString GetProfileTypeText(int profileType, int deviceType, int status);
