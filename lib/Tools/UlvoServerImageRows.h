#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

class QStandardItem;
class QStandardItemModel;

// Server pictures of list rows (the snapshots of history, snapshot, alert and playlist rows): a row's filler,
// which runs while the row is being made and before it is in its model, only notes the bytes;
// once the rows are in their model the window hands every noted picture to the pool
// (DecodeServerImageLater, with its bound on the header). Each picture is set on its row's
// role as a QPixmap on the GUI thread when it is decoded, only while its model and its row
// still exist and the row was not given another picture meanwhile. Until then, and for good
// when the picture is refused or does not decode, the role holds a null QPixmap: the row's
// look of a snapshot that failed. A row copied (cloned) into another list before its picture
// came gets it decoded for that list when that list's pictures are decoded. GUI thread only.

// Notes `bytes` as the picture of `item` for `role`, decoded at `shown` (empty: its own size).
// Empty bytes note nothing and forget what was noted or is being decoded for the row.
void NoteRowServerPicture(QStandardItem* item, int role, const QByteArray& bytes, const QSize& shown = QSize(),
                          const char* format = nullptr);
// The same with a decoding of the caller's own (through DecodeServerImage or a helper on it),
// run on a pool thread; a null one notes nothing and forgets as empty bytes do.
void NoteRowServerPicture(QStandardItem* item, int role, std::function<QImage()> decode);

// Starts the decoding of every noted picture of the model's rows (first column).
void DecodeNotedRowPictures(QStandardItemModel* model);
