#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QVariantHash>
#include <QVector>

class CamInfo;

// How the save-parameter builders read a page state and the profile-setting list. A key
// the page did not write reads as "", 0 or false.
namespace SaveParamValues {
std::string Text(const QVariantHash& state, const QString& key);
int Int(const QVariantHash& state, const QString& key);
bool Bool(const QVariantHash& state, const QString& key);
// A text read as a decimal int: 0, with ok false, when it is not one.
int TextAsInt(const QVariant& value, bool* ok = nullptr);

// The profile-setting list the save starts from: the one already in the target, else the
// saved camera's. A list that is not twelve decimal ints is returned empty.
QVector<int> BaseProfileList(const Json::Value& target, CamInfo* camInfo);
QVector<int> DefaultProfileList();
QString JoinProfileList(const QVector<int>& list);
} // namespace SaveParamValues
