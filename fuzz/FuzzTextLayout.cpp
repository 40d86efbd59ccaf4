// Lays out a styled text in a rectangle of any width, zero and negative included, from any
// start point and line height: every call ends with at least one piece and never hangs.
// Input: width, start x and line height (two bytes each, signed), pixel size, then the text.
#include "gui/Grid/Element/TextElement.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstring>

namespace {
int ReadShort(const uint8_t* data)
{
    int16_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_text_layout";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    if (size < 7)
        return 0;
    const int width = ReadShort(data);
    const int startX = ReadShort(data + 2);
    const int lineHeight = ReadShort(data + 4);
    const int pixelSize = int(int8_t(data[6]));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 7), static_cast<int>(size - 7));
    const QRect rect(5, 7, width, 40);
    const TextElement element(text, pixelSize, QColor(Qt::black), 50, (data[6] & 1) != 0);
    const QList<TextPiece> pieces = element.Layout(rect, QPoint(startX, 7), lineHeight);
    if (pieces.isEmpty())
        __builtin_trap();
    // The same text split into runs that share lines.
    const int half = text.size() / 2;
    QPoint pos(startX, 0);
    const QList<TextPiece> runs = TextElement::LayoutRuns(
        {TextElementPtr::create(text.left(half), pixelSize, QColor(), 75, false),
         TextElementPtr::create(text.mid(half), pixelSize, QColor(Qt::red), 50, true), TextElementPtr()},
        rect, lineHeight, &pos);
    return runs.size() + pieces.size() == 0 ? 1 : 0;
}
