#pragma once
#include <QString>

// The sort order a list request asks the server for: a sort-column code and an order
// code (0 ascending, 1 descending).
struct SortSpec
{
    SortSpec(int column, int order) : column(column), order(order) {}

    // "<column name>,<order name>", the "sortInfo" request value; an unknown code
    // contributes an empty name.
    QString ToText() const;

    int column;
    int order;
};

// The same text for a sort-field number and an order number (1467, 1 -> "name,desc").
QString SortInfoToString(int field, int order);
