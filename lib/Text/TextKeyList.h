#pragma once

// The generated list behind the text-key table: the key of every text id, in id order.
// Ids the client never uses hold an empty string. Written by tools/texts/gen_texts.py.

constexpr int kTextKeyCount = 5349;

extern const char* const g_textKeyList[kTextKeyCount];
