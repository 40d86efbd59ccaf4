/*
 * Provides the drop-down field that the other boxes build on, with a delegate for its rows. Beside
 * the selection that QComboBox manages, the box keeps a committed row, a legality state with error
 * tool tip and registered illegal rows and values, and display settings. Derived boxes replace
 * UpdateToolTip and write the result to the protected cover; the editable box also feeds its line
 * edit's verdict in through Validate and SetLegalWithToolTip.
 */
#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"

#include <QComboBox>
#include <QHash>
#include <QMap>
#include <QStyledItemDelegate>
#include <functional>

// The numbers lie above Qt::UserRole (256), so these texts and text ids do not overwrite the item
// data that QComboBox keeps under Qt::UserRole.
enum UlvoComboBoxRole {
    ConditionTextRole = 5483,
    ConditionTextIdRole = 5484,
    TextIdRole = 5485,
};

// The drop-down selection field: revertable, a filter condition, a placeholder while no
// item is current, legality marking with an error tool tip, item texts that follow the
// interface language through text ids, and a flat look painted by the box itself.
class UlvoComboBox : public QComboBox, public UlvoRevertable, public UlvoVarNameConditionData, public UlvoUnderMouse
{
    Q_OBJECT
    Q_PROPERTY(bool Legal READ IsLegal WRITE SetLegal)
    Q_PROPERTY(bool Highlight READ IsHighlight WRITE SetHighlight)
public:
    explicit UlvoComboBox(QWidget* parent = nullptr);

    void ClearSelection();
    void AddItem(const QString& text, const QVariant& data = QVariant());
    QVariant GetCurrentData(const QVariant& defaultValue = QVariant()) const;
    int CurrentDataToInt() const;
    int SetCurrentByData(int value, int fallback);
    int SetCurrentByStringData(const QString& value, int fallback);
    int SetCurrentByText(const QString& text, int fallback);
    int SetCurrentByPredicate(std::function<bool(QComboBox*, int)> test, int start);
    bool SelectIfNone(int index);
    void SetItemTextByData(const QString& text, const QVariant& data);
    // Runs outside a language change too: the layered field calls it each time it gives a box a
    // new root index.
    void RetranslateItems();

    void SetPlaceholderText(const QString& text);
    QString GetPlaceholderText() const { return m_strPlaceholder; }
    bool IsPlaceholderChanged() const;
    void SetTextGrayed(bool grayed);
    // Only stores the flags and requests no repaint, so a change shows with the next paint.
    void SetTextAlignment(int flags) { m_nTextAlignment = flags; }
    void SetHighlight(bool on);
    bool IsHighlight() const { return m_blHighlight; }
    void SetLegal(bool legal);
    bool IsLegal() const { return m_blLegal; }
    void SetLegalWithToolTip(bool legal, const QString& toolTip);
    void AddIllegalIndex(int index, bool alsoWhileDisabled);
    void AddIllegalValue(const QVariant& value, bool alsoWhileDisabled);
    void SetMaxTextLength(int maxLength);
    void Validate();
    virtual void UpdateToolTip();
    QString GetCoverToolTip() const;
    QString ShownText() const;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    QStringList GetConditionValues() const override;
    bool IsUnderMouse(const QPoint& globalPos) override;

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigValidated(bool blHasData);

public slots:
    void SlotCurrentIndexChanged();
    void SlotRowsInserted(const QModelIndex& Index, int Start, int End);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The transparent cover that carries the box's tool tip.
    QWidget* GetToolTipCover() const { return m_pToolTipCover; }

private:
    int SelectFirst(std::function<bool(int)> test, int fallback);

    // These three pointers have no default value, unlike the fields below, so the constructor has
    // to set them before anything reads them.
    QAbstractItemView* m_pPopupView;
    QWidget* m_pBottomLine;
    QWidget* m_pToolTipCover;
    bool m_blLegal = true;
    bool m_blHighlight = false;
    bool m_blGrayText = false;
    // A row number, not the item's data: after an insert at the top, an unadjusted 2 means the
    // former row 1.
    int m_nCommittedIndex = 0;
    bool m_blMaxLenSet = false;
    int m_nMaxLen = 0;
    // Also serves the editable box as tool tip while it is enabled and has no current item.
    QString m_strPlaceholder = QStringLiteral("--");
    QString m_strErrToolTip;
    QHash<int, bool> m_illegalIndexes;
    // Keyed by text although AddIllegalValue takes a QVariant, so the number 5 and the string "5"
    // cannot be told apart here.
    QMap<QString, bool> m_illegalValues;
    int m_nTextAlignment = Qt::AlignLeft;
};

// Paints list rows; separator rows become a thin line 13 px high.
class UlvoComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Has to recognise separator rows by the same test as paint, or the thin line and the low row
    // would not coincide.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
