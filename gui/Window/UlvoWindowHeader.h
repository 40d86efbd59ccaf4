/*
 * Declares the title strip and the flag bits that select its buttons. Callers set flags, title and
 * look through the public methods, and user input comes back through the two signals and the
 * buttons' clicks. The full title is stored apart from the elided text on the label, so each
 * resize can shorten it afresh.
 */
#pragma once
#include <QPoint>
#include <QWidget>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class UlvoBaseWindow;
class UlvoFlatButton;

// Single bits, combined in the header's flags: close with minimise is 0x03. Resizable and shadow
// switch no button here and are merely stored for readers of GetFlags.
enum UlvoWindowFlag {
    WIN_FLAG_CLOSE = 0x01,
    WIN_FLAG_MINIMIZE = 0x02,
    WIN_FLAG_MAXIMIZE = 0x04,
    WIN_FLAG_RESIZABLE = 0x08,
    WIN_FLAG_SHADOW = 0x10,
    WIN_FLAG_HELP = 0x40,
};

// The 36 px title strip of a base window: icon, centred elided title and the window
// buttons. It keeps the window's flag bits, turns drags into move requests and a double
// click into maximise/restore, and shows the focused look through style properties.
class UlvoWindowHeader : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoWindowHeader(UlvoBaseWindow* window);

    void AddFlags(int bits);
    void RemoveFlags(int bits);
    int GetFlags() const { return m_nFlags; }
    // Changes the reserved width only; it neither adds nor hides buttons.
    void SetButtonCount(int n);
    void SetTitle(const QString& title);
    QString GetTitle() const { return m_strTitle; }
    // The text on the label, possibly shortened with an ellipsis, unlike GetTitle.
    QString GetShownTitle() const;
    void SetIcon(const QString& path);
    int GetMinWidth() const;
    void SetFocus(bool focused);
    bool IsFocused() const { return m_blFocused; }
    void SetMaximized(bool maximised);
    void MakeStandalone();

    UlvoFlatButton* GetCloseButton() const { return m_pCloseButton; }
    UlvoFlatButton* GetMaxButton() const { return m_pMaxButton; }
    UlvoFlatButton* GetMinButton() const { return m_pMinButton; }
    UlvoFlatButton* GetHelpButton() const { return m_pHelpButton; }
    // This button and the message button are null until MakeStandalone.
    UlvoFlatButton* GetFullScreenButton() const { return m_pFullScreenButton; }
    UlvoFlatButton* GetMessageButton() const { return m_pMessageButton; }
    QWidget* GetLeftArea() const { return m_pLeftArea; }
    QWidget* GetRightArea() const { return m_pRightArea; }

signals:
    void SigDblClickHeader();
    // MovePos is the wanted top-left position of the window, not the mouse position.
    void SigDragHeader(QPoint MovePos);

public slots:
    void SlotUpdateTaskQueueIcon(int NewMsgCnt);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateTitle();
    void UpdateButtons();
    QFont TitleFont() const;
    UlvoFlatButton* MakeButton(const char* objectName);

    // May be null; then nothing is connected and no drag starts.
    UlvoBaseWindow* m_pWindow;
    int m_nFlags = 0;
    int m_nButtonCount = 4;
    bool m_blFocused = true;
    QString m_strTitle;
    QLabel* m_pTitleLabel;
    QWidget* m_pIcon;
    // (-1, -1) means that no drag is in progress.
    QPoint m_dragOffset = QPoint(-1, -1);
    QGraphicsOpacityEffect* m_pIconEffect;
    UlvoFlatButton* m_pHelpButton;
    UlvoFlatButton* m_pCloseButton;
    UlvoFlatButton* m_pMaxButton;
    UlvoFlatButton* m_pMinButton;
    UlvoFlatButton* m_pFullScreenButton = nullptr;
    UlvoFlatButton* m_pMessageButton = nullptr;
    QWidget* m_pLeftArea;
    QWidget* m_pRightArea;
    QHBoxLayout* m_pRightLayout;
};
