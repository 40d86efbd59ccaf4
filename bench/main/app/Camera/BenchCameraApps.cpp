// The per-camera apps' hot paths, each beside plain Qt in the same run:
//  1. the intercom log repainted: 100 compact rows (the log panel beside a tile) and 50 list
//     rows (the intercom app's log), each entry with a 30 KB Base64 JPEG snapshot, through the
//     intercom delegate, beside a plain QStyledItemDelegate drawing pre-decoded pixmaps and the
//     same texts (type, time, user) in rows of the same height; goal: at most 1.5x;
//  2. 50 pushed entries (a push message's "intercomlog") put into the log panel's 100 rows, each
//     at its place by time, beside a plain sorted insert of the same items (a binary search on
//     the rows' times, then the insert and the trim to 100 rows); goal: at most 1.5x;
//  3. the fisheye preview's picture hook on 1080p pictures (a new size now and then, as a
//     stream change brings), beside a hook that only passes the picture on; goal: at most 1.05x
//     of the picture's whole cost, which the plain hook's figure stands for here.
// Prints microseconds (best of several rounds) and the ratio, ours over plain.
#include "BenchTiming.h"
#include "gui/Grid/UlvoListView.h"
#include "lib/Json/JsonValue.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "main/app/Camera/Fisheye/FisheyeSettingViews.h"
#include "main/app/Camera/Intercom/IntercomListDelegate.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "media/common_lib/src/VideoPic.h"
#include "resources/Camera/UlvoCameraResources.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int kSnapshotBytes = 30 * 1024;

double BestMicros(const std::function<void()>& run)
{
    return BestNsPerCall(7, 5, run) / 1000.0;
}

void Report(const char* what, double ours, double plain)
{
    std::printf("%-52s %9.1f us   plain Qt %9.1f us   ratio %.2f\n", what, ours, plain, ours / plain);
}

// A noisy picture compressed until its JPEG is about 30 KB, as a camera's medium snapshot.
QByteArray Snapshot(int seed)
{
    QImage image(320, 180, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x + seed * 7) % 256, (y * 3) % 256, int(rng.bounded(256))));
    QByteArray best;
    for (int quality = 95; quality >= 10; quality -= 5) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        best = jpeg;
        if (jpeg.size() <= kSnapshotBytes)
            break;
    }
    return best;
}

