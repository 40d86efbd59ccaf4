#pragma once
#include "main/misc/RecordingPlayer/SectionView.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/VideoPic.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QVector>
#include <QtGlobal>

// Sits between a section's player and the section (the player's picture hook): passes
// every picture on to the section and logs each one the section lets show, with when it
// was shown, its media time and the grey level in its middle. Seeing every shown picture
// this way needs no polling, which misses pictures on a loaded machine.
// Installed and removed on the GUI thread; the log is written on the player's output
// thread and read through Shown(), both under m_Mutex.
class ShownPictureTap : public CMediaDataProcess
{
public:
    struct Picture
    {
        qint64 WallNs = 0;  // on this tap's steady clock
        qint64 MediaMs = 0; // the player's display time when it was shown
        int Grey = -1;      // red level of the middle pixel; -1 when the picture has no pixels
    };

    explicit ShownPictureTap(SectionView* section)
        : m_pSection(section), m_pNext(section), m_pPlayer(section ? section->GetPlayer() : nullptr)
    {
        m_Clock.start();
        if (m_pPlayer)
            m_pPlayer->SetMediaDataProcess(this);
    }
    // Hands the hook back to the section when the section still holds the same player
    // (a section that changed players already took the hook off the old one).
    ~ShownPictureTap()
    {
        if (m_pPlayer && m_pSection && m_pSection->GetPlayer() == m_pPlayer && m_pPlayer->GetMediaDataProcess() == this)
            m_pPlayer->SetMediaDataProcess(m_pSection.data());
    }
    ShownPictureTap(const ShownPictureTap&) = delete;
    ShownPictureTap& operator=(const ShownPictureTap&) = delete;

    bool IsInstalled() const { return m_pPlayer != nullptr; }
    qint64 NowNs() const { return m_Clock.nsecsElapsed(); }

    // Forgets what was logged; only pictures shown from now on are kept.
    void Clear()
    {
        QMutexLocker lock(&m_Mutex);
        m_Log.clear();
    }
    QVector<Picture> Shown() const
    {
        QMutexLocker lock(&m_Mutex);
        return m_Log;
    }

    int ProcessPicture(VideoPic* picture) override
    {
        const int visible = m_pNext->ProcessPicture(picture);
        if (visible == 1 && picture) {
            Picture shown;
            shown.WallNs = m_Clock.nsecsElapsed();
            shown.MediaMs = picture->m_TimeStamp;
            shown.Grey = MiddleRed(*picture);
            QMutexLocker lock(&m_Mutex);
            if (m_Log.size() < kMaxLog)
                m_Log.append(shown);
        }
        return visible;
    }
    void OnPictureShown(VideoPic* picture) override { m_pNext->OnPictureShown(picture); }

private:
    static constexpr int kMaxLog = 200000;

    static int MiddleRed(const VideoPic& picture)
    {
        if (!picture.m_pBuffer || picture.m_Width <= 0 || picture.m_Height <= 0 || picture.m_BytesPerPixel < 3)
            return -1;
        const qint64 offset =
            qint64(picture.m_Height / 2) * picture.m_Stride + qint64(picture.m_Width / 2) * picture.m_BytesPerPixel + 2;
        if (picture.m_BufferSize > 0 && offset >= picture.m_BufferSize)
            return -1;
        return picture.m_pBuffer[offset];
    }

    // The section's own lifetime, checked on the GUI thread only.
    QPointer<SectionView> m_pSection;
    // Where pictures go on: the player calls the tap only while it holds the section's
    // player, and a section takes the hook off its player before it goes.
    SectionView* m_pNext;
    CMediaPlayer* m_pPlayer;
    QElapsedTimer m_Clock;
    mutable QMutex m_Mutex;
    QVector<Picture> m_Log;
};
