#pragma once
#include <QPointer>
#include <QVector>
#include <QWidget>

// One masked widget and the parent it had when it was masked. Both are guarded: a
// widget or parent deleted while masked leaves a null pointer behind, never a dangling one.
struct MaskInfo
{
    QPointer<QWidget> m_pWidget;
    QPointer<QWidget> m_pParent;
    QWidget* m_pRawWidget = nullptr; // identity of the widget, compared only, never used
    bool operator==(const MaskInfo& other) const
    {
        return m_pRawWidget == other.m_pRawWidget && m_pParent == other.m_pParent;
    }
};

// The application-wide modal mask: a translucent layer over the whole main widget with
// a stack of widgets shown above it, newest on top. Owned by the main widget; created
// and used on the GUI thread only.
class UlvoScreenMask : public QWidget
{
    Q_OBJECT
public:
    // The process-wide mask, created on first use. Null when called off the GUI thread
    // before it exists, or while no main widget is registered.
    static UlvoScreenMask* Instance();
    // The mask if it exists, without creating it.
    static UlvoScreenMask* Existing();
    ~UlvoScreenMask() override;

    void Mask(QWidget* pWidget);
    void Unmask(QWidget* pWidget);
    void UnmaskAll();
    // False (and nothing to do) while a mask operation is already running.
    bool BeginWork();
    void InnerMask(QWidget* pWidget);
    void InnerUnmask(QWidget* pWidget);
    void PrintStack() const;

    int StackSize() const { return m_stack.size(); }
    QWidget* TopWidget() const;
    bool Contains(QWidget* pWidget) const;

signals:
    void SigScreenMaskClicked();
    void SigScreenMaskDropped(QDropEvent* pEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    explicit UlvoScreenMask(QWidget* mainWidget);
    MaskInfo FindRecord(QWidget* pWidget) const;
    void ShowMasked(const MaskInfo& record);
    void RestoreMasked(const MaskInfo& record);
    void CenterWidget(QWidget* pWidget);
    void SlotMaskedWidgetDestroyed(QObject* object);

    QPointer<QWidget> m_pMainWidget;
    QVector<MaskInfo> m_stack;
    bool m_blBusy = false;
};

// Masks the whole main widget behind the widget (true) or removes it (false).
void SetScreenMask(QWidget* widget, bool mask);
