#pragma once

// The text-key table: text id (0 .. 5348) -> key under which the translation files hold
// the text. Filled once at start-up, before the first lookup, and read-only afterwards, so
// readers on any thread take no lock.

#include "lib/Text/TextKeyList.h"

// Stores the key of every id. Called once by the application object's constructor; a
// second call changes nothing.
void InitTextKeyTable();

// Key of a text id; nullptr for an id outside the table, an unused id, or before
// InitTextKeyTable has run.
const char* TextKeyAt(int textId);
