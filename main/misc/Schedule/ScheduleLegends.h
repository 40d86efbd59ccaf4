#pragma once
#include <QList>
#include <QPair>
#include <QWidget>

class QGridLayout;
class ScheduleBox;

// What every schedule legend offers its owner: the type the user chose, for the picker's
// SlotSelectorChange.
class AbstractScheduleLegend : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractScheduleLegend(QWidget* parent) : QWidget(parent) {}
    virtual void SelectDefaultType() {}

signals:
    void SigScheduleTypeChanged(int type);
};

// A legend laid out as a grid of entries, built once from (type, text) pairs. Every legend
// of the client derives from it: construct with a column count, call SetItems once with the
// customized flag that matches the picker, then set the grid's spacings and column widths.
// The first entry is selected on building.
class StandardScheduleLegend : public AbstractScheduleLegend
{
    Q_OBJECT
public:
    StandardScheduleLegend(QWidget* parent, int columns);

    void SetItems(const QList<QPair<int, QString>>& items, bool customized);
    void SelectDefaultType() override;
    int GetCurrentType() const { return currentType; }
    const QList<ScheduleBox*>& GetItems() const { return items; }

public slots:
    // Marks the entries of the type, unmarks the others and emits the type.
    void SlotScheduleTypeChanged(int type);

protected:
    QGridLayout* GetGrid() const { return grid; }

private:
    int currentType = -1;
    int columns;
    QList<ScheduleBox*> items;
    QGridLayout* grid = nullptr;
};

// The camera's general recording schedule: continuous, motion, two custom settings, delete.
class GeneralLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit GeneralLegend(QWidget* parent);
};

// The camera's edge-storage download schedule: download (drawn as customized), delete.
class EdgeLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit EdgeLegend(QWidget* parent);
};
