/*
 * Builds a page with a grouped check table, a list of cards and a grid of thumbnails, all on
 * made-up data. Each builder fills a QStandardItemModel, storing what its view needs under item
 * roles, and hands the view a delegate that reads those roles back when painting. The roles are
 * therefore the contract between the builders and the small delegate classes here: a role changed
 * on one side has to change on the other. Models and delegates are children of their views and go
 * with them.
 */
#include "tools/gallery/GalleryItemViews.h"

#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/Element/UlvoListViewSpec.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoThumbnailDelegate.h"
#include "gui/Grid/UlvoThumbnailView.h"

#include <QGridLayout>
#include <QPainter>
#include <QStandardItemModel>

namespace {
// Has to match the place of the check item in the rows that BuildGroupedCheckTable appends.
const int kCheckColumn = 2;

// Item cells: the name and address as text, the check column through the helper.
class CheckGridDelegate : public UlvoGridDelegate
{
public:
    using UlvoGridDelegate::UlvoGridDelegate;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        // The helper decides by model and column, and the early return keeps the cell's text from
        // being drawn over the check box.
        if (m_helper.IsCheckBoxColumn(index.model(), index.column())) {
            m_helper.Paint(painter, rect, index);
            return;
        }
        painter->setPen(GridColor::Text);
        painter->drawText(rect.adjusted(10, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // The helper sees the event first, but its result is not used: the base class gets every
        // event too, and its answer is the one returned.
        m_helper.EditorEvent(event, model, option, index);
        return UlvoGridDelegate::editorEvent(event, model, option, index);
    }

private:
    // Mutable because PaintItem is const and paints through it.
    mutable UlvoCheckBoxDelegateHelper m_helper;
};

// The model is flat: a group row is followed by the rows of its items, tied to it only by the
// group name, which the group row holds as ROLE_GROUP_NAME and the items as ROLE_ITEM_GROUP. Group
// names therefore have to differ from each other.
QWidget* BuildGroupedCheckTable(QWidget* parent)
{
    auto* table = new UlvoTable(parent);
    auto* model = new QStandardItemModel(0, 3, table);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address"), QString()});
    const QList<QPair<QString, QStringList>> groups = {
        {QStringLiteral("Lobby"), {QStringLiteral("Entrance"), QStringLiteral("Reception"), QStringLiteral("Lift")}},
        {QStringLiteral("Car park"), {QStringLiteral("Gate (north)"), QStringLiteral("Ramp")}},
        {QStringLiteral("Warehouse"), {QStringLiteral("Dock 1"), QStringLiteral("Dock 2")}}};
    int n = 0;
    for (const auto& group : groups) {
        auto* header = new QStandardItem(group.first);
        header->setData(ROW_TYPE_GROUP, ROLE_ROW_TYPE);
        header->setData(group.first, ROLE_GROUP_NAME);
        // Warehouse starts closed and the others open, so both states can be seen.
        header->setData(group.first != QStringLiteral("Warehouse"), ROLE_GROUP_EXPANDED);
        header->setData(group.first, ROLE_GROUP_SEARCH_TEXT);
        // Empty items fill the other two columns; the group row gets no check value.
        model->appendRow({header, new QStandardItem, new QStandardItem});
        for (const QString& name : group.second) {
            auto* item = new QStandardItem(name);
            item->setData(1, ROLE_ROW_TYPE);
            item->setData(group.first, ROLE_ITEM_GROUP);
            item->setData(name, ROLE_ITEM_SEARCH_TEXT);
            auto* check = new QStandardItem;
            check->setData(n % 3 != 1, ROLE_CHECK_COPY);
            model->appendRow({item, new QStandardItem(QStringLiteral("10.0.0.%1").arg(++n)), check});
        }
    }
    auto* header = new UlvoCheckBoxHeaderView(Qt::Horizontal, table);
    table->setHorizontalHeader(header);
    // The column is marked on the source model, whereas the delegate asks the model its index
    // belongs to, so the answer has to come through the group model set on the table below.
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(kCheckColumn, model, ROLE_CHECK_COPY, false);
    auto* groupsModel = new UlvoGroupFilterModel(table);
    groupsModel->setSourceModel(model);
    table->setModel(groupsModel);
    auto* delegate = new CheckGridDelegate(table, table);
    table->setItemDelegate(delegate);
    // A click on a group row runs from the delegate straight to the group model, which opens or
    // closes the group; the source model is not part of this path.
    QObject::connect(delegate, &UlvoGridDelegate::SigGroupClicked, groupsModel,
                     &UlvoGroupFilterModel::SlotSetGroupExpand);
    table->SetColumnStretch(0, 3);
    table->SetColumnStretch(1, 2);
    table->SetColumnWidth(kCheckColumn, 40);
    return table;
}

// Supplies the parts of one card from its model index. It holds no data of its own, so one object
// serves all cards.
class CameraCards : public UlvoListViewSpec
{
public:
    QString GetKey(const QModelIndex& index) override { return index.data().toString(); }
    QPixmap GetIcon(const QModelIndex& index) override
    {
        QPixmap pixmap(64, 48);
        // Odd and even rows differ in colour, so neighbouring cards can be told apart.
        pixmap.fill(index.row() % 2 ? QColor(0x4A, 0x6E, 0x82) : QColor(0x6B, 0x8E, 0x5A));
        return pixmap;
    }
    TextElementPtr GetTitle(const QModelIndex& index) override { return Text(index.data().toString(), 14, 75); }
    TextElementPtr GetDescription(const QModelIndex& index) override
    {
        // The same role under which BuildCards stores the address line.
        return Text(index.data(Qt::UserRole + 1).toString(), 12, 50);
    }
    TextElementPtr GetRightTop(const QModelIndex& index) override
    {
        // Row 2, Gate (north), is the one card that shows the other state.
        return Text(index.row() == 2 ? QStringLiteral("Disconnected") : QStringLiteral("Normal"), 12, 50);
    }

private:
    // Keeps the colour and the last flag the same for all texts of a card; only size and weight
    // vary.
    static TextElementPtr Text(const QString& text, int size, int weight)
    {
        return TextElementPtr::create(text, size, GridColor::Text, weight, false);
    }
};

QWidget* BuildCards(QWidget* parent)
{
    auto* view = new UlvoListView(parent);
    auto* model = new QStandardItemModel(view);
    const QStringList names = {QStringLiteral("Entrance"), QStringLiteral("Reception"), QStringLiteral("Gate (north)"),
                               QStringLiteral("Dock 1")};
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QStandardItem(names.at(i));
        item->setData(QStringLiteral("10.0.0.%1 · Vendor model %2").arg(i + 1).arg(100 + i), Qt::UserRole + 1);
        model->appendRow(item);
    }
    view->setModel(model);
    StandardListViewDelegateBuilder builder;
    // Passed as a shared pointer, so the spec does not depend on this function's scope, which the
    // local builder does not outlive.
    builder.SetSpec(QSharedPointer<CameraCards>::create());
    view->setItemDelegate(builder.CreateDelegate(view));
    // Has to follow setModel, which gives the view a new selection model; Reception becomes the
    // current card.
    view->setCurrentIndex(model->index(1, 0));
    return view;
}

// Thumbnails filled with a plain colour, the name and the time under each; the open item
// lists what it would hold.
class GalleryThumbnails : public UlvoThumbnailDelegate
{
public:
    using UlvoThumbnailDelegate::UlvoThumbnailDelegate;
    bool IsShowPlayButton(const QModelIndex&) const override { return true; }
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        // A hue step of 47 gives each of the seven rows its own colour, from 0 for the first to
        // 282 for the last; the remainder keeps the hue in range for longer lists.
        painter->fillRect(rect, QColor::fromHsv((index.row() * 47) % 360, 60, 120));
    }
    // Left empty so that nothing is drawn over the plain colour.
    void DrawOverlay(QPainter*, const QRect&, const QModelIndex&, int) const override {}
    void DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index, const QColor& color) const override
    {
        // The base class works out the title's place, so the text follows the cell's layout.
        DrawText(painter, GetTitleRect(cell), index.data().toString(), Qt::AlignLeft | Qt::AlignVCenter, color, 13,
                 true, true);
    }
    void DrawSubText(QPainter*, const QRect&, const QModelIndex&) const override {}
    void DrawExpandedContent(QPainter* painter, const QRect& panel, const QModelIndex& index) const override
    {
        // The panel is inset by 20 pixels at the sides and 16 at top and bottom before the lines
        // are laid out.
        DrawTextLines(
            painter, panel.adjusted(20, 16, -20, -16),
            {index.data().toString(), QStringLiteral("2 recordings today"), QStringLiteral("Last event 10:42")}, 6,
            Qt::AlignLeft | Qt::AlignTop, GridColor::Text, 13, false);
    }
};

