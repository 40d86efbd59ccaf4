#pragma once
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

#include <QMap>
#include <QPointer>
#include <QVector>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QHBoxLayout;
class UlvoBaseButton;
class UlvoStatusWidget;

enum BottomBarButtonId {
    BOTTOM_BAR_CANCEL = 0,
    BOTTOM_BAR_NEXT,
    BOTTOM_BAR_PREVIOUS,
    BOTTOM_BAR_FINISH,
    BOTTOM_BAR_SAVE,
    BOTTOM_BAR_CLOSE,
    BOTTOM_BAR_OPEN,
    BOTTOM_BAR_OK,
    BOTTOM_BAR_SEARCH,
    BOTTOM_BAR_RESET,
    BOTTOM_BAR_CHOOSE,
    BOTTOM_BAR_YES,
    BOTTOM_BAR_NO,
    BOTTOM_BAR_SUBMIT,
    BOTTOM_BAR_BUTTON_COUNT
};

enum StatusCode {
    STATUS_NOTHING_CHANGED = 0x101,
    STATUS_PRESS_SAVE = 0x102,
    STATUS_FORM_INVALID = 0x103,
    STATUS_LOADING = 0x201,
    STATUS_SAVING = 0x202,
    STATUS_SEARCHING = 0x203,
    STATUS_CREATING = 0x204,
    STATUS_CONFIGURING = 0x205,
    STATUS_UPLOADING = 0x206,
    STATUS_APPLIED = 0x401,
};

// The bar under windows, wizards and panels: 14 predefined buttons by id in a left and a
// right row (the right row fills from the right edge) and a status line between them.
class UlvoBottomBar : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoBottomBar(QWidget* parent);

    // The button of the id, created hidden on first use; null for an id outside 0 to 13.
    UlvoBaseButton* GetButton(int id);
    // The button of the id when it has been made; null otherwise (nothing is made).
    UlvoBaseButton* FindButton(int id) const;
    void AddLeft(int id);
    void AddRight(int id);
    // Takes every button out of both rows, hidden and kept for later.
    void ClearButtons();
    void RetranslateButtons();
    // Draws the button (one of the bar's) as the default that Return presses, blue, and the
    // bar's other buttons plain; null gives each button its own look again. A part that makes
    // Cancel its default, as a question that deletes does, is drawn so (UlvoDialogKeys).
    void ShowAsDefault(QAbstractButton* button);

    void ShowLoadingStatus(const QString& text, int clearAfterMs);
    void ShowSuccessStatus(const QString& text, int clearAfterMs);
    void ShowWarningStatus(const QString& text, int clearAfterMs);
    void ShowStatusByCode(int code);
    void ShowWarningByCode(int code, int clearAfterMs);
    void ClearStatusAfter(int ms);

    UlvoStatusWidget* GetStatusWidget() const { return m_pStatus; }
    QHBoxLayout* GetLeftLayout() const { return m_pLeftRow; }
    QHBoxLayout* GetRightLayout() const { return m_pRightRow; }

private:
    // Shows the button of the id in the row; null (with a log line) for an invalid id.
    UlvoBaseButton* AddToRow(int id, QBoxLayout* row);

    QHBoxLayout* m_pLeftRow;
    QHBoxLayout* m_pRightRow;
    UlvoStatusWidget* m_pStatus;
    QVector<UlvoBaseButton*> m_buttons;
    QPointer<QAbstractButton> m_pShownDefault;
    bool m_blDefaultShown = false;
    QMap<int, int> m_textIds;
};

// A bar with a left and a right row of any widgets (the right row fills from the right).
class UlvoButtonBar : public QWidget, public UlvoRetranslateAllChildren
{
    Q_OBJECT
public:
    explicit UlvoButtonBar(QWidget* parent);
    void AddLeft(QWidget* widget);
    void AddRight(QWidget* widget);
    void SetLeftDisabled(bool disabled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_pLeftRow;
    QHBoxLayout* m_pRightRow;
};

// Replaces the left contents margin of the widget's layout, keeping the other three.
void SetLayoutLeftMargin(QWidget* widget, int margin);
