#pragma once
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "lib/GlobalStore/UlvoDevInfo.h"

#include <QStyledItemDelegate>

class FisheyeMultiViewInfo;

// Paints a camera tree row: the standard row, the device icon and, on group and fisheye
// camera rows, the expand arrow. (The class name is spelled as the callers know it.)
class CamTreeComboBoxDelgate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The icon a row shows, before the scale folder is put in.
    static QString GetDeviceIconPath(const QModelIndex& index, bool hovered);
    // The x of the row's icon and of its arrow (-1: no arrow).
    static int IconX(const QModelIndex& index);
    static bool HasArrow(const QModelIndex& index);
};

// A tree combo box of devices: cameras (optionally under group rows such as a recording
// mount) and the fisheye regions of fisheye cameras under their camera. Each row carries
// the camera's UlvoDevInfo; for the chosen region the box builds the fisheye view a player
// needs. Widget owned by its Qt parent; GUI thread.
class CamTreeComboBox : public UlvoTreeComboBox
{
    Q_OBJECT
public:
    enum { HasRegionsRole = 259, GroupRowRole = 260, MemberRowRole = 261, HoverMarkRole = 262, RegionTypeRole = 263 };

    CamTreeComboBox(QWidget* parent, QWidget* popupParent);

    void AddDevice(const UlvoDevInfo& dev, bool isMember, bool enabled);
    int FindData(const QVariant& value) const override;
    int GetCurrentRegionType() const;
    QString GetCurrentCamName() const;
    FisheyeMultiViewInfo CreateMultiViewInfo() const;
    void OnQEvent(QObject* target, QEvent* event) override;

public slots:
    void SlotUnBlockListWidgetSignal();

protected:
    void FormatItem(int row, const QString& text, bool isMember) override;
    QListWidgetItem* GetGroupItem(QListWidgetItem* item) const override;
    void ToggleGroupAt(const QPoint& globalPos) override;

private:
    UlvoDevInfo CurrentDev() const;
    // The group of a row appended last, from what the rows appended before it noted: a walk
    // back over every row above it at each append made a list of a site's cameras cost
    // their square.
    QListWidgetItem* GroupOfAppendedRow(int row, bool member);
    void NoteRow(int row);

    int m_nNotedRows = -1;
    int m_nLastGroupRow = -1;
    int m_nLastGroupOrRegionsRow = -1;
};
