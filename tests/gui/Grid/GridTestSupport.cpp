/*
 * Builds small item models, sends synthetic mouse input and samples painted pixels for the
 * item-view tests. A test binary calls Init once, after its QApplication exists, and the other
 * helpers keep no state between calls. The model makers append whole rows, so row numbers follow
 * the order of the given texts. Mouse delivers its event synchronously, so a handler's effects can
 * be checked as soon as it or Click returns. Grab yields the image that the two ink searches scan,
 * both using the same darkness test.
 */
#include "GridTestSupport.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "resources/Camera/UlvoCameraResources.h"
#include "resources/Recording/UlvoRecordingResources.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace GridTest {
void Init()
{
    InitGuiTest();
    InitCameraResources();
    InitRecordingResources();
    // Signal arguments the spies read.
    qRegisterMetaType<CURSOR_TYPE>("CURSOR_TYPE");
    qRegisterMetaType<QMap<int, int>>("QMap<int,int>");
}

QStandardItemModel* MakeModel(const QStringList& texts, int columns, QObject* parent)
{
    auto* model = new QStandardItemModel(0, columns, parent);
    for (const QString& text : texts) {
        QList<QStandardItem*> row;
        // Column 0 is added outside the loop so that it keeps the bare text; for "A" and three
        // columns the row reads "A", "A-1", "A-2".
        row.append(new QStandardItem(text));
        for (int column = 1; column < columns; ++column)
            row.append(new QStandardItem(text + QLatin1Char('-') + QString::number(column)));
        model->appendRow(row);
    }
    return model;
}

QStandardItemModel* MakeGroupModel(const QStringList& rows, int columns, QObject* parent)
{
    auto* model = new QStandardItemModel(0, columns, parent);
    QString group;
    for (const QString& text : rows) {
        QList<QStandardItem*> row;
        for (int column = 0; column < columns; ++column)
            row.append(new QStandardItem(column == 0 ? text : QString()));
        if (text.startsWith(QLatin1Char('#'))) {
            // The name is remembered for the rows that follow: {"#North", "Door"} gives a group
            // row "North" and an item "Door" whose group is "North". Items before the first "#"
            // row get an empty group name.
            group = text.mid(1);
            row[0]->setText(group);
            row[0]->setData(ROW_TYPE_GROUP, ROLE_ROW_TYPE);
            row[0]->setData(group, ROLE_GROUP_NAME);
            row[0]->setData(true, ROLE_GROUP_EXPANDED);
            row[0]->setData(group, ROLE_GROUP_SEARCH_TEXT);
        } else {
            row[0]->setData(1, ROLE_ROW_TYPE);
            row[0]->setData(group, ROLE_ITEM_GROUP);
            row[0]->setData(text, ROLE_ITEM_SEARCH_TEXT);
        }
        model->appendRow(row);
    }
    return model;
}

QStringList Column0(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

void Mouse(QWidget* target, int type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers)
{
    // Item views take mouse input through their viewport, so pos is in viewport coordinates, the
    // same ones visualRect() uses.
    if (auto* view = qobject_cast<QAbstractItemView*>(target))
        target = view->viewport();
    QMouseEvent event(QEvent::Type(type), pos, target->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

void Click(QWidget* target, const QPoint& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Qt reports the buttons still held after the event, hence the button itself on press and none
    // on release.
    Mouse(target, QEvent::MouseButtonPress, pos, button, button, modifiers);
    Mouse(target, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Near(QRgb pixel, const QColor& colour, int tolerance)
{
    // Each colour channel is compared separately and alpha is ignored; with tolerance 6, a red of
    // 106 matches 100 and 107 does not.
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

namespace {
bool Dark(QRgb pixel)
{
    // Mostly transparent pixels never count, whatever their colour, so an unpainted background is
    // not taken for ink.
    return qAlpha(pixel) > 128 && qGray(pixel) < 140;
}
} // namespace

int FirstInkColumn(const QImage& image, int left, int right, int top, int bottom)
{
    // The band is clamped to the image, so callers may pass bounds beyond its edges. Columns form
    // the outer loop, which makes the first hit the leftmost one.
    for (int x = qMax(0, left); x <= qMin(right, image.width() - 1); ++x)
        for (int y = qMax(0, top); y <= qMin(bottom, image.height() - 1); ++y)
            if (Dark(image.pixel(x, y)))
                return x;
    return -1;
}

int LastInkColumn(const QImage& image, int left, int right, int top, int bottom)
{
    for (int x = qMin(right, image.width() - 1); x >= qMax(0, left); --x)
        for (int y = qMax(0, top); y <= qMin(bottom, image.height() - 1); ++y)
            if (Dark(image.pixel(x, y)))
                return x;
    return -1;
}
} // namespace GridTest
