#pragma once
#include <QByteArray>
#include <QString>

// The client installer the update service offers.
struct UpdateInfo
{
    QString Version;  // "<major>.<minor>.<hotfix>-<build>"
    QString Name;     // the installer's file name
    QString Url;      // where to download it
    QString Checksum; // its MD5, hexadecimal
};

// Reads a reply of the update service into *info. Members that are not strings read as
// empty, so numeric version members give a Version of dots and a dash only.
enum class UpdateReplyStatus { Ok, NotAnObject, MissingMembers };
UpdateReplyStatus ParseUpdateReply(const QByteArray& body, UpdateInfo* info);

// The build number of a Version text; false when it carries none.
bool GetOfferedBuild(const QString& version, int* build);
