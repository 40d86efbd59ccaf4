// The transaction history over 3,000 transactions with snapshots, read as 60 pages of 50: each
// page filled into the history's model and painted by its row delegate, beside a plain
// QImage decode of the same snapshots and a plain QStandardItemModel fill of as many roles; and
// the check of a 500-record push against the shown entry, beside a raw parse of the push body.
// Printed: microseconds per page (and per push), the plain figure and their ratio. Nothing is
// asserted.
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryRules.h"
#include "main/app/Transaction/TransRecord.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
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
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Json::Value records = Transactions();
    TransHistoryDelegate delegate(nullptr);
    QImage canvas(800, 68, QImage::Format_ARGB32);

    int page = 0;
    const double ours = BestNsPerCall(3, 60, [&] {
        QStandardItemModel model;
        QPainter painter(&canvas);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 800, 68);
        const int first = (page++ % (kTransactions / kPage)) * kPage;
        for (int row = 0; row < kPage; ++row) {
            auto* item = new QStandardItem;
            FillTransactionItem(item, records[Json::ArrayIndex(first + row)]);
            model.setItem(row, 0, item);
            delegate.paint(&painter, option, item->index());
        }
    });
    page = 0;
    const double plain = BestNsPerCall(3, 60, [&] {
        QStandardItemModel model;
        const int first = (page++ % (kTransactions / kPage)) * kPage;
        for (int row = 0; row < kPage; ++row) {
            const Json::Value& record = records[Json::ArrayIndex(first + row)];
            QImage image;
            image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(record["snapshot_medium"].asString())),
                               "JPG");
            auto* item = new QStandardItem;
            item->setData(QPixmap::fromImage(image), Qt::DecorationRole);
            for (int role = 0; role < kRolesPerRow; ++role)
                item->setData(record["id"].asInt() + role, 256 + role);
            model.setItem(row, 0, item);
        }
    });
    std::printf("history page of %d (fill and paint): %.1f us, plain decode and fill %.1f us, ratio %.2f\n", kPage,
                ours / 1000.0, plain / 1000.0, ours / plain);
    std::fflush(stdout);

    Json::Value push(Json::objectValue);
    for (int n = 0; n < 500; ++n) {
        Json::Value record = records[Json::ArrayIndex(n)];
        record.removeMember("snapshot_medium");
        record["hbId"] = 3;  // of another server: every record is looked at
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
