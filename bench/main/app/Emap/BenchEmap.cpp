// The e-map list's rows for a "List" reply of 50 maps of 1600 x 800 (the pictures decoded
// from base64 into the rows' pixmaps), beside plain base64 and PNG decoding into pixmaps of
// the same 50 pictures; and a viewer showing a 300-item map (the picture decoded, the items
// read into holders and placed on the canvas), beside the same decoding plus 300 plain
// labels with the same icons moved to the same places. Printed: milliseconds per run, the
// plain figure and their ratio. Nothing is asserted.
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Emap/EmapRecord.h"
#include "main/app/Emap/EmapViewWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QStandardItem>
#include <cstdio>

namespace {
// Draws a grid of 8 vertical and 5 horizontal lines at 1600 x 800, then encodes it as PNG in
// memory and as base64 text, the form in which the replies below carry their pictures.
std::string FloorPlanBase64(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage of a given size holds undefined pixels, so the background has to be filled
    // before the lines are drawn.
    image.fill(QColor(244, 241, 232));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(60, 70, 80), 6));
    for (int x = 0; x < w; x += 200)
        painter.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 160)
        painter.drawLine(0, y, w, y);
    // Ended by hand, so that no painter is still active on the image when it is saved below.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

// Both times come in as nanoseconds and are shown as milliseconds; a ratio above 1 means that ours
// took longer than the plain way.
void Print(const char* what, double ours, double plain)
{
    std::printf("%-34s %9.2f ms   plain %8.2f ms   ratio %6.2f\n", what, ours / 1e6, plain / 1e6, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitEmapResources();
    const std::string picture = FloorPlanBase64(1600, 800);

    Json::Value list(Json::objectValue);
    list["total"] = 50;
    for (int i = 0; i < 50; ++i) {
        Json::Value map(Json::objectValue);
        map["id"] = i + 1;
        map["name"] = "Floor " + std::to_string(i);
        map["filename"] = "floor.png";
        // Four base64 characters carry three bytes, so 4,000 characters count as 3,000. Padding
        // can make the figure one or two bytes too high.
        map["filesize"] = int(picture.size() * 3 / 4);
        map["imgWidth"] = 1600;
        map["imgHeight"] = 800;
        map["privilege"] = 1;
        map["imageData"] = picture;
        list["emap"].append(map);
    }
    // Collects widths and item counts from the timed runs, so that their results are used and the
    // work cannot be optimised away; the return statement reads it.
    int sink = 0;
    const double rows = BestNsPerCall(3, 2, [&] {
        // Rows decode their pictures when shown: every row here is shown once.
        const QList<QStandardItem*> built = BuildEmapListRows(list);
        for (const QStandardItem* row : built)
            sink += row->data(Qt::DecorationRole).value<QPixmap>().width();
        // The rows were never put into a model, so nothing else frees them. Their deletion counts
        // towards our time.
        qDeleteAll(built);
    });
    const double plainRows = BestNsPerCall(3, 2, [&] {
        for (int i = 0; i < 50; ++i) {
            QImage image;
            image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(picture)));
            sink += QPixmap::fromImage(image).width();
        }
    });
    Print("list of 50 maps 1600 x 800", rows, plainRows);

    Json::Value emap(Json::objectValue);
    emap["imageData"] = picture;
    emap["itemTotal"] = 300;
    for (int i = 0; i < 300; ++i) {
        Json::Value item(Json::objectValue);
        // Type 1 falls on i = 1, 6, 11 and so on, 60 of the 300 items; the other 240 are type 0.
        item["type"] = i % 5 == 1 ? 1 : 0;
        item["name"] = "Camera " + std::to_string(i);
        item["uniqueId"] = i + 1;
        item["id"] = i + 1;
        item["hbId"] = 0;
        item["status"] = 1;
        item["direction"] = i % 8;
        item["txtPos"] = i % 4;
        // Keeps the centres within 10 to 479 across and 10 to 239 down, so that the plain side,
        // which doubles them, stays inside its 988 x 500 canvas.
        item["iconCenterX"] = 10 + (i * 37) % 470;
        item["iconCenterY"] = 10 + (i * 53) % 230;
        emap["item"].append(item);
    }
    EmapViewWidget view(nullptr, true);
    view.resize(988, 500);
    view.show();
    const double viewed = BestNsPerCall(3, 2, [&] {
        const QImage image = DecodeEmapImage(GetJsonString(emap, "imageData", ""));
        const QList<EmapItemWidget*> holders = BuildItemHolders(emap);
        view.SetImage(image);
        view.LoadViewItems(holders);
        // The holders are freed as soon as the view has loaded them, so nothing the view keeps may
        // point at them.
        qDeleteAll(holders);
        // No event loop runs here, so objects given to deleteLater() would otherwise pile up from
        // run to run. Flushing them inside the run also charges their deletion to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sink += view.GetItems().size();
    });
    QWidget plainCanvas;
    plainCanvas.resize(988, 500);
    plainCanvas.show();
    // Holds the widgets of one run, 601 of them: the picture, 300 icons and 300 names.
    QList<QLabel*> labels;
    const double plainViewed = BestNsPerCall(3, 2, [&] {
        QImage image;
        image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(picture)));
        auto* shown = new QLabel(&plainCanvas);
        // Scaled to the canvas width, 1600 x 800 becomes 988 x 494.
        shown->setPixmap(QPixmap::fromImage(image.scaledToWidth(988, Qt::SmoothTransformation)));
        labels.append(shown);
        for (int i = 0; i < 300; ++i) {
            const Json::Value& item = emap["item"][Json::ArrayIndex(i)];
            auto* icon = new QLabel(&plainCanvas);
            icon->setPixmap(
                QPixmap(GetItemIconPath(GetJsonInt(item, "type", 0), GetJsonInt(item, "direction", 0), 0, true, 0, 0)));
            auto* name = new QLabel(QString::fromStdString(GetJsonString(item, "name", "")), &plainCanvas);
            // Doubles the centre and steps back 20 pixels to get the top left corner: item 1 with
            // its centre at 47, 63 goes to 74, 106. The smallest centre, 10, lands on 0.
            icon->move(GetJsonInt(item, "iconCenterX", 0) * 2 - 20, GetJsonInt(item, "iconCenterY", 0) * 2 - 20);
            name->move(icon->pos() + QPoint(0, 40));
            icon->show();
            name->show();
            labels << icon << name;
        }
        qDeleteAll(labels);
        // The pointers dangle after the deletion; left in the list, they would be deleted again by
        // the next run.
        labels.clear();
    });
    Print("viewer with 300 items", viewed, plainViewed);
    // The sum is made of widths and counts, which are not negative, so the result is 0 in
    // practice; the comparison is there to use the sum.
    return sink == -1 ? 1 : 0;
}
