// The weekly schedule picker and its legends: the two string readers, painting by click and
// drag with the synthetic mouse, the working grid of each mode, locked cells, and the legend
// entries' selection and pictures.
#include "UlvoTestLog.h"
#include "UlvoTestSheet.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/misc/Schedule/ScheduleBox.h"
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QtTest>

namespace {
using Cell = QPair<int, int>;

// Builds the event by hand and delivers it straight to the widget through sendEvent, so the
// handler has finished before the next line of a test runs. The position is in widget coordinates,
// and the global one is derived from it.
void Send(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    // Qt reports NoButton as the button of a move, since none changed state. Buttons still held
    // during a drag travel in the separate buttons argument.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The move without a button has to come first: a press and release with no earlier move leave the
// picker without a selection and paint nothing, as releaseWithoutSelectionChangesNothing shows.
// The release passes NoButton because the button is already up by then.
void Click(SchedulePicker& picker, const QPoint& pos)
{
    Send(&picker, QEvent::MouseMove, pos, Qt::NoButton);
    Send(&picker, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    Send(&picker, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}

// Hovers over the start before pressing, for the same reason as Click, then moves with the left
// button held so that the selection stretches to the end point.
void Drag(SchedulePicker& picker, const QPoint& from, const QPoint& to)
{
    Send(&picker, QEvent::MouseMove, from, Qt::NoButton);
    Send(&picker, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Send(&picker, QEvent::MouseMove, to, Qt::LeftButton);
    Send(&picker, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Seven day rows of 48 half hours. Tests pick a fill that differs from the type they paint, so
// CellsOf then finds just the painted cells.
ScheduleGrid Filled(int type)
{
    ScheduleGrid grid;
    for (int d = 0; d < 7; ++d) {
        grid.append(QList<int>());
        for (int h = 0; h < 48; ++h)
            grid[d].append(type);
    }
    return grid;
}

// The cells of a grid that hold the type.
QSet<Cell> CellsOf(const ScheduleGrid& grid, int type)
{
    QSet<Cell> cells;
    for (int d = 0; d < grid.size(); ++d)
        for (int h = 0; h < grid.at(d).size(); ++h)
            if (grid.at(d).at(h) == type)
                cells.insert(Cell(d, h));
    return cells;
}

// Both ends are inclusive. Range(0, 6, 26, 27) is 7 days by 2 halves, so 14 cells.
QSet<Cell> Range(int firstDay, int lastDay, int firstHalf, int lastHalf)
{
    QSet<Cell> cells;
    for (int d = firstDay; d <= lastDay; ++d)
        for (int h = firstHalf; h <= lastHalf; ++h)
            cells.insert(Cell(d, h));
    return cells;
}

// Returns 0 when the image can't be loaded. That reads as black once the alpha is dropped, so a
// caller should first check that the picture exists.
QRgb Centre(const QString& path)
{
    const QImage image(path);
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}
} // namespace

// Each test builds its own picker or legend, so no state passes between tests or between data
// rows. Slots ending in _data fill the table for the test of the same name, which then runs once
// per row.
class TestSchedulePicker : public QObject
{
    Q_OBJECT

private slots:
    // The schedule strings hold one digit per half hour, day after day: 7 x 48 = 336 characters.
    void newPickerIsAllContinuous()
    {
        SchedulePicker picker(nullptr);
        // The drag rows below use a grid origin of 41, 26 and a cell pitch of 12 x 25. That gives
        // 41 + 48 x 12 = 617 and 26 + 7 x 25 = 201, so the grid reaches the edge of this size to
        // within a pixel.
        QCOMPARE(picker.sizeHint(), QSize(618, 201));
        QCOMPARE(picker.minimumSize(), QSize(618, 201));
        QCOMPARE(picker.GetScheduleString(), QString(336, QLatin1Char('1')));
        QCOMPARE(picker.GetEdgeScheduleString(), QString(336, QLatin1Char('1')));
        QCOMPARE(picker.GetPaintType(), 1);
        QVERIFY(!picker.IsDirty());
        QVERIFY(!picker.IsDefault());
    }

    // The two readers treat bad input differently. SetScheduleString takes what it can and shows 0
    // for the rest, while ScheduleStringToList reads either the whole text or nothing. Cell five
    // is the sixth character, where the letter and the 9 are placed.
    void stringReaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cellZero");  // what SetScheduleString shows at Sunday 00:00
        QTest::addColumn<int>("cellFive");  // ... and at Sunday 02:30
        QTest::addColumn<bool>("listRead"); // ScheduleStringToList appended 7 rows
        QString three = QString(336, QLatin1Char('0'));
        three[0] = QLatin1Char('3');
        QString letter = QString(336, QLatin1Char('2'));
        letter[5] = QLatin1Char('x');
        // A 9 is a digit, so the list reader accepts it, but it is above the highest type, 5, so
        // the picker shows 0 in its place.
        QString nine = QString(336, QLatin1Char('4'));
        nine[5] = QLatin1Char('9');
        QTest::newRow("3 then zeros") << three << 3 << 0 << true;
        QTest::newRow("letter reads 0, list reads nothing") << letter << 2 << 0 << false;
        QTest::newRow("digit 9 kept out of the picker") << nine << 4 << 0 << true;
        QTest::newRow("short string pads with 0") << QStringLiteral("1234") << 1 << 0 << false;
        // One character too many: the picker still shows the leading cells, but the list reader
        // refuses the whole text.
        QTest::newRow("337 characters") << QString(337, QLatin1Char('1')) << 1 << 1 << false;
        QTest::newRow("empty") << QString() << 0 << 0 << false;
    }

    // Whatever the text, the picker must end up with 7 rows of 48 types from 0 to 5, and its own
    // string must again be 336 characters long.
    void stringReaders()
    {
        QFETCH(QString, text);
        QFETCH(bool, listRead);
        SchedulePicker picker(nullptr);
        picker.SetScheduleString(text);
        const ScheduleGrid shown = picker.GetSchedule();
        QCOMPARE(shown.size(), 7);
        for (const QList<int>& row : shown) {
            QCOMPARE(row.size(), 48);
            for (int type : row)
                QVERIFY(type >= 0 && type <= 5);
        }
        // QTEST fetches the named column itself and compares it with the value, which is why
        // cellZero and cellFive have no QFETCH above.
        QTEST(shown.at(0).at(0), "cellZero");
        QTEST(shown.at(0).at(5), "cellFive");
        QCOMPARE(picker.GetScheduleString().size(), 336);

        // Set up between the two readers, because the message looked for below belongs to the list
        // reader.
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        ScheduleGrid list;
        QCOMPARE(SchedulePicker::ScheduleStringToList(text, list), listRead);
        // A refused text must not leave a partly filled list behind, so the size is 0 rather than
        // the number of rows read before the bad character.
        QCOMPARE(list.size(), listRead ? 7 : 0);
        if (listRead) {
            // For the row with the 9 this expects 9 and not 0: the list reader doesn't limit
            // digits to the paintable types, and GridToString writes the same digit back.
            QCOMPARE(list.at(0).at(5), text.at(5).digitValue());
            QCOMPARE(SchedulePicker::GridToString(list), text);
        } else {
            QVERIFY(capture.Text().contains(QLatin1String("nothing read")));
        }
    }

    // Rows with too few days, a day too long, a day too short, values outside 0 to 5, and no days
    // at all. The filler is 2, so a kept cell can be told from a missing one, which reads 0.
    void raggedGridsReadAsSevenByFortyEight_data()
    {
        QTest::addColumn<ScheduleGrid>("grid");
        ScheduleGrid five = Filled(2).mid(0, 5);
        ScheduleGrid longRow = Filled(2);
        longRow[3].append(3);
        ScheduleGrid shortRow = Filled(2);
        shortRow[6] = shortRow[6].mid(0, 10);
        ScheduleGrid odd = Filled(2);
        odd[1][1] = -1;
        odd[2][2] = 9;
        QTest::newRow("five rows") << five;
        QTest::newRow("a row of 49") << longRow;
        QTest::newRow("a row of 10") << shortRow;
        QTest::newRow("values -1 and 9") << odd;
        QTest::newRow("empty") << ScheduleGrid();
    }

    // The same grid is loaded as general and edge schedule. In edge mode the two getters then
    // cover both the schedule being worked on and the one set aside.
    void raggedGridsReadAsSevenByFortyEight()
    {
        QFETCH(ScheduleGrid, grid);
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
        SchedulePicker picker(nullptr);
        picker.SetSchedules(grid, grid);
        picker.SetMode(SchedulePicker::MODE_EDGE);
        for (const QString& text : {picker.GetScheduleString(), picker.GetEdgeScheduleString()}) {
            QCOMPARE(text.size(), 336);
            for (const QChar c : text)
                QVERIFY(c >= QLatin1Char('0') && c <= QLatin1Char('5'));
        }
        // Expected for the out-of-range values too, although that grid does have 7 rows of 48.
        QVERIFY(capture.Text().contains(QLatin1String("not 7 x 48")));
        // Kept cells stay, missing ones read 0.
        const ScheduleGrid shown = picker.GetSchedule();
        QCOMPARE(shown.at(0).at(0), grid.isEmpty() ? 0 : 2);
        // The last cell survives only if the grid has seven days and the last day has 48 halves. A
        // 49th value on day 3 doesn't disturb it, but five rows or a last row of 10 leave it at 0.
        QCOMPARE(shown.at(6).at(47), grid.size() == 7 && grid.at(6).size() == 48 ? 2 : 0);
        // Painting a ragged schedule's cells stays inside the grid.
        picker.show();
        // The corner selects the whole grid, and switching to edge mode has set the paint type to
        // 1, so 336 ones are expected whatever the grid looked like.
        Click(picker, SchedulePicker::CornerRect().center());
        QCOMPARE(picker.GetEdgeScheduleString(), QString(336, QLatin1Char('1')));
    }

    // One row for each kind of target: labels paint a whole day or a whole hour, the corner paints
    // everything, and a cell paints itself.
    void clicksPaint_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSet<Cell>>("painted");
        const QSet<Cell> all = Range(0, 6, 0, 47);
        QTest::newRow("day label Tue") << SchedulePicker::DayLabelRect(2).center() << Range(2, 2, 0, 47);
        // An hour covers two halves, 2 x 13 = 26 and 27, on each of the seven days.
        QTest::newRow("hour label 13") << SchedulePicker::HourLabelRect(13).center() << Range(0, 6, 26, 27);
        QTest::newRow("select-all corner") << SchedulePicker::CornerRect().center() << all;
        QTest::newRow("one cell") << SchedulePicker::CellRect(4, 30).center() << Range(4, 4, 30, 30);
        // QRect::bottomRight is the last pixel inside the rectangle, so this click must still
        // count for the cell and not for the gap or the widget's edge.
        QTest::newRow("cell's last pixel") << SchedulePicker::CellRect(6, 47).bottomRight() << Range(6, 6, 47, 47);
    }

    // Two locked cells lie in the way of some rows. The Tuesday label then paints 48 - 1 = 47
    // cells, hour 13 paints 14 - 1 = 13, and the corner 336 - 2 = 334.
    void clicksPaint()
    {
        QFETCH(QPoint, at);
        QFETCH(QSet<Cell>, painted);
        ScheduleGrid grid = Filled(0);
        grid[2][7] = 5; // locked cells never take paint
        grid[5][26] = 5;
        SchedulePicker picker(nullptr);
        picker.SetSchedule(grid);
        // Sets the state that Revert goes back to at the end of the test.
        picker.Commit();
        picker.SlotSelectorChange(2);
        picker.show();
        Click(picker, at);
        QSet<Cell> expected = painted;
        // Removing a cell that isn't in the set does nothing, so these two lines also suit rows
        // that miss the locked cells.
        expected.remove(Cell(2, 7));
        expected.remove(Cell(5, 26));
        QCOMPARE(CellsOf(picker.GetSchedule(), 2), expected);
        QCOMPARE(CellsOf(picker.GetSchedule(), 5), QSet<Cell>({Cell(2, 7), Cell(5, 26)}));
        QVERIFY(picker.IsDirty());
        picker.Revert();
        QVERIFY(!picker.IsDirty());
        QVERIFY(CellsOf(picker.GetSchedule(), 2).isEmpty());
    }

    // Each drag starts in the cell at day 1, half 10. Ending over a label strip doesn't cancel it:
    // the end is pulled to the nearest day or half.
    void dragsPaintRectangles_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QSet<Cell>>("painted");
        const QPoint start = SchedulePicker::CellRect(1, 10).center();
        // The end lies left of the start, so the halves must be put in order: days 1 to 4 and
        // halves 3 to 10, which is 4 x 8 = 32 cells.
        QTest::newRow("down and left") << start << SchedulePicker::CellRect(4, 3).center() << Range(1, 4, 3, 10);
        // x = 41 + 12 x 20 + 5 falls in half 20. y = 10 is above the first day row, which starts
        // at 26, so the rectangle ends at day 0.
        QTest::newRow("over the hour labels") << start << QPoint(41 + 12 * 20 + 5, 10) << Range(0, 1, 10, 20);
        // y = 26 + 25 x 5 + 5 falls in day 5. x = 20 is left of the first half, which starts at
        // 41, so the rectangle ends at half 0.
        QTest::newRow("over the day labels") << start << QPoint(20, 26 + 25 * 5 + 5) << Range(1, 5, 0, 10);
        QTest::newRow("over the corner") << start << QPoint(10, 10) << Range(0, 1, 0, 10);
        QTest::newRow("same cell") << start << start << Range(1, 1, 10, 10);
    }

    // The schedule starts as zeros and the paint type is 3, so the cells holding 3 afterwards are
    // exactly what the drag painted.
    void dragsPaintRectangles()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QSet<Cell>, painted);
        SchedulePicker picker(nullptr);
        picker.SetSchedule(Filled(0));
        picker.SlotSelectorChange(3);
        picker.show();
        Drag(picker, from, to);
        QCOMPARE(CellsOf(picker.GetSchedule(), 3), painted);
    }

    // The point 100, 100 is inside the grid: (100 - 41) / 12 gives half 4 and (100 - 26) / 25
    // gives day 2. What is missing is the move before the press, so the release finds no
    // selection, logs an error and leaves the schedule unchanged.
    void releaseWithoutSelectionChangesNothing()
    {
        SchedulePicker picker(nullptr);
        picker.show();
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        Send(&picker, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
        Send(&picker, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::NoButton);
        QVERIFY(capture.Text().contains(QLatin1String("Selected starting point or ending point is invalid.")));
        QVERIFY(!picker.IsDirty());
    }

    // There is one overlay per type, and the one for the current paint type is laid over the cells
    // that would be painted. The test follows overlay 2 through hovering, a locked cell and the
    // mouse leaving.
    void overlayPreviewsWhatAReleasePaints()
    {
        ScheduleGrid grid = Filled(1);
        grid[3][3] = 5;
        SchedulePicker picker(nullptr);
        picker.SetSchedule(grid);
        picker.SlotSelectorChange(2);
        picker.show();
        QWidget* overlay = picker.GetOverlay(2);
        Send(&picker, QEvent::MouseMove, SchedulePicker::CellRect(1, 1).center(), Qt::NoButton);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), SchedulePicker::CellRect(1, 1));
        Send(&picker, QEvent::MouseMove, SchedulePicker::DayLabelRect(4).center(), Qt::NoButton);
        // Hovering over a day label previews the whole day, so the overlay stretches from the
        // day's first cell to its last.
        QCOMPARE(overlay->geometry(), SchedulePicker::CellRect(4, 0).united(SchedulePicker::CellRect(4, 47)));
        // Resting on a locked cell without a button: no preview.
        Send(&picker, QEvent::MouseMove, SchedulePicker::CellRect(3, 3).center(), Qt::NoButton);
        QVERIFY(!overlay->isVisible());
        // Only the paint type's overlay is ever shown.
        for (int type : {0, 1, 3, 4, 5})
            QVERIFY(!picker.GetOverlay(type)->isVisible());
        // Types run from 0 to 5, and a type beyond them gives a null overlay.
        QVERIFY(!picker.GetOverlay(6));
        // Brings the overlay back first. The locked cell has hidden it, and without this the check
        // after the leave event would prove nothing.
        Send(&picker, QEvent::MouseMove, SchedulePicker::CellRect(0, 0).center(), Qt::NoButton);
        QVERIFY(overlay->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&picker, &leave);
        QVERIFY(!overlay->isVisible());
    }

