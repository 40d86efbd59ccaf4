/*
 * Converts a download task to and from its history record and answers questions about its kind and
 * its partial file. ToJson and FromJson must agree on member names, because a task is rebuilt from
 * its record when it is resumed after its downloader is gone. The partial file's path is derived
 * from folder and name each time and is not stored.
 */
#include "main/desktop/Download/DownloadTaskInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDir>
#include <QFileInfo>

const char* const kPartialSuffix = ".tarndownload";

void RegisterDownloadMetaTypes()
{
    qRegisterMetaType<DOWNLOAD_TASK_STATUS>("DOWNLOAD_TASK_STATUS");
}

namespace {

// Gives 0 for a member that is missing, not a number or too large for an int, so one bad member
// does not spoil the rest of the record.
int IntMember(const Json::Value& record, const char* name)
{
    int value = 0;
    if (record.isMember(name) && record[name].isNumeric() &&
        !JsonTryConvert(DebugLogger::DOWNLOAD, name, [&] { value = record[name].asInt(); }))
        value = 0;
    return value;
}

QString TextMember(const Json::Value& record, const char* name)
{
    return QString::fromStdString(GetJsonString(record, name, ""));
}

} // namespace

Json::Value DownloadTaskInfo::ToJson() const
{
    Json::Value record(Json::objectValue);
    record["Id"] = Id;
    record["FileType"] = FileType;
    record["FileSizeByte"] = static_cast<Json::Int64>(FileSizeByte);
    record["FileName"] = FileName.toStdString();
    record["DownloadPath"] = DownloadPath.toStdString();
    // Stored as a text inside the record, not as a nested object: {"a":1} becomes the string
    // "{\"a\":1}". FromJson therefore parses it a second time.
    record["JsonParams"] = JsonToString(JsonParams, true);
    record["HbId"] = HbId;
    record["Url"] = Url.toStdString();
    record["Status"] = Status;
    record["Account"] = Account.toStdString();
    record["Host"] = Host.toStdString();
    return record;
}

DownloadTaskInfo DownloadTaskInfo::FromJson(const Json::Value& record)
{
    DownloadTaskInfo task;
    if (!record.isObject())
        return task;
    // IntMember would turn a missing Id into 0; the test keeps the default of -1.
    if (record.isMember("Id"))
        task.Id = IntMember(record, "Id");
    task.FileType = IntMember(record, "FileType");
    if (record.isMember("FileSizeByte") && record["FileSizeByte"].isNumeric()) {
        const double size = record["FileSizeByte"].asDouble();
        // Converting a double outside the qint64 range is undefined, and 9.0e18 lies just below
        // its limit of about 9.22e18. Negative sizes become 0 as well.
        task.FileSizeByte = (size > 0 && size < 9.0e18) ? static_cast<qint64>(size) : 0;
    }
    task.FileName = TextMember(record, "FileName");
    task.DownloadPath = TextMember(record, "DownloadPath");
    if (record.isMember("JsonParams") && record["JsonParams"].isString()) {
        Json::Value params;
        if (Parse(record["JsonParams"].asString(), params, false) == 0)
            task.JsonParams = params;
    }
    task.HbId = IntMember(record, "HbId");
    task.Url = TextMember(record, "Url");
    task.Status = IntMember(record, "Status");
    task.Account = TextMember(record, "Account");
    task.Host = TextMember(record, "Host");
    return task;
}

QString DownloadTaskInfo::PartialFilePath() const
{
    // Creating, measuring and deleting the partial file all use this path, so changing FileName or
    // DownloadPath without renaming the file loses track of it.
    return QFileInfo(QDir(DownloadPath), AppendPartialSuffix(FileName)).absoluteFilePath();
}

bool IsKnownDownloadFileType(int fileType)
{
    // Relies on the enum running from 1 to 14 without gaps; a new type added after the last one
    // needs this limit moved. The default FileType of 0 is unknown.
    return fileType >= DOWNLOAD_FILE_SNAPSHOT && fileType <= DOWNLOAD_FILE_TRANSACTION;
}

QString ExpectedChecksum(const DownloadTaskInfo& task)
{
    if (task.FileType != DOWNLOAD_FILE_URL)
        return QString();
    return QString::fromStdString(GetJsonString(task.JsonParams, "checksum", "")).trimmed();
}

bool IsResumableFileType(int fileType)
{
    return fileType == DOWNLOAD_FILE_RECORDING || fileType == DOWNLOAD_FILE_URL;
}

int DownloadTitleTextId(int fileType)
{
    switch (fileType) {
    case DOWNLOAD_FILE_SNAPSHOT:
        return 3453;
    case DOWNLOAD_FILE_RECORDING:
    case DOWNLOAD_FILE_RECORDING_RECORDING:
    case DOWNLOAD_FILE_SMART_SEARCH:
    case DOWNLOAD_FILE_CRYPTO_KEY:
        return 3401;
    case DOWNLOAD_FILE_LOG:
        return 3425;
    case DOWNLOAD_FILE_USER_PRIVILEGE:
        return 3462;
    case DOWNLOAD_FILE_ACTION_RULE:
        return 8;
    case DOWNLOAD_FILE_DOOR_LOG:
        return 356;
    case DOWNLOAD_FILE_URL:
        return 3241;
    case DOWNLOAD_FILE_ARCHIVING:
        return 200;
    case DOWNLOAD_FILE_IOMODULE:
        return 3417;
    case DOWNLOAD_FILE_INTERCOM:
        return 3416;
    case DOWNLOAD_FILE_TRANSACTION:
        return 4934;
    default:
        return 0;
    }
}

QString AppendPartialSuffix(const QString& name)
{
    return name + QLatin1String(kPartialSuffix);
}

QString RemovePartialSuffix(const QString& name)
{
    // Does not look at what it cuts: "movie.avi.tarndownload" loses 13 characters and gives
    // "movie.avi", while a name of up to 13 characters becomes empty. Without qMax the count could
    // turn negative, and left() would then return the whole name.
    return name.left(qMax(0, name.size() - int(qstrlen(kPartialSuffix))));
}