class PlainDelegate : public QStyledItemDelegate
{
public:
    PlainDelegate(const QVector<QPixmap>* pixmaps, int height, QSize thumb)
        : m_pixmaps(pixmaps), m_nHeight(height), m_thumb(thumb)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(200, m_nHeight); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(QRect(r.topLeft() + QPoint(8, 8), m_thumb), m_pixmaps->at(index.row()));
        painter->drawText(r.adjusted(m_thumb.width() + 16, 4, -8, -r.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                          GetIntercomLogTypeText(index.data(kIntercomTypeRole).toInt()));
        // The same texts the rows show: the type (or the sentence), the time and the user.
        const QRect lower = r.adjusted(m_thumb.width() + 16, r.height() / 2, -8, -4);
        painter->drawText(lower, Qt::AlignLeft | Qt::AlignVCenter,
                          QDateTime::fromSecsSinceEpoch(index.data(kIntercomTimeRole).toLongLong())
                              .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        painter->drawText(lower, Qt::AlignRight | Qt::AlignVCenter, index.data(kIntercomUserRole).toString());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

private:
    const QVector<QPixmap>* m_pixmaps;
    int m_nHeight;
    QSize m_thumb;
};

double PaintMicros(QAbstractItemView* view)
{
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    return BestMicros([&] {
        QPainter painter(&image);
        view->viewport()->render(&painter);
    });
}

void BenchIntercom(bool compact, int rows, QSize size)
{
    QStandardItemModel model;
    QVector<QPixmap> decoded;
    for (int i = 0; i < rows; ++i) {
        const QByteArray jpeg = Snapshot(i);
        Json::Value entry(Json::objectValue);
        entry["id"] = i + 1;
        entry["camera_id"] = 3;
        entry["timestamp"] = 1766100000 + i * 60;
        entry["type"] = 1 + i % 7;
        entry["log_user"] = "admin";
        entry["snapshot_medium"] = jpeg.toBase64().toStdString();
        auto* item = new QStandardItem;
        FillIntercomLogItem(item, entry);
        model.appendRow(item);
        decoded.append(QPixmap::fromImage(QImage::fromData(jpeg, "JPEG")));
    }
    UlvoListView ours(nullptr);
    auto* delegate = new IntercomListDelegate(&ours, compact ? 1 : 0);
    ours.setModel(&model);
    ours.SetListDelegate(delegate);
    delegate->SetListView(&ours);
    ours.resize(size);
    ours.show();
    QCoreApplication::processEvents();
    const int height = ours.visualRect(model.index(0, 0)).height();

    QListView plain;
    PlainDelegate plainDelegate(&decoded, height > 0 ? height : 64, QSize(compact ? 48 : 64, 48));
    plain.setItemDelegate(&plainDelegate);
    plain.setUniformItemSizes(true);
    plain.setModel(&model);
    plain.resize(size);
    plain.show();
    QCoreApplication::processEvents();
    const double oursTime = PaintMicros(&ours);
    const double plainTime = PaintMicros(&plain);
    char what[96];
    std::snprintf(what, sizeof what, "%d %s rows repainted (row %d px)", rows, compact ? "compact" : "list", height);
    Report(what, oursTime, plainTime);
}

Json::Value IntercomEntry(int id, qint64 stamp, int type)
{
    Json::Value entry(Json::objectValue);
    entry["id"] = id;
    entry["camera_id"] = 3;
    entry["hbId"] = 0;
    entry["timestamp"] = Json::Int64(stamp);
    entry["type"] = type;
    entry["log_user"] = "admin";
    entry["snapshot_medium"] = "";
    return entry;
}

// The panel's rows: 100 entries a minute apart, newest first; the push: 50 entries between them
// (every other one newer than all, the others at half minutes among the rows).
void BenchPushedEntries()
{
    constexpr qint64 kNewest = 1766100000;
    Json::Value page(Json::objectValue);
    page["data"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 100; ++i)
        page["data"].append(IntercomEntry(1000 - i, kNewest - i * 60, 1 + i % 7));
    Json::Value push(Json::objectValue);
    push["intercomlog"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < 50; ++i) {
        const qint64 stamp = i % 2 == 0 ? kNewest + 60 + i * 60 : kNewest - i * 120 - 30;
        push["intercomlog"].append(IntercomEntry(2000 + i, stamp, 4));
    }

    IntercomLogPanel panel(nullptr, 0);
    panel.SetCamera(0, 3, QStringLiteral("Door"));
    QCoreApplication::processEvents();
    auto* model = qobject_cast<QStandardItemModel*>(panel.GetListView()->model());
    double ours = 1e300;
    for (int round = 0; round < 7; ++round) {
        panel.UpdateLog(page);
        QElapsedTimer timer;
        timer.start();
        panel.UpdateLog(push);
        ours = std::min(ours, timer.nsecsElapsed() / 1000.0);
    }
    const int oursRows = model ? model->rowCount() : -1;

    QStandardItemModel plain;
    QListView plainView;
    plainView.setModel(&plain);
    double reference = 1e300;
    for (int round = 0; round < 7; ++round) {
        plain.clear();
        for (const Json::Value& entry : page["data"]) {
            auto* item = new QStandardItem;
            FillIntercomLogItem(item, entry);
            plain.appendRow(item);
        }
        QElapsedTimer timer;
        timer.start();
        for (const Json::Value& entry : push["intercomlog"]) {
            auto* item = new QStandardItem;
            FillIntercomLogItem(item, entry);
            const qint64 stamp = item->data(kIntercomTimeRole).toLongLong();
            // Rows newest first: the first row not newer than the entry.
            int low = 0;
            int high = plain.rowCount();
            while (low < high) {
                const int mid = (low + high) / 2;
                if (plain.item(mid)->data(kIntercomTimeRole).toLongLong() > stamp)
                    low = mid + 1;
                else
                    high = mid;
            }
            plain.insertRow(low, item);
            if (plain.rowCount() > 100)
                plain.removeRow(plain.rowCount() - 1);
        }
        reference = std::min(reference, timer.nsecsElapsed() / 1000.0);
    }
    char what[96];
    std::snprintf(what, sizeof what, "50 pushed entries into 100 rows (%d rows kept)", oursRows);
    Report(what, ours, reference);
}

// Passes the picture on, as a player without the fisheye window's hook does.
class PassHook : public CMediaDataProcess
{
public:
    int ProcessPicture(VideoPic* picture) override { return picture ? 1 : 0; }
    void OnPictureShown(VideoPic*) override {}
};

void BenchFisheyeHook()
{
    FisheyeSettingDewarpViewPlayer player(nullptr);
    PassHook pass;
    VideoPic picture;
    picture.SetFormat(1920, 1080, 4, true, true);
    VideoPic other;
    other.SetFormat(1280, 720, 4, true, true);
    // Every hundredth picture comes at another size.
    int n = 0;
    auto feed = [&](CMediaDataProcess* hook) { hook->ProcessPicture(++n % 100 == 0 ? &other : &picture); };
    const double oursNs = BestNsPerCall(7, 20000, [&] { feed(&player); });
    const double plainNs = BestNsPerCall(7, 20000, [&] { feed(&pass); });
    const double ours = oursNs / 1000.0;
    const double plain = plainNs / 1000.0;
    QCoreApplication::processEvents();
    // The hook's share of a 1080p picture: the picture's own copy into a frame buffer stands
    // for the least the player spends on it.
    QImage frame(1920, 1080, QImage::Format_RGB32);
    const double copy = BestMicros([&] {
        QImage copied = frame.copy();
        Q_UNUSED(copied);
    });
    std::printf("%-52s %9.1f ns   pass-through %9.1f ns\n", "fisheye hook, 1080p picture", oursNs, plainNs);
    std::printf("%-52s %9.1f us   with the plain hook %9.1f us   ratio %.3f\n", "1080p picture copied plus hook",
                copy + ours, copy + plain, (copy + ours) / (copy + plain));
}
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    InitGuiResources();
    InitCameraResources();
    InitTextKeyTable();
    InitTranslationResources();
    LanguageTranslator translator(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&translator);

    std::printf(
        "ratio = our time / plain Qt time (below 1 is faster); goals: rows and pushes 1.5, picture hook 1.05\n");
    BenchIntercom(true, 100, QSize(300, 700));
    BenchIntercom(false, 50, QSize(700, 520));
    BenchPushedEntries();
    BenchFisheyeHook();
    return 0;
}
