#pragma once
#include "lib/Text/TextLookup.h"

#include <QString>

// Input types of the task pages' line edits.
enum ArchLineEditType {
    ARCH_EDIT_FREE_TEXT = 0,
    ARCH_EDIT_NAME = 1,
    ARCH_EDIT_HOST = 5,
    ARCH_EDIT_PORT = 6,
    ARCH_EDIT_NUMBER = 7
};

// A field label: the text of the key and a colon.
inline QString ArchColonText(const char* key)
{
    return TranslateTextKey(key) + QLatin1Char(':');
}

#include "lib/BehaviorInterface/UlvoRevertable.h"

// The revertable part of a task page: the editor only asks for changes and commits them,
// so resetting and reverting do nothing and a page is always at its default.
class ArchPageRevertable : public UlvoRevertable
{
public:
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDefault() override { return true; }
};
