#include "main/app/Log/LogGroupRows.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Log/LogFilterParams.h"
#include "main/app/Log/LogListRules.h"
#include "main/app/Log/LogTypeRules.h"

#include <QPainter>
#include <QStandardItemModel>

int LogItemGroup(const Json::Value& item)
{
    return MapLogGroup(LogJsonInt(item["logGrp"], -1));
}

QString LogItemName(const Json::Value& item)
{
    return GetLogTypeName(item["logTypeKey"].isString() ? QString::fromStdString(item["logTypeKey"].asString())
                                                        : QStringLiteral("undefined"));
}

void EnsureLogGroupRow(QStandardItemModel* model, UlvoComboBox* filter, QMap<int, QStandardItem*>& groupRows, int group)
{
    if (groupRows.contains(group))
        return;
    QStandardItem* groupRow = CreateCheckItem(group, true);
    groupRow->setData(GetLogGroupName(group), Qt::DisplayRole);
    groupRow->setData(QString::number(group), ROLE_GROUP_NAME);
    model->insertRow(model->rowCount(), groupRow);
    filter->AddItem(GetLogGroupName(group), group);
    groupRows.insert(group, groupRow);
}

void ResetLogGroupExpandStates(const QMap<int, QStandardItem*>& groupRows, UlvoGroupFilterModel* proxy)
{
    for (QStandardItem* row : groupRows)
        row->setData(false, ROLE_GROUP_EXPANDED);
    QMap<QString, bool> states{{QStringLiteral("1"), true}};
    for (int group = 2; group <= 15; ++group)
        states.insert(QString::number(group), false);
    proxy->SetGroupExpandStates(states);
}

UlvoTickButton* MakeLogModeItem(const char* textKey, bool checkable, QWidget* parent)
{
    auto* item = new UlvoTickButton(parent);
    item->SetElidedText(TranslateTextKey(textKey));
    item->setCheckable(checkable);
    return item;
}

void DrawLogNameCell(QPainter* painter, const QRect& rect, const QModelIndex& index, int inset)
{
    const QRect area = rect.adjusted(inset, 0, 0, 0);
    painter->drawText(
        area, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(Qt::ToolTipRole).toString(), Qt::ElideRight, area.width()));
}
