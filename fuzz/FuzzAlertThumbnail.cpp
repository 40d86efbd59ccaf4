// Reads each input as the picture of an alert event: the bytes of its "snapshot_medium",
// which the alert lists decode from base64 and shrink to a 160 x 120 thumbnail. Pictures
// of any content and any declared size must give a thumbnail or nothing, never a crash,
// a hang or an allocation of the whole declared size.
#include "lib/Tools/UlvoImageHelpers.h"

#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_alert_thumbnail";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    const QByteArray base64 = QByteArray(reinterpret_cast<const char*>(data), int(size)).toBase64();
    const QByteArray thumb = CreateThumbnail(base64, "JPG", QSize(160, 120));
    if (thumb.isEmpty())
        return 0;
    QImage image;
    if (!image.loadFromData(thumb, "JPG") || image.size() != QSize(160, 120))
        std::abort();
    return 0;
}
