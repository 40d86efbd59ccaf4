#pragma once
#include "lib/Tools/UlvoAppCursor.h"

#include <QListView>
#include <QPointer>

class AlertListDelegate;
class UlvoContextMenu;

// The vertical list of alert cards: extended selection, a context menu that a still
// recording event blocks, a play signal from the delegate and two-part tool tips (camera
// name, kinds of alert, or "no recording to play"). GUI thread.
class AlertListView : public QListView
{
    Q_OBJECT
public:
    explicit AlertListView(QWidget* parent);

    void SetAlertDelegate(AlertListDelegate* delegate);
    AlertListDelegate* GetAlertDelegate() const;
    void ConnectPlay(QObject* receiver, const char* slot);
    void AddContextMenuAction(int textId, const char* slot, QObject* receiver);
    void HideContextMenu();
    void RetranslateContextMenu();
    UlvoContextMenu* GetContextMenu() const;

signals:
    void SigSelected();

public slots:
    void SlotCursorStyle(CURSOR_TYPE CursorType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QPointer<AlertListDelegate> m_pDelegate;
    QPointer<UlvoContextMenu> m_pContextMenu;
};

// Connects the view's SigSelected() to the receiver's slot.
void ConnectSelected(AlertListView* view, QObject* receiver, const char* slot);
