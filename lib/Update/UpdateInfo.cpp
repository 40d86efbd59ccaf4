/*
 * Parses an update reply with Qt's JSON classes and reads the build number out of a version text.
 * Only a reply that is an object holding both required members fills the output.
 */
#include "lib/Update/UpdateInfo.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString Member(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}
} // namespace

UpdateReplyStatus ParseUpdateReply(const QByteArray& body, UpdateInfo* info)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Malformed JSON gives a null document, so it ends here together with arrays.
    if (!document.isObject())
        return UpdateReplyStatus::NotAnObject;
    const QJsonObject root = document.object();
    if (!root.contains(QLatin1String("version")) || !root.contains(QLatin1String("installer")))
        return UpdateReplyStatus::MissingMembers;
    // A value of another type converts to an empty object, so its members read as empty strings
    // and the status is still Ok.
    const QJsonObject version = root.value(QLatin1String("version")).toObject();
    const QJsonObject installer = root.value(QLatin1String("installer")).toObject();
    UpdateInfo parsed;
    // Passing all four values in one call keeps a "%1" inside a value from being replaced in turn.
    parsed.Version = QStringLiteral("%1.%2.%3-%4")
                         .arg(Member(version, "major"), Member(version, "minor"), Member(version, "hotfix"),
                              Member(version, "build_number"));
    parsed.Name = Member(installer, "name");
    parsed.Url = Member(installer, "url");
    parsed.Checksum = Member(installer, "checksum");
    if (info)
        *info = parsed;
    return UpdateReplyStatus::Ok;
}

bool GetOfferedBuild(const QString& version, int* build)
{
    const int dash = version.indexOf(QLatin1Char('-'));
    bool ok = false;
    // Without a dash, or with anything but a number after the first one, ok stays false and *build
    // is not written.
    const int number = dash < 0 ? 0 : version.mid(dash + 1).toInt(&ok, 10);
    if (ok && build)
        *build = number;
    return ok;
}
