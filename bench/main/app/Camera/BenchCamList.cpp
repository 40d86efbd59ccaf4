// The camera window's rows and painting on a server of 3,000 cameras, each beside plain Qt
// in the same run:
//  1. a 50-row page: the List reply parsed and written into the rows (every role, sort
//     keys, the id lookup) and sorted; a change of sort (a new page in IP order); a push
//     of 50 changed cameras of the page. The reference parses the same text with the same
//     reader and copies the same fields into a plain QStandardItemModel; goal: at most 1.5x;
//  2. painting a page's viewport in the list and in the thumbnail view through the camera
//     delegates, beside a plain QStyledItemDelegate drawing the same status images and
//     texts on plain views of the same geometry; goal: at most 2x;
//  3. the thumbnail view of all 3,000 cameras scrolled a viewport at a time: the first paint
//     of cells never shown before (cold) and the same viewport again (warm), each step
//     beside the plain view's; goal: at most 1.5x.
// Prints microseconds (best of several rounds; the scroll, medians of its steps with the
// per-step ratios' spread) and the ratio, ours over plain.
#include "BenchStats.h"
#include "BenchTiming.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/List/CamListPaint.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"
#include "main/app/Camera/List/CamThumbnailDelegate.h"
#include "resources/Camera/UlvoCameraResources.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kCameras = 3000;
constexpr int kPage = 50;
constexpr int kRounds = 7;
constexpr int kRepeats = 20;

long long g_sink = 0;

const char* const kVendors[] = {"Axis", "Vivotek", "Hanwha", "Bosch", "Hikvision", "Dahua", "User Define", "ONVIF"};
const int kStatuses[] = {1, 1, 1, 1, 2, 3, 7, 8, 11, 16};

Json::Value MakeCamera(int id, int updateTime)
{
    Json::Value cam(Json::objectValue);
    cam["id"] = id;
    cam["camIdOnRecServer"] = 0;
    cam["name"] = QStringLiteral("Camera %1").arg((id * 7919) % kCameras, 4, 10, QLatin1Char('0')).toStdString();
    cam["vendor"] = kVendors[id % 8];
    cam["model"] = QStringLiteral("Model-%1").arg(id % 53).toStdString();
    cam["host"] = QStringLiteral("10.%1.%2.%3").arg(id % 7).arg(id / 250).arg(id % 250).toStdString();
    cam["port"] = 80 + id % 3;
    cam["volume_space"] = 12.5 + id % 100;
    cam["ownerHbId"] = id % 4;
    cam["recStatus"] = id % 2;
    cam["camStatus"] = kStatuses[id % 10];
    cam["status_flags"] = id % 29 == 0 ? 1 : 0;
    cam["enabled"] = kStatuses[id % 10] != 7;
    cam["type"] = 1 + id % 4;
    cam["audioType"] = id % 3;
    cam["is_rotated_by_date"] = true;
    cam["rotation_by_date"] = 30;
    cam["is_rotated_by_space"] = false;
    cam["rotation_by_space"] = 0;
    cam["camRecShare"] = "surveillance";
    cam["camRecVolume"] = "/volume1";
    cam["camRecShareMountType"] = 0;
    cam["camRecStorageStatus"] = 0;
    cam["blThirdStream"] = id % 5 == 0;
    Json::Value& streams = cam["stm_info"];
    for (int i = 0; i < 3; ++i) {
        streams[i]["resolution"] = i == 0 ? "1920x1080" : i == 1 ? "1280x720" : "640x480";
        streams[i]["fps"] = 30 / (i + 1);
    }
    cam["audioOut"] = id % 2 == 0;
    cam["presetNum"] = id % 9;
    cam["ptzCap"] = id % 6;
    cam["stmFisheyeType"] = 0;
    cam["snapshot_path"] = "";
    cam["blDisableRec"] = false;
    cam["update_time"] = updateTime;
    cam["blPtzShowIcon"] = id % 6 != 0;
    cam["DINum"] = id % 3;
    cam["DONum"] = id % 2;
    cam["blLiveviewPriv"] = true;
    cam["enableMulticast"] = false;
    cam["deviceType"] = 1;
    return cam;
}

