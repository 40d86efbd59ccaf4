#pragma once
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class UlvoCheckBox;
class UlvoFieldSet;
class UlvoWordWrapLabel;

// The failover servers that may take over a recording server: "All Servers" (-2) or
// a choice of the group's failover servers. While "All Servers" is checked every server
// is checked and disabled; unchecking it unchecks them all.
class FailoverMultiSelectField : public UlvoMultiSelectField
{
    Q_OBJECT
public:
    explicit FailoverMultiSelectField(QWidget* parent);

    static constexpr int kAllServersId = -2;

    void AddServer(int id, const QString& name);
    QString GetValue() const override;
    void SetAllChecked(bool checked);
    MultiSelectCheckButton* GetAllServersOption() const { return m_pAllServers; }

public slots:
    void SlotUpdateMultiSelectText() override;

private:
    QPointer<MultiSelectCheckButton> m_pAllServers;
    // Server names as the field shows them; never looked up as text keys.
    QMap<int, QString> m_names;
};

// The advanced page of the add wizard and of a recording server's edit window: its failover
// servers and whether other CMS hosts may pair with it and its own users change it.
class CMSPageAdv : public QWidget, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    explicit CMSPageAdv(QWidget* parent);

    // Reads "cms_locked", "cms_masked", "failoverServer" and the offered "allFailoverServer".
    void LoadData(const Json::Value& pageData);
    // Writes "cms_locked", "cms_masked" and "failoverServer".
    void ExportData(Json::Value& pageData) const;

    FailoverMultiSelectField* GetFailoverField() const { return m_pFailoverField; }
    UlvoCheckBox* GetLockBox() const { return m_pLockBox; }
    UlvoCheckBox* GetNoAccessBox() const { return m_pNoAccessBox; }

private:
    UlvoFieldSet* m_pFailoverSet = nullptr;
    UlvoFieldSet* m_pPairSet = nullptr;
    UlvoWordWrapLabel* m_pFailoverLabel = nullptr;
    FailoverMultiSelectField* m_pFailoverField = nullptr;
    UlvoCheckBox* m_pNoAccessBox = nullptr;
    UlvoCheckBox* m_pLockBox = nullptr;
};
