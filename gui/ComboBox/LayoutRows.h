#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>
#include <string>

// A layout as the layout combo box sorts it: type -2 marks a layout made for a camera group.
struct LayoutItem
{
    int id = 0;
    int type = -1;
    QString name;
};

// One row of the layout combo box's list.
struct LayoutRow
{
    enum Kind { MEMBER, SEPARATOR, GROUP };
    Kind kind = MEMBER;
    QString text;
    int id = 0;
};

// The sort order of a "sortInfo" reply text: a key and an order separated by one comma.
// False (key and order untouched) unless the text holds exactly two parts.
bool ParseLayoutSortInfo(const std::string& sortInfo, QString* key, QString* order);
// Sorts by "id"/"default", "type" (then name) or "name" (case-insensitive); "desc" reverses.
// Equal items keep their list order. An unknown key leaves the list as it is (logged).
void SortLayoutItems(QList<LayoutItem>& items, const QString& key, const QString& order);
// The index of the first element marked as a live-view layout carried by a timeline list,
// or the element count.
int FirstTimelineLayoutIndex(const Json::Value& layouts);
// The rows listed for the layouts (0 live view, 1 timeline), as the server's sort order
// wants them. defaultWord marks the default layout, liveViewTitle heads the live-view
// layouts of a timeline list (left out for an archive).
QList<LayoutRow> BuildLayoutRows(const Json::Value& layouts, const QString& key, const QString& order, int appType,
                                 int archId, const QString& defaultWord, const QString& liveViewTitle);
