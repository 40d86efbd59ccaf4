#pragma once
#include <QPixmap>
#include <QTimeLine>
#include <QWidget>

class ImageEnhancePanel;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class RecPlayerSetting;
class UlvoCheckBox;
class UlvoFlatButton;

// One row of the player's settings menu: a text and a control, clickable as one.
class RecPlayerSettingItem : public QWidget
{
    Q_OBJECT
public:
    RecPlayerSettingItem(const QString& text, QAbstractButton* control, QWidget* parent = nullptr);
    void SetChecked(bool checked);
    QAbstractButton* GetControl() const { return m_pControl; }

signals:
    void SigClicked(bool blChecked = false);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_pLabel = nullptr;
    QAbstractButton* m_pControl = nullptr;
};

// Fades a snapshot of the settings panel in or out.
class AnimationWidget : public QWidget
{
    Q_OBJECT
public:
    AnimationWidget(QWidget* parent, RecPlayerSetting* panel);
    void Start(bool show);
    QTimeLine* GetTimeLine() const { return m_pTimeLine; }

public slots:
    void SlotProcessAnimation(double Value);
    void SlotFinishAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RecPlayerSetting* m_pPanel;
    double m_dOpacity = 0.0;
    QTimeLine* m_pTimeLine = nullptr;
    QPixmap m_Snapshot;
};

// The recording player's settings panel: fixed aspect ratio, time slicing and the image
// enhancement page. It only reports; the window wires its signals. GUI thread.
class RecPlayerSetting : public QWidget
{
    Q_OBJECT
public:
    enum Item { ITEM_FIXED_RATIO = 0, ITEM_TIMESLICE = 1, ITEM_IMG_ENHANCE = 2 };

    explicit RecPlayerSetting(QWidget* parent);

    bool IsFixedRatioChecked() const;
    bool IsTimeslicingChecked() const;
    void SetItemChecked(int row, bool checked);
    void SetItemEnabled(int row, bool enabled);
    void SetItemVisible(int row, bool visible);
    bool IsItemEnabled(int row) const;
    void ClickTimeslicing();
    void ShowAnimated(bool show);
    RecPlayerSettingItem* GetItem(int row) const;
    bool IsEnhancePageShown() const;
    AnimationWidget* GetAnimation() const { return m_pAnimation; }
    QAbstractButton* GetBackButton() const;

signals:
    void SigFixedAspectRatio(bool blFixed);
    void SigTimeslice(bool blEnabled);
    void SigBrightnessChanged(int Value);
    void SigContrastChanged(int Value);
    void SigSaturationChanged(int Value);
    void SigSharpnessChanged(int Value);

public slots:
    void SlotSwitchImgEnhance();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowPage(int page);

    AnimationWidget* m_pAnimation = nullptr;
    QHBoxLayout* m_pPageLayout = nullptr;
    QWidget* m_pMenuPage = nullptr;
    RecPlayerSettingItem* m_Rows[3] = {nullptr, nullptr, nullptr};
    QWidget* m_pEnhancePage = nullptr;
    UlvoFlatButton* m_pBackButton = nullptr;
    ImageEnhancePanel* m_pEnhancePanel = nullptr;
};
