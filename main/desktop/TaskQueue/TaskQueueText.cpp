/*
 * Builds the display texts of task-queue messages from keys in the text table. MakeMessageText
 * looks up the message's template, resolves its parameters through TranslateParam and fills them
 * in; GetGrpTypeText gives a group's title on its own.
 */
#include "main/desktop/TaskQueue/TaskQueueText.h"

#include "lib/Text/TextLookup.h"

namespace {

// Several groups share one title. Numbers without a case, such as 17, 18, 23 and 25, get the
// "unknown" title.
const char* GrpTypeKey(int grpType)
{
    switch (grpType) {
    case 0:
    case 9:
        return "tq_common_system";
    case 1:
        return "tq_common_common_central_management";
    case 2:
    case 3:
        return "tq_common_common_camera";
    case 4:
        return "tq_common_common_vd";
    case -1:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return "options_others";
    case 16:
        return "tq_common_common_iomodule";
    case 19:
        return "camera_rotation";
    case 20:
        return "axis_access_controller_access_control";
    case 21:
        return "home_mode_home_mode";
    case 22:
        return "video_analytics_video_analytics";
    case 24:
        return "archive_stowhold";
    default:
        return "tq_common_status_unknown";
    }
}

} // namespace

QString GetGrpTypeText(int grpType)
{
    return GetTextByKey(QString::fromLatin1(GrpTypeKey(grpType)));
}

QString TranslateParam(const QString& param)
{
    if (!param.contains(QLatin1Char(':')))
        return param;
    QString key = param;
    // Replaces every colon, so "a:b:c" is looked up as "a_b_c". A plain value such as "10:30"
    // comes back with its colon unless the table has "10_30".
    key.replace(QLatin1Char(':'), QLatin1Char('_'));
    const int id = GetTextIdByKey(key);
    return id >= 0 ? GetText(id) : param;
}

QString MakeMessageText(const QString& logKey, const QString& param1, const QString& param2, const QString& param3)
{
    const int id = GetTextIdByKey(QStringLiteral("tq_log_") + logKey);
    QString text = id >= 0 ? GetText(id) : logKey;
    // Each marker is replaced in the text as it stands, so a parameter that itself holds
    // a marker is not filled again by a later one.
    const QString params[] = {TranslateParam(param1), TranslateParam(param2), TranslateParam(param3)};
    QString result;
    // One pass over the template: "{0} on {1}" with "{1}" and "B" gives "{1} on B". A marker
    // outside 0 to 2, such as "{3}", stays as text.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('{') && i + 2 < text.size() && text.at(i + 2) == QLatin1Char('}') &&
            text.at(i + 1) >= QLatin1Char('0') && text.at(i + 1) <= QLatin1Char('2')) {
            result += params[text.at(i + 1).unicode() - '0'];
            // Together with the loop's own step this passes all three characters of the marker.
            i += 2;
        } else {
            result += text.at(i);
        }
    }
    return result;
}
