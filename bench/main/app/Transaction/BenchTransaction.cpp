// Two figures of the POS transactions app, each beside a plain Qt equivalent measured in the
// same run, with their ratio (goal: at most 2x). Nothing is asserted. An argument "live" or
// "preview" runs one part only.
//
// 1. Live text: 16 overlays of one device, 320 x 180 each, get a receipt line every 50 ms for
//    ten minutes (12,000 messages, fed without waiting: the keep time never passes, so the
//    text only grows). Per message: every overlay takes the line and paints. The plain
//    reference wraps only the new line with QFontMetrics and paints the same number of lines.
//    Printed per block of 1,000 messages, so growth over time shows.
// 2. Preview: a 200 KB capture re-rendered per poll reply (split into transactions, the raw
//    view of the current one, its filtered view), beside a plain split at the begin text and
//    an HTML escape of the whole capture.
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"
#include "main/app/Transaction/Device/TransPreviewHtml.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kTiles = 16;
constexpr int kMessages = 12000; // ten minutes at one line every 50 ms
constexpr int kBlock = 1000;

QString ReceiptLine(int n)
{
    static const char* const items[] = {"Coffee", "Croissant", "Orange juice", "Sandwich", "Tea"};
    return QStringLiteral("%1 x %2\t%3")
        .arg(n % 3 + 1)
        .arg(QLatin1String(items[n % 5]))
        .arg((n % 97) * 0.35, 6, 'f', 2);
}

// Wraps one line at the limit the overlay uses, measuring each segment plainly.
QStringList PlainWrap(const QString& line, const QFontMetrics& metrics, int limit)
{
    QStringList out;
    QString segment;
    for (QChar c : line) {
        segment += c == QLatin1Char('\t') ? QLatin1Char(' ') : c;
        if (metrics.horizontalAdvance(segment) > limit && segment.size() > 1) {
            out << segment.left(segment.size() - 1);
            segment = segment.right(1);
        }
    }
    out << segment;
    return out;
}

void BenchLiveText()
{
    std::vector<std::unique_ptr<TransOsdMsgWidget>> overlays;
    TransOsdMsgInfo info;
    info.transparency = 40;
    for (int i = 0; i < kTiles; ++i) {
        overlays.emplace_back(new TransOsdMsgWidget);
        overlays.back()->resize(320, 180);
        overlays.back()->SlotSetOsdInfo(info);
        overlays.back()->SlotSetEnabled(true);
    }
    QImage canvas(320, 180, QImage::Format_ARGB32_Premultiplied);
    const QFont font = overlays.front()->GetOsdFont();
    const QFontMetrics metrics(font);
    const int limit = (320 - 12) / 2;
    const int lineHeight = metrics.height() + 4;
    const int shown = (180 - 8) / lineHeight;
    std::vector<QStringList> plainLines(kTiles);

    std::printf("live text, %d tiles, us per message (all tiles): block, ours, plain, ratio\n", kTiles);
    double firstOurs = 0, lastOurs = 0;
    for (int block = 0; block < kMessages / kBlock; ++block) {
        qint64 ours = 0, plain = 0;
        for (int m = 0; m < kBlock; ++m) {
            const int n = block * kBlock + m;
            Json::Value message(Json::objectValue);
            message["content"] = ReceiptLine(n).toStdString();
            message["linebreak"] = "1";
            QElapsedTimer timer;
            timer.start();
            for (auto& overlay : overlays) {
                overlay->SlotWebSocketUpdate(message);
                overlay->render(&canvas);
            }
            ours += timer.nsecsElapsed();

            timer.restart();
            const QString line = ReceiptLine(n);
            for (QStringList& lines : plainLines) {
                lines << PlainWrap(line, metrics, limit);
                while (lines.size() > shown)
                    lines.removeFirst();
                canvas.fill(Qt::transparent);
                QPainter painter(&canvas);
                painter.setFont(font);
                int y = 4;
                for (const QString& l : qAsConst(lines)) {
                    const QRect box(QPoint(4, y), metrics.size(Qt::TextSingleLine, l));
                    painter.fillRect(box, QColor(0, 0, 0, 153));
                    painter.drawText(box, Qt::TextSingleLine, l);
                    y += lineHeight;
                }
            }
            plain += timer.nsecsElapsed();
        }
        const double oursUs = ours / 1000.0 / kBlock;
        const double plainUs = plain / 1000.0 / kBlock;
        if (block == 0)
            firstOurs = oursUs;
        lastOurs = oursUs;
        std::printf("  %2d  %8.1f  %8.1f  %5.2fx\n", block + 1, oursUs, plainUs, oursUs / plainUs);
    }
    std::printf("  last block / first block (ours): %.2fx\n", lastOurs / firstOurs);
}

void BenchPreview()
{
    const TransParsingRule rule(QStringLiteral(
        R"({"begin": {"pattern": "*** START ***"}, "complete": {"pattern": "*** END ***"},
            "cancel": {"pattern": "*** VOID ***"}, "text_rule": [{"find": "\r\n", "type": 0}, {"find": "#", "type": 2}]})"));
    QString capture;
    for (int n = 0; capture.size() < 200 * 1024; ++n) {
        capture += QStringLiteral("*** START ***\r\nReceipt %1\r\n").arg(n);
        for (int i = 0; i < 4; ++i)
            capture += ReceiptLine(n * 4 + i) + QStringLiteral("\r\n");
        capture += n % 7 ? QStringLiteral("TOTAL 12.40\r\n*** END ***\r\n") : QStringLiteral("*** VOID ***\r\n");
    }
    constexpr int kRuns = 20;
    QElapsedTimer timer;
    timer.start();
    int sink = 0;
    for (int r = 0; r < kRuns; ++r) {
        const QStringList transactions = rule.SplitByBegin(capture);
        const int current = transactions.size() / 2;
        sink += TransPreviewHtml::RenderRawView(capture, rule, current).size();
        sink += TransPreviewHtml::FilteredHtml(transactions.at(current), rule).size();
    }
    const double ours = timer.nsecsElapsed() / 1000.0 / kRuns;
    timer.restart();
    for (int r = 0; r < kRuns; ++r) {
        const QStringList transactions = capture.split(QStringLiteral("*** START ***"));
        sink += transactions.size() + capture.toHtmlEscaped().size();
    }
    const double plain = timer.nsecsElapsed() / 1000.0 / kRuns;
    std::printf("preview of a %d KB capture, us per reply: ours %.0f, plain split %.0f, ratio %.2fx (%d)\n",
                int(capture.size() / 1024), ours, plain, ours / plain, sink % 10);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    // "live" or "preview" runs only that part.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == QLatin1String("live"))
        BenchLiveText();
    if (only.isEmpty() || only == QLatin1String("preview"))
        BenchPreview();
    return 0;
}
