/*
 * Reads the loosely typed values of a page state and moves the profile-setting list between its
 * comma-joined text and a vector. BaseProfileList chooses the list a save starts from and answers
 * with an empty vector when that list is unusable. DefaultProfileList has the full length, so its
 * joined text is one that BaseProfileList accepts again.
 */
#include "main/app/Camera/Loader/SaveParamValues.h"

#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStringList>
#include <stdexcept>

namespace SaveParamValues {
namespace {
constexpr int kProfileListSize = 12;

QVector<int> ParseProfileList(const QString& text)
{
    QVector<int> list;
    try {
        for (int value : SplitToIntVector(text.toStdString(), ","))
            list.append(value);
    } catch (const std::exception& e) {
        // One bad piece costs the whole text: the exception ends in an empty list, not in the
        // pieces before it.
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "profileSettingList '%s' is not a list of ints: %s",
                 qUtf8Printable(text), e.what());
        list.clear();
    }
    return list;
}
} // namespace

std::string Text(const QVariantHash& state, const QString& key)
{
    return state.value(key).toString().toStdString();
}

int Int(const QVariantHash& state, const QString& key)
{
    return state.value(key).toInt();
}

bool Bool(const QVariantHash& state, const QString& key)
{
    return state.value(key).toBool();
}

int TextAsInt(const QVariant& value, bool* ok)
{
    bool parsed = false;
    const int number = value.toString().toInt(&parsed, 10);
    if (ok)
        *ok = parsed;
    return parsed ? number : 0;
}

QVector<int> BaseProfileList(const Json::Value& target, CamInfo* camInfo)
{
    QVector<int> list;
    // A member that is present decides alone. When it is unusable the result is empty, and the
    // camera's own list is not consulted.
    if (target.isObject() && target.isMember("profileSettingList")) {
        const Json::Value& stored = target["profileSettingList"];
        if (stored.isString())
            list = ParseProfileList(QString::fromStdString(stored.asString()));
    } else if (camInfo) {
        list = camInfo->GetProfileSettingList();
    }
    if (list.size() != kProfileListSize)
        list.clear();
    return list;
}

QVector<int> DefaultProfileList()
{
    return QVector<int>(kProfileListSize, 1);
}

QString JoinProfileList(const QVector<int>& list)
{
    QStringList pieces;
    for (int value : list)
        pieces.append(QString::number(value));
    return pieces.join(QLatin1Char(','));
}
} // namespace SaveParamValues
