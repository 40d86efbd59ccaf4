/*
 * Keeps small lookup tables private to the file and hands them out through accessors, the maps by
 * reference and the app list by value. The tables are filled during static initialisation, so
 * static initialisers in other files must not rely on them.
 */
#include "lib/Tools/UlvoStaticTables.h"

namespace {
const QMap<int, QString> kAppIconSizeSuffixes = {
    {0, QStringLiteral("xs")}, {1, QStringLiteral("s")},  {2, QStringLiteral("m")},
    {3, QStringLiteral("l")},  {4, QStringLiteral("xl")},
};
const QMap<int, QString> kCheckBoxStateNames = {
    {0, QStringLiteral("chk")},
    {1, QStringLiteral("unchk")},
    {2, QStringLiteral("tick")},
    {3, QStringLiteral("untick")},
};
const QMap<int, QString> kStatusIndicatorNames = {
    {1, QStringLiteral("info")},
    {2, QStringLiteral("warn")},
    {3, QStringLiteral("error")},
};
// The key is row * 3 + column, and each fraction is half the column or row: key 5 is row 1, column
// 2, hence (1, 0.5).
const QMap<int, QPointF> kAnchorPositions = {
    {0, {0, 0}},   {1, {0.5, 0}}, {2, {1, 0}},   {3, {0, 0.5}}, {4, {0.5, 0.5}},
    {5, {1, 0.5}}, {6, {0, 1}},   {7, {0.5, 1}}, {8, {1, 1}},
};
// The shapes are stored as plain ints, so a reader has to cast them back to Qt::CursorShape.
const QMap<int, int> kStandardCursorShapes = {
    {1, Qt::OpenHandCursor},
    {2, Qt::ClosedHandCursor},
};
const QList<int> kServerScopedAppTypes = {15, 14, 9, 6, 7, 18, 12, 17, 16, 1, 25};
} // namespace

const QMap<int, QString>& AppIconSizeSuffixes()
{
    return kAppIconSizeSuffixes;
}
const QMap<int, QString>& CheckBoxStateNames()
{
    return kCheckBoxStateNames;
}
const QMap<int, QString>& StatusIndicatorNames()
{
    return kStatusIndicatorNames;
}
const QMap<int, QPointF>& AnchorPositions()
{
    return kAnchorPositions;
}
const QMap<int, int>& StandardCursorShapes()
{
    return kStandardCursorShapes;
}
QList<int> GetServerScopedAppTypes()
{
    return kServerScopedAppTypes;
}
