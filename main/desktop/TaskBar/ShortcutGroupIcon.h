#pragma once
#include "main/desktop/TaskBar/Module/AppIcon.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>

// The desktop icon of a shortcut group (136 x 116): a 2 x 2 mosaic of its first members'
// app icons, a badge summed over its member app shortcuts (an alert wins over counts) and,
// while the pointer moves over it, the large icon of the member under the pointer. Its
// record is the group record: "title" and the member records in "subItems". GUI thread.
class ShortcutGroupIcon : public AppIconBase
{
    Q_OBJECT
public:
    ShortcutGroupIcon(QWidget* parent, const Json::Value& record);

    void UpdateGroupContent();
    void SetTitle();
    void SetShortcutData(const Json::Value& record) { m_record = record; }
    // Values for types that are not among the members are ignored.
    void SetMemberAlert(int appType, bool on);
    void SetMemberCount(int appType, int count);
    bool GetMemberAlert(int appType) const { return m_memberAlerts.value(appType, false); }
    int GetMemberCount(int appType) const { return m_memberCounts.value(appType, 0); }
    void RefreshBadges();
    const QList<int>& GetMemberTypes() const { return m_memberTypes; }
    QImage GetMosaic() const { return m_mosaic; }
    // The member whose strip lies under x (icon coordinates), -1 over none.
    int MemberAtX(int x) const;

    void SetContentVisible(bool visible) override;
    QString GetDragSourceName() const override;
    QPixmap GetDragPixmap() const override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildMosaic();
    void ShowPreview(int member);

    QHash<int, int> m_memberCounts;
    QHash<int, bool> m_memberAlerts;
    QImage m_mosaic;
    QPixmap m_framePixmap;
    QList<int> m_memberTypes;
    QWidget* m_pFrame;
};
