#pragma once
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/UlvoPageLoadState.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Notification/NotifyExtrasForm.h"

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;
class UlvoCheckBox;
class UlvoLineEdit;

// What the E-mail and Push Service tabs of the Notification app share: a form in a scroll
// area, whose Save is refused until its settings have been read from the server; the
// snapshot and message-interval options, which either tab keeps in the server
// application's own set; the revertable operations over the form's fields; and the
// window's mask and status line, reached through signals. GUI thread.
class NotifyMailPage : public UlvoScrollArea, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit NotifyMailPage(QWidget* parent);

    // False until the tab's settings have been read, and after they could not be: Save would
    // send defaults in place of the server's values.
    bool IsSaveAllowed() const { return m_load.CanSave(); }
    UlvoCheckBox* GetSnapshotBox() const { return m_pSnapshot; }
    UlvoCheckBox* GetIntervalBox() const { return m_pIntervalBox; }
    UlvoLineEdit* GetInterval() const { return m_pInterval; }
    QLabel* GetIntervalUnit() const { return m_pIntervalUnit; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDefault() override;
    void Commit() override;

signals:
    void SigMask(bool blShowLoading);
    void SigUnmask();
    void SigShowStatus(int StatusId);
    void SigClearStatus();
    void SigSaveAllowedChanged(bool allowed);

public slots:
    void SlotUpdateCompactMsg(bool blCompactMsg);
    void SlotIntervalChanged();
    void SlotIntervalValidate();
    // The tab's own rules: what the mail switch enables, and when a test may be sent.
    virtual void SlotEnableEmailChanged() = 0;
    virtual void SlotUpdateBtnTest() = 0;

protected:
    enum Page { PAGE_SETTINGS };

    // The form's grid on a fresh content widget, and its end: the form fills the scroll area.
    QGridLayout* StartForm();
    void EndForm(QGridLayout* grid, int rows);
    // "Minimum interval (minute):": the interval is edited in minutes, which its label names
    // as the advanced tab's interval does.
    static QString IntervalLabelText();
    // The interval's unit, shown after its field.
    static QString IntervalUnitText();
    // A field (or button) with its information icon right beside it, as one cell of the form;
    // the icon is the round grey one of every other page, carrying its tool tip.
    // A cell of the form: the field with a widget after it on its line.
    static QWidget* WithBeside(QWidget* content, QWidget* field, QWidget* beside);
    static QWidget* WithInfoIcon(QWidget* content, QWidget* field, QWidget** icon);
    // The snapshot and interval options, on the form's content widget.
    void MakeMessageOptions(QWidget* content);
    void RetranslateMessageOptions();
    NotifyExtrasForm MessageOptions() const { return {m_pSnapshot, m_pIntervalBox, m_pInterval}; }
    void SetSaveAllowed(bool allowed);
    void ShowMessage(const QString& text);

    // Whether notification mails are switched on in the form.
    virtual bool IsMailSwitchedOn() const = 0;
    virtual void AbortRequests() = 0;
    virtual QList<UlvoRevertable*> Fields() const = 0;

    UlvoPageLoadState m_load;
    bool m_allOk = true;
    bool m_compactMsg = false;
    UlvoCheckBox* m_pSnapshot = nullptr;
    UlvoCheckBox* m_pIntervalBox = nullptr;
    UlvoLineEdit* m_pInterval = nullptr;
    // The interval's field with its unit after it, as the form places it.
    QWidget* m_pIntervalCell = nullptr;
    QLabel* m_pIntervalUnit = nullptr;
};
