#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>
#include <QWebEngineView>

#include <memory>

// The help page view. A cover of the pages' background colour hides a page until its
// style has been applied, so no unstyled flash shows; the zoom follows the font size.
class HelpWebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit HelpWebView(QWidget* parent);
    ~HelpWebView() override;

    void ShowUrl(const QUrl& url, bool force);
    void SetZoom(double zoom);
    double GetZoom() const { return m_zoom; }
    void ShowCover();
    void ClearHistory();
    void ResetHistoryOnNextLoad();
    QWidget* GetCover() const { return m_pCover; }
    // The computed background the page reported; hides the cover once it is the styled one
    // or once the page has had kHelpStyleWaitMs to get there.
    void CheckPageBackground(const QString& colour);

signals:
    void SigCanNavigate(bool blCanBack, bool blCanForward);

public slots:
    void SlotOpenLinkInExternalBrowser(QUrl Url);
    void SlotNotifyHistoryChange(QUrl = QUrl());
    void SlotReset();
    void SlotShow(bool blSuccess = true);
    void SlotApplyModelSpecificVisibility();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;

private:
    void RevealPage();

    double m_zoom = 1.0;
    QPointer<QWidget> m_pCover;
    QElapsedTimer m_styleWait;
    // Cleared first thing in the destructor: the page runs its pending script callbacks
    // while it is destroyed, when this view is no longer whole.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
