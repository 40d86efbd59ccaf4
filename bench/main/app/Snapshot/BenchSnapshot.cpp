// The snapshot editor's blur of a 1920 x 1080 region (radius 30) beside a plain two-pass box
// blur of the same radius over the same picture (goal: at most 2), and 3,000 snapshots paged
// by 50 into the list model and painted in the thumbnail view beside a plain item model in
// a plain icon-mode list view (goal: at most 1.5). Each line prints our figure, the plain one
// and their ratio; nothing is asserted.
#include "BenchTiming.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "main/app/Snapshot/SnapshotDelegates.h"
#include "main/app/Snapshot/SnapshotListWidget.h"
#include "main/app/Snapshot/Rules/StackBlur.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <cstdio>
#include <vector>

namespace {
QImage Picture()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xFF000000u | (seed >> 8);
        }
    }
    return image;
}

// A sliding-sum box blur, horizontal then vertical, edges clamped: the plain reference.
void BoxBlur(QImage& image, int r)
{
    const int w = image.width(), h = image.height();
    std::vector<int> buf(size_t(w) * h * 3), tmp(buf.size());
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            buf[(size_t(y) * w + x) * 3] = qRed(line[x]);
            buf[(size_t(y) * w + x) * 3 + 1] = qGreen(line[x]);
            buf[(size_t(y) * w + x) * 3 + 2] = qBlue(line[x]);
        }
    }
    const int div = 2 * r + 1;
    auto pass = [&](int lines, int length, size_t lineStep, size_t step, std::vector<int>& in, std::vector<int>& out) {
        for (int l = 0; l < lines; ++l) {
            const size_t base = l * lineStep;
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += in[base + std::min(std::max(k, 0), length - 1) * step + c];
                for (int i = 0; i < length; ++i) {
                    out[base + i * step + c] = sum / div;
                    sum += in[base + std::min(i + r + 1, length - 1) * step + c] -
                           in[base + std::max(i - r, 0) * step + c];
                }
            }
        }
    };
    pass(h, w, size_t(w) * 3, 3, buf, tmp);
    pass(w, h, 3, size_t(w) * 3, tmp, buf);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int* p = &buf[(size_t(y) * w + x) * 3];
            line[x] = qRgb(p[0], p[1], p[2]);
        }
    }
}
} // namespace

QList<Json::Value> SnapshotRecords(int count)
{
    QImage thumb(160, 90, QImage::Format_RGB32);
    thumb.fill(QColor(40, 120, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    thumb.save(&buffer, "JPG");
    const std::string base64 = jpeg.toBase64().toStdString();
    QList<Json::Value> records;
    for (int i = 0; i < count; ++i) {
        Json::Value r(Json::objectValue);
        r["id"] = i + 1;
        r["camName"] = "Camera " + std::to_string(i % 36);
        r["createdTm"] = 1709280000 + i * 60;
        r["videoTm"] = 1709280000 + i * 60;
        r["displayTm"] = 1709280000 + i * 60;
        r["width"] = 1920;
        r["height"] = 1080;
        r["byteSize"] = 250000;
        r["locked"] = i % 7 == 0;
        r["modifiedCnt"] = 0;
        r["fileName"] = "Camera-" + std::to_string(i) + "-042.jpg";
        r["recordId"] = "0_" + std::to_string(i + 1);
        r["imageData"] = base64;
        records.append(r);
    }
    return records;
}

// Pages through every record by 50, as the list loads them, painting the view after each
// page and scrolling it to its end.
template <typename Fill>
void PageThrough(QAbstractItemView* view, QStandardItemModel* model, const QList<Json::Value>& records, Fill fill)
{
    for (int start = 0; start < records.size(); start += 50) {
        model->removeRows(0, model->rowCount());
        for (int row = 0; row < 50 && start + row < records.size(); ++row)
            model->setItem(row, 0, fill(records[start + row]));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        view->viewport()->grab();
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    {
        const QList<Json::Value> records = SnapshotRecords(3000);
        QStandardItemModel oursModel, plainModel;
        UlvoThumbnailView thumbs(nullptr);
        auto* delegate = new SnapshotThumbnailDelegate(&thumbs);
        thumbs.SetSourceModel(&oursModel);
        thumbs.SetThumbnailDelegate(delegate);
        thumbs.resize(1200, 700);
        QListView plainView;
        plainView.setViewMode(QListView::IconMode);
        plainView.setModel(&plainModel);
        plainView.resize(1200, 700);
        const double oursNs = BestNsPerCall(3, 1, [&] {
            PageThrough(&thumbs, &oursModel, records, [](const Json::Value& r) {
                auto* item = new QStandardItem(QString());
                FillSnapshotItem(item, r, false, 0);
                return item;
            });
        });
        const double plainNs = BestNsPerCall(3, 1, [&] {
            PageThrough(&plainView, &plainModel, records, [](const Json::Value& r) {
                QPixmap picture;
                picture.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(r["imageData"].asString())),
                                     "JPG");
                auto* item = new QStandardItem(QIcon(picture), QString::fromStdString(r["camName"].asString()));
                item->setData(r["id"].asInt(), Qt::UserRole);
                return item;
            });
        });
        std::printf("%-34s %9.2f ms   plain %8.2f ms   ratio %6.2f\n", "3000 snapshots paged, thumbnails", oursNs / 1e6,
                    plainNs / 1e6, oursNs / plainNs);
    }
    const QImage source = Picture();
    QImage ours = source.copy(), plain = source.copy();
    const double oursNs = BestNsPerCall(5, 2, [&] { StackBlur(ours, ours.rect(), 30); });
    const double plainNs = BestNsPerCall(5, 2, [&] { BoxBlur(plain, 30); });
    std::printf("%-34s %9.2f ms   plain %8.2f ms   ratio %6.2f\n", "stack blur 1920x1080 r30", oursNs / 1e6,
                plainNs / 1e6, oursNs / plainNs);
    return 0;
}
