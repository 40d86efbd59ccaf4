#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/Device/TransControlText.h"
#include "main/app/Transaction/Device/TransRuleTableRows.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStandardItemModel>

using namespace TransRuleTableRows;

TextFilterTable::TextFilterTable(QWidget* parent) : UlvoTable(parent), m_pModel(new QStandardItemModel(0, 3, this))
{
    auto* delegate = new TextFilterTableDelegate(this);
    SetItemDelegate(delegate);
    setModel(m_pModel);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* header = new UlvoHeaderView(Qt::Horizontal, this);
    header->setDefaultAlignment(Qt::AlignCenter);
    setHorizontalHeader(header);
    m_pModel->setHorizontalHeaderLabels({TranslateTextKey("transactions_event_conf_options_text"),
                                         TranslateTextKey("tq_common_common_action"), QString()});
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetupHeaderResize(true, {});
    SetColumnStretch(0, 253);
    SetColumnStretch(1, 509);
    SetColumnStretch(2, 23);
    connect(delegate, &TextFilterTableDelegate::SigRuleChanged, this, &TextFilterTable::SigRuleChanged);
    connect(this, &QAbstractItemView::clicked, this, &TextFilterTable::SlotChangeItemEditor);
    connect(delegate->GetDeleteButton(), &UlvoCancelBtnDelegateHelper::SigCancelClicked, this,
            &TextFilterTable::SlotDeleteItem);
}

void TextFilterTable::SetRule(const QString& ruleText)
{
    if (m_editorIndex.isValid())
        closePersistentEditor(m_editorIndex);
    m_editorIndex = QModelIndex();
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const QList<QStandardItem*>& row : ToTableRows(TransParsingRule(ruleText)))
        m_pModel->appendRow(row);
    m_saved = GetRuleJson();
}

Json::Value TextFilterTable::GetRuleJson() const
{
    return ModelToJson(m_pModel);
}

void TextFilterTable::AddTextRule()
{
    m_pModel->appendRow(CreateNewTextRuleRow());
    emit SigRuleChanged();
}

void TextFilterTable::Commit()
{
    m_saved = GetRuleJson();
}

bool TextFilterTable::IsDirty() const
{
    return GetRuleJson() != m_saved;
}

bool TextFilterTable::ValidateValue()
{
    const int row = FirstEmptyRow(m_pModel);
    if (row < 0)
        return true;
    SlotChangeItemEditor(m_pModel->index(row, 0));
    return false;
}

void TextFilterTable::SlotChangeItemEditor(QModelIndex Index)
{
    if (!Index.isValid() || Index.column() > 1)
        return;
    if (m_editorIndex.isValid()) {
        emit SigCommitEditor(m_editorIndex);
        closePersistentEditor(m_editorIndex);
    }
    m_editorIndex = Index;
    if (Index.row() >= 0)
        if (auto* delegate = qobject_cast<TextFilterTableDelegate*>(GetTableDelegate()))
            delegate->SetEditingRow(Index.row());
    openPersistentEditor(Index);
    if (auto* combo = qobject_cast<UlvoComboBox*>(indexWidget(Index)))
        combo->showPopup();
}

void TextFilterTable::SlotDeleteItem(QModelIndex Index)
{
    if (Index.isValid() && Index.row() < m_pModel->rowCount()) {
        if (m_editorIndex.isValid() && m_editorIndex.row() == Index.row()) {
            closePersistentEditor(m_editorIndex);
            m_editorIndex = QModelIndex();
        }
        m_pModel->removeRow(Index.row());
    }
    emit SigRuleChanged();
}

TextFilterTableDelegate::TextFilterTableDelegate(TextFilterTable* table) : UlvoTableDelegate(table), m_pTable(table) {}

QWidget* TextFilterTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex& index) const
{
    if (index.column() == 0) {
        auto* edit = new UlvoLineEdit(parent, 0, false);
        edit->setFocus();
        return edit;
    }
    if (index.column() != 1)
        return nullptr;
    auto* combo = new UlvoComboBox(parent);
    combo->setFixedHeight(28);
    const QPersistentModelIndex own(index);
    connect(m_pTable, &TextFilterTable::SigCommitEditor, combo, [this, combo, own](QModelIndex signalled) {
        if (signalled == own)
            emit const_cast<TextFilterTableDelegate*>(this)->commitData(combo);
    });
    const QString key = index.sibling(index.row(), 0).data(ROLE_KEY).toString();
    if (key != QLatin1String("text_rule")) {
        combo->AddItem(TransParsingRule::GetPatternLabel(key, 1, true), 1);
        combo->AddItem(TransParsingRule::GetPatternLabel(key, 2, true), 2);
    } else {
        combo->setEditable(true);
        auto* edit = new UlvoLineEdit(combo, 0, false);
        edit->setMinimumHeight(24);
        combo->setLineEdit(edit);
        combo->AddItem(TransParsingRule::GetTextRuleLabel(0), 0);
        combo->AddItem(TransParsingRule::GetTextRuleLabel(2), 2);
        combo->AddItem(MarkAsTextLabel(ToVisibleText(index.data(ROLE_REPLACEMENT).toString())), 1);
        connect(edit, &QLineEdit::editingFinished, combo, [this, combo, edit] {
            if (combo->currentData().toInt() == 1)
                combo->setItemText(combo->findData(1), MarkAsTextLabel(ExtractQuoted(edit->text())));
            emit const_cast<TextFilterTableDelegate*>(this)->commitData(combo);
        });
    }
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), combo,
            [this, combo] { emit const_cast<TextFilterTableDelegate*>(this)->commitData(combo); });
    return combo;
}

void TextFilterTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<UlvoComboBox*>(editor)) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(combo->findData(index.data(ROLE_VALUE).toInt()));
    } else if (auto* edit = qobject_cast<UlvoLineEdit*>(editor)) {
        edit->setText(index.data(Qt::DisplayRole).toString());
        edit->Validate();
    }
}

void TextFilterTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* items = qobject_cast<QStandardItemModel*>(model);
    if (!items)
        return;
    bool changed = false;
    if (auto* combo = qobject_cast<UlvoComboBox*>(editor))
        changed = ApplyActionEdit(items, index.row(), combo->currentData().toInt(),
                                  combo->lineEdit() ? combo->lineEdit()->text() : combo->currentText());
    else if (auto* edit = qobject_cast<UlvoLineEdit*>(editor))
        changed = ApplyTextEdit(items, index.row(), edit->text());
    if (changed)
        emit const_cast<TextFilterTableDelegate*>(this)->SigRuleChanged();
}

void TextFilterTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(3, 0, -3, 0));
}

bool TextFilterTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                          const QModelIndex& index)
{
    m_deleteButton.EditorEvent(event, model, option, index);
    return UlvoTableDelegate::editorEvent(event, model, option, index);
}

void TextFilterTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    UlvoTableDelegate::paint(painter, option, index);
    m_deleteButton.Paint(painter, option, index);
}

void TextFilterTableDelegate::SlotCommitEditor(QWidget* pEditor)
{
    emit commitData(pEditor);
}
