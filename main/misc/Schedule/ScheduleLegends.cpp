/*
 * Builds legends as a grid of schedule boxes of which one type is current. A click on a box, or
 * the default choice at the end of SetItems, goes to SlotScheduleTypeChanged, which updates the
 * boxes and passes the type on. The two concrete legends supply their entries and then adjust the
 * grid that SetItems created.
 */
#include "main/misc/Schedule/ScheduleLegends.h"

#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/ScheduleBox.h"

#include <QGridLayout>

// At least one column is kept, since SetItems divides by this number.
StandardScheduleLegend::StandardScheduleLegend(QWidget* parent, int columnCount)
    : AbstractScheduleLegend(parent), columns(columnCount > 0 ? columnCount : 1)
{
}

// Meant to be called once per legend: boxes are appended, and a widget takes only one layout.
void StandardScheduleLegend::SetItems(const QList<QPair<int, QString>>& pairs, bool customized)
{
    grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const auto& pair : pairs) {
        auto* box = new ScheduleBox(this, false);
        if (pair.first == 1)
            box->SetCustomized(customized);
        box->SetType(pair.first);
        box->SetText(pair.second);
        connect(box, &ScheduleBox::SigSelected, this, &StandardScheduleLegend::SlotScheduleTypeChanged);
        items.append(box);
    }
    // Fills row by row: with 3 columns, entry 4 lands in row 1, column 1.
    for (int i = 0; i < items.size(); ++i)
        grid->addWidget(items.at(i), i / columns, i % columns, Qt::AlignTop);
    SelectDefaultType();
}

void StandardScheduleLegend::SelectDefaultType()
{
    // In the legends below this runs inside the constructor, so its signal goes out before their
    // owner can connect.
    if (!items.isEmpty())
        SlotScheduleTypeChanged(items.first()->GetType());
}

// Selects by type and clears the other boxes, including the one chosen before.
void StandardScheduleLegend::SlotScheduleTypeChanged(int type)
{
    currentType = type;
    for (ScheduleBox* box : items)
        box->SetSelected(box->GetType() == type);
    emit SigScheduleTypeChanged(type);
}

GeneralLegend::GeneralLegend(QWidget* parent) : StandardScheduleLegend(parent, 3)
{
    const QString customize = GetText(3389);
    SetItems({{1, GetText(579)},
              {2, GetText(586)},
              {3, customize + QStringLiteral(" 1")},
              {4, customize + QStringLiteral(" 2")},
              {0, GetText(830)}},
             false);
    QGridLayout* layout = GetGrid();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(4);
    layout->setHorizontalSpacing(10);
    for (int column = 0; column < 3; ++column)
        layout->setColumnMinimumWidth(column, 215);
    // Column 3 holds no box and takes the spare width, which keeps the entries to the left.
    layout->setColumnStretch(3, 1);
}

EdgeLegend::EdgeLegend(QWidget* parent) : StandardScheduleLegend(parent, 3)
{
    // Being customized, the entry of type 1 shows icon 4.
    SetItems({{1, GetText(1320)}, {0, GetText(830)}}, true);
    QGridLayout* layout = GetGrid();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(4);
    layout->setHorizontalSpacing(0);
    layout->setColumnMinimumWidth(0, 350);
    layout->setColumnMinimumWidth(1, 250);
    layout->setColumnStretch(2, 1);
}
