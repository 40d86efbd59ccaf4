// The layout lists' sorting (the layout with id 0 on top in either order, one type by
// name ignoring case), the row geometry and colours, and the type icon paths.
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutList.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutListDelegate.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Button/UlvoButtons.h"
#include "main/misc/LayoutEditor/List/LayoutProxyModel.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {
struct Row
{
    QString name;
    int id;
    int type;
};

// Stores the data under the roles the lists sort and look up by: 256 for the id, 257 for the
// position in the given list, which stands for the order of creation, and 258 for the type. The
// model takes ownership of the items.
void Fill(QStandardItemModel& model, const QList<Row>& rows)
{
    int index = 0;
    for (const Row& row : rows) {
        auto* item = new QStandardItem(row.name);
        item->setData(row.id, 256);
        item->setData(index++, 257);
        item->setData(row.type, 258);
        model.appendRow(item);
    }
}

// Reads the rows in the order the given model presents them, so passing the proxy gives the sorted
// order.
QStringList Names(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data().toString());
    return names;
}
} // namespace

class TestLayoutList : public QObject
{
    Q_OBJECT
private slots:
    void Sorting_data();
    void Sorting();
    void RowGeometry();
    void DefaultLayoutColour();
    void IconPaths_data();
    void IconPaths();
    void TwoDefaultRowsAreEqual();
    void ButtonsByPrivilegeAndSelection_data();
    void ButtonsByPrivilegeAndSelection();
};

void TestLayoutList::Sorting_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("names");
    // Role 0 is the display text. With case respected "beta" would come after "Gamma", because
    // capitals sort before small letters.
    QTest::newRow("by name") << 0 << true << QStringList{"Default", "Alpha", "beta", "Gamma"};
    QTest::newRow("by name, descending") << 0 << false << QStringList{"Default", "Gamma", "beta", "Alpha"};
    QTest::newRow("by type, one type by name") << 258 << true << QStringList{"Default", "Gamma", "Alpha", "beta"};
    // The exact reverse of the ascending row below "Default": the order by name within one type
    // turns around too, so beta comes before Alpha.
    QTest::newRow("by type, descending") << 258 << false << QStringList{"Default", "beta", "Alpha", "Gamma"};
    QTest::newRow("by creation") << 257 << true << QStringList{"Default", "beta", "Alpha", "Gamma"};
    QTest::newRow("by creation, descending") << 257 << false << QStringList{"Default", "Gamma", "Alpha", "beta"};
}

void TestLayoutList::Sorting()
{
    QFETCH(int, role);
    QFETCH(bool, ascending);
    QFETCH(QStringList, names);
    QStandardItemModel model;
    // "Default" has the highest type and was created second, so neither sorting would put it on
    // top by itself; its id 0 does.
    Fill(model, {{"beta", 7, 4}, {"Default", 0, 9}, {"Alpha", 3, 4}, {"Gamma", 5, 1}});
    LayoutProxyModel proxy(nullptr);
    // Attached before the source model is set, so it also checks the reset that causes. A broken
    // model rule ends the run at once.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setSourceModel(&model);
    proxy.setSortRole(role);
    proxy.sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QCOMPARE(Names(proxy), names);
}

void TestLayoutList::RowGeometry()
{
    LayoutEditorLayoutListDelegate delegate(nullptr);
    const QRect row(0, 100, 240, 36);
    // The 28 px icon is centred in the 36 px row: (36 - 28) / 2 = 4, so it starts at 100 + 4. It
    // is 8 px from the left edge.
    QCOMPARE(delegate.GetIconRect(row), QRect(8, 104, 28, 28));
    // The text starts 8 px after the icon, 8 + 28 + 8 = 44, and ends 8 px before the row's last
    // pixel, 239 - 8 = 231. The corners are inclusive, hence 135 for a row from 100 that is 36
    // high.
    QCOMPARE(delegate.GetTextRect(row), QRect(QPoint(44, 100), QPoint(231, 135)));
}