// The server's page: the 3,000 cameras in the asked order, `count` (a page of 50) from the start.
std::string ListReply(const std::vector<Json::Value>& cameras, const char* key, int count = kPage)
{
    std::vector<const Json::Value*> order;
    for (const Json::Value& cam : cameras)
        order.push_back(&cam);
    std::stable_sort(order.begin(), order.end(), [key](const Json::Value* a, const Json::Value* b) {
        return (*a)[key].asString() > (*b)[key].asString();
    });
    Json::Value reply(Json::objectValue);
    reply["data"]["total"] = kCameras;
    Json::Value& list = reply["data"]["cameras"];
    list = Json::Value(Json::arrayValue);
    for (int i = 0; i < count && i < int(order.size()); ++i)
        list.append(*order[i]);
    return Json::FastWriter().write(reply);
}

// A camUpdate push carrying the page's 50 cameras, each with a new state.
std::string PushBody(const std::string& pageReply)
{
    Json::Value page;
    Json::Reader().parse(pageReply, page, false);
    Json::Value body(Json::objectValue);
    Json::Value& list = body["camRecord"]["updData"]["data"]["cameras"];
    list = Json::Value(Json::arrayValue);
    for (const Json::Value& cam : page["data"]["cameras"]) {
        Json::Value changed = cam;
        changed["camStatus"] = cam["camStatus"].asInt() == 1 ? 3 : 1;
        changed["update_time"] = cam["update_time"].asInt() + 1;
        list.append(changed);
    }
    return Json::FastWriter().write(body);
}

double BestMicros(const std::function<void()>& run)
{
    return BestNsPerCall(kRounds, kRepeats, run) / 1000.0;
}

void Report(const char* what, double ours, double plain)
{
    std::printf("%-44s %9.1f us   plain Qt %9.1f us   ratio %.2f\n", what, ours, plain, ours / plain);
}

// The camera window's handling of a page: rows written from the records, the id lookup
// kept, the sort role applied.
struct CamPage
{
    QStandardItemModel model;
    QHash<int, QStandardItem*> rowsById;
    int sortRole = CAM_ROLE_SORT_NAME;
    int sortOrder = 1;

    void Load(const std::string& text)
    {
        Json::Value reply;
        Json::Reader().parse(text, reply, false);
        model.removeRows(0, model.rowCount());
        rowsById.clear();
        const Json::Value& cameras = reply["data"]["cameras"];
        for (Json::Value::ArrayIndex i = 0; i < cameras.size(); ++i) {
            auto* item = new QStandardItem;
            FillCamItem(item, cameras[i], sortRole, sortOrder);
            model.setItem(int(i), 0, item);
            rowsById.insert(CamRecInt(cameras[i], "id", 0), item);
        }
        model.setSortRole(sortRole);
        model.sort(0, sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    }

    void Push(const std::string& text, const Json::Value& entry)
    {
        Json::Value body;
        Json::Reader().parse(text, body, false);
        const Json::Value& cameras = body["camRecord"]["updData"]["data"]["cameras"];
        for (Json::Value::ArrayIndex i = 0; i < cameras.size(); ++i) {
            const Json::Value& camera = cameras[i];
            g_sink += IsCamRecordInEntry(camera, entry, QStringLiteral("server"));
            if (QStandardItem* item = rowsById.value(CamRecInt(camera, "id", 0)))
                FillCamItem(item, camera, sortRole, sortOrder);
        }
    }
};

// The plain reference: the same fields copied as they stand into a QStandardItemModel.
struct PlainPage
{
    QStandardItemModel model;
    QHash<int, QStandardItem*> rowsById;
    int sortRole = Qt::UserRole + 3;

