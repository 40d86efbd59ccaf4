// Item views on a 3,000-camera list: the table's proxy (set and sort, a filter keystroke,
// checked rows only), the group filter refiltering 3,000 rows in 100 groups with a
// keyword, the check-box header recomputing its state, and one viewport painted through
// the table delegate, the list cards and the thumbnails. Each beside plain Qt
// (QSortFilterProxyModel, QStyledItemDelegate on plain views) in the same run; prints rows
// per second (best of several rounds) and the ratio, ours over plain.
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/Element/UlvoListViewSpec.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoThumbnailDelegate.h"
#include "gui/Grid/UlvoThumbnailView.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int kCameras = 3000;
constexpr int kGroups = 100;
constexpr int kRounds = 5;
constexpr int kCheckColumn = 5;

long long g_sink = 0;

// Best time of a few rounds, in seconds; prepare runs untimed before each round.
double BestSeconds(const std::function<void()>& prepare, const std::function<void()>& run)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

void Report(const char* what, int rows, double ours, double plain)
{
    std::printf("%-40s %12.0f rows/s   plain Qt %12.0f rows/s   ratio %.2f\n", what, rows / ours, rows / plain,
                ours / plain);
}

// Camera rows: name, IP, vendor, model, status text and a check column.
QStandardItemModel* MakeCameras(QObject* parent)
{
    auto* model = new QStandardItemModel(0, 6, parent);
    for (int i = 0; i < kCameras; ++i) {
        QList<QStandardItem*> row;
        row << new QStandardItem(QStringLiteral("Camera %1").arg((i * 7919) % kCameras))
            << new QStandardItem(QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250))
            << new QStandardItem(QStringLiteral("Vendor%1").arg(i % 17))
            << new QStandardItem(QStringLiteral("Model-%1").arg(i % 53))
            << new QStandardItem(i % 4 ? QStringLiteral("Normal") : QStringLiteral("Disconnected"))
            << new QStandardItem;
        row.last()->setData(i % 3 == 0, ROLE_CHECK_COPY);
        row.last()->setData(i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0"), Qt::UserRole + 40);
        model->appendRow(row);
    }
    model->setHeaderData(kCheckColumn, Qt::Horizontal, COLUMN_KIND_MARK, HEADER_ROLE_COLUMN_KIND);
    model->setHeaderData(kCheckColumn, Qt::Horizontal, ROLE_CHECK_COPY, HEADER_ROLE_CHECK_ROLE);
    return model;
}

// 100 groups of 29 cameras each, plus the group rows.
QStandardItemModel* MakeGroupedCameras(QObject* parent)
{
    auto* model = new QStandardItemModel(0, 2, parent);
    for (int g = 0; g < kGroups; ++g) {
        const QString group = QStringLiteral("Site %1").arg(g);
        auto* header = new QStandardItem(group);
        header->setData(ROW_TYPE_GROUP, ROLE_ROW_TYPE);
        header->setData(group, ROLE_GROUP_NAME);
        header->setData(true, ROLE_GROUP_EXPANDED);
        header->setData(group, ROLE_GROUP_SEARCH_TEXT);
        model->appendRow({header, new QStandardItem});
        for (int i = 0; i < kCameras / kGroups - 1; ++i) {
            const QString name = QStringLiteral("Camera %1-%2").arg(g).arg(i);
            auto* item = new QStandardItem(name);
            item->setData(1, ROLE_ROW_TYPE);
            item->setData(group, ROLE_ITEM_GROUP);
            item->setData(name, ROLE_ITEM_SEARCH_TEXT);
            model->appendRow({item, new QStandardItem});
        }
    }
    return model;
}

class KeywordFilter : public UlvoGroupCustomFilter
{
public:
    QString word;
    bool Accept(const QModelIndex& index) override
    {
        const int role = IsGroupRow(index) ? ROLE_GROUP_SEARCH_TEXT : ROLE_ITEM_SEARCH_TEXT;
        return index.data(role).toString().contains(word, Qt::CaseInsensitive);
    }
};

class CameraSpec : public UlvoListViewSpec
{
public:
    CameraSpec()
    {
        m_icon = QPixmap(64, 48);
        m_icon.fill(Qt::darkCyan);
    }
    QString GetKey(const QModelIndex& index) override { return index.data().toString(); }
    QPixmap GetIcon(const QModelIndex&) override { return m_icon; }
    TextElementPtr GetTitle(const QModelIndex& index) override { return Text(index.data().toString(), 14); }
    TextElementPtr GetDescription(const QModelIndex& index) override
    {
        return Text(index.sibling(index.row(), 1).data().toString(), 12);
    }
    TextElementPtr GetRightTop(const QModelIndex& index) override
    {
        return Text(index.sibling(index.row(), 4).data().toString(), 12);
    }

private:
    static TextElementPtr Text(const QString& text, int size)
    {
        return TextElementPtr::create(text, size, QColor(0x33, 0x33, 0x33), 50, false);
    }
    QPixmap m_icon;
};