void TestLayoutList::DefaultLayoutColour()
{
    QStandardItemModel model;
    Fill(model, {{"Main", 1, 4}});
    // The colour comes from the row's foreground role, so the delegate has to read it from the
    // model and not use its default text colour.
    model.item(0)->setData(QColor("#0092E3"), Qt::ForegroundRole);
    QPixmap icon(28, 28);
    icon.fill(Qt::red);
    model.item(0)->setData(icon, Qt::DecorationRole);
    QListView view;
    view.setModel(&model);
    LayoutEditorLayoutListDelegate delegate(&view);
    delegate.SetView(&view);
    QImage image(240, 36, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 240, 36);
    {
        // Lives in its own block so that painting has ended before the image is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    // The type icon sits in its square; the name is drawn in the row's own colour.
    QCOMPARE(QColor(image.pixel(22, 18)), QColor(Qt::red));
    // Text is smoothed at its edges and its exact pixels depend on the font, so the test searches
    // an area for one clearly blue pixel. The limit on red keeps the white background out, whose
    // blue is high as well.
    bool blue = false;
    for (int x = 44; x < 120 && !blue; ++x)
        for (int y = 8; y < 28 && !blue; ++y)
            blue = QColor(image.pixel(x, y)).blue() > 150 && QColor(image.pixel(x, y)).red() < 100;
    QVERIFY(blue);
}

void TestLayoutList::IconPaths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("name");
    QTest::newRow("camera group") << -2 << 0 << "camera_group";
    QTest::newRow("sequence") << 0 << 0 << "sequence";
    // A type is not always its picture's name: 14 maps to "13_b". The variant matters for type 6,
    // where 2 selects the video-wall picture.
    QTest::newRow("thirteen") << 14 << 0 << "13_b";
    QTest::newRow("six in the video-wall editor") << 6 << 2 << "6_vd";
    QTest::newRow("six elsewhere") << 6 << 0 << "6";
    QTest::newRow("plain type") << 4 << 0 << "4";
}

void TestLayoutList::IconPaths()
{
    QFETCH(int, type);
    QFETCH(int, variant);
    QFETCH(QString, name);
    // The expected path goes through ScalePath() too, so the test holds at whatever display scale
    // is in use.
    QCOMPARE(GetLayoutTypeIconPath(type, variant),
             ScalePath(QStringLiteral(":/LayoutEditor/images/%x/icon_indicator_layout_%1_normal.png").arg(name)));
}

void TestLayoutList::TwoDefaultRowsAreEqual()
{
    // Two rows of id 0 must not each sort before the other.
    QStandardItemModel model;
    Fill(model, {{"A", 0, 4}, {"B", 0, 4}});
    // lessThan() is protected in the proxy; the using declaration makes it callable here.
    struct Proxy : LayoutProxyModel
    {
        Proxy() : LayoutProxyModel(nullptr) {}
        using LayoutProxyModel::lessThan;
    } proxy;
    proxy.setSourceModel(&model);
    // The id 0 rule has to depend on the sort order to keep such a row on top both ways, so each
    // order is checked. If both rows came before each other, the comparison would be no valid
    // ordering for a sort.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        proxy.sort(0, order);
        QVERIFY(!proxy.lessThan(model.index(0, 0), model.index(1, 0)));
        QVERIFY(!proxy.lessThan(model.index(1, 0), model.index(0, 0)));
    }
}

void TestLayoutList::ButtonsByPrivilegeAndSelection_data()
{
    QTest::addColumn<qint64>("denied");
    QTest::addColumn<QList<int>>("selectedIds");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("del");
    QTest::newRow("nothing selected") << qint64(0) << QList<int>{} << true << false;
    QTest::newRow("ordinary layout") << qint64(0) << QList<int>{3} << true << true;
    // One row of id 0 in the selection blocks deleting altogether, even though layout 3 alone
    // could be deleted.
    QTest::newRow("with the id 0 layout") << qint64(0) << QList<int>{3, 0} << true << false;
    // A set bit 26 refuses the privilege, which switches off adding as well as deleting.
    QTest::newRow("without privilege 26") << (qint64(1) << 26) << QList<int>{3} << false << false;
}

void TestLayoutList::ButtonsByPrivilegeAndSelection()
{
    QFETCH(qint64, denied);
    QFETCH(QList<int>, selectedIds);
    QFETCH(bool, add);
    QFETCH(bool, del);
    QVariantMap info;
    info.insert(QStringLiteral("userPriv"), 1);
    info.insert(QStringLiteral("inaAdvancedPriv"), denied);
    // The user is written to the global store before the list is built, and each data row sets it
    // anew.
    GlobalStore::GetTqInfo()->SetInfo(info);
    LayoutEditorLayoutList list(nullptr);
    const QList<int> ids{0, 3, 5};
    for (int i = 0; i < ids.size(); ++i) {
        auto* item = new QStandardItem(QStringLiteral("L%1").arg(i));
        item->setData(ids[i], 256);
        list.SetItem(i, item);
    }
    for (int id : selectedIds) {
        const QModelIndex index = list.FindIndexByData(id, 256);
        // Rows are selected by id through role 256. Select adds to the selection, so several ids
        // can be chosen one after the other.
        list.GetListView()->selectionModel()->select(index, QItemSelectionModel::Select);
    }
    // Called directly, so the buttons are worked out from the present selection and privilege
    // without relying on a signal.
    list.SetDeleteLayoutBtnStatus();
    QCOMPARE(list.GetAddButton()->isEnabled(), add);
    QCOMPARE(list.GetDeleteButton()->isEnabled(), del);
}

// Gives a test runner access to the class, which is local to its source file. The caller owns the
// object.
QObject* CreateLayoutListTests()
{
    return new TestLayoutList;
}

#include "TestLayoutList.moc"
