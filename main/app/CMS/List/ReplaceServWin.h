#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoRadioButton;
struct RecServerInfo;

// Asks which server permanently takes the place of a protected recording server that
// has failed over: the failover server standing in for it, or another available
// recording server. It only collects the choice; the opener sends the request and closes
// the window. Deletes itself on close.
class ReplaceServWin : public UlvoWindow
{
    Q_OBJECT
public:
    ReplaceServWin(int failoverServerId, const QString& currentCount, const QString& maximumCount);

    // The recording servers that can stand in: online, enabled, not failover servers and
    // not failed over themselves.
    static QList<RecServerInfo> EligibleServers(const QList<RecServerInfo>& servers);

    UlvoRadioButton* GetFailoverChoice() const { return m_pByFailover; }
    UlvoRadioButton* GetServerChoice() const { return m_pByServer; }
    UlvoComboBox* GetServerCombo() const { return m_pCombo; }
    UlvoCheckBox* GetCheck() const { return m_pCheck; }
    QPushButton* GetOkButton();

signals:
    void SigConfirmReplace(int targetId);

private:
    void UpdateOk();
    void SlotChoiceToggled(QAbstractButton* button, bool checked);

    int m_nFailoverServerId;
    UlvoRadioButton* m_pByFailover = nullptr;
    UlvoRadioButton* m_pByServer = nullptr;
    QButtonGroup* m_pGroup = nullptr;
    UlvoComboBox* m_pCombo = nullptr;
    UlvoCheckBox* m_pCheck = nullptr;
};
