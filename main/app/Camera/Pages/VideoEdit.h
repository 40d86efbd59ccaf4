#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

#include <QList>

class AbstractCameraEdit;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class StmProfileEdit;
class UlvoComboBox;
class UlvoFieldSet;

// The video tab of the camera editors: video and audio format, field of view, which stream
// records, serves live view and mobile viewing, and the profile of each stream in use. The
// edit commands fill and show its fields through the editor indexes 9, 10 and 16 to 30 (22 to
// 30 per stream, the stream number first in the options); the tab keeps the state snapshots
// and hands its values to the save. Built on first show.
class VideoEdit : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    VideoEdit(AbstractCameraEdit* ownerEditor, QWidget* parent);
    ~VideoEdit() override;

    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool IsLocked() override { return !IsAllLegal(); }
    QString GetHelpPage() override { return QStringLiteral("camera_settings_video.html"); }
    bool IsModified() override { return IsDirty(); }

    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void InitUI() override;
    bool IsUIInited() const override { return uiInited; }
    void SaveOriginalState() override;
    QVariantHash GetCurrentState() const override { return currentState; }

    // The set of a stream; the set of stream 1 for a number outside 1 to 4 (logged).
    StmProfileEdit* GetStmProfile(int stmNo);
    StmProfileEdit* GetStmProfile(const QVariantList& options);
    bool ChkValidStmNo(int stmNo);
    bool ChkValidStmNo(const QVariantList& options);
    bool CompareStateString(const QString& key);
    bool CompareStmProfileStateString(const QString& key, int index);
    void SaveState(QVariantHash& state);
    QVariantHash ExportState() override;
    bool IsAllLegal();

signals:
    void SigLiveMobileEqualChanged();
    void SigStmAllocChanged(const QString& strNo);
    void SigStmProfileChanged(int Action, int StmNo);

public slots:
    void OnStmProfileChanged(int Action, int StmNo);
    void SlotStmAllocChanged(const QString& strNo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    UlvoFieldSet* MakeFieldSet(const char* titleKey, QGridLayout*& grid);
    UlvoComboBox* AddComboRow(QGridLayout* grid, int row, const char* labelKey, int index);
    void CheckLiveMobileEqual();

    AbstractCameraEdit* ownerEditor;
    bool uiInited = false;
    QWidget* content = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    UlvoFieldSet* general = nullptr;
    UlvoFieldSet* allocation = nullptr;
    bool liveMobileEqual = true;
    QList<StmProfileEdit*> profiles;
    // Index → the row's label and combo.
    QHash<int, QPair<QLabel*, UlvoComboBox*>> rows;
    QVariantHash currentState;
    QVariantHash originalState;
};
