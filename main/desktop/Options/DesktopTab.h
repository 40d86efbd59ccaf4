#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/desktop/TaskBar/DesktopSettingTypes.h"

#include <QImage>
#include <QWidget>

class QLabel;
class ThumbnailWidget;
class UlvoButton;
class UlvoCheckBox;
class UlvoColorField;
class UlvoComboBox;
class UserSettingMgr;

// The options window's Desktop page: custom colours for the shortcut text and the
// background, and a wallpaper with its position. Every change is previewed on the
// desktop at once through the two signals; nothing is stored until the window saves
// GetWallpaperSetting. GUI thread; owned by the options window's tab widget.
class DesktopTab : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static const QString kDefaultTextColor;
    static const QString kDefaultBgColor;

    explicit DesktopTab(QWidget* parent);

    void InitSettings(UserSettingMgr* mgr);
    WallpaperSetting GetWallpaperSetting() const;
    bool AreColorsLegal() const;

    UlvoCheckBox* GetCustomColorBox() const { return m_pCustomColor; }
    UlvoCheckBox* GetCustomWallpaperBox() const { return m_pCustomWallpaper; }
    UlvoColorField* GetTextColorField() const { return m_pTextColor; }
    UlvoColorField* GetBgColorField() const { return m_pBgColor; }
    UlvoComboBox* GetPositionBox() const { return m_pPosition; }
    UlvoButton* GetSelectButton() const { return m_pSelectButton; }
    ThumbnailWidget* GetThumbnail() const { return m_pThumbnail; }
    QLabel* GetImageNameLabel() const { return m_pImageName; }

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

signals:
    void SigSetShortcutTextColor(const QString& strColor);
    void SigSetWallpaper(bool blCustomColor, bool blCustomWallpaper, const QString& strBgColor,
                         DESKTOP_WALLPAPER_POS WallpaperPos, const QImage& ImgWallpaper);

public slots:
    void SlotSetShortcutTextColor(const QString& strColor);
    void SlotSetWallpaperBgColor(const QString& strColor);
    void SlotCustomColorEnabled(bool blEnabled);
    void SlotSetWallpaper();
    void SlotOpenSelectImageWin();
    void SlotSelectImage(const QString& strName, const QString& strSavePath, const QPixmap& Pixmap,
                         DESKTOP_WALLPAPER_TYPE Type);

private:
    QString ColorText(const UlvoColorField* field) const;

    UlvoCheckBox* m_pCustomColor;
    UlvoColorField* m_pTextColor;
    UlvoColorField* m_pBgColor;
    UlvoCheckBox* m_pCustomWallpaper;
    ThumbnailWidget* m_pThumbnail;
    QLabel* m_pImageName;
    UlvoButton* m_pSelectButton;
    UlvoComboBox* m_pPosition;
};
