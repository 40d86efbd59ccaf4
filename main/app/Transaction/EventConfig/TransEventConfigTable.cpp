/*
 * Shows a device's events as rows of name, match type and text, and turns them back into a JSON
 * array. The real values sit under roles of their own beside the shown text, so reading them back
 * does not depend on the translation. A click moves a single persistent editor to the clicked
 * cell, and the delegate moves values between that editor and the model. Changes are found by
 * comparing the array built now with the one kept by the last Commit, so the device id and the
 * rows must be set before it.
 */
#include "main/app/Transaction/EventConfig/TransEventConfigTable.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QRect>
#include <QStandardItemModel>

namespace {
QStandardItem* EventCell(const QString& text, bool margins)
{
    auto* item = new QStandardItem(text);
    // Keeps the view from starting editors by itself on a double click or key.
    // openPersistentEditor does not look at this flag, so SlotChangeItemEditor can still open one.
    item->setEditable(false);
    if (margins) {
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setData(QRect(5, 0, 0, 0), 2266); // left, top, right, bottom margins
    }
    return item;
}
} // namespace

TransEventConfigTable::TransEventConfigTable(QWidget* parent)
    : UlvoTable(parent), m_pModel(new QStandardItemModel(0, 3, this))
{
    auto* delegate = new TransEventConfigDelegate(this);
    SetItemDelegate(delegate);
    setModel(m_pModel);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* header = new UlvoHeaderView(Qt::Horizontal, this);
    header->setDefaultAlignment(Qt::AlignCenter);
    setHorizontalHeader(header);
    m_pModel->setHorizontalHeaderLabels({TranslateTextKey("transactions_trigger_event"),
                                         TranslateTextKey("transactions_match_option"),
                                         TranslateTextKey("camera_cam_param_text")});
    SetColumnStretch(0, 169);
    SetColumnStretch(1, 169);
    SetColumnStretch(2, 455);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetupHeaderResize(true, {});
    connect(this, &QAbstractItemView::clicked, this, &TransEventConfigTable::SlotChangeItemEditor);
}

QString TransEventConfigTable::MatchTypeText(bool regular)
{
    return TranslateTextKey(regular ? "transactions_event_conf_options_regular"
                                    : "transactions_event_conf_options_text");
}

void TransEventConfigTable::LoadEventConf(const Json::Value& array)
{
    // A plain index does not follow the rows. Kept over a reload, it could equal the index of the
    // same cell in the new rows, and a click there would open no editor.
    m_editorIndex = QModelIndex();
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (!array.isArray())
        return;
    for (const Json::Value& event : array)
        AddEventRow(event);
}

void TransEventConfigTable::AddEventRow(const Json::Value& event)
{
    const int defineId = GetJsonIntInRange(event, "define_id", 0);
    const bool regular = GetJsonBool(event, "is_regular", false);
    const QString content = QString::fromStdString(GetJsonString(event, "content", ""));
    // The ids count from 0 and the names from 1, so define_id 0 is shown with the number 1. The
    // sum is made in 64 bits because the largest int plus one would overflow.
    QStandardItem* name = EventCell(
        QStringLiteral("%1 %2").arg(TranslateTextKey("camera_camera_model_u_define")).arg(qint64(defineId) + 1), false);
    name->setData(defineId, ROLE_VALUE);
    name->setData(GetJsonIntInRange(event, "pos_id", 0), ROLE_POS_ID);
    name->setData(GetJsonIntInRange(event, "id", 0), ROLE_ID);
    QStandardItem* type = EventCell(MatchTypeText(regular), true);
    // The value is stored as a bool beside the translated text; GetEventConf reads this one.
    type->setData(regular, ROLE_VALUE);
    QStandardItem* text = EventCell(content, true);
    text->setData(content, ROLE_VALUE);
    m_pModel->appendRow({name, type, text});
}

Json::Value TransEventConfigTable::GetEventConf() const
{
    Json::Value array(Json::arrayValue);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        Json::Value event(Json::objectValue);
        event["define_id"] = m_pModel->item(row, 0)->data(ROLE_VALUE).toInt();
        // Taken from SetDeviceId and not from the row's own ROLE_POS_ID, so all entries name the
        // same device.
        event["pos_id"] = m_deviceId;
        event["id"] = m_pModel->item(row, 0)->data(ROLE_ID).toInt();
        event["content"] = m_pModel->item(row, 2)->data(ROLE_VALUE).toString().toStdString();
        event["is_regular"] = m_pModel->item(row, 1)->data(ROLE_VALUE).toBool();
        array.append(event);
    }
    return array;
}

