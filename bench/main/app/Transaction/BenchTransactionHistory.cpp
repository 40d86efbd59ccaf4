// The transaction history over 3,000 transactions with snapshots, read as 60 pages of 50: each
// page filled into the history's model and painted by its row delegate, beside a plain
// QImage decode of the same snapshots and a plain QStandardItemModel fill of as many roles
// whose rows are painted with one QPainter call per picture and text; then both sides again
// without painting. And the check of a 500-record push against the shown entry, beside a raw
// parse of the push body. Printed: microseconds per page (and per push), the plain figure and
// their ratio. Nothing is asserted.
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryRules.h"
#include "main/app/Transaction/TransRecord.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kTransactions = 3000;
constexpr int kPage = 50;
constexpr int kRolesPerRow = 36;

std::string SnapshotText(int seed)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(seed % 255, (seed * 7) % 255, (seed * 13) % 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 70);
    return bytes.toBase64().toStdString();
}

Json::Value Transactions()
{
    Json::Value records(Json::arrayValue);
    const std::string snapshots[] = {SnapshotText(1), SnapshotText(2), SnapshotText(3)};
    for (int n = 0; n < kTransactions; ++n) {
        Json::Value t(Json::objectValue);
        t["id"] = n + 1;
        t["transaction_id"] = 5000 + n;
        t["pos_id"] = 1 + n % 4;
        t["hbId"] = 0;
        t["status"] = 1 + n % 3;
        t["lock"] = n % 7 == 0;
        t["begin_tmstmp"] = 1773000000 + n * 60;
        t["end_tmstmp"] = 1773000000 + n * 60 + 40;
        t["eventId"] = n % 2 ? n : 0;
        t["startTime"] = 1773000000;
        t["startOffset"] = 10;
        t["customEndTime"] = 50;
        t["recording"] = n % 2 == 1;
        for (int line = 0; line < 6; ++line) {
            Json::Value piece(Json::objectValue);
            piece["content"] = "1 x Item " + std::to_string(line) + "        2.40\r\n";
            t["content"].append(piece);
        }
        t["snapshot_medium"] = snapshots[n % 3];
        records.append(t);
    }
    return records;
}

// The plain side's row: the decoded snapshot and the same texts (title, text line, "More"),
// drawn with one QPainter call each, as a list without the shared row framework would.
void PlainPaintRow(QPainter* painter, const QRect& row, const QStandardItem* item, const Json::Value& record)
{
    painter->fillRect(row, QColor("#FFFFFF"));
    const QRect thumb(row.left() + 8, row.top() + 7, 96, 54);
    painter->drawPixmap(thumb, item->data(Qt::DecorationRole).value<QPixmap>());
    QString text;
    for (const Json::Value& piece : record["content"])
        text += QString::fromStdString(piece["content"].asString());
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    const int left = thumb.right() + 10;
    painter->drawText(QRect(left, row.top() + 12, 400, 18), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("%1 (%2)").arg(record["begin_tmstmp"].asInt()).arg(record["pos_id"].asInt()));
    painter->drawText(QRect(left, row.top() + 34, 400, 18), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, 400));
    painter->drawText(QRect(row.right() - 200, row.top() + 34, 190, 18), Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("More"));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
}

QStandardItem* PlainFill(const Json::Value& record)
{
    QImage image;
    image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(record["snapshot_medium"].asString())), "JPG");
    auto* item = new QStandardItem;
    item->setData(QPixmap::fromImage(image), Qt::DecorationRole);
    for (int role = 0; role < kRolesPerRow; ++role)
        item->setData(record["id"].asInt() + role, 256 + role);
    return item;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Our rows show what the operator sees: the texts of the interface language ("More",
    // "Canceled") and the icons. Without them each row drew its text keys in their place
    // ("transactions_transactions_more", underlined, beside the plain side's "More").
    InitGuiResources();
    InitTextKeyTable();
    InitTranslationResources();
    LanguageTranslator translator(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&translator);
    const Json::Value records = Transactions();
    TransHistoryDelegate delegate(nullptr);
    QImage canvas(800, 68, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 800, 68);

    // Each side fills a page of 50 into a fresh model and, when asked, paints each row once:
    // ours through the history's model fill and row delegate, the plain one as above.
    const auto ourPage = [&](int page, bool paint) {
        QStandardItemModel model;
        QPainter painter(&canvas);
        const int first = (page % (kTransactions / kPage)) * kPage;
        for (int row = 0; row < kPage; ++row) {
            auto* item = new QStandardItem;
            FillTransactionItem(item, records[Json::ArrayIndex(first + row)]);
            model.setItem(row, 0, item);
            if (paint)
                delegate.paint(&painter, option, item->index());
        }
    };
    const auto plainPage = [&](int page, bool paint) {
        QStandardItemModel model;
        QPainter painter(&canvas);
        const int first = (page % (kTransactions / kPage)) * kPage;
        for (int row = 0; row < kPage; ++row) {
            const Json::Value& record = records[Json::ArrayIndex(first + row)];
            QStandardItem* item = PlainFill(record);
            model.setItem(row, 0, item);
            if (paint)
                PlainPaintRow(&painter, option.rect, item, record);
        }
    };
    // The two sides take turns, round by round, so that the other work of a shared machine
    // weighs on both alike; the best round of each counts.
    for (const bool paint : {true, false}) {
        double ours = 1e300;
        double plain = 1e300;
        for (int round = 0; round < 5; ++round) {
            int page = 0;
            ours = std::min(ours, BestNsPerCall(1, 60, [&] { ourPage(page++, paint); }));
            page = 0;
            plain = std::min(plain, BestNsPerCall(1, 60, [&] { plainPage(page++, paint); }));
        }
        std::printf("history page of %d (%s): %.1f us, plain decode and fill%s %.1f us, ratio %.2f\n", kPage,
                    paint ? "fill and paint" : "fill only", ours / 1000.0, paint ? " and paint" : "", plain / 1000.0,
                    ours / plain);
        std::fflush(stdout);
    }

    Json::Value push(Json::objectValue);
    for (int n = 0; n < 500; ++n) {
        Json::Value record = records[Json::ArrayIndex(n)];
        record.removeMember("snapshot_medium");
        record["hbId"] = 3; // of another server: every record is looked at
        push["transactionslog"].append(record);
    }
    const std::string body = JsonToString(push, true);
    Json::Value shown(Json::objectValue);
    shown["hbId"] = 0;
    shown["filterKeyword"] = "Item 9";
    const double check = BestNsPerCall(5, 20, [&] {
        Json::Value parsed;
        Parse(body, parsed, false);
        (void)TransPushNeedsReload(parsed, shown, false);
    });
    const double parse = BestNsPerCall(5, 20, [&] {
        Json::Value parsed;
        Parse(body, parsed, false);
    });
    std::printf("push of 500 records (parse and check): %.1f us, raw parse %.1f us, ratio %.2f\n", check / 1000.0,
                parse / 1000.0, check / parse);
    std::fflush(stdout);
    return 0;
}
