// Lays each input out as a two-line icon title at several widths: word wrap, character
// wrap with the hyphen and the two "<div>" blocks. No text may crash or read outside it.
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QFontMetrics fm{QFont()};
    long long sink = 0;
    for (int width : {0, 1, 7, 60, 136}) {
        TwoLineLabel::Lines lines;
        if (TwoLineLabel::WrapAtWords(text, fm, width, width, lines))
            sink += lines.line1.size();
        lines = TwoLineLabel::WrapAtChars(text, fm, width, width);
        sink += lines.line1.size() + lines.line2.size();
        if (TwoLineLabel::DivWrap(text, fm, width, width, lines))
            sink += lines.line2.size();
    }
    return sink == -1 ? 1 : 0;
}
