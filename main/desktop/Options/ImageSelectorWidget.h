#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/desktop/TaskBar/DesktopSettingTypes.h"

#include <QMap>
#include <QPixmap>
#include <QVector>

class ImageGridView;
class QHttpMultiPart;
class QModelIndex;
class QNetworkReply;
class QStackedWidget;
class QStandardItemModel;
class UlvoAddDelListView;
class UlvoBottomBar;
class UlvoButton;
class UlvoFileButton;
class UlvoHintPanel;

// The wallpaper picker of the options window: the server's default wallpapers and the
// images the operator uploaded before ("ULVO.Tarnwatch.PersonalSettings.Image"), with
// an upload that picks the new image at once. The pick is reported with SigSelectImage
// and the window closes; nothing is stored until the options window saves. Deleted when
// closed. GUI thread.
class ImageSelectorWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    // Item role of the image kind (DESKTOP_WALLPAPER_TYPE); the path is Qt::UserRole.
    static constexpr int kTypeRole = Qt::UserRole + 1;

    ImageSelectorWidget();
    ~ImageSelectorWidget() override;

    void Retranslate();
    // The path as the "GetWallpaper" call carries it: its Latin-1 bytes in lower-case hex.
    static QString EncodePath(const QString& path);

    QStandardItemModel* GetDefaultModel() const { return m_pDefaultModel; }
    QStandardItemModel* GetHistoryModel() const { return m_pHistoryModel; }
    ImageGridView* GetDefaultGrid() const { return m_pDefaultGrid; }
    ImageGridView* GetHistoryGrid() const { return m_pHistoryGrid; }
    QStackedWidget* GetPageStack() const { return m_pPageStack; }
    QStackedWidget* GetHistoryStack() const { return m_pHistoryStack; }
    UlvoButton* GetClearAllButton() const { return m_pClearAll; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    UlvoAddDelListView* GetCategoryList() const { return m_pCategList; }

signals:
    void SigSelectImage(const QString& strName, const QString& strSavePath, const QPixmap& Pixmap,
                        DESKTOP_WALLPAPER_TYPE Type);

public slots:
    void SlotSelect(const QModelIndex& Index);
    void SlotSelect();
    void SlotUploadImage(const QString& strPath);
    void SlotConfirmClearAll();
    void SlotClearAll();
    void SlotUpdateCurWidget(const QModelIndex& Index);

private:
    void LoadDefaultWallpapers();
    void LoadDefaultWallpaperCallback(QNetworkReply* reply, DestructiblePtr custom);
    void ShowDefaultWallpapers();
    void LoadHistoryList();
    void LoadHistoryListCallback(bool blSuccess, const Json::Value& data);
    void LoadHistoryImage(int index);
    void LoadHistoryImageCallback(QNetworkReply* reply, DestructiblePtr custom);
    void ShowHistoryImages();
    void UploadImageCallback(bool blSuccess, const Json::Value& data);
    void ClearAllCallback(bool blSuccess, const Json::Value& data);
    void ShowHistoryEmpty(bool empty);
    void AddGridItem(QStandardItemModel* model, int position, const QString& name, const QString& path, int type,
                     const QPixmap& pixmap);

    UlvoAddDelListView* m_pCategList;
    QStandardItemModel* m_pCategModel;
    QStackedWidget* m_pPageStack;
    QStackedWidget* m_pHistoryStack;
    ImageGridView* m_pDefaultGrid;
    QStandardItemModel* m_pDefaultModel;
    ImageGridView* m_pHistoryGrid;
    QStandardItemModel* m_pHistoryModel;
    UlvoFileButton* m_pUploadButton;
    UlvoButton* m_pClearAll;
    UlvoHintPanel* m_pHint;
    UlvoBottomBar* m_pBottomBar;

    int m_nDefaultCount = 0;
    int m_nDefaultLoaded = 0;
    QVector<QPixmap> m_defaultPixmaps;
    QStringList m_historyPaths;
    QMap<int, QPixmap> m_historyPixmaps;
    int m_nHistoryToCome = 0;
    // The upload in flight: its body and the picked file's picture.
    QHttpMultiPart* m_pUpload = nullptr;
    QString m_strUploadPath;
};
