#pragma once
#include <string>

// The reference: one parse of text with the library itself, returning the root's size.
// Kept in its own file because the library's headers and the client's cannot meet in
// one translation unit.
unsigned RawParse(const std::string& text);
