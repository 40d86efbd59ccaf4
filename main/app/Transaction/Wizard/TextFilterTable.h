#pragma once
#include "gui/Grid/UlvoCancelBtnDelegateHelper.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "lib/Json/JsonValue.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"

#include <QModelIndex>

class QStandardItemModel;

// The parsing rule edited in a table: the begin, complete and cancel patterns first, then one
// row per text rule, each cell edited in place through a persistent editor (a line edit for
// the text, a combo box for the action); text-rule rows have a delete button. Remembers the
// rule last loaded or committed to tell whether it is dirty. GUI thread.
class TextFilterTable : public UlvoTable
{
    Q_OBJECT
public:
    explicit TextFilterTable(QWidget* parent);

    void SetRule(const QString& ruleText);
    Json::Value GetRuleJson() const;
    TransParsingRule GetParsingRule() const { return TransParsingRule(GetRuleJson()); }
    void AddTextRule();
    void Commit();
    bool IsDirty() const;
    // False, with the editor opened on it, when a row's text is empty.
    bool ValidateValue();
    QStandardItemModel* GetModel() const { return m_pModel; }
    QModelIndex GetEditorIndex() const { return m_editorIndex; }

signals:
    void SigRuleChanged();
    void SigCommitEditor(QModelIndex Index);

public slots:
    void SlotChangeItemEditor(QModelIndex Index);
    void SlotDeleteItem(QModelIndex Index);

private:
    QModelIndex m_editorIndex;
    Json::Value m_saved;
    QStandardItemModel* m_pModel = nullptr;
};

class TextFilterTableDelegate : public UlvoTableDelegate
{
    Q_OBJECT
public:
    explicit TextFilterTableDelegate(TextFilterTable* table);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetEditingRow(int row) { m_editingRow = row; }
    UlvoCancelBtnDelegateHelper* GetDeleteButton() { return &m_deleteButton; }

signals:
    void SigRuleChanged();

public slots:
    void SlotCommitEditor(QWidget* pEditor);

private:
    TextFilterTable* m_pTable = nullptr;
    mutable UlvoCancelBtnDelegateHelper m_deleteButton;
    int m_editingRow = -1;
};
