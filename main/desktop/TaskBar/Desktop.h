#pragma once
#include "lib/BehaviorInterface/UlvoAbortable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/TaskBar/Module/DesktopLaunchHooks.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <functional>

class AppIconBase;
class InfoBottomWidget;
class InfoMaskWidget;
class QNetworkReply;
class ReportBugWidget;
class ShortcutGroupIcon;
class ShortcutGroupWidget;
class ShortcutIcon;
class UlvoContextMenu;
class UlvoFlowLayout;
class UserSettingMgr;

// The desktop after login: the wallpaper and the server's logo, a column-major grid of
// shortcut icons (136 x 116 from (10, 9)) that open apps or items inside apps, shortcut
// groups, the icons' context menu, drag and drop of shortcuts (from the main menu, within
// the desktop, into and out of groups), the report-bug button of beta servers, the
// failover notice bar and the mask over a server managed by a CMS host or failed over.
// The shortcut list itself lives in the settings manager: the desktop only appends to it
// (AddShortcutItem) or hands it back whole in layout order (SetShortcutItems). A load makes
// icons only for the shortcuts its area shows (at most kMaxShownShortcuts, kShortcutsPerBatch
// an event) and the next ones when the area grows; the others are kept as they came and go
// back after the shown ones, so that no save loses any.
// One per window manager; GUI thread. Icons taking part in a running drag are only hidden
// and deleted 10 s after it ended: the drag's event loop still refers to them.
class Desktop : public QWidget, public UlvoAbortable
{
    Q_OBJECT
public:
    static constexpr int kMaxShownShortcuts = 500;
    // The most icons one event of a load makes; the others follow in the next events.
    static constexpr int kShortcutsPerBatch = 100;

    Desktop(QWidget* parent, UserSettingMgr* settings);
    ~Desktop() override;

    void InitDesktop();
    void LoadShortcuts();
    void ClearShortcuts();
    void AddShortcut(const Json::Value& record);
    void RemoveShortcutWidget(QWidget* widget);
    void SaveShortcuts();
    void SetWallpaperImage(const QImage& image);
    const QImage& GetWallpaperImage() const { return m_wallpaper; }
    void SetShowLogo(bool show);
    void SetBadgeAlert(int appType, bool alert);
    void SetBadgeNum(int appType, int count);
    void SetShortcutTextColor(const QString& color);
    void UpdateFailoverNotice(bool show);
    void SetCmsMask(bool on);
    void Retranslate();
    void Abort() override;
    void LoadLogo();
    void UpdateReportBugButton();
    QString GetFailoverAlertText() const;

    // The layout index under a point of the desktop; not limited to the icons that exist.
    int GetIndexAt(const QPoint& point) const;
    bool IsOverMergeZone(const QPoint& point) const;
    void MergeShortcuts(int a, int b);

    // The icons the shortcut area shows whole now (at most kMaxShownShortcuts).
    int GetShortcutRoom() const;

    // For the drag steps and their tests.
    UlvoFlowLayout* GetShortcutLayout() const { return m_pLayout; }
    QWidget* GetShortcutArea() const { return m_pShortcutArea; }
    QList<AppIconBase*> GetIcons() const;
    int GetDragIndex() const { return m_nDragIndex; }
    void SetDragIndex(int index) { m_nDragIndex = index; }
    void SetDragPos(const QPoint& pos) { m_lastDragPos = pos; }
    bool IsMoveTimerActive() const { return m_moveTimer.isActive(); }
    bool IsPopupTimerActive() const { return m_popupTimer.isActive(); }
    int RetiredCount() const { return m_retired.size(); }
    ShortcutGroupWidget* GetGroupWidget() const { return m_pGroupWidget; }
    UlvoContextMenu* GetContextMenu() const { return m_pContextMenu; }
    InfoBottomWidget* GetFailoverBar() const { return m_pFailoverBar; }
    InfoMaskWidget* GetInfoMask() const { return m_pInfoMask; }
    ReportBugWidget* GetReportBugButton() const { return m_pReportBug; }
    QImage GetLogo() const { return m_logo; }
    bool IsFailoverDismissed() const { return m_blFailoverDismissed; }

signals:
    void SigCreateApp(PINNABLE_WINDOW Type, const Json::Value& jsonShortcutParam = Json::Value());
    void SigOpenStandaloneApp(PINNABLE_WINDOW Type, const QString& strLaunchParam);
    void SigInfoMaskHidden();
    // The desktop mask asks for the main window's logout, or for the CMS app above the mask.
    void SigLogoutClicked();
    void SigOpenCmsOverMask();

public slots:
    void SlotCreateAppShortcut(PINNABLE_WINDOW Type);
    void SlotHideContextMenu();
    void SlotUpdateFailoverAlertText();
    void SlotRemoveAppShortcut();
    void SlotOpenRecordingApp();
    void SlotOpenCamPreview();
    void SlotOpenEventPlayer();
    void SlotOpenEmapViewer();
    void SlotOpenSnapshotEditor();
    void SlotOpenStandaloneApp();
    void SlotShortcutRightClicked(AppIconBase* pAppIcon, QPoint Pos);
    void SlotStartDragMove();
    void SlotClearDragInfo();
    void SlotShowFailoverInfoCloseMsg();
    void SlotToggleShortcutGroupIcon(PINNABLE_WINDOW Type, const Json::Value& jsonShortcutParam,
                                     ShortcutGroupIcon* pShortcutGroup = nullptr);
    void SlotDeleteUnusedShortcut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    AppIconBase* CreateShortcutIcon(const Json::Value& record);
    // Icons for the next loaded shortcuts without one, as many as the area has room for.
    void ShowMoreShortcuts();
    void UpdateContextMenu();
    void ApplyBadge(int appType, const std::function<void(AppIconBase*)>& onShortcut,
                    const std::function<void(ShortcutGroupIcon*)>& onGroup);
    // Fills the group pop-up; a click toggles it, a merge during a drag keeps it hidden.
    void ToggleGroup(ShortcutGroupIcon* group, const Json::Value& record, bool fromDrag);
    ShortcutIcon* RememberedShortcut() const;
    InfoMaskWidget* EnsureInfoMask();
    void LoadLogoCallback(QNetworkReply* reply, DestructiblePtr custom);

    QWidget* m_pShadow;
    QWidget* m_pShortcutArea;
    QImage m_wallpaper;
    QImage m_logo;
    bool m_blShowLogo = false;
    int m_nDragIndex = -1;
    int m_nSavedDragIndex = -1;
    QPoint m_lastDragPos;
    QTimer m_moveTimer;
    QTimer m_popupTimer;
    QTimer m_cleanupTimer;
    QTimer m_moreIconsTimer;
    UlvoContextMenu* m_pContextMenu;
    ShortcutGroupWidget* m_pGroupWidget;
    QPointer<AppIconBase> m_pRightClicked;
    QPointer<ShortcutIcon> m_pPlaceholder;
    QSet<AppIconBase*> m_retired;
    bool m_blFailoverDismissed = false;
    InfoBottomWidget* m_pFailoverBar;
    InfoMaskWidget* m_pInfoMask = nullptr;
    ReportBugWidget* m_pReportBug;
    UlvoFlowLayout* m_pLayout;
    UserSettingMgr* m_pSettings;
    QHash<int, bool> m_badgeAlerts;
    // By app type, the badge number the shortcuts show (none after an alert).
    QHash<int, int> m_badgeNums;
    // The list as the last load read it; the records from m_shownShortcuts on have no icon.
    QList<Json::Value> m_loadedShortcuts;
    int m_shownShortcuts = 0;
};
