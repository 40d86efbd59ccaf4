#pragma once
#include "gui/Widget/UlvoPhotoWidget.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/User/UserRecords.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QWidget>

class DragTargetMask;
class UlvoButton;
class UlvoFileButton;
class UlvoLabel;
class UserController;

// The "Photo" row of the user form: the user's photo in a frame, a new one from a file
// dialog or a file dropped from outside the client, and Delete back to the default image.
// State source 0 is the default image, 1 the photo stored on the server (the record's
// name), 2 a local file (its path). Small images are drawn at their own size, larger ones
// shrunk into the frame. The server photo is fetched once per selector.
class PhotoSelector : public QWidget, public UlvoRevertable, public UlvoRetranslatable
{
    Q_OBJECT
public:
    PhotoSelector(UserController* controller, const QSize& pictureSize, QWidget* parent);

    void SetUser(const UserData& user, int formMode);
    QString GetPhotoPath() const { return m_current.text; }
    // The photo last loaded or received, in its own pixel size.
    QPixmap GetPixmap() const { return m_pixmap; }
    const PhotoState& GetState() const { return m_current; }
    UlvoButton* GetDeleteButton() const { return m_pDelete; }
    UlvoFileButton* GetUploadButton() const { return m_pUpload; }
    UlvoLabel* GetPictureLabel() const { return m_pPicture; }
    DragTargetMask* GetDragMask() const { return m_pDragMask; }

    QSize sizeHint() const override;
    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    void Retranslate() override;

public slots:
    void SlotShowFuturePhoto();
    void SlotLoadLocalPhoto(QString strFile);
    void SlotDeleteSelection();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetupDropTarget();
    void UpdatePhoto();
    void RenderPhoto();

    QPointer<UserController> m_pController;
    UserData m_user;
    QSize m_pictureSize;
    UlvoButton* m_pDelete;
    UlvoFileButton* m_pUpload;
    QWidget* m_pFrame;
    UlvoLabel* m_pPicture;
    DragTargetMask* m_pDragMask = nullptr;
    QPixmap m_pixmap;
    QFuture<QPixmap> m_future;
    QFutureWatcher<QPixmap> m_watcher;
    bool m_blHasFuture = false;
    bool m_blWatcherConnected = false;
    PhotoState m_current;
    PhotoState m_revertPoint;
};
