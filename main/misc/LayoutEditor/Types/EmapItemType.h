#pragma once

// The layout item type of an e-map item type: 0 camera -> 0, 1 e-map -> 1, 2 door -> 2,
// 3 I/O module -> 4, 4 POS device -> 5, anything else -> -1.
int EmapItemTypeToItemType(int emapItemType);
