#pragma once
#include "gui/Widget/Photo/UlvoPhotoWidget.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/User/UserRecords.h"

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QWidget>

class DragTargetMask;
class UlvoButton;
class UlvoFileButton;
class UserController;

// The "Photo" row of the user form: the user's photo in a frame, a new one from a file
// dialog or a file dropped from outside the client, and Delete back to the default image.
// The photo field itself is the shared photo widget: state kind 0 the default image, 1 the
// photo stored on the server (the record's name), 2 a local file (its path). Small images
// are drawn at their own size, larger ones shrunk into the frame. The server photo comes
// through the controller's photo cache, the one the user list reads.
class PhotoSelector : public QWidget, public UlvoRevertable, public UlvoRetranslatable
{
    Q_OBJECT
public:
    PhotoSelector(UserController* controller, const QSize& pictureSize, QWidget* parent);

    void SetUser(const UserData& user, int formMode);
    QString GetPhotoPath() const { return m_pPicture->GetCurrentState().text; }
    // The photo last loaded or received, in its own pixel size.
    QPixmap GetPixmap() const { return m_pPicture->GetShownPixmap(); }
    const PhotoState& GetState() const { return m_pPicture->GetCurrentState(); }
    UlvoButton* GetDeleteButton() const { return m_pDelete; }
    UlvoFileButton* GetUploadButton() const { return m_pUpload; }
    UlvoPhotoWidget* GetPictureLabel() const { return m_pPicture; }
    DragTargetMask* GetDragMask() const { return m_pPicture->GetDropMask(); }

    QSize sizeHint() const override;
    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    void Retranslate() override;

public slots:
    void SlotLoadLocalPhoto(QString strFile);
    void SlotDeleteSelection();

private:
    QPointer<UserController> m_pController;
    QSize m_pictureSize;
    UlvoButton* m_pDelete;
    UlvoFileButton* m_pUpload;
    QWidget* m_pFrame;
    UlvoPhotoWidget* m_pPicture;
};