class CameraThumbnails : public UlvoThumbnailDelegate
{
public:
    using UlvoThumbnailDelegate::UlvoThumbnailDelegate;
    bool IsShowPlayButton(const QModelIndex&) const override { return true; }
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex&) const override
    {
        painter->fillRect(rect, QColor(0x2B, 0x3A, 0x45));
    }
    void DrawOverlay(QPainter*, const QRect&, const QModelIndex&, int) const override {}
    void DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index, const QColor& color) const override
    {
        DrawText(painter, GetTitleRect(cell), index.data().toString(), Qt::AlignLeft | Qt::AlignVCenter, color, 13,
                 true, true);
    }
    void DrawSubText(QPainter* painter, const QRect& cell, const QModelIndex& index) const override
    {
        DrawText(painter, GetTitleRect(cell).translated(0, 18), index.sibling(index.row(), 1).data().toString(),
                 Qt::AlignLeft | Qt::AlignVCenter, QColor(0x66, 0x66, 0x66), 12, false, true);
    }
    void DrawExpandedContent(QPainter* painter, const QRect& panel, const QModelIndex&) const override
    {
        painter->fillRect(panel.adjusted(8, 8, -8, -8), QColor(0xF0, 0xF0, 0xF0));
    }
};

// Visible rows of a view: those whose rectangle meets the viewport.
int VisibleRows(QAbstractItemView* view)
{
    int rows = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->visualRect(view->model()->index(row, 0)).intersects(view->viewport()->rect()))
            ++rows;
    return rows;
}

// Seconds per painting of the view's viewport (best of rounds, 20 paintings each).
double PaintSeconds(QAbstractItemView* view)
{
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    return BestSeconds({},
                       [&] {
                           for (int i = 0; i < 20; ++i) {
                               QPainter painter(&image);
                               view->viewport()->render(&painter);
                           }
                       }) /
           20;
}

void BenchTable()
{
    // Set and sort.
    QObject owner;
    UlvoTable* table = nullptr;
    QTableView* plainView = nullptr;
    QSortFilterProxyModel* plainProxy = nullptr;
    const double oursSort = BestSeconds(
        [&] {
            delete table;
            table = new UlvoTable(nullptr);
        },
        [&] {
            table->setModel(MakeCameras(nullptr));
            table->SetSortingEnabled(true, Qt::DisplayRole);
            table->sortByColumn(0, Qt::AscendingOrder);
        });
    const double plainSort = BestSeconds(
        [&] {
            delete plainView;
            plainView = new QTableView;
        },
        [&] {
            plainProxy = new QSortFilterProxyModel(plainView);
            plainProxy->setSourceModel(MakeCameras(plainProxy));
            plainView->setModel(plainProxy);
            plainView->setSortingEnabled(true);
            plainView->sortByColumn(0, Qt::AscendingOrder);
        });
    Report("table: set and sort", kCameras, oursSort, plainSort);

    // One keystroke in the filter: from "Camera 1" to "Camera 12".
    plainProxy->setFilterKeyColumn(-1);
    plainProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    const double oursFilter = BestSeconds([&] { table->SlotUpdateFilter(QStringLiteral("camera 1")); },
                                          [&] { table->SlotUpdateFilter(QStringLiteral("camera 12")); });
    const double plainFilter = BestSeconds([&] { plainProxy->setFilterFixedString(QStringLiteral("camera 1")); },
                                           [&] { plainProxy->setFilterFixedString(QStringLiteral("camera 12")); });
    Report("table: filter keystroke", kCameras, oursFilter, plainFilter);
    table->SlotUpdateFilter(QString());
    plainProxy->setFilterFixedString(QString());

    // Checked rows only; plain Qt filters the same column's check text.
    const double oursChecked = BestSeconds([&] { table->GetProxyModel()->SetShowCheckedOnly(false); },
                                           [&] { table->GetProxyModel()->SetShowCheckedOnly(true); });
    plainProxy->setFilterKeyColumn(kCheckColumn);
    plainProxy->setFilterRole(Qt::UserRole + 40);
    const double plainChecked = BestSeconds([&] { plainProxy->setFilterFixedString(QString()); },
                                            [&] { plainProxy->setFilterFixedString(QStringLiteral("1")); });
    Report("table: checked rows only", kCameras, oursChecked, plainChecked);
    table->GetProxyModel()->SetShowCheckedOnly(false);
    plainProxy->setFilterFixedString(QString());

    // A viewport painted through the table delegate.
    table->resize(900, 600);
    plainView->resize(900, 600);
    table->show();
    plainView->show();
    QCoreApplication::processEvents();
    Report("table: viewport painted", VisibleRows(table), PaintSeconds(table), PaintSeconds(plainView));
    delete table;
    delete plainView;
}

