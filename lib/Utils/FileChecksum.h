#pragma once
#include <QString>

// Whether the MD5 of the file's bytes, written in hexadecimal, is the expected text (case
// and surrounding blanks ignored). False when the file cannot be read, which `readable`
// tells apart when given.
bool FileMd5Matches(const QString& path, const QString& expectedHex, bool* readable = nullptr);