    static void Fill(QStandardItem* item, const Json::Value& cam)
    {
        int role = Qt::UserRole + 1;
        for (const std::string& key : cam.getMemberNames()) {
            const Json::Value& value = cam[key];
            if (value.isString())
                item->setData(QString::fromStdString(value.asString()), role);
            else if (value.isBool())
                item->setData(value.asBool(), role);
            else if (value.isInt())
                item->setData(value.asInt(), role);
            else if (value.isDouble())
                item->setData(value.asDouble(), role);
            else if (value.isArray())
                for (const Json::Value& stream : value) {
                    item->setData(QString::fromStdString(stream["resolution"].asString()), ++role);
                    item->setData(stream["fps"].asInt(), ++role);
                }
            ++role;
        }
    }

    void Load(const std::string& text)
    {
        Json::Value reply;
        Json::Reader().parse(text, reply, false);
        model.removeRows(0, model.rowCount());
        rowsById.clear();
        const Json::Value& cameras = reply["data"]["cameras"];
        for (Json::Value::ArrayIndex i = 0; i < cameras.size(); ++i) {
            auto* item = new QStandardItem;
            Fill(item, cameras[i]);
            model.setItem(int(i), 0, item);
            rowsById.insert(cameras[i]["id"].asInt(), item);
        }
        model.setSortRole(sortRole);
        model.sort(0, Qt::DescendingOrder);
    }

    void Push(const std::string& text)
    {
        Json::Value body;
        Json::Reader().parse(text, body, false);
        const Json::Value& cameras = body["camRecord"]["updData"]["data"]["cameras"];
        for (Json::Value::ArrayIndex i = 0; i < cameras.size(); ++i)
            if (QStandardItem* item = rowsById.value(cameras[i]["id"].asInt()))
                Fill(item, cameras[i]);
    }
};

void BenchRows()
{
    std::vector<Json::Value> cameras;
    for (int id = 1; id <= kCameras; ++id)
        cameras.push_back(MakeCamera(id, 1000 + id));
    const std::string byName = ListReply(cameras, "name");
    const std::string byIp = ListReply(cameras, "host");
    const std::string push = PushBody(byName);
    Json::Value entry(Json::objectValue);
    entry["category"] = "server";
    entry["entry"] = "-1";

    CamPage ours;
    PlainPage plain;
    Report("page load (50 of 3,000, name desc)", BestMicros([&] { ours.Load(byName); }),
           BestMicros([&] { plain.Load(byName); }));
    Report("sort change (new page in IP order)", BestMicros([&] {
               ours.sortRole = ours.sortRole == CAM_ROLE_SORT_IP ? CAM_ROLE_SORT_NAME : CAM_ROLE_SORT_IP;
               g_sink += MakeSortInfo(ours.sortRole, ours.sortOrder).size();
               ours.Load(ours.sortRole == CAM_ROLE_SORT_IP ? byIp : byName);
           }),
           BestMicros([&] {
               plain.sortRole = plain.sortRole == Qt::UserRole + 3 ? Qt::UserRole + 4 : Qt::UserRole + 3;
               plain.Load(plain.sortRole == Qt::UserRole + 4 ? byIp : byName);
           }));
    ours.sortRole = CAM_ROLE_SORT_NAME;
    ours.Load(byName);
    plain.Load(byName);
    Report("push of 50 changed cameras", BestMicros([&] { ours.Push(push, entry); }),
           BestMicros([&] { plain.Push(push); }));
}

// Roles of the plain reference: the texts and pixmaps of a row as a plain model holds them,
// made once before painting.
enum PlainRole {
    PLAIN_TITLE = Qt::UserRole + 900,
    PLAIN_TITLE_COLOR,
    PLAIN_ADDRESS,
    PLAIN_STORAGE,
    PLAIN_SERVER,
    PLAIN_IMAGE,
    PLAIN_LARGE_IMAGE,
    PLAIN_WARN,
};

void AddPlainRoles(QStandardItemModel* model)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row);
        const QModelIndex index = item->index();
        const int status = index.data(CAM_ROLE_STATUS).toInt();
        const int flags = index.data(CAM_ROLE_STATUS_FLAGS).toInt();
        const CamStatusDisplay display =
            GetCamStatusTextColor(status, flags, index.data(CAM_ROLE_REC_STORAGE_STATUS).toInt(),
                                  index.data(CAM_ROLE_DISABLE_REC).toBool(), status == 2, status != 7);
        item->setData(QString(index.data(CAM_ROLE_NAME).toString() + QLatin1Char(' ') + display.text), PLAIN_TITLE);
        item->setData(display.color, PLAIN_TITLE_COLOR);
        item->setData(
            QStringLiteral("%1:%2").arg(index.data(CAM_ROLE_HOST).toString()).arg(index.data(CAM_ROLE_PORT).toInt()),
            PLAIN_ADDRESS);
        item->setData(CamListPaint::OccupiedText(index, false), PLAIN_STORAGE);
        item->setData(QStringLiteral("[%1]").arg(GetRecServerName(index.data(CAM_ROLE_OWNER_HB_ID).toInt())),
                      PLAIN_SERVER);
        item->setData(CamListPaint::DefaultThumbnail(status, false), PLAIN_IMAGE);
        item->setData(CamListPaint::DefaultThumbnail(status, true), PLAIN_LARGE_IMAGE);
        item->setData(CamListPaint::WarnIcon(status, flags, nullptr), PLAIN_WARN);
    }
}

