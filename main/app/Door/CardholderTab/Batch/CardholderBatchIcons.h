#pragma once
#include <QIcon>

// The Apply column's check icon of the batch edit tables: the plain check box in edit mode,
// the preview images in preview mode, where an unticked row still reads as chosen (only
// ticked rows are listed there).
QIcon GetCardholderBatchCheckIcon(bool preview);
