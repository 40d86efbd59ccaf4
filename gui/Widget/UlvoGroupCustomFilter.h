#pragma once
#include <QSharedPointer>

class QModelIndex;

// A row filter that the owner of a grouped list hands to the list's group filter model.
// The model asks it about source rows and applies the group rules around the answer (a
// group row stays when one of its items is accepted, an item when its group row is).
// Held through QSharedPointer by the owner and the model; the same object may be added
// again after its parameters changed, which re-runs the filtering.
class UlvoGroupCustomFilter
{
public:
    virtual ~UlvoGroupCustomFilter() = default;
    // Whether the row of the index (a cell of a source row, normally column 0) is kept.
    virtual bool Accept(const QModelIndex& index) = 0;
};

using UlvoGroupCustomFilterPtr = QSharedPointer<UlvoGroupCustomFilter>;

// Item-data roles of the grouped item views that mark group rows.
enum UlvoGroupRowRole {
    ROLE_ROW_TYPE = 918,  // on column 0 of every row
    ROW_TYPE_GROUP = 662, // the row-type value of a group row
};

// True when the index's item data under the row-type role marks a group row.
bool IsGroupRow(const QModelIndex& index);
