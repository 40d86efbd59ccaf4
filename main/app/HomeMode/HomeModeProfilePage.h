#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoSavable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoPageLoadState.h"
#include "lib/Json/JsonValue.h"

#include <QPointer>
#include <QWidget>

class UlvoBottomBar;

// What every page of the home-mode settings shares: it follows the info of its own server,
// saves through one request and shows "No settings were changed.", "Saving..." and, at the
// next info update of its server after a sent save, "Setting applied.". A failed save ends
// the pending state at once and shows the server's error instead. Until the server's record
// has come, the page shows defaults, and a save would write them over the server's values:
// it says "Loading..." instead, or, when the record could not be read, the server's reason.
// GUI thread.
class HomeModeProfilePage : public QWidget, public UlvoRevertable, public UlvoSavable
{
    Q_OBJECT
public:
    explicit HomeModeProfilePage(QWidget* parent);

    void SetBottomBar(UlvoBottomBar* bar) { m_pBottomBar = bar; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    virtual void Retranslate() {}

    bool IsDefault() override { return true; }
    void Save() override;
    bool IsSaving() const { return m_saving; }
    // The server's last record could not be read by this page.
    bool IsUnreadable() const { return m_load.IsFailed(PAGE_RECORD); }
    bool IsRecordLoaded() const { return m_load.IsLoaded(PAGE_RECORD); }
    int ServerId();

    // The privilege that editing the home-mode settings needs.
    static bool CanEdit();

public slots:
    void SlotUpdateUi(int HbId);
    void SlotInfoFailed(int HbId, const QString& reason);

protected:
    // The page refreshed from the server's record. False, with the page untouched, when a
    // member the page shows and saves is there but cannot be read: the page then refuses to
    // save what it shows, which would replace the server's values.
    virtual bool Refresh(const Json::Value& info) = 0;
    // False stops the save before anything is sent (the page tells the user why).
    virtual bool CheckBeforeSave() { return true; }
    virtual QString SaveMethod() const = 0;
    virtual Json::Value SaveParams() = 0;
    void SaveCallback(bool success, const Json::Value& data);
    // Shows a status code when the bar is there.
    void ShowStatus(int code);

private:
    void ShowUnreadable();
    // The record cannot be saved over: Save says why from now on.
    void MarkUnreadable(const QString& reason);

    enum Page { PAGE_RECORD };
    bool m_saving = false;
    UlvoPageLoadState m_load;
    QPointer<UlvoBottomBar> m_pBottomBar;
};
