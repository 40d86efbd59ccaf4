#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/BehaviorInterface/UlvoAbortable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

class QPushButton;
class UlvoBottomBar;

// The dialog-like window: a base window whose body ends with a bottom bar of predefined
// buttons and a status line. Whoever opens it decides on delete-on-close.
class UlvoWindow : public UlvoBaseWindow
{
    Q_OBJECT
public:
    explicit UlvoWindow(const Json::Value& launchParam);

    virtual void CreateBottomBar();
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    void AddRight(int buttonId);
    QPushButton* GetButton(int buttonId);
    void ShowLoadingStatus(const QString& text, int ms);
    void ShowSuccessStatus(const QString& text, int ms);
    void ShowWarningStatus(const QString& text, int ms);
    void ShowWarningByCode(int code, int ms);

private:
    UlvoBottomBar* m_pBottomBar = nullptr;
};

// The window of one app of the desktop: revertable over the direct revertable children
// of its content, abortable at logout, pooled and driven by the desktop's window manager.
// Deletes itself when closed for good.
class UlvoAppWindow : public UlvoBaseWindow, public UlvoRevertable, public UlvoAbortable
{
    Q_OBJECT
public:
    UlvoAppWindow(int appType, const Json::Value& launchParam);

    virtual void ResetPage();
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void ResetState();
    virtual void Retranslate();
    virtual void OnEvent(QObject* target, QEvent* event) = 0;
    virtual void PreloadData();
    virtual void SetInitParam(const Json::Value& param);
    virtual bool IsCloseBlocked();

    bool HasHelp() override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    void SetBadgeNum(int n);
    void ClearBodyMargins();
    QPoint MapFromContent(const QPoint& point) const;
    QSize GetContentSize() const;
    void MakeStandalone();
    QWidget* GetMainWindow() const { return m_pMainWindow; }
    // The window's own share of entering or leaving the client's full screen: header and
    // resize regions hidden while on; the window fills the desktop area (on, or when
    // maximised) or returns to its normal geometry. True when its size changed, so that its
    // resize handling lays it out; false when the caller has to lay it out itself.
    bool ApplyFullScreenFrame(bool on);

signals:
    void SigForceClose();
    void SigSetBadgeNum(int Type, int Number);

private:
    QWidget* m_pMainWindow;
};

// The nearest enclosing app window of the widget; null when there is none.
UlvoAppWindow* GetParentAppWin(QWidget* widget);
