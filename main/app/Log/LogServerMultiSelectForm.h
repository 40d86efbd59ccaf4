#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Widget/UlvoGroupCustomFilter.h"

#include <QWidget>

class QStackedLayout;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoCheckBoxDelegateHelper;
class UlvoCheckBoxHeaderView;
class UlvoFilterTextBar;
class UlvoGroupFilterModel;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoTable;
class UlvoTickButton;

// Draws the server table: the Apply check box, or the server's name.
class LogServerMultiSelectDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    LogServerMultiSelectDelegate(QTableView* view, QObject* parent);
    UlvoCheckBoxDelegateHelper* GetCheckBox() const { return m_pCheckBox; }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

public slots:
    void SlotToggleEdit(bool blEdit);

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBox;
};

// Passes the rows whose search text contains the keyword, ignoring case.
class LogServerKeywordFilter : public UlvoGroupCustomFilter
{
public:
    void SetKeyword(const QString& keyword) { m_keyword = keyword; }
    bool Accept(const QModelIndex& index) override;

private:
    QString m_keyword;
};

// The servers a batch edit applies to: the logged-in server ("Local Host", id 0) and every
// recording server of the group, each with an Apply box, a search by name, and an edit and
// a read-only preview mode. Ticked servers hidden by the search still count. GUI thread.
class LogServerMultiSelectForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ROLE_ID = 256;
    static constexpr int ROLE_IS_CHECK = 257;
    static constexpr int ROLE_SEARCH = 923;

    explicit LogServerMultiSelectForm(QWidget* parent);

    void Retranslate();
    void FillServerList();
    // The ticked servers' ids in row order, joined by ",", e.g. "0,3,7".
    QString GetSelectedServerIds() const;

    int GetMode() const { return m_nMode; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetProxy() const { return m_pProxy; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoFilterTextBar* GetSearch() const { return m_pSearch; }
    bool IsHintShown() const;

signals:
    void SigToggleEdit(bool blEdit);

public slots:
    void SlotSetFormMode(int Mode);
    void SlotUpdateFilterKeyword(const QString& strKeyword);
    void SlotCheckToShowEmptyStyle();

private:
    void SetupUi();
    void SetupButtonBar(UlvoButtonBar* bar);
    void SetupTable();
    void SetupConnections();
    void AddServerRow(const QString& name, int id);

    int m_nMode = 0;
    QSharedPointer<LogServerKeywordFilter> m_filter;
    QStandardItemModel* m_pModel = nullptr;
    UlvoGroupFilterModel* m_pProxy = nullptr;
    UlvoMenuButton* m_pMenu = nullptr;
    UlvoTickButton* m_pEditItem = nullptr;
    UlvoTickButton* m_pPreviewItem = nullptr;
    UlvoFilterTextBar* m_pSearch = nullptr;
    UlvoTable* m_pTable = nullptr;
    UlvoCheckBoxHeaderView* m_pHeader = nullptr;
    LogServerMultiSelectDelegate* m_pDelegate = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoButtonBar* m_pBar = nullptr;
};
