#pragma once
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include "lib/Json/JsonValue.h"

class QGraphicsEffect;
class QLayout;
class UlvoAppWindow;
class UlvoLoadingMask;
class UlvoResizeRegion;
class UlvoWindowHeader;
class UlvoWindowShadow;

// The root of every window shown inside the main window: a frameless child of the
// desktop area with its own header, body and content, move and resize rules that keep
// it inside the desktop, maximise and restore, a painted shadow, a loading mask and a
// modal mask. Owned by the desktop area; GUI thread only; never deletes itself.
class UlvoBaseWindow : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoBaseWindow(const Json::Value& launchParam);
    ~UlvoBaseWindow() override;

    virtual bool HasHelp();
    // The help page id of the window: its app's front page.
    virtual QString GetHelpPage();
    // The help page id of one page of the window's app ("options_desktop.html"); the front
    // page when empty.
    QString GetAppHelpPage(const QString& page) const;
    virtual void HandleLaunchParam(const Json::Value& param);

    QWidget* GetContentWidget() const { return m_pContent; }
    QWidget* GetBodyWidget() const { return m_pBody; }
    UlvoWindowHeader* GetHeader() const { return m_pHeader; }
    void AddContentWidget(QWidget* widget);
    void AddContentLayout(QLayout* layout);
    void AddContentSpacing(int size);
    void AddContentStretch(int stretch);
    void SetTitle(const QString& title);
    void SetIcon(const QString& path);
    void SetHeaderHidden(bool hidden);

    void SetAppType(int type) { m_nAppType = type; }
    int GetAppType() const { return m_nAppType; }
    void SetTaskBarInfo(const QString& iconPath, const QString& text, bool pinnable);
    bool HasIcon() const { return !m_strTaskBarIcon.isEmpty(); }
    QString GetTaskBarIcon() const { return m_strTaskBarIcon; }
    void SetToolTipText(const QString& text);
    QString GetToolTipText() const { return m_strTaskBarText; }
    bool IsPinnable() const { return m_blPinnable; }
    int GetHbId() const;
    const QVariantMap& GetLaunchParams() const { return m_launchParams; }

    void SetParentAppWin(UlvoBaseWindow* app);
    UlvoBaseWindow* GetParentAppWin() const { return m_pOwnerAppWin; }
    void SetParentModalWin(UlvoBaseWindow* parent);
    UlvoBaseWindow* GetParentModalWin() const { return m_pModalParent; }
    UlvoBaseWindow* GetModalChildWin() const { return m_pModalChild; }
    void SetStickToWin(QWidget* widget) { m_pStickTo = widget; }
    QWidget* GetStickToWin() const { return m_pStickTo; }

    void AddWindowFlags(int bits);
    void RemoveWindowFlags(int bits);
    int GetWindowFlags() const;
    bool IsMaximizable() const;
    void SetMaximized(bool maximised);
    // A maximised window takes exactly the desktop area of the given size, even one smaller
    // than the window's own minimum (which comes back when the window is restored).
    void FitMaximizedInto(const QSize& area);
    bool IsMaximized() const { return m_blMaximized; }
    QRect GetNormalGeometry() const { return m_normalGeometry; }
    void SetResizeMode(int mode);
    void ShowResizeRegions(bool maximised);
    UlvoResizeRegion* GetResizeRegion(int index) const;
    int GetHeaderMinWidth() const;
    void SetFocused(bool focused);

    void CreateShadow();
    void DisableShadow();
    UlvoWindowShadow* GetShadow() const { return m_pShadow; }
    void BlinkShadow();
    void DisableChildEffects();
    void RestoreChildEffects();

    void SetMaskText(const QString& text);
    bool IsMasked() const;
    bool IsModalMasked() const;
    UlvoLoadingMask* GetLoadingMask() const { return m_pLoadingMask; }
    UlvoLoadingMask* GetModalMask() const { return m_pModalMask; }

signals:
    void SigMask();
    void SigUnmask();
    void SigHelpClicked();
    void SigCloseClicked();
    void SigMinimizeClicked();
    void SigClose(UlvoBaseWindow* pWin);
    void SigUpdateGeom(UlvoBaseWindow* pWin, QRect Geom);
    void SigUpdateToolTip(QString strToolTip);

public slots:
    void SlotMask(bool blShowLoading = true);
    void SlotUnmask();
    void SlotToggleMaximize();
    void SlotMoveWindow(QPoint LeftTopPos);
    void SlotSetWindowGeom(QRect NewRect);
    void SlotModalMask();
    void SlotModalUnmask();

protected:
    // Forgets the maximised state without touching the geometry (pooled windows).
    void ClearMaximizedFlag();
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateLoadingMask();

    bool m_blMaximized = false;
    bool m_blPinnable = true;
    int m_nResizeMode = 0;
    QRect m_normalGeometry;
    // The window's own minimum size while a maximised window fills a smaller desktop.
    QSize m_ownMinimumSize;
    UlvoWindowHeader* m_pHeader;
    QWidget* m_pBody;
    QWidget* m_pContent;
    QString m_strTaskBarIcon;
    QString m_strTaskBarText;
    int m_nAppType = 0;
    QPointer<QWidget> m_pStickTo;
    QPointer<UlvoBaseWindow> m_pOwnerAppWin;
    QPointer<UlvoBaseWindow> m_pModalParent;
    QPointer<UlvoBaseWindow> m_pModalChild;
    UlvoWindowShadow* m_pShadow = nullptr;
    UlvoLoadingMask* m_pLoadingMask = nullptr;
    UlvoLoadingMask* m_pModalMask = nullptr;
    std::array<UlvoResizeRegion*, 8> m_resizeRegions{};
    QList<QPointer<QGraphicsEffect>> m_suspendedEffects;
    QVariantMap m_launchParams;
};

// The widget itself or its nearest ancestor that is a base window; null when none.
UlvoBaseWindow* GetParentBaseWin(QWidget* widget);
