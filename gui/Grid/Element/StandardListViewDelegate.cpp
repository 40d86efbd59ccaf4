#include "gui/Grid/Element/StandardListViewDelegate.h"

#include "gui/Grid/Element/ItemViewLayouts.h"
#include "gui/Grid/Element/UlvoListViewSpec.h"
#include "gui/Grid/UlvoListView.h"

namespace {
const int kLeft = Qt::AlignLeft | Qt::AlignVCenter;   // 129
const int kRight = Qt::AlignRight | Qt::AlignVCenter; // 130
} // namespace

StandardListViewDelegate::StandardListViewDelegate(UlvoListView* view, ItemViewElement* root)
    : ItemViewDelegate(view, root), m_pView(view)
{
    if (!view)
        return;
    connect(this, &ItemViewDelegate::SigUpdate, view, qOverload<const QModelIndex&>(&QAbstractItemView::update));
    connect(this, &ItemViewDelegate::SigRelayout, view, &UlvoListView::RefreshLayout);
    connect(this, &ItemViewDelegate::SigCursor, view,
            [view](int cursor) { view->SlotCursorStyle(CURSOR_TYPE(cursor)); });
    connect(this, &ItemViewDelegate::SigScrollTo, view,
            [view](const QModelIndex& index) { view->scrollTo(index, QAbstractItemView::EnsureVisible); });
}

QSize StandardListViewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int width = m_pView ? m_pView->width() : 0;
    return QSize(width, m_pRoot ? m_pRoot->GetHeight(index, width) : 0);
}

StandardListViewDelegateBuilder::StandardListViewDelegateBuilder() = default;

StandardListViewDelegateBuilder::~StandardListViewDelegateBuilder() = default;

void StandardListViewDelegateBuilder::SetSpec(const QSharedPointer<UlvoListViewSpec>& spec)
{
    if (!spec)
        return;
    keyGetter = [spec](const QModelIndex& index) { return spec->GetKey(index); };
    iconFillColorGetter = [spec](const QModelIndex& index) { return spec->GetIconFillColor(index); };
    iconBorderColorGetter = [spec](const QModelIndex& index) { return spec->GetIconBorderColor(index); };
    titleGetter = [spec](const QModelIndex& index) { return spec->GetTitle(index); };
    // The factories' getters are bound to the bare object; each is wrapped with the shared
    // pointer so the card description lives as long as any getter of the tree.
    const auto hold = [spec](auto getter) -> decltype(getter) {
        if (!getter)
            return getter;
        return [spec, getter](const QModelIndex& index) { return getter(index); };
    };
    iconGetter = hold(spec->MakeIconGetter());
    titleSuffixGetter = hold(spec->MakeTitleSuffixGetter());
    descriptionGetter = hold(spec->MakeDescriptionGetter());
    rightTopGetter = hold(spec->MakeRightTopGetter());
    rightBottomGetter = hold(spec->MakeRightBottomGetter());
    expandRows.clear();
    const int rows = spec->GetExpandRowCount();
    for (int row = 0; row < rows; ++row)
        expandRows.append({[spec, row](const QModelIndex& index) { return spec->GetExpandRowLabel(index, row); },
                           [spec, row](const QModelIndex& index) { return spec->GetExpandRowValue(index, row); }});
    expandElement = spec->CreateExpandElement();
}

StandardListViewDelegate* StandardListViewDelegateBuilder::CreateDelegate(UlvoListView* view)
{
    ItemViewElement* root = BuildItem();
    auto* delegate = new StandardListViewDelegate(view, root);
    root->setParent(delegate);
    return delegate;
}

ItemViewElement* StandardListViewDelegateBuilder::BuildItem()
{
    auto* stack = new ItemViewStackLayout(nullptr);
    auto* background = new ListViewItemBackground(stack);
    auto* item = new ListViewItem(stack, BuildRow(stack));
    stack->AddElement(background);
    stack->AddElement(item);
    item->SetExpandArea(BuildExpandArea(item));
    return stack;
}

ItemViewElement* StandardListViewDelegateBuilder::BuildRow(ItemViewElement* parent)
{
    auto* row = new ItemViewHorizontalLayout(parent);
    BuildIcon(row);
    BuildLeftColumn(row);
    BuildRightColumn(row);
    BuildButton(row);
    return row;
}