    // Tries the values just outside 0 to 5. Both are refused with an error, and the earlier choice
    // of 4 stays in force.
    void paintTypeOutsideTheTypesIsRefused()
    {
        SchedulePicker picker(nullptr);
        picker.SetSchedule(Filled(0));
        picker.SlotSelectorChange(4);
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        picker.SlotSelectorChange(6);
        picker.SlotSelectorChange(-1);
        QCOMPARE(picker.GetPaintType(), 4);
        QVERIFY(capture.Text().contains(QLatin1String("not paintable")));
    }

    // Switching between the general and the edge schedule keeps what was painted in each.
    void eachModeKeepsItsPainting()
    {
        SchedulePicker picker(nullptr);
        picker.SetSchedules(Filled(0), Filled(0));
        picker.Commit();
        picker.show();
        picker.SlotSelectorChange(2);
        Click(picker, SchedulePicker::CellRect(0, 0).center());
        picker.SetMode(SchedulePicker::MODE_EDGE);
        // Changing the mode resets the paint type to 1, so the 2 chosen for the general schedule
        // doesn't carry over.
        QCOMPARE(picker.GetPaintType(), 1);
        QCOMPARE(picker.GetSchedule(), Filled(0));
        Click(picker, SchedulePicker::CellRect(6, 47).center());
        picker.SetMode(SchedulePicker::MODE_GENERAL);
        QCOMPARE(CellsOf(picker.GetSchedule(), 2), QSet<Cell>({Cell(0, 0)}));
        QCOMPARE(picker.GetScheduleString().left(2), QStringLiteral("20"));
        // The click at day 6, half 47 painted a 1 into the last character of the edge string. It
        // can still be read after switching back to general mode.
        QCOMPARE(picker.GetEdgeScheduleString().right(2), QStringLiteral("01"));
        QVERIFY(picker.IsDirty());
        picker.Commit();
        QVERIFY(!picker.IsDirty());
        // Commit was called in general mode, yet the edge schedule must count as saved too.
        picker.SetMode(SchedulePicker::MODE_EDGE);
        QVERIFY(!picker.IsDirty());
        Click(picker, SchedulePicker::CellRect(3, 3).center());
        picker.SetMode(SchedulePicker::MODE_GENERAL);
        // The unsaved edge cell keeps the picker dirty even while the general schedule is being
        // shown.
        QVERIFY(picker.IsDirty());
        picker.Revert();
        QVERIFY(!picker.IsDirty());
        // Revert in general mode also undid the edge painting. Day 3, half 3 is character 3 x 48 +
        // 3 = 147 of the string.
        QCOMPARE(picker.GetEdgeScheduleString().mid(3 * 48 + 3, 1), QStringLiteral("0"));
        // Loading a general schedule drops unsaved edge painting too.
        picker.SetMode(SchedulePicker::MODE_EDGE);
        Click(picker, SchedulePicker::CellRect(3, 3).center());
        picker.SetSchedule(Filled(4));
        QCOMPARE(picker.GetMode(), int(SchedulePicker::MODE_GENERAL));
        QVERIFY(!picker.IsDirty());
    }

