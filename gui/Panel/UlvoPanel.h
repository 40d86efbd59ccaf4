#pragma once
#include <QVariant>
#include <QWidget>

class PanelHeaderButton;
class QLabel;
class QPropertyAnimation;

// A titled section of a settings page: a header line (title, optional sub-title, info
// icon and right-hand widget) above one content widget. A collapsible panel folds its
// content away when the header is clicked: the content slides up under the header while
// the section's height shrinks (200 ms), and unfolds on the next click.
// Owns its header, content area and content through Qt parenthood. GUI thread only.
class UlvoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoPanel(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_strTitle; }
    void SetSubTitle(const QString& text);
    void ClearSubTitle();
    void SetInfoTip(const QString& text);
    void SetRightWidget(QWidget* widget);
    // Replaces (and deletes) the current content; a null widget changes nothing.
    void SetContentWidget(QWidget* widget);
    QWidget* GetContentWidget() const { return m_pContent; }
    QWidget* GetContentArea() const { return m_pContentArea; }
    PanelHeaderButton* GetHeader() const { return m_pHeader; }
    QWidget* GetInfoIcon() const { return m_pInfoIcon; }
    QLabel* GetSubTitleLabel() const { return m_pSubTitle; }

    // Off hides the whole header line; a panel that never calls it shows a header that
    // cannot be toggled.
    void SetCollapsible(bool on);
    bool IsCollapsible() const { return m_blCollapsible; }
    void SetCollapsed(bool on);
    bool IsCollapsed() const;
    void SetAnimated(bool on) { m_blAnimated = on; }
    bool IsAnimated() const { return m_blAnimated; }
    // The fold animations run for this long (milliseconds).
    void SetAnimationDuration(int msecs);

    int GetHeaderHeight() const;
    int GetContentHeight() const;

    void UpdateHeaderLayout();
    void UpdateContentGeometry();

signals:
    void SigBeforeExpand();
    void SigBeforeCollapse();
    void SigSizeChanged();

public slots:
    void SlotCollapse(bool blCollapse);
    void SlotAdjustSize(QVariant var);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Content that grows or shrinks after it was set (a row shown, a style applied) takes
    // the room it asks for, instead of running under whatever lies below the panel.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The header's height, and the left offset of the sub-title and info icon.
    int m_nHeaderHeight = 28;

private:
    bool m_blCollapsible = false;
    bool m_blAnimated = true;
    bool m_blUpdatingGeometry = false;
    QString m_strTitle;
    PanelHeaderButton* m_pHeader;
    QWidget* m_pContentArea;
    QWidget* m_pContent;
    QPropertyAnimation* m_pPosAnimation;
    QPropertyAnimation* m_pHeightAnimation;
    QWidget* m_pInfoIcon = nullptr;
    QLabel* m_pSubTitle = nullptr;
    QWidget* m_pRightWidget = nullptr;
};
