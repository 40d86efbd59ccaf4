#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QVariant>

#include <map>
#include <string>

class DoorCardholderEditCredential;
class DoorCardholderEditInfo;
class DoorCardholderEditRule;
class UlvoTabWidget;
class UlvoWebApiStore;

// The editor of one cardholder: information, credentials and access rules as tabs. Save
// sends the whole record (the loaded members with the tabs' values over them) and the
// window stays open; a save that clashes with another cardholder reloads the names and
// cards in use so the clashing field shows. GUI thread.
class DoorCardholderEditor : public UlvoWindow, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    DoorCardholderEditor();

    void LoadCardholder(const QModelIndex& row);
    bool ValidateTabs();
    // The "arrayJson" text Save sends: a one-element array of the record.
    QString BuildArrayJson();
    void SaveCardholderBack(bool ok, const Json::Value& reply);

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    DoorCardholderEditInfo* GetInfoTab() const { return m_pInfo; }
    DoorCardholderEditCredential* GetCredentialTab() const { return m_pCredential; }
    DoorCardholderEditRule* GetRuleTab() const { return m_pRule; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    const std::map<std::string, QVariant>& GetRecord() const { return m_record; }

signals:
    void SigSaved();
    void SigRefresh();

public slots:
    void SlotCheckSave();
    void SlotCheckClose();

private:
    void SaveCardholder();
    void UpdateTitle();

    UlvoTabWidget* m_pTabs;
    DoorCardholderEditInfo* m_pInfo;
    DoorCardholderEditCredential* m_pCredential;
    DoorCardholderEditRule* m_pRule;
    QSharedPointer<UlvoWebApiStore> m_store;
    std::map<std::string, QVariant> m_record;
};
