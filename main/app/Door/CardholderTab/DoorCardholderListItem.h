#pragma once
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/Element/UlvoListViewSpec.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QPointer>
#include <memory>

class UlvoListView;
class UserPhotoManager;

// One cardholder card of the cardholder list: photo (or the built-in thumbnail), name with
// "Expired" or "Blocked" after it, description, valid-until and last-accessed texts on the
// right, and nine detail lines. Expired and blocked cardholders are drawn in grey. The PIN
// line shows a mask, never the PIN. GUI thread.
class DoorCardholderListSpec : public UlvoListViewSpec
{
public:
    // The photo manager follows the view's server and repaints the view when a photo arrives.
    explicit DoorCardholderListSpec(UlvoListView* view);
    ~DoorCardholderListSpec() override;

    QString GetKey(const QModelIndex& index) override;
    QPixmap GetIcon(const QModelIndex& index) override;
    QColor GetIconFillColor(const QModelIndex& index) override;
    QColor GetIconBorderColor(const QModelIndex& index) override;
    TextElementPtr GetTitle(const QModelIndex& index) override;
    TextElementPtr GetTitleSuffix(const QModelIndex& index) override;
    TextElementPtr GetDescription(const QModelIndex& index) override;
    TextElementPtr GetRightTop(const QModelIndex& index) override;
    TextElementPtr GetRightBottom(const QModelIndex& index) override;
    int GetExpandRowCount() override;
    TextElementPtr GetExpandRowLabel(const QModelIndex& index, int row) override;
    TextElementPtr GetExpandRowValue(const QModelIndex& index, int row) override;

    // The plain texts and colours behind the elements.
    static QColor StatusColor(int status);
    static QString ValidUntilText(const QModelIndex& index);
    static QString LastAccessText(const QModelIndex& index);
    // The detail line's value: "--" when empty; the PIN masked.
    static QString DetailValue(const QModelIndex& index, int role);
    const QList<QPair<int, int>>& GetColumns() const { return m_columns; }
    UserPhotoManager* GetPhotoManager() const;

private:
    QList<QPair<int, int>> m_columns; // (text id, role)
    // Owned by the view when there is one (the view may go first), else by the spec.
    QPointer<UserPhotoManager> m_pPhotos;
    std::unique_ptr<UserPhotoManager> m_ownPhotos;
};

// The standard card with a narrower title (0.6 of the width) and a right column as wide
// as its longest label with a sample date, measured in the current language.
class DoorCardholderListDelegateBuilder : public StandardListViewDelegateBuilder
{
public:
    explicit DoorCardholderListDelegateBuilder(const QFont& font) : m_font(font) {}
    // The right column's width for the builder's font.
    int RightColumnWidth() const;

protected:
    ItemViewElement* BuildTitle(ItemViewVerticalLayout* column) override;
    void BuildRightColumn(ItemViewHorizontalLayout* row) override;

private:
    QFont m_font;
};
