#pragma once
#include "gui/Grid/UlvoGroupTable.h"
#include "lib/Json/JsonValue.h"

#include <QIcon>
#include <QMap>
#include <QVariant>

class QStandardItemModel;

namespace CardholderAttribute {
// Roles of an attribute row's name cell: the sort value, the key the batch edit request
// names the attribute by, and the source cardholder's value as text.
enum { ROLE_SORT = 285, ROLE_BATCH_KEY = 287, ROLE_VALUE_TEXT = 288 };
} // namespace CardholderAttribute

// Draws an attribute's name followed by " - <value>" in grey, and sizes the two together.
class CardholderAttributeTableDelegate : public UlvoGroupTableDelegate
{
    Q_OBJECT
public:
    explicit CardholderAttributeTableDelegate(QObject* parent);

    void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                  QRect& rect) const override;
    QSize TextSize(const QModelIndex& index, bool* hasText) const override;
};

// The attributes of the source cardholder a batch edit can copy, with their values, in
// three groups (information, credentials, access rule), each with an Apply box. The PIN is
// listed by name only. Edit mode shows every row, preview mode the ticked ones. GUI thread.
class CardholderAttributeTable : public UlvoGroupTable
{
    Q_OBJECT
public:
    CardholderAttributeTable(QWidget* parent, int mode, const QMap<int, QVariant>& sourceData);

    // The batch keys of the ticked attributes joined by ",", in the table's own order
    // whatever the view shows.
    void GetCheckedAttrKeys(Json::Value& value) const;
    bool IsNothingChecked() const;
    QStandardItemModel* GetModel() const { return m_sourceModel; }

    // "yyyy/MM/dd" of the day a validity time falls on, or "--" while the date is off.
    static QString FormatValidDate(const QVariant& time, const QVariant& enabled);

    QAbstractItemModel* GetSourceModel() const override;
    void UpdateMode() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddAttributeRow(const QModelIndex& group, int role, const QVariant& valueText);
    QString ValueTextOf(int role) const;

    bool m_blFirstShow = true;
    QMap<int, QVariant> m_sourceData;
    QStandardItemModel* m_sourceModel;
    QIcon m_editIcon;
    QIcon m_previewIcon;
};
