#pragma once
#include "gui/Category/UlvoServerCategoryDelegate.h"
#include "gui/Window/UlvoPageLoadState.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QWidget>

class LogArchiveFieldSet;
class ScrollAreaButtonPanel;
class UlvoButton;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoCheckBox;
class UlvoFieldSet;
class UlvoLineEdit;

// The log archive settings tab of the log viewer (ULVO.Tarnwatch.Log v3) and of the I/O
// module app (ULVO.Tarnwatch.IOModule v1): rotation limits and the archive destination of
// one recording server, chosen in a server list on the central host. Settings that could not
// be loaded or read whole are said on the bar and cannot be saved. GUI thread only.
class ArchiveSettingPage : public QWidget, public UlvoRevertable, public UlvoServerCategoryDelegate
{
    Q_OBJECT
public:
    ArchiveSettingPage(QWidget* parent, const QString& api, int version, const QString& getMethod,
                       const QString& setMethod);

    // The category lists every recording server of the site after the logged-in one.
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    int GetServerId() const { return m_nServerId; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    ScrollAreaButtonPanel* GetPanel() const { return m_pPanel; }
    LogArchiveFieldSet* GetFieldSet() const { return m_pFieldSet; }
    UlvoCheckBox* GetArchiveBox() const { return m_pArchiveBox; }
    UlvoLineEdit* GetFolderEdit() const { return m_pFolderEdit; }
    UlvoButton* GetBrowseButton() const { return m_pBrowseButton; }
    UlvoCheckBox* GetTextFormatBox() const { return m_pTextFormatBox; }
    UlvoCheckBox* GetCompressBox() const { return m_pCompressBox; }
    // The chosen server's settings were read whole, so Save sends them with the edits.
    bool IsLoaded() const { return m_load.CanSave(); }

signals:
    void SigMaskAll(bool);
    void SigUnmaskAll();
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);

public slots:
    void SlotLoad();
    void SlotSave();
    void SlotDirSelected(QString, QString strDirRealPath);
    void SlotConfirmUpdateCateg();
    void SlotDenyUpdateCateg();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildDestination();
    void OpenDirDialog();
    void LoadBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void SaveBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    QList<UlvoRevertable*> Revertables() const;

    QString m_strApi;
    int m_nVersion;
    QString m_strGetMethod;
    QString m_strSetMethod;
    int m_nServerId = -1;
    enum Page { PAGE_SETTINGS };
    UlvoPageLoadState m_load;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pCategoryPage = nullptr;
    ScrollAreaButtonPanel* m_pPanel = nullptr;
    LogArchiveFieldSet* m_pFieldSet = nullptr;
    UlvoFieldSet* m_pDestination = nullptr;
    UlvoCheckBox* m_pArchiveBox = nullptr;
    UlvoLineEdit* m_pFolderEdit = nullptr;
    UlvoButton* m_pBrowseButton = nullptr;
    UlvoCheckBox* m_pTextFormatBox = nullptr;
    UlvoCheckBox* m_pCompressBox = nullptr;
};
