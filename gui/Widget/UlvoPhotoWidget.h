#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

class DragTargetMask;
class UserPhotoManager;

// What a photo field shows: kind 0 the default image, 1 a photo kept on the server (its
// name and time stamp), 2 a local file the operator dropped (its path).
struct PhotoState
{
    PhotoState() = default;
    PhotoState(int kind, const QString& text, qint64 number) : kind(kind), text(text), number(number) {}
    bool operator==(const PhotoState& other) const
    {
        return kind == other.kind && text == other.text && number == other.number;
    }
    bool operator!=(const PhotoState& other) const { return !(*this == other); }

    int kind = 0;
    QString text;
    qint64 number = 0;
};

// A person's photo: a default image, a server photo fetched in the background, or an image
// file dropped onto it from outside the client. As a revertable field it tells whether the
// photo was removed or replaced since the last commit; the picture read at the drop is the
// one handed out for upload. GUI thread.
class UlvoPhotoWidget : public QLabel, public UlvoRevertable
{
    Q_OBJECT
public:
    static const PhotoState kDefaultState;

    explicit UlvoPhotoWidget(QWidget* parent);

    // A resource path whose "%x" stands for the scale folder; used at the next refresh.
    void SetDefaultImagePath(const QString& path) { m_strDefaultImagePath = path; }
    void SetServerPhoto(const QString& photoName, qint64 photoTimestamp);
    void ClearPhoto();
    // Shows a picture file as a new local photo; false (with a message and the photo kept)
    // when it does not load as a picture.
    bool LoadFile(const QString& path);
    // The picture read when the current local file was dropped; null for other photos.
    QPixmap GetLocalPhotoPixmap() const;
    bool IsPhotoRemoved() const;
    // A photo, not the default image, is shown.
    bool HasPhoto() const { return m_Current.kind != kDefaultState.kind; }
    bool IsNewLocalPhoto();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    const PhotoState& GetCurrentState() const { return m_Current; }
    QPixmap GetShownPixmap() const { return m_Pixmap; }
    UserPhotoManager* GetPhotoManager() const { return m_pPhotoManager; }
    DragTargetMask* GetDropMask() const { return m_pDropMask; }

signals:
    // What is shown changed: a photo (true) or the default image.
    void SigPhotoShown(bool photo);

public slots:
    void Refresh();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    UserPhotoManager* m_pPhotoManager;
    DragTargetMask* m_pDropMask;
    QString m_strDefaultImagePath;
    QPixmap m_Pixmap;
    PhotoState m_Committed = kDefaultState;
    PhotoState m_Current = kDefaultState;
    // The dropped file as it was read at the drop, and its path.
    QPixmap m_LocalPixmap;
    QString m_strLocalPath;
};
