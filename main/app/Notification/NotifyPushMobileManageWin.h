#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Window/UlvoWindow.h"
#include "main/app/Notification/NotifyPushRules.h"

#include <QModelIndex>

class QPushButton;
class QStandardItemModel;
class UlvoMultiSelectTable;

// Draws a paired-device cell: its text elided at the right, centred.
class NotifyPushMobileManageDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    NotifyPushMobileManageDelegate(QTableView* view, QObject* parent);
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};

// The mobile devices paired through one of the maker's apps (kind 0 Lumeye for the server
// application, 1 Ferrowin for Hollex), with name, firmware and app version; a device is
// unpaired after a question. A device the server lists without a target id cannot be
// unpaired: there is no id to name it by. Deletes itself when closed. GUI thread.
class NotifyPushMobileManageWin : public UlvoWindow
{
    Q_OBJECT
public:
    static constexpr int ROLE_TARGET_ID = 1568;

    // serverId: the recording server of the tab that opens the window (0 the logged-in one);
    // the window is a desktop window of its own, outside the app window's widgets.
    explicit NotifyPushMobileManageWin(int kind, int serverId = 0);
    ~NotifyPushMobileManageWin() override;

    int GetKind() const { return m_nKind; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    QPushButton* GetUnpairButton() const { return m_pUnpair; }
    QModelIndex GetCurrent() const { return m_current; }

    void OnListDevices(bool ok, const Json::Value& data);
    void OnUnpair(bool ok);

public slots:
    void SlotRefresh();
    void SlotUnpair();
    void SlotConfirmUnpair();
    void SlotCurrentRowChanged(const QModelIndex& Current, const QModelIndex& Previous);

private:
    void LoadDevices();
    void FillTable();
    void AbortRequest();

    int m_nKind;
    int m_nServerId;
    int m_nRequestId = 0;
    QList<NotifyMobileDevice> m_devices;
    QStandardItemModel* m_pModel;
    UlvoMultiSelectTable* m_pTable;
    QPushButton* m_pRefresh;
    QPushButton* m_pUnpair;
    QPersistentModelIndex m_current;
};
