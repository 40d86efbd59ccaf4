#pragma once
#include "gui/Grid/UlvoTableDelegate.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QAbstractItemView>
#include "main/app/HomeMode/HomeModeProfilePage.h"

#include <QMap>

class QStandardItemModel;
class UlvoDisableMask;
class UlvoMultiSelectTable;

// The rows of the action-rule page: the name as a link (when the Action Rule app can be
// opened) with the status suffix in red, the rule type below it, and the enable check.
class ProfileActRuleDelegate : public UlvoTableDelegate
{
    Q_OBJECT
public:
    ProfileActRuleDelegate(QAbstractItemView* view, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void SigTextLinkClicked(const QString& strRuleName);

private:
    QAbstractItemView* m_pView;
};

// The action-rule page of the home-mode settings: all rules or the chosen ones stay active
// while home mode is on. Only the reply of the latest rule-list request is applied.
class HomeModeProfileActRule : public HomeModeProfilePage
{
    Q_OBJECT
public:
    enum { ROLE_ID = 256, ROLE_TYPE = 257, ROLE_STATUS = 258, ROLE_TYPE_TEXT = 259, ROLE_LINK_RECT = 260 };

    explicit HomeModeProfileActRule(QWidget* parent);

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    void Commit() override {}

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectTable* GetTable() const { return m_pTable; }
    QString GetEnabledRuleIds() const;
    // Applies a rule-list reply as if it answered the request of that id.
    void ListCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

public slots:
    void SlotUpdateEnableColumn(QModelIndex Index);
    void SlotLaunchActRuleApp(const QString& strRuleName);

protected:
    bool Refresh(const Json::Value& info) override;
    QString SaveMethod() const override { return QStringLiteral("SaveSysSetting"); }
    Json::Value SaveParams() override;

private:
    void RequestRuleList();
    void UpdateRuleTable();
    bool IsChecked(int row) const;

    Json::Value m_rules;
    QMap<int, bool> m_remembered;
    int m_listSerial = 0;
    QStandardItemModel* m_pModel;
    UlvoMultiSelectTable* m_pTable;
    ProfileActRuleDelegate* m_pDelegate;
    UlvoDisableMask* m_pMask;
};
