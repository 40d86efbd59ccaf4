/*
 * Hashes a file as a stream and compares the hexadecimal digest with the expected text.
 */
#include "lib/Utils/FileChecksum.h"

#include <QCryptographicHash>
#include <QFile>

bool FileMd5Matches(const QString& path, const QString& expectedHex, bool* readable)
{
    if (readable)
        *readable = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (!md5.addData(&file))
        return false;
    // Set only once the whole file was hashed, so true beside a false result means a mismatch.
    if (readable)
        *readable = true;
    return QString::fromLatin1(md5.result().toHex()).compare(expectedHex.trimmed(), Qt::CaseInsensitive) == 0;
}
