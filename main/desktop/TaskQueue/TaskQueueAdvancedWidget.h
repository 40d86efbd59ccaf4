#pragma once
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoGridDelegate.h"

#include <QTableView>
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

class QStandardItemModel;
class UlvoButton;
class UlvoCategoryPage;
class UlvoCheckBoxDelegateHelper;
class UlvoComboBox;
class UlvoGroupFilterModel;
class UlvoTable;

// The message category of a server log group: 1..11, 13 for a group this client does not
// know (logged).
int TaskQueueCategoryOfLogGroup(int logGroup);

// Paints the settings table: the description of a setting shifted right under its group,
// the check box of column 1; group rows by the base.
class TaskQueueAdvDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    TaskQueueAdvDelegate(QTableView* view, QObject* parent);
    ~TaskQueueAdvDelegate() override;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBox;
};

// The Advanced tab of the all-messages view: which kinds of server log events become
// task-queue messages, one show flag per log event type, listed under eleven categories
// and saved back together. Unsaved check-box changes make the page dirty. Settings of
// unknown log groups and settings without a description are kept and saved unchanged.
// GUI thread.
class TaskQueueAdvancedWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int kAllCategories = 0;
    static constexpr int kNoCategory = 12;
    static constexpr int kUnknownCategory = 13;

    explicit TaskQueueAdvancedWidget(QWidget* parent);

    void Load();
    void Retranslate();

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetFilter() const { return m_pFilter; }
    UlvoComboBox* GetCategoryBox() const { return m_pCategory; }
    UlvoButton* GetSaveButton() const { return m_pSave; }
    const QList<Json::Value>& GetSettings() const { return m_settings; }
    int GetCurrentCategory() const { return m_nCurrentCategory; }
    // The "data" of a SetSetting request: every stored setting, flags from the table.
    Json::Value MakeSaveData() const;
    // Replaces the settings with a GetSetting reply; false (nothing changed) when malformed.
    bool ReloadTable(const Json::Value& data, bool keepExpandStates);

signals:
    void SigMask();
    void SigUnmask();
    void SigUpdateHeader(QModelIndex TopLeft, QModelIndex BottomRight);
    void SigSettingChanged();

private slots:
    void SlotShowGroup(int Idx);
    void SlotConfirmedShowGroup();
    void SlotCancelledShowGroup();
    void SlotClearSelection();
    void SlotRefresh(PAGEBAR_BUTTON Button);
    void SlotStoreExpandState(QString strGroup, bool blExpand);
    void SlotSave();

private:
    void ShowGroup(int category);
    void AddGroupRow(int category);
    void InsertSettingRows(int category);
    int CountSettingRows(bool visibleOnly) const;
    void LoadCallback(bool ok, const Json::Value& data);
    void RefreshCallback(bool ok, const Json::Value& data);
    void SaveCallback(bool ok, const Json::Value& data);

    UlvoButton* m_pSave;
    UlvoComboBox* m_pCategory;
    QStandardItemModel* m_pModel;
    UlvoGroupFilterModel* m_pFilter;
    UlvoTable* m_pTable;
    QList<Json::Value> m_settings;
    int m_nCurrentCategory = 0;
    UlvoCategoryPage* m_pPage;
    QMap<QString, bool> m_expandStates;
};
