/*
 * Turns the body of an update reply into an UpdateInfo and extracts the build number from a
 * version text. Parsing distinguishes a body that is no JSON object from one that lacks a required
 * member, and the output is written only on success.
 */
#include "lib/Update/Reply/UpdateInfo.h"

#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonValue.h"

// Read with the project's JSON reader: Qt's own parser loses memory on a reply that
// repeats a key whose value is an object, and this reply comes from outside.
namespace {
QString Member(const Json::Value& object, const char* key)
{
    const Json::Value value = object.get(key, Json::Value());
    return value.type() == Json::stringValue ? QString::fromStdString(value.asString()) : QString();
}
} // namespace

UpdateReplyStatus ParseUpdateReply(const QByteArray& body, UpdateInfo* info)
{
    Json::Value root;
    Json::Reader reader;
    if (!reader.parse(body.constData(), body.constData() + body.size(), root, false) ||
        root.type() != Json::objectValue)
        return UpdateReplyStatus::NotAnObject;
    if (!root.isMember("version") || !root.isMember("installer"))
        return UpdateReplyStatus::MissingMembers;
    const Json::Value version = root.get("version", Json::Value());
    const Json::Value installer = root.get("installer", Json::Value());
    // Stands in for a version or installer that is present but not an object, so Member looks up
    // keys in objects only. It is a named local because the two references below may refer to it
    // until the function returns.
    const Json::Value none(Json::objectValue);
    const Json::Value& versionObject = version.type() == Json::objectValue ? version : none;
    const Json::Value& installerObject = installer.type() == Json::objectValue ? installer : none;
    UpdateInfo parsed;
    // Missing parts leave their separators behind: with none of the four present the text is
    // "..-", in which GetOfferedBuild finds no number.
    parsed.Version = QStringLiteral("%1.%2.%3-%4")
                         .arg(Member(versionObject, "major"), Member(versionObject, "minor"),
                              Member(versionObject, "hotfix"), Member(versionObject, "build_number"));
    parsed.Name = Member(installerObject, "name");
    parsed.Url = Member(installerObject, "url");
    parsed.Checksum = Member(installerObject, "checksum");
    if (info)
        *info = parsed;
    return UpdateReplyStatus::Ok;
}

bool GetOfferedBuild(const QString& version, int* build)
{
    const int dash = version.indexOf(QLatin1Char('-'));
    bool ok = false;
    // Everything after the first dash must be a number: "4.3.0-1234" gives 1234, while
    // "4.3.0-12-rc" fails and leaves *build untouched.
    const int number = dash < 0 ? 0 : version.mid(dash + 1).toInt(&ok, 10);
    if (ok && build)
        *build = number;
    return ok;
}
