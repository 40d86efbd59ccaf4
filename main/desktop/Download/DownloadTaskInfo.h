#pragma once
#include "lib/Json/JsonValue.h"

#include <QMetaType>
#include <QString>

// Status of a download task; crosses threads in queued signals.
enum DOWNLOAD_TASK_STATUS {
    DOWNLOAD_NONE = 0,
    DOWNLOAD_WAITING = 1,
    DOWNLOAD_FINISHED = 2,
    DOWNLOAD_DOWNLOADING = 3,
    DOWNLOAD_PAUSED = 4,
    DOWNLOAD_CANCELED = 5,
    DOWNLOAD_FAILED = 6,
};
Q_DECLARE_METATYPE(DOWNLOAD_TASK_STATUS)

// Registers DOWNLOAD_TASK_STATUS under its own name; safe to call more than once.
void RegisterDownloadMetaTypes();

// One download: what to fetch, where it goes and how far it is. A plain value.
// Callers fill FileType, FileName, FileSizeByte and JsonParams with HbId (or Url for
// FileType 10, with the file's MD5 in JsonParams "checksum" when it is known); the download
// manager sets the rest.
struct DownloadTaskInfo
{
    int FileType = 0;
    qint64 FileSizeByte = 0;
    QString FileName;
    QString DownloadPath;
    Json::Value JsonParams;
    int HbId = 0;
    QString Url;
    bool NameFromDialog = false; // not persisted
    int Id = -1;
    int Status = DOWNLOAD_NONE;
    QString Account;
    QString Host;

    // The history record of the task.
    Json::Value ToJson() const;
    // A task from a history record; members that are absent or of another kind keep
    // their defaults.
    static DownloadTaskInfo FromJson(const Json::Value& record);

    // Absolute path of the partial file: FileName + ".tarndownload" inside DownloadPath.
    QString PartialFilePath() const;
};

// Kinds of download; each decides the request sent and whether it resumes.
enum DOWNLOAD_FILE_TYPE {
    DOWNLOAD_FILE_SNAPSHOT = 1,
    DOWNLOAD_FILE_RECORDING = 2,
    DOWNLOAD_FILE_RECORDING_RECORDING = 3,
    DOWNLOAD_FILE_SMART_SEARCH = 4,
    DOWNLOAD_FILE_CRYPTO_KEY = 5,
    DOWNLOAD_FILE_LOG = 6,
    DOWNLOAD_FILE_USER_PRIVILEGE = 7,
    DOWNLOAD_FILE_ACTION_RULE = 8,
    DOWNLOAD_FILE_DOOR_LOG = 9,
    DOWNLOAD_FILE_URL = 10,
    DOWNLOAD_FILE_ARCHIVING = 11,
    DOWNLOAD_FILE_IOMODULE = 12,
    DOWNLOAD_FILE_INTERCOM = 13,
    DOWNLOAD_FILE_TRANSACTION = 14,
};

bool IsKnownDownloadFileType(int fileType);
// The MD5 (hexadecimal) a finished file of the task must have; empty when none was given.
QString ExpectedChecksum(const DownloadTaskInfo& task);
// Types 2 and 10 continue from their partial file; every other type starts again.
bool IsResumableFileType(int fileType);
// The text id of the pop-up title shown when a task of the type is queued; 0 for none.
int DownloadTitleTextId(int fileType);

extern const char* const kPartialSuffix; // ".tarndownload"
QString AppendPartialSuffix(const QString& name);
// Cuts as many characters as the suffix has from the end.
QString RemovePartialSuffix(const QString& name);
