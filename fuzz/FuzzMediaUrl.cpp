// Feeds arbitrary text to the media address parser and the other text rules of a stream's
// head: percent decoding, UTF-8 repair, the address split of the demux thread, the
// boundary of a multipart content type, and the codec and audio configuration headers.
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include "media/common_lib/src/Utilities.h"
#include "media/src/DemuxMF.h"
#include "media/src/DemuxThread.h"
#include "media/src/MediaUtils.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString text = QString::fromLatin1(bytes);
    UrlInfo info;
    ParseUrl(&info, QString::fromUtf8(bytes), true);
    ParseUrl(&info, text, false);
    QByteArray part = bytes;
    DecodeUrlPart(&part);
    QByteArray utf = bytes;
    EnsureUTF8(&utf, '?');
    QByteArray strict = bytes;
    EnsureUTF8(&strict, 0);
    QByteArray a, d, p;
    DemuxThread::SplitAddress(bytes, &a, &d, &p);
    MaskUrlSecrets(text);
    EncodeQueryValues(text);
    MultipartFetch::GetBoundaryFrom(bytes);
    QString video, audio;
    DemuxMF::SplitCodecHeader(text, &video, &audio);
    EsFormat format;
    DemuxMF::VideoFormatFromToken(video, bytes, int(size % 2048), &format);
    DemuxMF::AudioFormatFromToken(audio, bytes, int(size % 2048), format.codec, &format);
    return 0;
}
