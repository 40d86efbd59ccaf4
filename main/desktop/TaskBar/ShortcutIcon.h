#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"

#include <QByteArray>
#include <QSize>

class QNetworkReply;

// The icon of one desktop shortcut (136 x 116) or of a member in a group pop-up
// (64 x 128): an app shortcut shows the app's icon and name, an item shortcut (a camera,
// an e-map, a snapshot...) its title and, on the desktop, the item's own picture from
// the record or from the logged-in server. GUI thread.
class ShortcutIcon : public AppIconBase
{
    Q_OBJECT
public:
    ShortcutIcon(QWidget* parent, int appType, const Json::Value& record, int width, int height, bool forceAppIcon);

    bool HasTitle() const;
    void SetDragSourceName(const QString& name) { m_strDragSource = name; }
    QString GetDragSourceName() const override { return m_strDragSource; }
    QString GetIconPathTemplate() const override;
    Json::Value GetLaunchParams() const;
    QString GetLaunchParamText() const;
    void ApplyStringId(int textId) override;
    void SetItemImage(const QImage& image);
    // Decodes a picture of the server off the GUI thread, then SetItemImage.
    void DecodeItemImage(const QByteArray& bytes);
    // The picture's size on the screen, in pixels.
    static QSize ItemImageSize();
    void ShowErrorIcon();

    // The address of an item picture on the logged-in server; empty for a text that is not
    // a path there (another host or scheme must not be reached through a shortcut).
    static QUrl ItemIconUrl(const QString& icon);

private:
    void ApplyTitle();
    void LoadItemIcon();
    void LoadIconCallback(QNetworkReply* reply, DestructiblePtr custom);

    int m_nWidth;
    int m_nHeight;
    QString m_strDragSource = QStringLiteral("DragShortcutFromDesktop");
};
