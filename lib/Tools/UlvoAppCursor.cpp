/*
 * Builds the client's cursors into one vector whose index is the cursor number, and hands out
 * copies from it. Creation asks the scale hook once, then makes each cursor either from a standard
 * Qt shape or from an image whose path gets the scale folder filled in. The hook is not asked
 * again while a set exists, so one installed later takes effect after the set is destroyed and
 * created anew. Hook and set are plain globals without a lock.
 */
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "lib/Tools/UlvoStaticTables.h"

#include <QPixmap>
#include <memory>
#include <vector>

namespace {

CursorImageScaleHook s_scaleHook = nullptr;
std::unique_ptr<std::vector<QCursor>> s_cursorSet;

// "%x" is not a QString::arg marker; BuildCursor replaces the text "%x/" with "1x/" or "2x/", so a
// new path must keep it exactly.
const QString kCommon = QStringLiteral(":/gui/images/%x/Cursor/Common/");
const QString kPtzNormal = QStringLiteral(":/gui/images/%x/Cursor/PTZ/Normal/");
const QString kPtzPressed = QStringLiteral(":/gui/images/%x/Cursor/PTZ/Pressed/");

// The point of the image that counts as the mouse position. The PTZ and cross cursors have no case
// of their own and share the default.
QPoint HotSpot(int cursorType)
{
    switch (cursorType) {
    case CURSOR_ARROW:
        return {0, 0};
    case CURSOR_POINTING_HAND:
        return {6, 0};
    case CURSOR_MOVE:
    case CURSOR_SIZE_VER:
    case CURSOR_SIZE_HOR:
    case CURSOR_SIZE_BDIAG:
    case CURSOR_SIZE_FDIAG:
        return {9, 9};
    default:
        return {16, 16};
    }
}

// File names count from 01 while sectors count from 0: sector 0 is mouse_01.png, sector 31 is
// mouse_32.png.
QString PtzDirectionName(int sector)
{
    return QStringLiteral("mouse_%1.png").arg(sector + 1, 2, 10, QLatin1Char('0'));
}

QCursor BuildCursor(int cursorType, int imageScale)
{
    // The table of standard shapes wins; only a number absent from it gets an image path.
    const auto shape = StandardCursorShapes().constFind(cursorType);
    if (shape != StandardCursorShapes().constEnd())
        return QCursor(static_cast<Qt::CursorShape>(shape.value()));
    QString path = CursorImagePath(cursorType);
    path.replace(QLatin1String("%x/"), QString::number(imageScale) + QLatin1String("x/"));
    QPixmap pixmap(path);
    pixmap.setDevicePixelRatio(imageScale);
    const QPoint hotSpot = HotSpot(cursorType) * imageScale;
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

} // namespace

ULVO_REGISTER_HOOK("SetCursorImageScaleHook", [] { return s_scaleHook != nullptr; });

void SetCursorImageScaleHook(CursorImageScaleHook hook)
{
    s_scaleHook = hook;
}

QString CursorImagePath(int cursorType)
{
    // The two range tests rely on the order of the enum: 6 to 37 are the normal directions and 38
    // to 69 the pressed ones. For example 40 is pressed direction 40 - 38 = 2, file mouse_03.png.
    if (cursorType >= CURSOR_PTZ_DIRECTION && cursorType < CURSOR_PTZ_DIRECTION_PRESSED)
        return kPtzNormal + PtzDirectionName(cursorType - CURSOR_PTZ_DIRECTION);
    if (cursorType >= CURSOR_PTZ_DIRECTION_PRESSED && cursorType < CURSOR_CROSS_WHITE)
        return kPtzPressed + PtzDirectionName(cursorType - CURSOR_PTZ_DIRECTION_PRESSED);
    switch (cursorType) {
    case CURSOR_ARROW:
        return kCommon + QStringLiteral("mouse_cursor_arrow.png");
    case CURSOR_POINTING_HAND:
        return kCommon + QStringLiteral("mouse_cursor_hand_point.png");
    case CURSOR_PTZ_ABSOLUTE:
        return kPtzNormal + QStringLiteral("mouse_absolute_position.png");
    case CURSOR_PTZ_ABSOLUTE_PRESSED:
        return kPtzPressed + QStringLiteral("mouse_absolute_position.png");
    case CURSOR_CROSS_WHITE:
        return kCommon + QStringLiteral("mouse_cursor_crosswhite.png");
    case CURSOR_CROSS_WHITE_PRESSED:
        return kCommon + QStringLiteral("mouse_cursor_crosswhite_pressed.png");
    case CURSOR_MOVE:
        return kCommon + QStringLiteral("mouse_cursor_move.png");
    case CURSOR_SIZE_VER:
        return kCommon + QStringLiteral("mouse_cursor_size_vertical.png");
    case CURSOR_SIZE_HOR:
        return kCommon + QStringLiteral("mouse_cursor_size_horizontal.png");
    case CURSOR_SIZE_BDIAG:
        return kCommon + QStringLiteral("mouse_cursor_size_bdiag.png");
    case CURSOR_SIZE_FDIAG:
        return kCommon + QStringLiteral("mouse_cursor_size_fdiag.png");
    default:
        return QString();
    }
}

void CreateCursorSet()
{
    if (s_cursorSet)
        return;
    // Only the two image folders exist; any other answer falls back to the 1x one.
    const int imageScale = (s_scaleHook && s_scaleHook() == 2) ? 2 : 1;
    auto cursors = std::make_unique<std::vector<QCursor>>();
    cursors->reserve(CURSOR_TYPE_COUNT);
    // Every number gets an entry, even when its image is missing, because a skipped one would
    // shift all cursors after it.
    for (int type = 0; type < CURSOR_TYPE_COUNT; ++type)
        cursors->push_back(BuildCursor(type, imageScale));
    s_cursorSet = std::move(cursors);
}

void DestroyCursorSet()
{
    s_cursorSet.reset();
}

QCursor GetAppCursor(int cursorType)
{
    // The sign is tested before the cast to size_t, which would turn a negative number into a huge
    // index.
    if (!s_cursorSet || cursorType < 0 || cursorType >= int(s_cursorSet->size()))
        return QCursor();
    return (*s_cursorSet)[size_t(cursorType)];
}
