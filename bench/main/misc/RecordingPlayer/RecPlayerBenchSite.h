#pragma once
#include "BenchTestServer.h"
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class RecPlayerMainWin;

// What the recording-player benchmarks share: a recording made with Debian's ffmpeg,
// served by the local test server, and a player window playing it. The recording is
// H.264 at 25 pictures a second with a key picture every second and the movie box first;
// every picture is one flat grey whose luma is four times its second, so a shown picture
// tells which second it belongs to (recordings up to 63 s). GUI thread.
class RecPlayerBenchSite
{
public:
    static constexpr int kPictureMs = 40;

    RecPlayerBenchSite();
    ~RecPlayerBenchSite();

    // Makes the recording as the command line asks (--size WxH, default 640x360; --length
    // in seconds, default 60, held to 20 to 63), starts the server with it and logs in
    // there; false, with a line on stderr, when any step failed.
    bool Start(const QStringList& args);
    // A new player window playing the recording from its start, owned by the caller;
    // nullptr, with a line on stderr, when it did not play within 20 s.
    RecPlayerMainWin* OpenPlaying();
    // The address the player fetches the recording from.
    QString Url() const { return m_strUrl; }
    int Length() const { return m_nLength; }
    QString Size() const { return m_strSize; }

private:
    QTemporaryDir m_Dir;
    BenchTestServer m_Server;
    QStandardItemModel m_Rows;
    QString m_strUrl;
    QString m_strSize;
    int m_nLength = 0;
};
