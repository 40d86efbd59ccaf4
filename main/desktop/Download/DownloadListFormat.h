#pragma once
#include <QString>

// Texts of the download list's cells.

// 1023 -> "1023 Bytes", 1536 -> "2 KB", 1048576 -> "1 MB": divided by 1024 while a
// larger unit remains, rounded to the nearest integer at each step.
QString FormatFileSize(qint64 bytes);
// "512.0 B/s", "1.5 KB/s", "1.5 MB/s".
QString FormatSpeed(double bytesPerSecond);
// Time left at this speed: "hh:mm:ss" from one hour on, "mm:ss" below it; empty when
// nothing is left, there is no speed, or a day or more remains.
QString FormatTimeLeft(double bytesPerSecond, qint64 written, qint64 total);
// "%1% (%2)": the percentage written, truncated and held in 0..100, and the total size.
QString FormatProgress(qint64 written, qint64 total);

// Why a download failed. Kept in the task's history record as "kind:number", so that the
// list says it in the language shown when it is read.
enum DOWNLOAD_FAIL_KIND {
    DOWNLOAD_FAIL_NETWORK,  // number: the QNetworkReply::NetworkError
    DOWNLOAD_FAIL_HTTP,     // number: the HTTP status
    DOWNLOAD_FAIL_WEBAPI,   // number: the web-API error code
    DOWNLOAD_FAIL_SHORT,    // the reply ended before its announced length
    DOWNLOAD_FAIL_RANGE,    // a continued download got another part of the file
    DOWNLOAD_FAIL_DISK,     // the file could not be opened, written or named
    DOWNLOAD_FAIL_REQUEST,  // no request could be made for the task
    DOWNLOAD_FAIL_CHECKSUM, // the file's MD5 is not the one the task was given
};
QString MakeDownloadFailReason(DOWNLOAD_FAIL_KIND kind, int number = 0);
// The sentence for a reason; empty for an empty or unknown one.
QString FormatDownloadFailReason(const QString& reason);
