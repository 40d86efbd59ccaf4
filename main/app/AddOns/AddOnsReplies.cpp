/*
 * Turns the JSON of the add-on replies into plain structs, numbers and flags, and builds texts and
 * one upload header from plain values. The readers go through Member and the typed helpers IntOf,
 * BoolOf and TextOf, which answer a missing or wrongly typed member with a default, so a reader
 * need not check the shape of a reply first. No reply is remembered between calls. Link targets
 * and the values in package error messages are HTML-escaped on their way into the text.
 */
#include "main/app/AddOns/AddOnsReplies.h"

#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"

#include <QStringList>
#include <climits>

namespace {
const Json::Value& Member(const Json::Value& object, const char* name)
{
    // The shared null lets the result be a reference and lets calls nest: with "error" missing,
    // each outer Member receives the null and returns it again. Otherwise the reference points
    // into object, which must outlive it.
    static const Json::Value null;
    return object.isObject() && object.isMember(name) ? object[name] : null;
}

// An integer member that fits an int; anything else, a number out of range included, is the fallback.
int IntOf(const Json::Value& object, const char* name, int fallback)
{
    const Json::Value& value = Member(object, name);
    if (!value.isInt())
        return fallback;
    const Json::Int64 number = value.asInt64();
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
}

bool BoolOf(const Json::Value& object, const char* name, bool fallback)
{
    const Json::Value& value = Member(object, name);
    if (value.isBool())
        return value.asBool();
    // A number counts as a flag, 0 being false and the rest true; the text "true" gives the
    // fallback.
    return value.isInt() ? value.asInt64() != 0 : fallback;
}

QString TextOf(const Json::Value& object, const char* name)
{
    const Json::Value& value = Member(object, name);
    return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

// Fills {0}, {1}, ... in one pass, so a value that itself holds "{1}" stays as it is. The
// values come from the server and land in a rich-text box, hence escaped.
QString FillPlaceholders(const QString& text, const QStringList& values)
{
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{') && i + 2 < text.size() && text[i + 2] == QLatin1Char('}') &&
            text[i + 1].isDigit()) {
            // One digit is read, so "{10}" stays as text. An index without a value, such as {3}
            // with three values, is copied as it stands too.
            const int index = text[i + 1].digitValue();
            if (index < values.size()) {
                result += values[index].toHtmlEscaped();
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

QString LinkStart(const QString& url)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: #0079BC; font-weight: bold; text-decoration:underline;\">")
        .arg(url.toHtmlEscaped());
}
} // namespace

AddOnsPackageInfo ReadPackageInfo(const Json::Value& data)
{
    AddOnsPackageInfo info;
    const Json::Value& package = Member(data, "Info");
    // Without "Info" the defaults go back, even if "blEnabled" is present.
    if (package.isNull())
        return info;
    info.hasInfo = true;
    info.enabled = BoolOf(data, "blEnabled", false);
    // Presence and value are kept apart: a false "autoUpdate" shows an unticked box, a missing one
    // hides the box. Both flags are read beside "Info", not inside it.
    info.hasAutoUpdate = !Member(data, "autoUpdate").isNull();
    info.autoUpdate = BoolOf(data, "autoUpdate", false);
    info.version = TextOf(package, "version");
    info.maintainer = TextOf(package, "maintainer");
    if (info.maintainer.isEmpty())
        info.maintainer = QStringLiteral("Ulvomark Inc.");
    return info;
}

AddOnsUpdateStatus UpdateStatusOf(int status)
{
    // Statuses 2 and 3 share button state 1, while 4, 5 and 6 map to 2, 3 and 4.
    switch (status) {
    case 0:
    case 1:
    case 7:
        return {0, false};
    case 2:
    case 3:
        return {1, true};
    case 4:
        return {2, true};
    case 5:
        return {3, true};
    case 6:
        return {4, true};
    default:
        return {0, true};
    }
}

int ReadCheckUpdateStatus(const Json::Value& data)
{
    // The fallback 1 becomes {0, false} in UpdateStatusOf, so a reply without a status announces
    // no update.
    return IntOf(data, "status", 1);
}

AddOnsProgress ReadDownloadProgress(const Json::Value& data)
{
    return {IntOf(data, "status", 0), IntOf(data, "percent", 0)};
}

QString MakeProgressText(int percent)
{
    return QStringLiteral("%1% %2").arg(percent).arg(TranslateTextKey("edge_storage_task_downloading"));
}

int ReadNewUpdateCount(const Json::Value& data)
{
    return IntOf(data, "newUpdateCnt", 0);
}

bool IsTransactionsStillRunning(const Json::Value& reply)
{
    if (GetErrorCode(reply) != 523)
        return false;
    // A missing level yields null, which is no string, so the answer is false. The value is
    // expected as text: a JSON number 7 does not match.
    const Json::Value& param2 = Member(Member(Member(reply, "error"), "errors"), "param2");
    bool ok = false;
    const int value = param2.isString() ? QString::fromStdString(param2.asString()).toInt(&ok) : 0;
    return ok && value == 7;
}

bool ReadSambaEnabled(const Json::Value& data)
{
    return BoolOf(data, "sambaEnabled", false);
}

QString MakeAddOnsDescText(const QString& text, int descTextId, const QString& localeCode, const QString& modelAnchor,
                           const QString& webHost, const QString& whitePaperUrl)
{
    QString result = text;
    // The text id tells which links the description holds; a text with an id not tested here comes
    // back unchanged.
    if (descTextId == GetTextIdByKey(QStringLiteral("addons_desc_access_controller_with_link"))) {
        result.replace(QLatin1String("{0}"), QStringLiteral("<a href=\"%1\" style=\"color: %2;font: bold;\">")
                                                 .arg(whitePaperUrl.toHtmlEscaped(), QStringLiteral("#0079BC")));
        result.replace(QLatin1String("{1}"), QLatin1String("</a>"));
        return result;
    }
    const bool rigbook = descTextId == GetTextIdByKey(QStringLiteral("rigbook_rb_upgrade_desc"));
    if (!rigbook && descTextId != GetTextIdByKey(QStringLiteral("addons_desc_local_display")))
        return result;
    const QString base = QStringLiteral("https://") + webHost;
    // With locale "en-us" and anchor "X1#addons" the path becomes
    // /en-us/support/download/X1#addons.
    result.replace(
        QLatin1String("{0}"),
        LinkStart(base + QStringLiteral("/%1/support/%2/%3").arg(localeCode, QStringLiteral("download"), modelAnchor)));
    result.replace(QLatin1String("{1}"), QLatin1String("</a>"));
    if (rigbook) {
        result.replace(QLatin1String("{2}"),
                       LinkStart(base + QStringLiteral("/%1/compatibility/camera").arg(localeCode)));
        result.replace(QLatin1String("{3}"), QLatin1String("</a>"));
    }
    return result;
}

AddOnsPkgInfo ReadPkgInfo(bool ok, const Json::Value& data)
{
    AddOnsPkgInfo info;
    info.ok = ok;
    if (ok) {
        info.version = TextOf(data, "version");
        info.maintainer = TextOf(data, "maintainer");
        info.filePath = TextOf(data, "filePath");
        info.service = IntOf(data, "service", 0);
        return info;
    }
    // When errinfo is missing or no object, hasErrInfo stays false and the texts stay empty.
    const Json::Value& errinfo = Member(Member(Member(data, "error"), "errors"), "errinfo");
    if (errinfo.isNull() || !errinfo.isObject())
        return info;
    info.hasErrInfo = true;
    info.key = TextOf(errinfo, "key");
    info.param1 = TextOf(errinfo, "param1");
    info.param2 = TextOf(errinfo, "param2");
    info.param3 = TextOf(errinfo, "param3");
    return info;
}

QString PkgErrorMessage(bool hasKey, const QString& key, const QString& param1, const QString& param2,
                        const QString& param3)
{
    if (!hasKey || key == QLatin1String("empty_file_path"))
        return TranslateTextKey("rigbook_sel_file");
    if (key == QLatin1String("invalid_file"))
        return TranslateTextKey("localdisplay_invalid_file");
    if (key == QLatin1String("forbid_downgrade"))
        return FillPlaceholders(TranslateTextKey("addons_forbid_downgrade"), {param1, param2, param3});
    if (key == QLatin1String("plat_not_support"))
        return FillPlaceholders(TranslateTextKey("rigbook_plat_not_support"), {param1});
    if (key == QLatin1String("tq_ver_too_old"))
        return FillPlaceholders(TranslateTextKey("rigbook_tq_ver_too_old"), {param1});
    // A key not listed above still gets a general message.
    return TranslateTextKey("tq_common_error_invalid");
}

QByteArray MakeQvkContentDisposition(const QString& fileName)
{
    if (fileName.contains(QLatin1Char('\r')) || fileName.contains(QLatin1Char('\n')))
        return QByteArray();
    QByteArray name = fileName.toUtf8();
    // Backslashes go first: in the other order, the backslash put before a quote would itself be
    // doubled, and the quote would end the name early.
    name.replace('\\', "\\\\");
    name.replace('"', "\\\"");
    return "form-data; name=\"addonsQvkFile\"; filename=\"" + name + '"';
}
