#include "gui/Grid/Element/UlvoListViewSpec.h"

QColor UlvoListViewSpec::GetIconFillColor(const QModelIndex&)
{
    return QColor();
}

QColor UlvoListViewSpec::GetIconBorderColor(const QModelIndex&)
{
    return QColor();
}

TextElementPtr UlvoListViewSpec::GetTitleSuffix(const QModelIndex&)
{
    return TextElementPtr();
}

TextElementPtr UlvoListViewSpec::GetDescription(const QModelIndex&)
{
    return TextElementPtr();
}

TextElementPtr UlvoListViewSpec::GetRightTop(const QModelIndex&)
{
    return TextElementPtr();
}

TextElementPtr UlvoListViewSpec::GetRightBottom(const QModelIndex&)
{
    return TextElementPtr();
}

int UlvoListViewSpec::GetExpandRowCount()
{
    return 0;
}

TextElementPtr UlvoListViewSpec::GetExpandRowLabel(const QModelIndex&, int)
{
    return TextElementPtr();
}

TextElementPtr UlvoListViewSpec::GetExpandRowValue(const QModelIndex&, int)
{
    return TextElementPtr();
}

ItemViewElement* UlvoListViewSpec::CreateExpandElement()
{
    return nullptr;
}

PixmapGetter UlvoListViewSpec::MakeIconGetter()
{
    return [this](const QModelIndex& index) { return GetIcon(index); };
}

TextGetter UlvoListViewSpec::MakeTitleSuffixGetter()
{
    return [this](const QModelIndex& index) { return GetTitleSuffix(index); };
}

TextGetter UlvoListViewSpec::MakeDescriptionGetter()
{
    return [this](const QModelIndex& index) { return GetDescription(index); };
}

TextGetter UlvoListViewSpec::MakeRightTopGetter()
{
    return [this](const QModelIndex& index) { return GetRightTop(index); };
}

TextGetter UlvoListViewSpec::MakeRightBottomGetter()
{
    return [this](const QModelIndex& index) { return GetRightBottom(index); };
}
