#pragma once
// What the full editor's files share: a command list from names, and the test for a page
// operation that only some pages have.
#include "main/app/Camera/Editor/CamEditCmdLists.h"

#include <QByteArray>
#include <QObject>
#include <initializer_list>

namespace {
inline CamEditCmdList Cmds(std::initializer_list<const char*> names, int source = -1)
{
    CamEditCmdList list;
    for (const char* name : names)
        list.append({QByteArray(name), source});
    return list;
}

// Page operations that only some pages have (the device page's capability row and foot
// note, the advanced live-view page's multicast check) are reached by name when present.
inline bool HasMethod(QObject* object, const char* signature)
{
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}
} // namespace
