#pragma once
#include "main/desktop/Widgets/MiniWidgetUtils.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class QButtonGroup;
class UlvoFlatButton;
class UlvoMenu;
class UlvoTickButton;

// The header of the desktop widget panel: add (the widget list), minimize, keep on top
// and dock position, each with its menu; dragging it moves the panel and undocks it.
class WidgetPanelHeader : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetPanelHeader(QWidget* panel);

    void SetDockPos(int id);
    void ClearDock();
    void Retranslate();
    // The checked dock entry while docked, else -1.
    int GetDockPos() const;
    bool IsPinned() const;
    void SetPinned(bool pinned);
    // Checks a widget-list entry (which adds its widget once).
    void CheckWidgetEntry(int index);

    UlvoFlatButton* GetAddButton() const { return m_pAdd; }
    UlvoFlatButton* GetMinimizeButton() const { return m_pMinimize; }
    UlvoFlatButton* GetPinButton() const { return m_pPin; }
    UlvoFlatButton* GetDockButton() const { return m_pDock; }
    UlvoMenu* GetWidgetMenu() const { return m_pWidgetMenu; }
    UlvoMenu* GetDockMenu() const { return m_pDockMenu; }
    const QList<UlvoTickButton*>& GetWidgetEntries() const { return m_widgetEntries; }
    QButtonGroup* GetDockGroup() const { return m_pDockGroup; }

signals:
    void SigDragHeader(QPoint Pos);

public slots:
    void SlotToggleWidgetListMenu();
    void SlotToggleDockPosMenu();
    void SlotDockPosToggled(int id);
    void SlotTogglePin(bool pinned);
    void SlotUncheckWidgetListMenu(MINI_WIDGET_INDEX index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_dragOffset{-1, -1};
    QWidget* m_pPanel;
    UlvoFlatButton* m_pAdd;
    UlvoFlatButton* m_pMinimize;
    UlvoFlatButton* m_pPin;
    UlvoFlatButton* m_pDock;
    QList<UlvoTickButton*> m_widgetEntries;
    UlvoMenu* m_pWidgetMenu;
    UlvoMenu* m_pDockMenu;
    QButtonGroup* m_pDockGroup;
};

// Places a widget in a corner of its parent, 8 px from both edges: 0 top right, 1 bottom
// right, 2 top left, 3 bottom left; any other id leaves it where it is.
void MoveToDockPos(QWidget* widget, int id);
