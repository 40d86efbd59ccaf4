/*
 * Serves a local file as a byte source. Open sets the size, capabilities and state, Read advances
 * the position until the end sets STATE_EOF, and a successful Seek clears that bit so reading can
 * go on. Close must come before another Open.
 */
#include "media/src/AccessFile.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/MediaStatus.h"
#include <QFileInfo>

AccessFile::AccessFile(GlobalInfoBase* registry) : AccessBase(QStringLiteral("AccessFile"), registry)
{
    RegisterModule();
}

AccessFile::~AccessFile()
{
    // Closed here because a base destructor can no longer reach this class's Close.
    if (IsReady())
        Close();
    UnregModule();
}

int AccessFile::Open(const QString& url)
{
    // A second Open is refused and leaves the open file, its position and its state as they are.
    if (m_File.isOpen()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "A File is not closed");
        return MediaStatus::ACCESS_FAILED;
    }
    const QFileInfo info(url);
    if (!info.exists()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to read (%s)", "No such file or directory");
        return MediaStatus::ACCESS_FAILED;
    }
    if (info.isDir()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Ignoring directory");
        return MediaStatus::ACCESS_FAILED;
    }
    m_File.setFileName(url);
    if (!m_File.open(QIODevice::ReadOnly))
        return MediaStatus::ACCESS_CANNOT_OPEN;
    // A sequential source, such as a pipe, has no known length, so its size is given as 0.
    m_Capability = m_File.isSequential() ? 0 : (CAN_SEEK | CAN_FASTSEEK);
    m_Size = m_File.isSequential() ? 0 : m_File.size();
    m_Position = 0;
    m_State = STATE_OPENED;
    SetModReady();
    return MediaStatus::ACCESS_OK;
}

int AccessFile::Close()
{
    m_State = 0;
    m_Capability = 0;
    if (m_File.isOpen())
        m_File.close();
    ClearReady();
    return MediaStatus::ACCESS_OK;
}

int64_t AccessFile::Read(uint8_t* buffer, int64_t length)
{
    // Once the end is reached, the file is not asked again until a Seek succeeds.
    if (length <= 0 || !buffer || HasState(STATE_EOF))
        return 0;
    const qint64 n = m_File.read(reinterpret_cast<char*>(buffer), length);
    if (n > 0) {
        // Fewer bytes than asked for may come, so the position follows what was delivered.
        m_Position += n;
        return n;
    }
    if (n == 0) {
        m_State |= STATE_EOF;
        return 0;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to read (%s)",
             m_File.errorString().toUtf8().constData());
    m_State |= STATE_EOF;
    return 0;
}

int AccessFile::Seek(int64_t position)
{
    m_Capability |= CAN_SEEK | CAN_FASTSEEK;
    // The end bit and the position change only on success; a negative or failed seek leaves both
    // alone.
    if (position >= 0 && m_File.seek(position)) {
        m_State &= ~static_cast<uint32_t>(STATE_EOF);
        m_Position = position;
        return MediaStatus::ACCESS_OK;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Failed to do file seek (%s)",
             m_File.errorString().toUtf8().constData());
    return MediaStatus::ACCESS_SEEK_FAILED;
}
