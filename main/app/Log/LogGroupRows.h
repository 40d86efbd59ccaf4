#pragma once
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <QString>

class QModelIndex;
class QPainter;
class QRect;
class QStandardItem;
class QStandardItemModel;
class QWidget;
class UlvoComboBox;
class UlvoGroupFilterModel;
class UlvoTickButton;

// What the grouped log type tables (the settings page and its batch edit) share.

// The display group of a "GetSetting" item and its log type's name.
int LogItemGroup(const Json::Value& item);
QString LogItemName(const Json::Value& item);
// Adds the group's row (and its group filter entry) at the end unless it has one.
void EnsureLogGroupRow(QStandardItemModel* model, UlvoComboBox* filter, QMap<int, QStandardItem*>& groupRows,
                       int group);
// Group 1 open, groups 2 to 15 closed.
void ResetLogGroupExpandStates(const QMap<int, QStandardItem*>& groupRows, UlvoGroupFilterModel* proxy);
// An entry of an edit/preview mode menu.
UlvoTickButton* MakeLogModeItem(const char* textKey, bool checkable, QWidget* parent);
// A name cell: its tool tip text elided, left-aligned after `inset` pixels.
void DrawLogNameCell(QPainter* painter, const QRect& rect, const QModelIndex& index, int inset);
