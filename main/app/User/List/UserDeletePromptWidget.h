#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"

#include <QPointer>
#include <QStringList>

class QHBoxLayout;
class UlvoCheckBox;
class UlvoElideLabel;
class UlvoRadioButton;

// The choice of how selected users go: from Tarnwatch only, or their local accounts from
// Hollex as well. It asks the server first whether home folders are on, opens when the
// answer comes, and then requires an acknowledgement before a Hollex delete; when the
// answer cannot be had the acknowledgement is required too. Emits the choice and the
// names; deletes itself when closed, or at once when its owner has gone.
class UserDeletePromptWidget : public UlvoWindow
{
    Q_OBJECT
public:
    explicit UserDeletePromptWidget(QWidget* owner);
    ~UserDeletePromptWidget() override;

    void SetUsers(const QStringList& localNames, const QStringList& directoryNames);
    void CheckHomeEnable();

    bool IsHomeFolderEnabled() const { return m_blHomeEnabled; }
    UlvoRadioButton* GetTarnwatchChoice() const { return m_pTarnwatch; }
    UlvoRadioButton* GetHollexChoice() const { return m_pHollex; }
    UlvoCheckBox* GetAcknowledgement() const { return m_pAcknowledge; }
    UlvoElideLabel* GetNamesLabel() const { return m_pNames; }

signals:
    void SigDeleteConfirmed(bool blHollex, QStringList UserList);

private slots:
    void SlotSendDeleteSignal();
    void SlotSwitchStyle(bool blServiceOnly);
    void SlotDisableOkButton();

private:
    void CheckHomeEnableCallback(bool ok, const Json::Value& data);
    void UpdateNamesLabel();
    QStringList NamesToDelete() const;

    bool m_blHomeEnabled = false;
    QPointer<QWidget> m_pOwner;
    int m_nServerId = 0;
    QStringList m_localNames;
    QStringList m_directoryNames;
    UlvoRadioButton* m_pTarnwatch = nullptr;
    UlvoRadioButton* m_pHollex = nullptr;
    UlvoElideLabel* m_pNames = nullptr;
    UlvoCheckBox* m_pAcknowledge = nullptr;
    QHBoxLayout* m_pAcknowledgeRow = nullptr;
};