// Plain painting of the same things: the status image, the name with its state, the warning
// icon, the address, the storage and the server texts (elided to their boxes) and the expand
// button of a row; the image, name and state under a thumbnail.
class PlainDelegate : public QStyledItemDelegate
{
public:
    PlainDelegate(QSize cell, bool thumbnails) : m_cell(cell), m_thumbnails(thumbnails)
    {
        m_expand = QPixmap(QStringLiteral(":/gui/images/1x/FieldSet/fieldset_expand_down_normal.png"));
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_cell; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        painter->fillRect(r, Qt::white);
        const QFontMetrics metrics(painter->font());
        auto text = [&](const QRect& box, int role, int align) {
            painter->drawText(box, align | Qt::AlignVCenter,
                              metrics.elidedText(index.data(role).toString(), Qt::ElideRight, box.width()));
        };
        painter->setPen(index.data(PLAIN_TITLE_COLOR).value<QColor>());
        const QPixmap warn = index.data(PLAIN_WARN).value<QPixmap>();
        if (m_thumbnails) {
            const QRect imageRect(r.left() + 10, r.top() + 10, 160, 120);
            painter->drawPixmap(imageRect, index.data(PLAIN_LARGE_IMAGE).value<QPixmap>());
            text(QRect(r.left() + 10, imageRect.bottom() + 6, 160, 18), PLAIN_TITLE, Qt::AlignLeft);
            if (!warn.isNull())
                painter->drawPixmap(r.left() + 174, imageRect.bottom() + 6, warn);
            painter->setPen(CamListPaint::kSubText);
            text(QRect(r.left() + 10, imageRect.bottom() + 24, 160, 18), PLAIN_STORAGE, Qt::AlignLeft);
            return;
        }
        painter->drawPixmap(QRect(r.left() + 12, r.top() + 10, 64, 48), index.data(PLAIN_IMAGE).value<QPixmap>());
        text(QRect(r.left() + 84, r.top() + 12, 400, 18), PLAIN_TITLE, Qt::AlignLeft);
        if (!warn.isNull())
            painter->drawPixmap(r.left() + 488, r.top() + 12, warn);
        painter->setPen(CamListPaint::kSubText);
        text(QRect(r.left() + 84, r.top() + 36, 300, 18), PLAIN_ADDRESS, Qt::AlignLeft);
        text(QRect(r.right() - 360, r.top() + 12, 340, 18), PLAIN_STORAGE, Qt::AlignRight);
        text(QRect(r.right() - 360, r.top() + 36, 340, 18), PLAIN_SERVER, Qt::AlignRight);
        painter->drawPixmap(r.right() - 20, r.top() + 30, m_expand);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    }

private:
    QSize m_cell;
    bool m_thumbnails;
    QPixmap m_expand;
};

double PaintMicros(QAbstractItemView* view)
{
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    return BestMicros([&] {
        QPainter painter(&image);
        view->viewport()->render(&painter);
    });
}

