#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include <QImage>
#include <QMap>
#include <QTimeLine>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class UlvoButtonBar;

// What the snapshot thumbnail needs of the desktop and the snapshot app; the desktop
// installs them at start-up. Without them the thumbnail shows for the default time
// (15 s) and offers no download or edit.
struct OsdSnapshotHooks
{
    // The desktop settings: whether snapshots are shown, and for how long (0 to 5).
    std::function<bool()> dispSnapshot;
    std::function<int()> dispDuration;
    // Queues the download of a saved snapshot: the ChkFileExist reply, the snapshot's
    // id, the JPEG's size, the picture's time and the time the save started.
    std::function<void(const Json::Value& reply, int snapshotId, int byteSize, int chosenTime, int saveTime)> download;
    // Opens the snapshot editor on one snapshot under the given window.
    std::function<void(int snapshotId, QWidget* parent)> edit;
    // Snapshot lists reload.
    std::function<void()> listChanged;
};
void SetOsdSnapshotHooks(const OsdSnapshotHooks& hooks);
const OsdSnapshotHooks& GetOsdSnapshotHooks();

// A snapshot of a tile: saved on the server at once, shown with a white flash over the
// tile, shrunk into a thumbnail in the top-right corner and kept there for the time the
// user chose. Once saved, the thumbnail offers download, edit and delete (each with its
// right); a failed save says so on the thumbnail. A child of the overlay, which creates
// it on the first snapshot and reuses it. GUI thread.
class UlvoOsdSnapshotPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ANIMATION_MS = 600;
    static constexpr int BTN_CLOSE = 38;
    static constexpr int BTN_DOWNLOAD = 35;
    static constexpr int BTN_EDIT = 36;
    static constexpr int BTN_DELETE = 37;

    struct SizeClass
    {
        int sizeClass;
        int width;
        int height;
        int margin;
    };
    // The thumbnail of an overlay of the given size with the given display setting.
    static SizeClass GetSizeClass(const QSize& overlay, int dispDuration);
    // How long a thumbnail stays: 0 hides at once, -1 never closes.
    static int DisplayTimeMs(int dispDuration);

    explicit UlvoOsdSnapshotPanel(QWidget* overlay);

    void SetCameraName(const QString& name) { m_strCamName = name; }
    // Keeps the picture and saves it; time 0 or less means now.
    void SetImage(const QImage& image, int time);
    void Popup();
    bool IsAnimating() const { return m_Animation.state() == QTimeLine::Running; }
    void ApplyBtnSize();
    SizeClass GetSizeClass() const;

    bool IsSaved() const { return m_blSaved; }
    bool IsSaveFailed() const { return m_blSaveFailed; }
    int GetSnapshotId() const { return m_nSnapshotId; }
    int GetCreatedTime() const { return m_nCreatedTime; }
    bool IsCloseTimerActive() const { return m_CloseTimer.isActive(); }
    int GetCloseTimerInterval() const { return m_CloseTimer.interval(); }
    QPushButton* GetButton(int type) const;
    QLabel* GetNotSavedLabel() const { return m_pNotSaved; }
    QLabel* GetImageLabel() const { return m_pImage; }

signals:
    void SigCloseClicked();

public slots:
    void SlotCheckDownloadFile();
    void SlotDelete();
    void SlotEdit();
    void SlotProcessAnimation(qreal value);
    void SlotFinishAnimation();
    void SlotRestartTimer();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SaveCallback(bool success, const Json::Value& data, DestructiblePtr custom);
    void MarkNotSaved();
    void CheckDownloadFileCallback(bool success, const Json::Value& data);
    void DeleteCallback(bool success, const Json::Value& data);
    void StartCloseTimer(int timeMs);
    void UpdateButtons();
    void LayoutChildren();
    void ShowPicture();
    void SetActionsVisible(bool visible);
    QSize OverlaySize() const;

    bool m_blSaved = false;
    bool m_blSaveFailed = false;
    int m_nSnapshotId = -1;
    int m_nCreatedTime = 0;
    int m_nSaveTime = 0;
    int m_nChosenTime = 0;
    int m_nByteSize = 0;
    int m_nPausedRemaining = -1;
    bool m_blQuestionOpen = false;
    int m_nSaveReqId = 0;
    QTimer m_CloseTimer;
    QTimeLine m_Animation{ANIMATION_MS};
    QString m_strCamName = QStringLiteral("Default Naming");
    QLabel* m_pImage = nullptr;
    QLabel* m_pNotSaved = nullptr;
    UlvoButtonBar* m_pBtnBar = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    QMap<QPushButton*, int> m_BtnTypes;
    QImage m_Image;
    QImage m_FlashFrame;
    QImage m_FullImage;
};
