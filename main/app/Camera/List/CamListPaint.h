#pragma once
#include <QColor>
#include <QPixmap>
#include <QString>

class CameraController;
class QModelIndex;
class QPainter;
class QRect;

// What the camera row and thumbnail delegates paint alike.
namespace CamListPaint {
const QColor kText(0x36, 0x43, 0x4D);    // "#36434D"
const QColor kSubText(0x57, 0x5D, 0x61); // "#575D61"
const QColor kOrange(0xFF, 0x7F, 0x00);  // "#FF7F00"

// The row's status and status flags.
int Status(const QModelIndex& index);
int Flags(const QModelIndex& index);
// Flags at most 1 and status 8 or 15 to 18: the state carries a warning icon and a hint.
bool IsCamStatusWarn(int status, int statusFlags);
// The snapshot to draw, asking the controller for one when the camera can give one. A
// camera without flags in status 1, 11 or 13 shows its snapshot; any other state drops it.
QPixmap TakeSnapshot(CameraController* controller, const QModelIndex& index);
// The fallback thumbnail: the error image for a camera in error, else the disabled one.
QPixmap DefaultThumbnail(int status, bool large);
// The warning icon with its logical size, or a null pixmap.
QPixmap WarnIcon(int status, int statusFlags, QSize* logicalSize);
// "--", or the share with "(Remote folder)" or "(Volume N)".
QString RecordingStorageText(const QModelIndex& index);
// "Storage unavailable" or "Occupied : 12.5 (GB)" (thumbnail form "12.5 (GB)" when shortForm).
QString OccupiedText(const QModelIndex& index, bool shortForm);
// The stream table: header row and two or three stream rows, columns c wide from x left.
void DrawStreamTable(QPainter* painter, int left, int top, int width, int c, const QModelIndex& index);
// Text helper: normal or bold 12 px text in a box; returns the drawn width.
int DrawBoxText(QPainter* painter, const QRect& box, const QString& text, int alignment, const QColor& color, bool bold,
                bool elide);
} // namespace CamListPaint
