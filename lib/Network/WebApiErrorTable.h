#pragma once
template <class K, class V>
class QMap;

// Text id of the general system error: codes without an entry map to it.
constexpr int kWebApiSystemErrorTextId = 3499;

// Fills the fixed table from web-API error code to UI text id.
void FillWebApiErrorTable(QMap<int, int>& table);