QWidget* BuildThumbnails(QWidget* parent)
{
    auto* view = new UlvoThumbnailView(parent);
    auto* model = new QStandardItemModel(view);
    for (int row = 0; row < 7; ++row) {
        auto* item = new QStandardItem(QStringLiteral("Camera %1").arg(row + 1));
        // A number that differs for each row, 100 to 106; SetKeyRole below names this role as the
        // item's key.
        item->setData(row + 100, Qt::UserRole + 1);
        // Just the second item, "Camera 2", starts open, so DrawExpandedContent has something to
        // show.
        item->setData(row == 1, ROLE_THUMB_EXPANDED);
        model->appendRow(item);
    }
    view->SetSourceModel(model);
    auto* delegate = new GalleryThumbnails(view);
    // The delegate is told its view before the view starts to use it.
    delegate->SetView(view);
    view->SetThumbnailDelegate(delegate);
    view->SetKeyRole(Qt::UserRole + 1);
    view->SetExpandBaseHeight(120);
    return view;
}
} // namespace

QWidget* BuildItemViews(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 12, 0, 12);
    grid->setSpacing(16);
    QWidget* table = BuildGroupedCheckTable(page);
    QWidget* cards = BuildCards(page);
    QWidget* thumbs = BuildThumbnails(page);
    // Table and cards share the left column, so equal widths line them up; the thumbnails take the
    // rest through the stretch of column 1.
    table->setFixedWidth(330);
    cards->setFixedWidth(330);
    grid->addWidget(table, 0, 0);
    grid->addWidget(cards, 1, 0);
    // Row 0, column 1, two rows high and one column wide: beside both the table and the cards.
    grid->addWidget(thumbs, 0, 1, 2, 1);
    grid->setColumnStretch(1, 1);
    return page;
}