int VisibleRows(QAbstractItemView* view)
{
    int rows = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->visualRect(view->model()->index(row, 0)).intersects(view->viewport()->rect()))
            ++rows;
    return rows;
}

// The camera list's thumbnail view of a model beside a plain icon-mode list of the same cell
// size drawing the same pictures and texts, both shown at one size.
struct ThumbnailViews
{
    ThumbnailViews(QStandardItemModel* model, QSize size)
    {
        auto* delegate = new CamThumbnailDelegate(&ours, nullptr);
        ours.SetSourceModel(model);
        ours.SetThumbnailDelegate(delegate);
        ours.SetKeyRole(CAM_ROLE_ID);
        ours.SetExpandBaseHeight(CamThumbnailDelegate::kExpandedHeight);
        ours.resize(size);
        ours.show();
        QCoreApplication::processEvents();
        cell = ours.visualRect(ours.model()->index(0, 0));
        plainDelegate = std::make_unique<PlainDelegate>(cell.size(), true);
        plain.setViewMode(QListView::IconMode);
        plain.setMovement(QListView::Static);
        plain.setResizeMode(QListView::Adjust);
        plain.setUniformItemSizes(true);
        plain.setGridSize(cell.size());
        plain.setItemDelegate(plainDelegate.get());
        plain.setModel(model);
        plain.resize(size);
        plain.show();
        QCoreApplication::processEvents();
    }

    UlvoThumbnailView ours{nullptr};
    std::unique_ptr<PlainDelegate> plainDelegate;
    QListView plain;
    QRect cell;
};

void BenchPaint()
{
    CamPage page;
    std::vector<Json::Value> cameras;
    for (int id = 1; id <= kCameras; ++id)
        cameras.push_back(MakeCamera(id, 1000 + id));
    page.Load(ListReply(cameras, "name"));
    AddPlainRoles(&page.model);
    const QSize size(970, 531);

    UlvoMultiSelectListView list(nullptr);
    auto* listDelegate = new CamListDelegate(&list, nullptr);
    list.SetListDelegate(listDelegate);
    list.setModel(&page.model);
    list.SetSelectionKeyRole(CAM_ROLE_ID);
    list.SetExpandKeyRole(CAM_ROLE_ID);
    list.resize(size);
    list.show();
    QCoreApplication::processEvents();

    QListView plainList;
    PlainDelegate plainListDelegate(QSize(size.width(), 68), false);
    plainList.setItemDelegate(&plainListDelegate);
    plainList.setUniformItemSizes(true);
    plainList.setModel(&page.model);
    plainList.resize(size);
    plainList.show();
    QCoreApplication::processEvents();
    const double oursList = PaintMicros(&list);
    const double plainListTime = PaintMicros(&plainList);
    std::printf("list: %d rows visible (plain %d)\n", VisibleRows(&list), VisibleRows(&plainList));
    Report("list page painted", oursList, plainListTime);

    ThumbnailViews views(&page.model, size);
    const double oursThumbs = PaintMicros(&views.ours);
    const double plainThumbs = PaintMicros(&views.plain);
    std::printf("thumbnails: cell %dx%d, %d cells visible (plain %d)\n", views.cell.width(), views.cell.height(),
                VisibleRows(&views.ours), VisibleRows(&views.plain));
    Report("thumbnail page painted", oursThumbs, plainThumbs);
}

// Microseconds of one paint of the view's viewport, as the widget would paint it.
double PaintOnceMicros(QAbstractItemView* view, QImage* image)
{
    QElapsedTimer timer;
    timer.start();
    {
        QPainter painter(image);
        view->viewport()->render(&painter);
    }
    return timer.nsecsElapsed() / 1000.0;
}

// "median [least-most]" of per-step values.
QByteArray Spread(const std::vector<double>& values)
{
    if (values.empty())
        return "-";
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return QByteArray::number(Median(values), 'f', 2) + " [" + QByteArray::number(*least, 'f', 2) + "-" +
           QByteArray::number(*most, 'f', 2) + "]";
}

