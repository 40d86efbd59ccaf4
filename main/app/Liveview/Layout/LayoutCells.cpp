/*
 * Produces the cell geometry of a layout type and answers yes-or-no questions about types,
 * statuses and items. A cell list starts as JSON text, either a literal for the uneven layouts or
 * the output of PlainGrid, and is then parsed into the caller's value. The functions keep no state
 * between calls.
 */
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QStringList>

namespace {
// Each entry is column, row, column span, row span. Here one 2 by 2 cell and five single cells
// fill a 3 by 3 grid: 4 + 5 = 9.
const char LIST_6[] = "[[0,0,2,2], [2,0,1,1], [2,1,1,1], [0,2,1,1], [1,2,1,1], [2,2,1,1]]";
const char LIST_10[] = "[[0,0,2,2], [2,0,2,2], [0,2,1,1], [1,2,1,1], [2,2,1,1],[3,2,1,1], [0,3,1,1], [1,3,1,1], "
                       "[2,3,1,1], [3,3,1,1]]";
const char LIST_13[] = "[[0,0,1,1], [1,0,1,1], [2,0,1,1], [3,0,1,1],[0,1,1,1], [0,2,1,1], [1,1,2,2], [3,1,1,1], "
                       "[3,2,1,1],[0,3,1,1], [1,3,1,1], [2,3,1,1], [3,3,1,1]]";
// One double cell in the top left corner and twelve single ones fill 4 by 4, so type 14 gives 13
// cells, as does type 13.
const char LIST_14[] = "[[0,0,2,2], [2,0,1,1], [3,0,1,1],[2,1,1,1], [3,1,1,1],[0,2,1,1], [1,2,1,1], [2,2,1,1], "
                       "[3,2,1,1],[0,3,1,1], [1,3,1,1], [2,3,1,1], [3,3,1,1]]";

// Writes single cells row by row: 3 columns by 2 rows starts [0,0], [1,0], [2,0], then [0,1].
QString PlainGrid(int columns, int rows)
{
    QStringList cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells << QString::asprintf("[%d,%d,1,1]", column, row);
    }
    return QLatin1Char('[') + cells.join(QLatin1Char(',')) + QLatin1Char(']');
}
} // namespace

bool IsValidLayoutType(int type)
{
    switch (type) {
    case -2:
    case 0:
    case 1:
    case 4:
    case 6:
    case 9:
    case 10:
    case 13:
    case 14:
    case 16:
    case 25:
    case 36:
    case 49:
    case 64:
    case 81:
    case 100:
        return true;
    default:
        return false;
    }
}

int GetLayoutChnPosList(int appType, int type, Json::Value& cells)
{
    QString text;
    switch (type) {
    case 6:
        text = appType == 2 ? PlainGrid(3, 2) : QString::fromLatin1(LIST_6);
        break;
    case 10:
        text = QString::fromLatin1(LIST_10);
        break;
    case 13:
        text = QString::fromLatin1(LIST_13);
        break;
    case 14:
        text = QString::fromLatin1(LIST_14);
        break;
    case 4:
        text = PlainGrid(2, 2);
        break;
    case 9:
        text = PlainGrid(3, 3);
        break;
    case 16:
        text = PlainGrid(4, 4);
        break;
    case 25:
        text = PlainGrid(5, 5);
        break;
    case 36:
        text = PlainGrid(6, 6);
        break;
    case 49:
        text = PlainGrid(7, 7);
        break;
    case 64:
        text = PlainGrid(8, 8);
        break;
    case 81:
        text = PlainGrid(9, 9);
        break;
    case 100:
        text = PlainGrid(10, 10);
        break;
    // Types -2, 0 and 1 also end here, although IsValidLayoutType accepts them.
    default:
        text = PlainGrid(1, 1);
        break;
    }
    const QByteArray utf8 = text.toUtf8();
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG3, "strChnPosList = [%s]", utf8.constData());
    // A failed parse is only logged; the count returned is then that of whatever cells holds.
    if (Parse(utf8.toStdString(), cells, false) != 0)
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to parse json.");
    return int(cells.size());
}

bool IsLiveStatus(int status)
{
    return status == 1 || status == 2 || status == 3 || status == 4 || status == 7;
}

// Not the opposite of IsLiveStatus: 6, for one, is in neither set.
bool IsNoVideoStatus(int status)
{
    return status == -2 || status == -1 || status == 0 || status == 5;
}

bool IsSupportedItemType(int itemType)
{
    return itemType == 0 || itemType == 1 || itemType == 2 || itemType == 3 || itemType == 5;
}

bool IsCameraVideoType(int videoType)
{
    return videoType >= 1 && videoType <= 8 && videoType != 4;
}
