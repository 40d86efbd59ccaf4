#pragma once
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Window/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QStringList>

class EmapItemWidget;
class EmapViewWidget;
class QDropEvent;
class QLabel;
class UlvoCheckBox;
class UlvoFileButton;
class UlvoLineEdit;
class UlvoSrcListWidget;

// The window in which a map is created or edited: its name, a picture chosen from a local
// file, the two display options and the devices dragged from the source list onto the
// picture; the whole map goes to the server in one Save. Deletes itself when closed.
// GUI thread.
class EmapEditorWidget : public UlvoWindow
{
    Q_OBJECT
public:
    static const int MAX_NAME_LENGTH = 20;

    EmapEditorWidget(const Json::Value& params, bool isEdit);

    void SetEmapId(int id) { m_nEmapId = id; }
    int GetEmapId() const { return m_nEmapId; }
    void SetName(const QString& name);
    void SetHideItemName(bool hide);
    void SetSmallIcon(bool small);
    void SetExistingNames(const QStringList& names) { m_existingNames = names; }
    void ShowDefaultImage(bool finished);
    void SetImage(const QImage& image);
    void SetItems(const QList<EmapItemWidget*>& holders);
    void ApplyHideItemName();

    bool IsModified() const;
    // Bit 0: the map's picture and items are still loading; bit 1: the source list is.
    int GetLoadingFlags() const
    {
        return (m_loads.IsPending(PAGE_MAP) ? 1 : 0) | (m_loads.IsPending(PAGE_SOURCES) ? 2 : 0);
    }
    EmapViewWidget* GetView() const { return m_pView; }
    UlvoSrcListWidget* GetSrcList() const { return m_pSrcList; }
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    UlvoCheckBox* GetHideNamesBox() const { return m_pHideNames; }
    UlvoCheckBox* GetSmallIconBox() const { return m_pSmallIcons; }
    // The parameters of the Save request as they stand now.
    Json::Value BuildSaveParams() const;
    void SaveCallback(bool ok, const Json::Value& reply, DestructiblePtr context);

signals:
    void SigRefresh(int ActionTime);

public slots:
    void SlotConfirmClose();
    void SlotSave();
    void SlotSrcListFilter();
    void SlotSetSrcListItemAvailable(UlvoSrcKey SrcKey);
    void SlotSelectImage(QString strImgPath);
    void SlotScreenMaskDropped(QDropEvent* pEvent);
    void SlotLoadingMask(bool blMask = true);
    void SlotSavingMask(bool blMask = true);
    void SlotUnmask();
    void SlotHideItemText(bool blHide);
    void SlotUseSmallIcon(bool blSmall);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyTexts();
    enum Page { PAGE_MAP, PAGE_SOURCES };
    void MarkLoaded(Page page);
    void ShowSourceState();
    bool NameTakenIgnoringCase(const QString& name) const;

    bool m_blEdit;
    int m_nEmapId = -1;
    int m_nHbId = 0;
    QStringList m_existingNames;
    bool m_blImageChanged = false;
    QString m_strImageFileName;
    // The window stays masked, and Save waits, until both have come: a map saved before its
    // items would lose them.
    UlvoPageLoadState m_loads;
    bool m_blShownOnce = false;
    QLabel* m_pNameLabel;
    QLabel* m_pImageLabel;
    UlvoLineEdit* m_pNameEdit;
    UlvoFileButton* m_pUpload;
    UlvoCheckBox* m_pHideNames;
    UlvoCheckBox* m_pSmallIcons;
    UlvoSrcListWidget* m_pSrcList;
    EmapViewWidget* m_pView;
    QByteArray m_dragScope;
};