// The thumbnail view of all 3,000 cameras scrolled as an operator scrolls it: every step
// brings cells that were never painted before (cold: their texts built, elided and laid out
// for the first time), then the same viewport is painted again (warm). Our view and the plain
// one take each step in turn, the first of them alternating, and each round of steps gives a
// ratio; the figures are medians over the rounds.
void BenchThumbnailScroll()
{
    constexpr int kStepsPerRound = 6;
    constexpr int kWarmRepeats = 5;
    CamPage page;
    std::vector<Json::Value> cameras;
    for (int id = 1; id <= kCameras; ++id)
        cameras.push_back(MakeCamera(id, 1000 + id));
    page.Load(ListReply(cameras, "name", kCameras));
    AddPlainRoles(&page.model);
    const QSize size(970, 531);

    ThumbnailViews views(&page.model, size);
    UlvoThumbnailView& ours = views.ours;
    QListView& plain = views.plain;
    const QRect cell = views.cell;

    // Each step moves past every cell shown so far, a whole viewport and a line of margin; a
    // round is a few steps, so that one stray slow paint does not make a round's ratio.
    const int visible = VisibleRows(&ours);
    const int perLine = std::max(1, (ours.viewport()->width()) / std::max(1, cell.width()));
    const int stride = visible + perLine;
    QImage oursImage(ours.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage plainImage(plain.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> oursCold, plainCold, oursWarm, plainWarm, coldRatio, warmRatio;
    int step = 0;
    for (int round = 0; round < kRounds && (step + kStepsPerRound) * stride < kCameras; ++round) {
        double cold[2] = {0, 0};
        double warm[2] = {0, 0};
        for (int n = 0; n < kStepsPerRound; ++n, ++step) {
            const int first = (step + 1) * stride;
            ours.scrollTo(ours.model()->index(first, 0), QAbstractItemView::PositionAtTop);
            plain.scrollTo(plain.model()->index(first, 0), QAbstractItemView::PositionAtTop);
            for (int turn = 0; turn < 2; ++turn) {
                const bool oursTurn = (turn == 0) == (step % 2 == 0);
                cold[oursTurn ? 0 : 1] +=
                    oursTurn ? PaintOnceMicros(&ours, &oursImage) : PaintOnceMicros(&plain, &plainImage);
            }
            double best[2] = {1e300, 1e300};
            for (int repeat = 0; repeat < kWarmRepeats; ++repeat) {
                best[0] = std::min(best[0], PaintOnceMicros(&ours, &oursImage));
                best[1] = std::min(best[1], PaintOnceMicros(&plain, &plainImage));
            }
            warm[0] += best[0];
            warm[1] += best[1];
        }
        oursCold.push_back(cold[0] / kStepsPerRound);
        plainCold.push_back(cold[1] / kStepsPerRound);
        oursWarm.push_back(warm[0] / kStepsPerRound);
        plainWarm.push_back(warm[1] / kStepsPerRound);
        coldRatio.push_back(cold[0] / cold[1]);
        warmRatio.push_back(warm[0] / warm[1]);
    }
    std::printf("thumbnail scroll: 3,000 cameras, %d cells a viewport (plain shows %d), %d rounds of %d steps of %d "
                "cells\n",
                visible, VisibleRows(&plain), int(coldRatio.size()), kStepsPerRound, stride);
    std::printf("%-44s %9.1f us   plain Qt %9.1f us   ratio %s\n", "thumbnails scrolled in, cold", Median(oursCold),
                Median(plainCold), Spread(coldRatio).constData());
    std::printf("%-44s %9.1f us   plain Qt %9.1f us   ratio %s\n", "thumbnails repainted, warm", Median(oursWarm),
                Median(plainWarm), Spread(warmRatio).constData());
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

    std::printf("ratio = our time / plain Qt time (below 1 is faster); goals: rows 1.5, painting 2\n");
    BenchRows();
    BenchPaint();
    BenchThumbnailScroll();
    return g_sink == 42 ? 1 : 0;
}
