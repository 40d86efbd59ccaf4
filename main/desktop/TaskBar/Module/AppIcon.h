#pragma once
#include "gui/Button/UlvoBaseButton.h"
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Tools/PinnableWindow.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>

class QVBoxLayout;
class TwoLineLabel;

// What the icons show of an app type: the text id of its name and the folder of its
// resource bundle. Installed by the client services; until then the app string serves
// for both and the name is untranslated.
struct AppIconNames
{
    std::function<int(int appType)> nameTextId;
    std::function<QString(int appType)> resourceFolder;
};
void SetAppIconNames(const AppIconNames& names);
int AppNameTextId(int appType);
QString AppResourceFolder(int appType);

// The picture box of an app icon: its style sheet's picture, or an image in a frame.
class AppIconImage : public QWidget
{
    Q_OBJECT
public:
    explicit AppIconImage(QWidget* parent, bool frame = true);
    void SetImage(const QImage& image, bool wholeScale);
    QImage GetImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_blFrame;
    bool m_blWholeScale = false;
    QImage m_image;
};

// The icon button of an app or shortcut: a picture over a two-line title with an
// optional badge; a click reports the app type and the icon's record, a right click its
// position in the main widget, and a drag carries the drag source's name and the app
// type ("ShortcutAppType") as MIME entries. GUI thread.
class AppIconBase : public UlvoBaseButton
{
    Q_OBJECT
public:
    AppIconBase(QWidget* parent, int appType, const Json::Value& record, bool draggable, bool pressedHighlight);

    static constexpr int kDragDistance = 10;
    // The badge pictures: "badge_num_01" .. "badge_num_99", "badge_num_99_plus" from 100
    // on, nothing for 0 or less; and the alert mark.
    static QString BadgeNumStyleSheet(int n);
    static QString BadgeAlertStyleSheet();
    // The icon's own look: no frame of its own, and a light rounded patch under the pointer
    // and while pressed, so the whole clickable area shows before the click.
    static QString ButtonStyleSheet();

    int GetAppType() const { return m_nAppType; }
    QString GetTitle() const;
    Json::Value GetShortcutData() const { return m_record; }
    void SetAppIcon();
    void SetTextColor(const QString& color);
    void SetBadgePos(const QPoint& pos) { m_badgePos = pos; }
    void SetBadgeNum(int n);
    void SetBadgeAlert(bool on);
    QWidget* GetBadge() const { return m_pBadge; }
    AppIconImage* GetImageBox() const { return m_pImage; }
    TwoLineLabel* GetTitleLabel() const { return m_pTitle; }
    void ApplyStringId(int textId) override;

    virtual void SetContentVisible(bool visible);
    virtual QString GetDragSourceName() const;
    virtual QString GetIconPathTemplate() const;
    virtual QPixmap GetDragPixmap() const;

signals:
    void SigClickApp(PINNABLE_WINDOW Type, Json::Value Data);
    void SigRightClicked(AppIconBase* pAppIcon, QPoint Pos);

public slots:
    void SlotClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Runs the drag (blocking); a hook so tests can see what is carried.
    virtual void RunDrag();
    QWidget* EnsureBadge();

    QPoint m_badgePos{75, 66};
    QString m_strPictureStyle;
    QString m_strPressedStyle;
    QString m_strNormalStyle;
    AppIconImage* m_pImage = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    TwoLineLabel* m_pTitle = nullptr;
    QWidget* m_pBadge = nullptr;
    Json::Value m_record;
    QPoint m_pressPos;
    bool m_blPressedHighlight;
    bool m_blDraggable;
    bool m_blPressed = false;
    int m_nAppType;
};

// The main menu's app icon: 152 x 136, dimmed (opacity effect) while a drag runs.
class AppViewIcon : public AppIconBase
{
    Q_OBJECT
public:
    AppViewIcon(QWidget* parent, int appType);
    QString GetDragSourceName() const override;
    QString GetIconPathTemplate() const override;
};

// The MIME entries of an app-icon drag.
QString ShortcutAppTypeMime();
