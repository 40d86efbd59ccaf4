#pragma once
#include "lib/BehaviorInterface/UlvoAbortable.h"

#include <QWidget>
#include <functional>

class QLabel;
class UlvoBaseButton;

// The drop-down of the task bar's advance button at the top right of the desktop: the
// client's own entries (Options, Download List, Check Updates, About, Quit). Check
// Updates carries a dot while a newer client is known. Owned by its Qt parent; GUI thread.
class ApplicationMenu : public QWidget, public UlvoAbortable
{
    Q_OBJECT
public:
    enum Entry { ENTRY_OPTIONS = 0, ENTRY_DOWNLOADS, ENTRY_UPDATE, ENTRY_ABOUT, ENTRY_QUIT, ENTRY_COUNT };

    explicit ApplicationMenu(QWidget* parent);

    // The client settings dialog lives with the main window; it opens it.
    void SetOpenClientSettings(std::function<void()> open) { m_openClientSettings = std::move(open); }
    void SetHasUpdate(bool blHasUpdate);
    bool HasUpdate() const { return m_blHasUpdate; }
    void Retranslate();
    void Abort() override;

    UlvoBaseButton* GetButton(int entry) const { return m_buttons.value(entry); }
    QWidget* GetShadowStrip() const { return m_pShadow; }

signals:
    void SigBtnAdvanceUncheck();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    UlvoBaseButton* AddMenuButton(const QString& imageName);
    void RunEntry(int entry);

    QWidget* m_pShadow;
    QLabel* m_pTitle;
    QList<UlvoBaseButton*> m_buttons;
    std::function<void()> m_openClientSettings;
    bool m_blHasUpdate = false;
};