void BenchGroups()
{
    QObject owner;
    QStandardItemModel* model = MakeGroupedCameras(&owner);
    UlvoGroupFilterModel groups(&owner);
    groups.setSourceModel(model);
    auto filter = QSharedPointer<KeywordFilter>::create();
    groups.AddFilter(filter);
    QSortFilterProxyModel plain(&owner);
    plain.setSourceModel(model);
    plain.setFilterRole(ROLE_ITEM_SEARCH_TEXT);
    plain.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Each proxy is read after every change: a proxy nobody has read yet filters nothing.
    const double ours = BestSeconds(
        [&] {
            filter->word = QString();
            groups.Refilter();
            g_sink += groups.rowCount();
        },
        [&] {
            filter->word = QStringLiteral("-1");
            groups.Refilter();
            g_sink += groups.rowCount();
        });
    const double reference = BestSeconds(
        [&] {
            plain.setFilterFixedString(QString());
            g_sink += plain.rowCount();
        },
        [&] {
            plain.setFilterFixedString(QStringLiteral("-1"));
            g_sink += plain.rowCount();
        });
    g_sink += groups.rowCount() + plain.rowCount();
    Report("groups: keyword refilter, 100 groups", model->rowCount(), ours, reference);
}

void BenchHeader()
{
    QObject owner;
    QStandardItemModel* model = MakeCameras(&owner);
    QTableView view;
    auto* header = new UlvoCheckBoxHeaderView(Qt::Horizontal, &view);
    view.setHorizontalHeader(header);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(kCheckColumn, model, ROLE_CHECK_COPY, false);
    view.setModel(model);
    view.resize(900, 400);
    view.show();
    QCoreApplication::processEvents();
    // Each toggle of one row recomputes the column's box (the header may do it from the event
    // loop, so each toggle runs it); plain Qt is the toggle and the same scan done by hand.
    int toggles = 0;
    const double ours = BestSeconds({},
                                    [&] {
                                        for (int i = 0; i < 20; ++i, ++toggles) {
                                            model->setData(model->index(toggles % kCameras, kCheckColumn),
                                                           toggles % 2 == 0, ROLE_CHECK_COPY);
                                            QCoreApplication::processEvents();
                                        }
                                    }) /
                        20;
    QStandardItemModel* plainModel = MakeCameras(&owner);
    const double reference =
        BestSeconds({},
                    [&] {
                        for (int i = 0; i < 20; ++i, ++toggles) {
                            plainModel->setData(plainModel->index(toggles % kCameras, kCheckColumn), toggles % 2 == 0,
                                                ROLE_CHECK_COPY);
                            QCoreApplication::processEvents();
                            bool all = true;
                            for (int row = 0; row < plainModel->rowCount(); ++row)
                                all = all && plainModel->index(row, kCheckColumn).data(ROLE_CHECK_COPY).toBool();
                            g_sink += all;
                        }
                    }) /
        20;
    g_sink += model->headerData(kCheckColumn, Qt::Horizontal, HEADER_ROLE_BOX_CHECKED).toBool();
    Report("header: box state after a toggle", kCameras, ours, reference);
}

void BenchCards()
{
    QObject owner;
    QStandardItemModel* model = MakeCameras(&owner);
    UlvoListView cards(nullptr);
    cards.setModel(model);
    StandardListViewDelegateBuilder builder;
    builder.SetSpec(QSharedPointer<CameraSpec>::create());
    cards.setItemDelegate(builder.CreateDelegate(&cards));
    cards.resize(400, 680);
    QListView plain;
    plain.setModel(model);
    plain.setUniformItemSizes(true);
    plain.resize(400, 680);
    cards.show();
    plain.show();
    QCoreApplication::processEvents();
    Report("list cards: viewport painted", VisibleRows(&cards), PaintSeconds(&cards), PaintSeconds(&plain));
}

void BenchThumbnails()
{
    QObject owner;
    QStandardItemModel* model = MakeCameras(&owner);
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, 0), row, Qt::UserRole + 1);
    UlvoThumbnailView thumbs(nullptr);
    thumbs.SetSourceModel(model);
    auto* delegate = new CameraThumbnails(&thumbs);
    delegate->SetView(&thumbs);
    thumbs.SetThumbnailDelegate(delegate);
    thumbs.SetKeyRole(Qt::UserRole + 1);
    thumbs.resize(804, 700);
    QListView plain;
    plain.setViewMode(QListView::IconMode);
    plain.setGridSize(QSize(192, 180));
    plain.setUniformItemSizes(true);
    plain.setModel(model);
    plain.resize(804, 700);
    thumbs.show();
    plain.show();
    QCoreApplication::processEvents();
    Report("thumbnails: viewport painted", VisibleRows(&thumbs), PaintSeconds(&thumbs), PaintSeconds(&plain));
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
    InitTextKeyTable();
    InitTranslationResources();
    LanguageTranslator translator(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&translator);

    std::printf("ratio = our time / plain Qt time (below 1 is faster)\n");
    BenchTable();
    BenchGroups();
    BenchHeader();
    BenchCards();
    BenchThumbnails();
    return g_sink == 42 ? 1 : 0;
}
