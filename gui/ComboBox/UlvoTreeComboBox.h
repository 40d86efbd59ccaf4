#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QEvent;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class UlvoBaseButton;

// A drop-down selection field whose list can be grouped: a button showing the choice and
// a pop-up list it opens, sizes and places itself, holding member rows, bold group rows
// (not selectable, optionally collapsible) and thin separators. Rows of collapsed groups
// are held by the box. A host window forwards the main window's event broadcast to
// OnQEvent so that outside presses close the pop-up, or lets the box follow the desktop's
// relay itself (FollowHostEvents). Widget owned by its Qt parent.
class UlvoTreeComboBox : public QWidget, public UlvoRevertable, public UlvoVarNameConditionData
{
    Q_OBJECT
public:
    enum { CollapsedRole = 257, SeparatorRole = 258 };

    UlvoTreeComboBox(QWidget* parent, QWidget* popupParent);
    ~UlvoTreeComboBox() override;

    void AddItem(const QString& text, const QVariant& value, bool isMember, bool enabled);
    void AddListItem(QListWidgetItem* item, const QVariant& value, bool enabled);
    void AddSeparator();
    void SetItem(int row, const QString& text, const QVariant& value, bool isMember, bool enabled);
    void UpdateItem(int row, bool enabled, bool noRefresh);
    void RemoveItem(int row);
    void Clear();
    void DeleteHiddenItems();
    void SetItemText(int row, const QString& text);
    void SetItemToolTip(int row, const QString& text);
    QString ItemText(int row) const;

    int Count() const;
    int CurrentIndex() const;
    QVariant ItemData(int row) const;
    QVariant CurrentData() const { return ItemData(CurrentIndex()); }
    QString CurrentText() const;
    virtual int FindData(const QVariant& value) const;

    void SetCurrentIndex(int row, bool silent);
    void SelectByData(const QVariant& value, bool silent) { SetCurrentIndex(FindData(value), silent); }
    void ClearSelection();
    void HidePopup();
    virtual void OnQEvent(QObject* target, QEvent* event);
    // The box takes the desktop's event relay to OnQEvent itself, until it is destroyed.
    void FollowHostEvents();

    void SetTreeStyle(bool tree, bool collapsible);
    void SetMaxVisibleItems(int count);
    void SetFixedWidth(int width);
    void SetIconSize(const QSize& size);
    void SetPlaceholderText(const QString& text) { m_strPlaceholder = text; }
    void SetDefaultIndex(int row) { m_nDefaultIndex = row; }
    void SetNeverDefault(bool never) { m_blNeverDefault = never; }
    int GetDefaultRow() const;
    int GetSeparatorCount() const { return m_nSeparatorCount; }
    QListWidget* GetList() const { return m_pList; }
    UlvoBaseButton* GetButton() const { return m_pButton; }
    bool IsPopupVisible() const;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    QStringList GetConditionValues() const override;

signals:
    void SigActive(int row);
    void SigPressed();

public slots:
    void SlotPressed();
    void OnActivated(QModelIndex ModelIndex);
    void SlotUpdateTextPanel();

protected:
    bool IsTreeStyle() const { return m_blTreeStyle; }
    bool IsCollapsible() const { return m_blCollapsible; }
    int GetCommittedIndex() const { return m_nCommittedIndex; }
    void SetCommittedIndex(int row) { m_nCommittedIndex = row; }
    // Rows held by collapsed group rows, by group row.
    QMap<QListWidgetItem*, QList<QListWidgetItem*>>& HiddenItems() { return m_hiddenItems; }
    void UpdatePopupGeometry();
    virtual void FormatItem(int row, const QString& text, bool isMember);
    virtual QListWidgetItem* GetGroupItem(QListWidgetItem* item) const;
    virtual void ToggleGroupAt(const QPoint& globalPos);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyButtonStyle();
    void ShowPopup(bool show);
    void SetElidedButtonText(const QString& text, int margin);
    void SetButtonToolTip(const QString& text);

    // Set in the constructor; the event filter may run before all of them are.
    QListWidget* m_pList = nullptr;
    // The pop-up may live in another parent that can go first.
    QPointer<QListWidget> m_listGuard;
    UlvoRelayConnection m_hostEvents;
    QWidget* m_pListViewport = nullptr;
    QWidget* m_pBottomLine = nullptr;
    QWidget* m_pArrow = nullptr;
    UlvoBaseButton* m_pButton = nullptr;
    bool m_blTreeStyle = false;
    bool m_blCollapsible = false;
    bool m_blPopupJustOpened = true;
    bool m_blIconShown = false;
    bool m_blNeverDefault = false;
    int m_nMaxVisibleItems = 10;
    int m_nSeparatorCount = 0;
    QString m_strPlaceholder;
    int m_nCommittedIndex = -1;
    QMap<QListWidgetItem*, QList<QListWidgetItem*>> m_hiddenItems;
    int m_nDefaultIndex = -1;
};
