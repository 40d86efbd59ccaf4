// Feeds each input to the weekly schedule picker's readers: as a schedule string (both
// readers), and as a ragged grid (a byte per cell value, a zero byte ending a row) given to
// SetSchedules, then paints and reads both strings back. Whatever the input, the picker keeps
// 7 x 48 cells of 0 to 5 and its strings are 336 digits.
#include "main/misc/Schedule/SchedulePicker.h"
#include "resources/Camera/UlvoCameraResources.h"

#include <QApplication>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_schedule_picker";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        InitCameraResources();
        return created;
    }();
    (void)app;
    static SchedulePicker* picker = new SchedulePicker(nullptr);

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<int>(size));
    ScheduleGrid read;
    if (SchedulePicker::ScheduleStringToList(text, read) && read.size() != 7)
        abort();
    picker->SetScheduleString(text);

    ScheduleGrid ragged{QList<int>()};
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            ragged.append(QList<int>());
        else
            ragged.last().append(static_cast<int8_t>(data[i]));
    }
    picker->SetSchedules(ragged, read);
    picker->SetMode(size % 2);
    picker->SlotSelectorChange(size > 0 ? static_cast<int8_t>(data[0]) : 0);
    QImage image(picker->size(), QImage::Format_ARGB32_Premultiplied);
    picker->render(&image);
    for (const QString& out : {picker->GetScheduleString(), picker->GetEdgeScheduleString()}) {
        if (out.size() != SchedulePicker::CELLS)
            abort();
        for (const QChar c : out) {
            if (c < QLatin1Char('0') || c > QLatin1Char('5'))
                abort();
        }
    }
    return 0;
}
