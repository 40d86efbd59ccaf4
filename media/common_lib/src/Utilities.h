#pragma once
#include <QString>

// Percent-encodes every character except ASCII letters, digits and ( ) - . _ ~
// (each by its Latin-1 code, lower-case hex).
QString UrlEncode(const QString& text);
// Percent-encodes only the values of the query part of a path; names, '&' and '='
// stay as they are.
QString EncodeQueryValues(const QString& path);
