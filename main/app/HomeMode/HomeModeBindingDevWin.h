#pragma once
#include "gui/Window/UlvoWindow.h"

class QStandardItemModel;
class UlvoMultiSelectTable;
class UlvoShadowButton;

// The mobile devices bound to one server's geofence, unbound one at a time or all at once
// after a question. It follows the server's home-mode info while open. GUI thread.
class HomeModeBindingDevWin : public UlvoWindow
{
    Q_OBJECT
public:
    enum { ROLE_SORT = Qt::UserRole, ROLE_MOBILE_ID = Qt::UserRole + 1 };

    explicit HomeModeBindingDevWin(int HbId);

    int GetHbId() const { return m_hbId; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectTable* GetTable() const { return m_pTable; }
    UlvoShadowButton* GetUnbindButton() const { return m_pUnbind; }
    UlvoShadowButton* GetUnbindAllButton() const { return m_pUnbindAll; }

    // Opens the window of a server on the desktop, or raises the one already open.
    static void Open(QObject* stickTo, int hbId);

public slots:
    void SlotConfirmUnbind();
    void SlotConfirmUnbindAll();
    void SlotUnbind();
    void SlotUnbindAll();
    void SlotUpdateBtnStatus();
    void SlotUpdateTable(int HbId);

private:
    void FillTable();
    void SendUnbind(bool all);
    void UnbindCallback(bool success, const Json::Value& data);

    int m_hbId;
    QStandardItemModel* m_pModel;
    UlvoMultiSelectTable* m_pTable;
    UlvoShadowButton* m_pUnbind;
    UlvoShadowButton* m_pUnbindAll;
};
