#pragma once
#include "gui/Widget/UlvoGroupCustomFilter.h"

// Item-data and header-data roles of the item views: one numbering across the client
// (a few numbers mean different things on cells and on header sections).
enum UlvoGridRole {
    ROLE_CHECK_COPY = 256,        // copy of a toggled check state (Qt's user role)
    ROLE_VALUE_TEXT = 266,        // a cell's value as text
    ROLE_SAVED_EXPAND = 286,      // saved expand state (group table)
    ROLE_ICON_RECT = 356,         // where a cell's icon was drawn (group table)
    ROLE_TEXT_RECT = 357,         // where a cell's text was drawn (group table)
    ROLE_GROUP_EXPANDED = 919,    // group row: expanded
    ROLE_GROUP_NAME = 920,        // group row: its name
    ROLE_GROUP_SEARCH_TEXT = 921, // group row: search text
    ROLE_ITEM_GROUP = 922,        // item row: the group it belongs to
    ROLE_ITEM_SEARCH_TEXT = 923,  // item cell: search text
    ROLE_CELL_TOOLTIPS = 2256,    // two tool tips of a table cell (picture, rest)
    ROLE_UNDERLINE = 2262,        // draw the text underlined
    ROLE_RECORD_TEXT_RECT = 2263, // record the drawn text's size into ROLE_HYPERLINK_RECT
    ROLE_HYPERLINK_RECT = 2264,   // hyperlink or clickable-icon rectangle
    ROLE_ANIMATION = 2265,        // QMovie* shown in the cell
    ROLE_CELL_MARGINS = 2266,     // QMargins taken off the cell
    ROLE_HTML_TEXT = 2267,        // the display text is HTML
    ROLE_INVALID_VALUE = 2268,
    ROLE_DUPLICATE_VALUE = 2269,
    ROLE_FULL_TEXT = 2270,          // full text of a shortened cell
    HEADER_ROLE_PLAY_KIND = 2883,   // header: play column when COLUMN_KIND_MARK
    ROLE_PLAYING = 2884,            // cell: playing
    HEADER_ROLE_COLUMN_KIND = 3138, // header: check-box column when COLUMN_KIND_MARK
    HEADER_ROLE_BOX_CHECKED = 3139, // header: the header box is checked
    ROLE_SHOW_CANCEL = 3139,        // cell: shows a cancel button
    HEADER_ROLE_BOX_ENABLED = 3140,
    HEADER_ROLE_BOX_HIDDEN = 3141,
    HEADER_ROLE_CHECK_ROLE = 3142, // header: the role holding each row's check value
    ROLE_PARTIAL_CHECK = 3143,
    ROLE_CHECK_DISABLED = 3144,
    ROLE_THUMB_EXPANDED = 3589,
    ROLE_TICK_CELL = 3589, // grid cell: drawn and toggled as a tick box
    ROLE_LIST_EXPANDED = 5811,
    ROLE_REPAINT = 6729, // flipped to make the model report a change
};

enum { COLUMN_KIND_MARK = 2882 };

#include <QMargins>
#include <QMetaType>
// Cell margins (2266) travel as item data; Qt 5 does not register the type itself.
Q_DECLARE_METATYPE(QMargins)