    // Customizing changes the picture for type 1, which is why that type appears twice.
    void cellsDrawTheirTypes_data()
    {
        QTest::addColumn<bool>("customized");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("image");
        QTest::newRow("locked") << false << 5 << "slot_disable.png";
        QTest::newRow("continuous") << false << 1 << "slot_continuous.png";
        QTest::newRow("customized continuous") << true << 1 << "slot_customize.png";
        QTest::newRow("motion") << true << 2 << "slot_motion_detection.png";
        QTest::newRow("delete") << false << 0 << "slot_delete.png";
    }

    // Puts a single cell of the type on a grid of zeros, renders the picker and compares the pixel
    // at the cell's centre with the centre of the expected picture.
    void cellsDrawTheirTypes()
    {
        QFETCH(bool, customized);
        QFETCH(int, type);
        QFETCH(QString, image);
        // Checks the picture at both scales, because the comparison further down uses just the one
        // that ScalePath picks. It also rules out that Centre returns its 0 for a missing file.
        for (int scale : {1, 2}) {
            const QString path = QStringLiteral(":/Camera/images/%1x/Schedule/").arg(scale) + image;
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
        SchedulePicker picker(nullptr);
        picker.SetCustomized(customized);
        // Repeated with the same value, since the call has to set the state and not toggle it.
        picker.SetCustomized(customized);
        ScheduleGrid grid = Filled(0);
        grid[2][9] = type;
        picker.SetSchedule(grid);
        const QImage shot = picker.grab().toImage();
        const QRect cell = SchedulePicker::CellRect(2, 9);
        const QRgb want = Centre(ScalePath(QStringLiteral(":/Camera/images/%x/Schedule/") + image));
        // CellRect is in logical pixels but the grabbed image is in device pixels, so the point is
        // multiplied by the ratio. At a ratio of 2, point 10, 10 becomes 20, 20.
        const QColor got = shot.pixelColor(cell.center() * shot.devicePixelRatio());
        // Building a QColor from a QRgb ignores the alpha, so both sides are compared as opaque
        // colours.
        QVERIFY2(got.rgb() == QColor(want).rgb(), qPrintable(got.name() + QLatin1Char(' ') + QColor(want).name()));
        // The one-pixel gap between cells shows no image.
        QVERIFY(shot.pixelColor(QPoint(cell.right() + 1, cell.center().y()) * shot.devicePixelRatio()) != got);
    }

    // Customizing recolours the preview of type 1. The preview for locked cells is checked
    // afterwards and has to be white.
    void customizedPreviewIsBlue()
    {
        SchedulePicker picker(nullptr);
        QVERIFY(picker.GetOverlay(1)->styleSheet().contains(QLatin1String("168, 171, 173")));
        picker.SetCustomized(true);
        QVERIFY(picker.GetOverlay(1)->styleSheet().contains(QLatin1String("77, 143, 202")));
        QVERIFY(picker.GetOverlay(5)->styleSheet().contains(QLatin1String("255, 255, 255")));
    }

    // The entries come in display order, with delete (0) last, so an index in GetItems is not a
    // type: index 3 holds type 4.
    void generalLegendEntries()
    {
        GeneralLegend legend(nullptr);
        const QList<ScheduleBox*>& items = legend.GetItems();
        QCOMPARE(items.size(), 5);
        QList<int> types;
        for (ScheduleBox* box : items)
            types << box->GetType();
        QCOMPARE(types, QList<int>({1, 2, 3, 4, 0}));
        QCOMPARE(legend.GetCurrentType(), 1);
        QVERIFY(items.at(0)->IsSelected());
        // The Status property selects the frame's look: 2 for a selected entry, 1 while hovering
        // and 0 otherwise, as onlyAnIconClickSelects goes on to check.
        QCOMPARE(items.at(0)->GetFrame()->property("Status").toInt(), 2);
        QCOMPARE(items.at(2)->GetLabel()->GetText(), QStringLiteral("Customize 1"));
        auto* grid = legend.findChild<QGridLayout*>();
        QCOMPARE(grid->columnMinimumWidth(2), 215);
        // The fifth entry sits in the second row, second column, which fits three entries to a
        // row: 1 x 3 + 1 = 4.
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), items.at(4));
        QCOMPARE(items.at(0)->GetIcon()->property("Type").toString(), QStringLiteral("1"));
    }

    // Selecting an entry must unmark the one selected before and emit its type once. A click on
    // the label, or on the icon of an entry already selected, emits nothing.
    void onlyAnIconClickSelects()
    {
        GeneralLegend legend(nullptr);
        legend.show();
        QSignalSpy spy(&legend, &AbstractScheduleLegend::SigScheduleTypeChanged);
        ScheduleBox* custom2 = legend.GetItems().at(3);
        QTest::mouseClick(custom2->GetLabel(), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(custom2->GetIcon(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QVERIFY(custom2->IsSelected());
        QVERIFY(!legend.GetItems().at(0)->IsSelected());
        QCOMPARE(legend.GetItems().at(0)->GetFrame()->property("Status").toInt(), 0);
        QTest::mouseClick(custom2->GetIcon(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // Hover shows on unselected icons only.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(legend.GetItems().at(1)->GetIcon(), &enter);
        QCOMPARE(legend.GetItems().at(1)->GetFrame()->property("Status").toInt(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(legend.GetItems().at(1)->GetIcon(), &leave);
        QCOMPARE(legend.GetItems().at(1)->GetFrame()->property("Status").toInt(), 0);
        // The pointer entering a selected entry must not replace its selected look, so Status
        // stays 2 and doesn't drop to 1.
        QApplication::sendEvent(custom2->GetIcon(), &enter);
        QCOMPARE(custom2->GetFrame()->property("Status").toInt(), 2);
        // A type no entry has unmarks all and is still emitted.
        legend.SlotScheduleTypeChanged(7);
        for (ScheduleBox* box : legend.GetItems())
            QVERIFY(!box->IsSelected());
        QCOMPARE(spy.last().at(0).toInt(), 7);
    }

    // The signal is wired directly to the picker's slot. Index 4 is the delete entry, type 0,
    // which differs from the initial paint type of 1, so the check can't pass without the click.
    void legendDrivesThePicker()
    {
        SchedulePicker picker(nullptr);
        GeneralLegend legend(nullptr);
        connect(&legend, &AbstractScheduleLegend::SigScheduleTypeChanged, &picker, &SchedulePicker::SlotSelectorChange);
        legend.show();
        QTest::mouseClick(legend.GetItems().at(4)->GetIcon(), Qt::LeftButton);
        QCOMPARE(picker.GetPaintType(), 0);
    }

    // The first edge entry starts out with the customized icon, Type 4, and goes back to the
    // continuous one, Type 1, when customizing is turned off.
    void edgeLegendAndReadOnlyBox()
    {
        EdgeLegend legend(nullptr);
        QCOMPARE(legend.GetItems().size(), 2);
        ScheduleBox* download = legend.GetItems().at(0);
        QCOMPARE(download->GetIcon()->property("Type").toString(), QStringLiteral("4"));
        download->SetCustomized(false);
        QCOMPARE(download->GetIcon()->property("Type").toString(), QStringLiteral("1"));
        QCOMPARE(legend.findChild<QGridLayout*>()->columnMinimumWidth(0), 350);

        // The second argument makes the box read-only, for use as a plain key: it has no left
        // margin, and a click neither emits the signal nor marks the box.
        ScheduleBox key(nullptr, true);
        key.SetType(2);
        key.show();
        QCOMPARE(key.layout()->contentsMargins().left(), 0);
        QSignalSpy spy(&key, &ScheduleBox::SigSelected);
        QTest::mouseClick(key.GetIcon(), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(key.GetFrame()->property("Status").toInt(), 0);
    }

    void legendIconsShowTheirPictures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("picture");
        QTest::newRow("delete") << 0 << "btn_schedule_delete.png";
        QTest::newRow("continuous") << 1 << "btn_schedule_continuous.png";
        QTest::newRow("motion") << 2 << "btn_schedule_motion_detection.png";
        QTest::newRow("alarm") << 3 << "btn_schedule_alarm.png";
        QTest::newRow("custom") << 4 << "btn_schedule_custom.png";
    }

    // First checks that the style sheet's pictures exist at both scales, then applies the sheet
    // and checks what the icon and the selected frame really show.
    void legendIconsShowTheirPictures()
    {
        QFETCH(int, type);
        QFETCH(QString, picture);
        const QString sheet = ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss"));
        QStringList pictures = UlvoTestSheet::PicturesFor(sheet, QStringLiteral("ScheduleBoxIcon")) +
                               UlvoTestSheet::PicturesFor(sheet, QStringLiteral("ScheduleBoxFrame"));
        // Turns the 1x and 2x folders into the same %x pattern, so that removeDuplicates can merge
        // the two scales of a picture into one entry. Seven distinct pictures must remain.
        for (QString& url : pictures)
            url.replace(QRegularExpression(QStringLiteral("/[12]x/")), QStringLiteral("/%x/"));
        pictures.removeDuplicates();
        QCOMPARE(pictures.size(), 7);
        const QStringList missing = UlvoTestSheet::MissingAtEitherScale(pictures);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));

        // Declared before the box, so the box is destroyed first and has the sheet for its whole
        // life.
        UlvoTestSheet::AppSheetScope scope(sheet);
        ScheduleBox box(nullptr, false);
        box.SetType(type);
        box.show();
        QString detail;
        QVERIFY2(UlvoTestSheet::ShowsPicture(
                     box.GetIcon(), ScalePath(QStringLiteral(":/Camera/images/%x/Schedule/") + picture), &detail),
                 qPrintable(detail));
        box.SetSelected(true);
        QVERIFY2(UlvoTestSheet::ShowsPicture(
                     box.GetFrame(),
                     ScalePath(QStringLiteral(":/Camera/images/%x/Schedule/frame_schedule_pressed.png")), &detail),
                 qPrintable(detail));
    }
};

// The test class is local to this source file, so a runner elsewhere gets it through this function
// as a plain QObject. The object has no parent, which leaves deleting it to the caller.
QObject* NewTestSchedulePicker()
{
    return new TestSchedulePicker;
}
#include "TestSchedulePicker.moc"