void TransEventConfigTable::Commit()
{
    m_saved = GetEventConf();
}

bool TransEventConfigTable::IsDirty() const
{
    // Compares content, not edits: a text changed from "A" to "B" and back to "A" is clean again.
    // Before the first Commit m_saved is null, which differs even from an empty array.
    return GetEventConf() != m_saved;
}

void TransEventConfigTable::SlotChangeItemEditor(const QModelIndex& index)
{
    // The name in column 0 cannot be edited, and a click on the cell whose editor is open must not
    // close and rebuild it.
    if (!index.isValid() || index.column() == 0 || index == m_editorIndex)
        return;
    if (m_editorIndex.isValid())
        closePersistentEditor(m_editorIndex);
    m_editorIndex = index;
    if (auto* delegate = qobject_cast<TransEventConfigDelegate*>(GetTableDelegate()))
        delegate->SetEditingRow(index.row());
    openPersistentEditor(index);
    // Opens the list with the same click that opened the editor. For a text cell the widget is a
    // line edit, the cast gives null and nothing more happens.
    if (auto* combo = qobject_cast<UlvoComboBox*>(indexWidget(index)))
        combo->showPopup();
}

TransEventConfigDelegate::TransEventConfigDelegate(QObject* parent) : UlvoTableDelegate(parent) {}

QWidget* TransEventConfigDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex& index) const
{
    if (index.column() == 2) {
        auto* edit = new UlvoLineEdit(parent, 0, true, -1, true);
        edit->setFocus();
        return edit;
    }
    if (index.column() == 1) {
        auto* combo = new UlvoComboBox(parent);
        combo->setFixedHeight(28);
        // Each choice carries its bool as item data, so the editor is set and read by value,
        // whatever the language.
        combo->AddItem(TransEventConfigTable::MatchTypeText(false), false);
        combo->AddItem(TransEventConfigTable::MatchTypeText(true), true);
        combo->setFocusPolicy(Qt::WheelFocus);
        // Connected after the items are added: the first one moves the current index from -1 to 0,
        // which would otherwise call for a commit from a half-built editor.
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &TransEventConfigDelegate::SlotCommitData);
        return combo;
    }
    ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Unexpected column[%d] to call createEditor",
             index.column());
    // The view still gets a widget for a column without an editor; the table's click handler turns
    // column 0 away before it comes to this.
    return new QWidget(parent);
}

void TransEventConfigDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<UlvoComboBox*>(editor)) {
        const bool regular = index.data(TransEventConfigTable::ROLE_VALUE).toBool();
        // Without the block, choosing the stored value would emit currentIndexChanged and write
        // back to the model what was just read from it.
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(combo->findData(regular));
    } else if (auto* edit = qobject_cast<UlvoLineEdit*>(editor)) {
        edit->setText(index.data(TransEventConfigTable::ROLE_VALUE).toString());
    }
}

void TransEventConfigDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<UlvoComboBox*>(editor)) {
        const bool regular = combo->currentData().toBool();
        // Both roles must change together: the value role is what a save and IsDirty read, the
        // display role is what the cell shows once the editor is gone.
        model->setData(index, regular, TransEventConfigTable::ROLE_VALUE);
        model->setData(index, TransEventConfigTable::MatchTypeText(regular), Qt::DisplayRole);
    } else if (auto* edit = qobject_cast<UlvoLineEdit*>(editor)) {
        model->setData(index, edit->text(), TransEventConfigTable::ROLE_VALUE);
        model->setData(index, edit->text(), Qt::DisplayRole);
    }
}

void TransEventConfigDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                    const QModelIndex&) const
{
    // Leaves 3 pixels free at each side: a cell at x 100 and 169 wide gets an editor at x 103 and
    // 163 wide.
    editor->setGeometry(option.rect.adjusted(3, 0, -3, 0));
}

void TransEventConfigDelegate::SlotCommitData()
{
    // sender() is set only while a signal calls this slot, so a direct call does nothing.
    // commitData makes the view call setModelData, which stores the choice without waiting for the
    // editor to close.
    if (auto* combo = qobject_cast<UlvoComboBox*>(sender()))
        emit commitData(combo);
}
