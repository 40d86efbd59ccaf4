#pragma once
#include <QJSValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reading script values into Qt types. Failures are CAMERA log lines; nothing throws.

// The value at a dotted path ("curSel.stmAlloc.recStmNo"), prototype chain included; nothing
// when a part is missing.
std::optional<QJSValue> GetValueByPath(const QJSValue& root, const QString& path);
// One int (toInt) or string per element: the element itself with an empty key, else its
// property named key. A value that is not an array leaves out unchanged.
void JsArray2IntList(const QJSValue& array, QList<int>& out, const QString& key = QString());
void JsArray2QStringList(const QJSValue& array, QStringList& out, const QString& key = QString());
// The same with an element index instead of a key (below 0: the element itself).
void JsArray2QStringList(const QJSValue& array, int index, QStringList& out);

// Whether a rewritten rule text may be evaluated: nothing in it but numbers, the names
// reso, fps, cbr, true and false, parentheses, white space and the operators
// && || ! < > <= >= == != === !== + - * / %.
bool IsRuleTextSafe(const QString& text);
