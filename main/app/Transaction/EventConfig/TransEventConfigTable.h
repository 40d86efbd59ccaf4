#pragma once
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "lib/Json/JsonValue.h"

#include <QModelIndex>

class QStandardItemModel;

// The matching type and text of the user-defined events of one POS device, edited in place:
// the table only edits the definitions the server sent, it adds and removes no rows. GUI thread.
class TransEventConfigTable : public UlvoTable
{
    Q_OBJECT
public:
    enum ROLE {
        ROLE_VALUE = 256, // col 0: define_id; col 1: is_regular; col 2: content
        ROLE_POS_ID = 257,
        ROLE_ID = 258,
    };

    explicit TransEventConfigTable(QWidget* parent);

    void SetDeviceId(int id) { m_deviceId = id; }
    void LoadEventConf(const Json::Value& array);
    void AddEventRow(const Json::Value& event);
    Json::Value GetEventConf() const;
    void Commit();
    bool IsDirty() const;
    QStandardItemModel* GetModel() const { return m_pModel; }
    QModelIndex GetEditorIndex() const { return m_editorIndex; }

    static QString MatchTypeText(bool regular);

public slots:
    void SlotChangeItemEditor(const QModelIndex& index);

private:
    QStandardItemModel* m_pModel = nullptr;
    int m_deviceId = 0;
    QModelIndex m_editorIndex;
    Json::Value m_saved;
};

// The editors of the event table: a combo box of the matching type that writes its choice at
// once, and a line edit of the text.
class TransEventConfigDelegate : public UlvoTableDelegate
{
    Q_OBJECT
public:
    explicit TransEventConfigDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    void SetEditingRow(int row) { m_editingRow = row; }
    int GetEditingRow() const { return m_editingRow; }

public slots:
    void SlotCommitData();

private:
    int m_editingRow = -1;
};
