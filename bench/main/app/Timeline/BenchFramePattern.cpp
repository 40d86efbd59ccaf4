#include "BenchFramePattern.h"

#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/common_lib/src/VideoView.h"

#include <QImage>

namespace BenchFramePattern {

QString LavfiSource(const QSize& size, int fps, int seconds)
{
    return QStringLiteral("color=c=black:s=%1x1:r=%2:d=%3,format=gray,"
                          "geq=lum='16+219*mod(floor(N/pow(2\\,X))\\,2)',"
                          "scale=%4:%5:flags=neighbor,noise=alls=8:allf=t")
        .arg(kBits)
        .arg(fps)
        .arg(seconds)
        .arg(size.width())
        .arg(size.height());
}

namespace {
// The number the blocks of one row spell, read through a grey value at (x, y).
template <typename Grey>
int ReadBlocks(int width, int height, Grey grey)
{
    int frame = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int x = (2 * bit + 1) * width / (2 * kBits);
        if (grey(x, height / 2) >= 128)
            frame |= 1 << bit;
    }
    return frame;
}
} // namespace

int ShownFrame(CMediaPlayer* player)
{
    if (!player)
        return -1;
    VideoView* view = player->GetVideoView();
    VideoPic* picture = view ? view->GetCurrentPic() : nullptr;
    int frame = -1;
    if (picture && picture->m_pBuffer && picture->m_BytesPerPixel >= 3 && picture->m_Width >= kBits &&
        picture->m_Height > 0) {
        // Rows of blue, green, red (and a fourth byte): a grey picture reads the same in each.
        frame = ReadBlocks(picture->m_Width, picture->m_Height, [picture](int x, int y) {
            return int(picture->m_pBuffer[qint64(y) * picture->m_Stride + qint64(x) * picture->m_BytesPerPixel + 1]);
        });
    } else if (picture) {
        // A picture held by a renderer: its copy.
        const QImage image = view->GetCurrentImage();
        if (image.width() >= kBits)
            frame =
                ReadBlocks(image.width(), image.height(), [&image](int x, int y) { return qGreen(image.pixel(x, y)); });
    }
    if (picture)
        picture->Release();
    return frame;
}
} // namespace BenchFramePattern
