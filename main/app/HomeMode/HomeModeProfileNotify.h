#pragma once
#include "main/app/HomeMode/HomeModeProfilePage.h"
#include "main/app/Notification/Text/NotifyFilterItem.h"

#include <QMap>
#include <optional>

class NotifySettingsDelegate;
class QStandardItem;
class QStandardItemModel;
class UlvoCheckBoxHeaderView;
class UlvoDisableMask;
class UlvoGroupFilterModel;
class UlvoTable;

// The notification page of the home-mode settings: for every event type the server lists,
// e-mail, SMS and mobile while home mode is on, in groups ordered by their numbers as
// text. The save carries every loaded event type, shown or not.
class HomeModeProfileNotify : public HomeModeProfilePage
{
    Q_OBJECT
public:
    explicit HomeModeProfileNotify(QWidget* parent);

    void Retranslate() override;
    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    void Commit() override { m_changed.clear(); }

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetProxy() const { return m_pProxy; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoCheckBoxHeaderView* GetHeader() const { return m_pHeader; }

protected:
    bool Refresh(const Json::Value& info) override;
    QString SaveMethod() const override { return QStringLiteral("SaveNotifyFilter"); }
    Json::Value SaveParams() override;

private:
    struct RowCells
    {
        QStandardItem* mail = nullptr;
        QStandardItem* sms = nullptr;
        QStandardItem* mobile = nullptr;
    };

    QList<NotifyFilterItem> m_loaded;
    QList<NotifyFilterItem> m_changed;
    QMap<QString, RowCells> m_rows;
    UlvoTable* m_pTable;
    UlvoCheckBoxHeaderView* m_pHeader;
    NotifySettingsDelegate* m_pDelegate;
    QStandardItemModel* m_pModel;
    UlvoGroupFilterModel* m_pProxy;
    UlvoDisableMask* m_pMask;
};

// The loaded entries in the page's order: by group text compared as text, each group
// keeping the server's order; an event type listed twice keeps only its first place. None
// when the list or one of its entries cannot be read.
std::optional<QList<NotifyFilterItem>> SortedNotifyEntries(const Json::Value& eventList);
