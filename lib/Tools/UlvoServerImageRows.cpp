#include "lib/Tools/UlvoServerImageRows.h"

#include "lib/Tools/UlvoServerImage.h"

#include <QImage>
#include <QMetaType>
#include <QPersistentModelIndex>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QThread>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>

#include <utility>

namespace {
// Held by the row until its picture is delivered, beside the ticket of the decoding under way
// and the list it is for, so that a picture noted again meanwhile wins over the earlier one.
struct NotedRowServerPicture
{
    std::function<QImage()> decode;
    int role = 0;
};

// Far above the roles the rows' own enumerations use.
const int kNotedPictureRole = Qt::UserRole + 0x7f00;
const int kPictureTicketRole = Qt::UserRole + 0x7f01;
const int kPictureListRole = Qt::UserRole + 0x7f02; // the model the ticket's decoding is for

quint64 NextTicket()
{
    static quint64 ticket = 0;
    return ++ticket;
}
} // namespace

Q_DECLARE_METATYPE(NotedRowServerPicture)

void NoteRowServerPicture(QStandardItem* item, int role, const QByteArray& bytes, const QSize& shown,
                          const char* format)
{
    if (bytes.isEmpty()) {
        NoteRowServerPicture(item, role, std::function<QImage()>());
        return;
    }
    const QByteArray name = format ? QByteArray(format) : QByteArray();
    NoteRowServerPicture(item, role, [bytes, shown, name] {
        return DecodeServerImage(ServerImageUse::Thumbnail, bytes, shown, Qt::IgnoreAspectRatio,
                                 name.isEmpty() ? nullptr : name.constData());
    });
}

void NoteRowServerPicture(QStandardItem* item, int role, std::function<QImage()> decode)
{
    if (!item)
        return;
    item->setData(QVariant(), kPictureTicketRole);
    item->setData(QVariant(), kPictureListRole);
    if (!decode) {
        item->setData(QVariant(), kNotedPictureRole);
        return;
    }
    item->setData(QVariant::fromValue(NotedRowServerPicture{std::move(decode), role}), kNotedPictureRole);
    // A pixmap, even an empty one, is made on the GUI thread of a GUI application only: rows
    // filled elsewhere (a reading thread, a tool without a GUI) just lose their old picture.
    const QCoreApplication* app = QCoreApplication::instance();
    if (qobject_cast<const QGuiApplication*>(app) && QThread::currentThread() == app->thread())
        item->setData(QPixmap(), role);
    else
        item->setData(QVariant(), role);
}

void DecodeNotedRowPictures(QStandardItemModel* model)
{
    if (!model)
        return;
    const quintptr list = quintptr(model);
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row);
        if (!item)
            continue;
        const QVariant value = item->data(kNotedPictureRole);
        if (!value.canConvert<NotedRowServerPicture>())
            continue;
        // Already on its way to this list. A copy of the row in another list (a player's
        // playlist cloned from the window's) is decoded for that list.
        if (item->data(kPictureTicketRole).isValid() && item->data(kPictureListRole).value<quintptr>() == list)
            continue;
        const NotedRowServerPicture noted = value.value<NotedRowServerPicture>();
        const quint64 ticket = NextTicket();
        item->setData(ticket, kPictureTicketRole);
        item->setData(QVariant::fromValue(list), kPictureListRole);
        const QPersistentModelIndex index(item->index());
        const int role = noted.role;
        RunServerImageDecodeLater(model, noted.decode, [model, index, role, ticket](const QImage& image) {
            QStandardItem* shown = index.isValid() ? model->itemFromIndex(index) : nullptr;
            if (!shown || shown->data(kPictureTicketRole).toULongLong() != ticket)
                return;
            shown->setData(QVariant(), kNotedPictureRole);
            shown->setData(QVariant(), kPictureTicketRole);
            shown->setData(QVariant(), kPictureListRole);
            if (!image.isNull())
                shown->setData(QPixmap::fromImage(image), role);
        });
    }
}