void StandardListViewDelegateBuilder::BuildIcon(ItemViewHorizontalLayout* row)
{
    if (!iconGetter)
        return;
    auto* icon = new ListViewItemIcon(nullptr);
    icon->SetPixmapGetter(iconGetter);
    icon->SetFillColorGetter(iconFillColorGetter);
    icon->SetBorderColorGetter(iconBorderColorGetter);
    icon->SetIconSize(QSize(64, 48));
    row->AddElement(new ItemViewElementMargins(nullptr, icon, QMargins(10, 10, 10, 10)), 84, false);
}

void StandardListViewDelegateBuilder::BuildLeftColumn(ItemViewHorizontalLayout* row)
{
    auto* column = new ItemViewVerticalLayout(nullptr);
    column->AddElement(BuildTitle(column));
    column->AddStretch(1);
    column->AddElement(BuildDescription(column));
    row->AddElement(new ItemViewElementMargins(nullptr, column, QMargins(0, 12, 0, 12)), 7, true);
}

ItemViewElement* StandardListViewDelegateBuilder::BuildTitle(ItemViewVerticalLayout* column)
{
    return titleGetter ? new ListViewTitle(column, titleGetter, titleSuffixGetter, 22) : nullptr;
}

ItemViewElement* StandardListViewDelegateBuilder::BuildDescription(ItemViewVerticalLayout* column)
{
    return CreateText(column, descriptionGetter, 22, kLeft);
}

void StandardListViewDelegateBuilder::BuildRightColumn(ItemViewHorizontalLayout* row)
{
    AddRightColumn(row, 3, true);
}

void StandardListViewDelegateBuilder::AddRightColumn(ItemViewHorizontalLayout* row, int value, bool stretch)
{
    auto* column = new ItemViewVerticalLayout(nullptr);
    ItemViewElement* top = BuildRightTop(column);
    ItemViewElement* bottom = BuildRightBottom(column);
    if (!top && !bottom) {
        column->deleteLater();
        return;
    }
    column->AddElement(top);
    column->AddStretch(1);
    column->AddElement(bottom);
    row->AddElement(new ItemViewElementMargins(nullptr, column, QMargins(0, 12, 0, 12)), value, stretch);
}

ItemViewElement* StandardListViewDelegateBuilder::BuildRightTop(ItemViewVerticalLayout* column)
{
    return CreateText(column, rightTopGetter, 22, kRight);
}

ItemViewElement* StandardListViewDelegateBuilder::BuildRightBottom(ItemViewVerticalLayout* column)
{
    return CreateText(column, rightBottomGetter, 22, kRight);
}

void StandardListViewDelegateBuilder::BuildButton(ItemViewHorizontalLayout* row)
{
    if (!expandRows.isEmpty() || expandElement)
        row->AddElement(new ListViewItemExpandButton(nullptr, keyGetter), 48, false);
    else
        row->AddSpacing(48);
}

ItemViewElement* StandardListViewDelegateBuilder::BuildExpandArea(ItemViewElement* item)
{
    if (expandRows.isEmpty() && !expandElement)
        return nullptr;
    auto* column = new ItemViewVerticalLayout(nullptr);
    BuildExpandContent(column);
    column->AddElement(expandElement);
    return new ItemViewElementMargins(item, column, QMargins(84, 0, 48, 20));
}

void StandardListViewDelegateBuilder::BuildExpandContent(ItemViewVerticalLayout* column)
{
    for (const ExpandRow& line : qAsConst(expandRows)) {
        auto* row = new ItemViewHorizontalLayout(column);
        row->AddElement(new ItemViewWrapText(row, line.label, 26, kLeft), 1, true);
        row->AddElement(new ItemViewWrapText(row, line.value, 26, kLeft), 2, true);
        column->AddElement(row);
    }
}

ItemViewElement* StandardListViewDelegateBuilder::CreateText(ItemViewElement* parent, const TextGetter& getter,
                                                             int height, int alignment)
{
    return getter ? new ItemViewText(parent, getter, height, alignment) : nullptr;
}
