#pragma once
#include <QList>
#include <QString>

// The sections of a profile's privilege content, in the order every screen and request
// walks them: 0 servers, 1 cameras, 2 I/O modules, 3 doors, 4 e-maps, 5 layouts,
// 6 advanced operations. Their static tables live in main/desktop/PrivilegeTables.h.
enum PrivilegeSection {
    SECTION_SERVER = 0,
    SECTION_CAMERA = 1,
    SECTION_IOMODULE = 2,
    SECTION_DOOR = 3,
    SECTION_EMAP = 4,
    SECTION_LAYOUT = 5,
    SECTION_ADVANCED = 6,
};

// The sections in use: 1 to 6, and 0 first only while the logged-in server hosts a
// central management group (asked at every call).
QList<int> GetPrivilegeSections();
// The name a profile editor registers a section's tab under; empty for another number.
QString GetSectionName(int section);
// The section's list key in a profile record; empty for another number.
QString GetSectionListKey(int section);
