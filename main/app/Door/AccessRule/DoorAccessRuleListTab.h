#pragma once
#include "main/app/Door/DoorAppTabWidget.h"

#include <QColor>
#include <QPointer>
#include <functional>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class QStackedLayout;
class QStandardItemModel;
class UlvoButton;
class UlvoButtonBar;
class UlvoCategoryPageBar;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoMsgWidget;
class UlvoMultiSelectTable;
class UlvoProxyModel;
class UlvoTableDelegate;

// One column of the access rule table: its header, stretch, the rule role it shows, and how
// a value becomes the text the filter searches, the cell's text and its colour.
struct AccessRuleColumn
{
    int headerTextId;
    int stretch;
    int role;
    std::function<QString(const QVariant&)> filterText;
    std::function<QString(const QVariant&)> displayText;
    std::function<QColor(const QVariant&)> textColor;
};

// The access rule tab of the door app: the server's access rules in a table filtered by a
// text, with add, edit and delete. Reloads on every visit. GUI thread.
class DoorAccessRuleListTab : public DoorAppTabWidget
{
    Q_OBJECT
public:
    // Advanced privileges: edit a rule, add and delete rules.
    enum { kEditPriv = 37, kAddDeletePriv = 38 };

    explicit DoorAccessRuleListTab(QWidget* parent);

    void Refresh() override;
    static QList<AccessRuleColumn> GetColumns();
    // "yyyy/MM/dd" of a UTC time in seconds, or the text for 0.
    static QString DateText(const QVariant& value, int zeroTextId);
    void RefreshCallback(bool ok, const Json::Value& data);
    void DeleteRules(const QString& ids);
    void DeleteCallback(bool ok, const Json::Value& data);
    QString SelectedIdsText() const;

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoProxyModel* GetProxy() const { return m_pProxy; }
    UlvoMultiSelectTable* GetTable() const { return m_pTable; }
    UlvoFilterTextBar* GetFilterBox() const { return m_pFilter; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    UlvoCategoryPageBar* GetPageBar() const { return m_pPageBar; }
    UlvoButton* GetAddButton() const { return m_pAdd; }
    UlvoButton* GetDeleteButton() const { return m_pDelete; }
    UlvoButton* GetEditButton() const { return m_pEdit; }
    bool IsHintShown() const;
    QString GetHintText() const { return m_strHint; }
    UlvoMsgWidget* GetLastMessage() const;
    bool IsLoading() const { return m_blLoading; }

public slots:
    void SlotAdd();
    void SlotDelete();
    void SlotEdit();
    void SlotRefresh();
    void SlotUpdateButtonStatus();

private:
    void UpdateListState();
    void ShowMessage(const QString& text, int iconKind, int buttonSet);

    UlvoButtonBar* m_pBar = nullptr;
    UlvoButton* m_pAdd = nullptr;
    UlvoButton* m_pDelete = nullptr;
    UlvoButton* m_pEdit = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoMultiSelectTable* m_pTable = nullptr;
    UlvoTableDelegate* m_pDelegate = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    UlvoProxyModel* m_pProxy = nullptr;
    UlvoCategoryPageBar* m_pPageBar = nullptr;
    QString m_strHint;
    QPointer<UlvoMsgWidget> m_pLastMessage;
    bool m_blLoading = false;
    bool m_blLoaded = false;
};
