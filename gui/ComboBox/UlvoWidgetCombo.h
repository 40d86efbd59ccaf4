#pragma once
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <functional>

class QAbstractButton;
class QEvent;
class QVBoxLayout;

// The drop-down of a widget combo: a scroll area in the main window holding real widgets
// (check boxes, push buttons, separators), right under its owner and as wide. Deleted
// later when the owner goes. GUI thread.
class UlvoWidgetMenu : public UlvoScrollArea
{
    Q_OBJECT
public:
    explicit UlvoWidgetMenu(QWidget* owner);

    QWidget* GetContent() const { return m_pContent; }
    QVBoxLayout* GetLayout() const { return m_pLayout; }
    void SetCloseOnClick(int position, bool close) { m_closeOnClick.insert(position, close); }
    void ClearCloseOnClick() { m_closeOnClick.clear(); }
    // Owners forward the main window's event broadcast here while they are shown.
    void OnQEvent(QObject* pTarget, QEvent* pEvent);

signals:
    void SigWidgetClicked(int ClickedIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> m_pOwner;
    QWidget* m_pContent;
    QVBoxLayout* m_pLayout;
    QHash<int, bool> m_closeOnClick;
};

// A drop-down field whose list holds widgets: push buttons that act as choices, check boxes
// that stay open for ticking, and separators. In update type 0 the button shows the
// current entry's text; in type 1 the owner sets it. Entry indexes are layout positions.
class UlvoWidgetCombo : public UlvoTriggerButton
{
    Q_OBJECT
public:
    enum { ENTRY_CHECK_BOX = 1, ENTRY_PUSH_BUTTON = 2 };

    UlvoWidgetCombo(QWidget* parent, int updateType);

    int AddWidget(int actionType, const QString& text, const QVariant& data, bool closeOnClick);
    void AddSeparator();
    void Clear();
    QString GetText(int index) const;
    QVariant GetCurrentData() const { return m_entryData.value(m_nCurrentIndex); }
    QVariant GetData(int index) const { return m_entryData.value(index); }
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    QAbstractButton* GetEntry(int index) const { return m_entryButtons.value(index); }
    void SetCurrentIndex(int index);
    int SelectByData(const QVariant& data, int fallback);
    int SelectByText(const QString& text, int fallback);
    UlvoWidgetMenu* GetMenu() const { return m_pMenu; }

    virtual void Hook() {}
    virtual QVariant GetValue() const { return QVariant(); }
    virtual void UpdateBtnText();
    void InitStyleOption(QStyleOptionButton* option) override;

signals:
    void SigSelectionChanged(int Index);

public slots:
    void SlotWidgetClicked(int ClickedIndex);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    int SelectPushButton(const std::function<bool(int, QAbstractButton*)>& test, int fallback);

    int m_nUpdateType;
    QHash<int, int> m_entryTypes;
    QHash<int, QAbstractButton*> m_entryButtons;
    QHash<int, QVariant> m_entryData;
    int m_nCurrentIndex = 0;
    UlvoWidgetMenu* m_pMenu;
};
