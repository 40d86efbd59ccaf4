#pragma once
#include "gui/Window/UlvoBaseWindow.h"

class ImageEnhancePanel;
class QLabel;

// The small tool window with the four enhancement sliders of one timeline tile. It only
// reports the values; the tile applies them. Deletes itself when closed.
class TimelineImgEnhanceWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    explicit TimelineImgEnhanceWidget(UlvoBaseWindow* parentApp);

    void SetName(const QString& name) { m_strName = name; }
    void SetBrightness(int value);
    void SetContrast(int value);
    void SetSaturation(int value);
    void SetSharpness(int value);
    void RefreshTitle();
    ImageEnhancePanel* GetPanel() const { return m_pPanel; }
    QLabel* GetTitleLabel() const { return m_pTitle; }

signals:
    void SigBrightnessChanged(int Value);
    void SigContrastChanged(int Value);
    void SigSaturationChanged(int Value);
    void SigSharpnessChanged(int Value);

public slots:
    void SlotClose();

private:
    ImageEnhancePanel* m_pPanel = nullptr;
    QLabel* m_pTitle = nullptr;
    QString m_strName;
};
