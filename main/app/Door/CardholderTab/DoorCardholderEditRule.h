#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <string>

class DoorApplyPicker;
class QStandardItemModel;
class UlvoFilterTextBar;
class UlvoProxyModel;
class UlvoTableDelegate;

// The access rules of a cardholder: every rule of the server in a table with an "Apply"
// tick, an edit mode and a preview mode, and a keyword over the names. Until the rule list
// has loaded (or when it failed) the page gives back nothing, so a save keeps the rules the
// cardholder has; rules the cardholder has that the server did not list stay on it. GUI
// thread.
class DoorCardholderEditRule : public QWidget, public UlvoRevertable, public UlvoValidateLockable
{
    Q_OBJECT
public:
    explicit DoorCardholderEditRule(QWidget* parent);

    void SetData(const QMap<int, QVariant>& record);
    void EnumAccessRuleBack(bool ok, const Json::Value& data);
    // "acsrule_ids" and "acsrule_name_list": the ticked rules in the server's order, then
    // the cardholder's rules the server did not list. Empty while the list is not loaded.
    QList<QPair<std::string, QVariant>> GetValues() const;
    bool IsLoaded() const { return m_blLoaded; }
    // The ids and names of the ticked rules in model order.
    QList<int> GetTickedIds() const;
    QStringList GetTickedNames() const;
    // "3,,7" gives 3, 0 and 7: empty and odd parts read as 0.
    static QList<int> ParseIds(const QString& text);

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    bool Validate() override;
    bool IsLocked() override { return false; }

    QStandardItemModel* GetModel() const;
    UlvoProxyModel* GetProxy() const;
    UlvoFilterTextBar* GetKeywordBox() const;
    UlvoTableDelegate* GetDelegate() const;
    bool IsHintShown() const;
    const QSet<int>& GetCommittedIds() const { return m_committed; }

public slots:
    void SlotToggleEdit(bool blEdit);

private:
    QSet<int> SelectedIds() const;

    DoorApplyPicker* m_pPicker;
    QSet<int> m_committed;
    // The cardholder's rules the server's list did not hold, with their names.
    QList<QPair<int, QString>> m_unlisted;
    QList<int> m_recordIds;
    QStringList m_recordNames;
    bool m_blLoaded = false;
};
