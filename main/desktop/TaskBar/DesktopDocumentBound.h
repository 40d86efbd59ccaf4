#pragma once
#include "lib/Json/JsonValue.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"

// The desktop settings document bounded as a whole: the shortcuts of its list and of all its
// groups together. Each list is bounded as the reply arrives (the document's list, each group's
// members), yet 10,000 groups of 200 members pass those bounds with 2,000,000 shortcuts, which
// cost gigabytes to read, seconds of the GUI thread at the close and a save the logout waited
// for. Plain functions of values: any thread.

// The most shortcuts a whole document holds, its groups' members counted with them: a desktop
// as full as its list may be, with groups holding as many again.
constexpr Json::ArrayIndex kMaxDocumentShortcuts = 2 * DesktopSettingsDocument::kMaxShortcutItems;

// Counts the elements of every "ShortcutItems" and "subItems" list of a document's text,
// wherever they are, without parsing it, and stops at the first past most. False for a text
// this does not follow (a comment, nesting past the parser's depth): the parse, then
// CountDocumentShortcuts, judge it.
bool CountDocumentShortcutsInText(const char* begin, const char* end, Json::ArrayIndex most, Json::ArrayIndex* count);

// The shortcuts of the document a "Load" reply's data holds ("data"."Desktop"."ShortcutItems"
// with the members of every group, at any depth).
Json::ArrayIndex CountDocumentShortcuts(const Json::Value& loadData);
