#pragma once
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/Element/UlvoListViewSpec.h"

class QWidget;
class UserPhotoManager;

// How a door log row reads: the owner's photo or icon, the owner in bold with the event,
// the time, the door or reader where it happened and, for alarms, "Alarm" in orange. Holds
// no row data: the hide-date flag and the photo cache only. GUI thread.
class DoorLogListSpec : public UlvoListViewSpec
{
public:
    explicit DoorLogListSpec(QWidget* view);

    // While set (one day of the date view), times show without day word or date.
    void SetHideDate(bool hide) { m_blHideDate = hide; }
    bool IsHideDate() const { return m_blHideDate; }
    UserPhotoManager* GetPhotoManager() const { return m_pPhotoManager; }

    QString GetKey(const QModelIndex& index) override;
    QPixmap GetIcon(const QModelIndex& index) override;
    QColor GetIconFillColor(const QModelIndex& index) override;
    QColor GetIconBorderColor(const QModelIndex& index) override;
    TextElementPtr GetTitle(const QModelIndex& index) override;
    TextElementPtr GetTitleSuffix(const QModelIndex& index) override;
    TextElementPtr GetDescription(const QModelIndex& index) override;
    TextElementPtr GetRightTop(const QModelIndex& index) override;
    TextElementPtr GetRightBottom(const QModelIndex& index) override;

    // The resource of a row's icon when it is not a loaded photo.
    static QString IconPath(const QModelIndex& index);
    static QString OwnerText(const QModelIndex& index);
    static QString SourceText(const QModelIndex& index);
    static QString EventText(const QModelIndex& index);
    QString TimeText(const QModelIndex& index) const;

private:
    bool m_blHideDate = false;
    UserPhotoManager* m_pPhotoManager;
};

// The door log row with a play button over the icon, shown under the mouse for rows with a
// recording, and the source text's full form as a tool tip.
class DoorLogListDelegateBuilder : public StandardListViewDelegateBuilder
{
protected:
    ItemViewElement* BuildRow(ItemViewElement* parent) override;
    ItemViewElement* BuildRightTop(ItemViewVerticalLayout* column) override;
};
