// Paints each input as a weekly schedule string into an image, in both tile modes: any
// text, of any length and with any characters, paints a picture and nothing else.
#include "gui/Grid/UlvoScheduleDelegate.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_grid_schedule";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        auto* created = new QGuiApplication(argc, argv);
        InitGuiResources();
        return created;
    }();
    (void)app;
    static UlvoScheduleDelegate plain;
    static UlvoScheduleDelegate customized = [] {
        UlvoScheduleDelegate painter;
        painter.SetCustomizeMode(true);
        return painter;
    }();
    const QString schedule = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QImage image(640, 220, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    plain.Paint(&painter, QPoint(0, 0), schedule);
    customized.Paint(&painter, QPoint(11, 9), schedule);
    return ScheduleTileValues(schedule).size() == 1 ? 1 : 0;
}
