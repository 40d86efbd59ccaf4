#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QFocusEvent;
class QLabel;
class UlvoMovieWidget;

// A small rounded box with the loading animation and a text.
class UlvoLoadingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoLoadingWidget(QWidget* parent);
    void SetText(const QString& text);
    QString GetText() const;
    void RetranslateText();
    // 0 the light box, 1 transparent without border.
    void SetBackgroundStyle(int style);
    UlvoMovieWidget* GetMovieWidget() const { return m_pMovie; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FixShadowShape(bool fixed);

    QLabel* m_pText;
    UlvoMovieWidget* m_pMovie;
};

// A light translucent layer over its parent (the masked widget) while it waits, with an
// optional centred loading box.
class UlvoLoadingMask : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoLoadingMask(QWidget* maskingWidget);

    void Show(bool blShowLoading);
    void Hide();
    void SetText(const QString& text);
    void RetranslateText();
    // 0 light grey half transparent, 1 transparent (only blocks input).
    void SetBackgroundStyle(int style);
    void SetTransparent(bool transparent) { SetBackgroundStyle(transparent ? 1 : 0); }
    void EnabledSizeTracking();
    void UpdateLoadingPos();
    UlvoLoadingWidget* GetLoadingWidget() { return &m_loadingWidget; }
    // A button under the mask that still takes a click (a window's close button), so that
    // what waits under the mask can always be left. The mask keeps its look over it.
    void AddPassThrough(QAbstractButton* button);

signals:
    // The mask took the keyboard focus (a click on it, with a focus policy that takes one):
    // the masked widget may hand the keys on to what it waits for.
    void SigFocusIn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAbstractButton* PassThroughAt(const QPoint& pos) const;

    UlvoLoadingWidget m_loadingWidget;
    QList<QPointer<QAbstractButton>> m_passThrough;
    QPointer<QAbstractButton> m_pPressed;
};

// The placeholder of an empty list: a no-data picture over a wrapped text.
class UlvoListEmptyPanel : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoListEmptyPanel(QWidget* parent);
    void SetText(const QString& text);

private:
    QLabel* m_pIcon;
    QLabel* m_pText;
};
