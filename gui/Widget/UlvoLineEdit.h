/*
 * Declares a line edit that its owner sets up through rules (type, range, taken names, error
 * texts, validators) and then asks for a result as a code, a flag or a text. The setters written
 * inline here only store their value, so a changed rule does not touch the present verdict until a
 * check runs again. The committed text is held apart from the shown one and serves as the
 * reference point for the revertable interface.
 */
#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QLineEdit>
#include <QMap>
#include <climits>

class UlvoBaseButton;
class UlvoLineEditValidator;

// Zero is the passing code. The values count up from 0 to 11 and also serve as plain int keys for
// the custom error texts, so inserting an entry in the middle shifts every later code.
enum LINE_EDIT_ERROR {
    LINE_EDIT_OK = 0,
    LINE_EDIT_FORMAT,
    LINE_EDIT_BLANK,
    LINE_EDIT_TOO_LONG,
    LINE_EDIT_NAME_TAKEN,
    LINE_EDIT_OUT_OF_RANGE,
    LINE_EDIT_BAD_EMAIL,
    LINE_EDIT_SAME_EMAIL,
    LINE_EDIT_TOO_MANY_EMAILS,
    LINE_EDIT_RESERVED_NAME,
    LINE_EDIT_OWNER_ILLEGAL,
    LINE_EDIT_VALIDATOR_FAILED
};

// The single-line field: its input type gives a character filter, a format rule and a
// default maximum length; blank, length, range, taken names, e-mail lists and added
// validators are checked on focus loss, on a press elsewhere and on demand. The verdict
// is the "Legal" property, the tool tip and SigValidated.
class UlvoLineEdit : public QLineEdit, public UlvoRevertable, public UlvoVarNameConditionData
{
    Q_OBJECT
    Q_PROPERTY(bool Legal READ IsLegal WRITE SetLegal)
public:
    UlvoLineEdit(QWidget* parent, int inputType = 0, bool blankAllowed = true, int maxLength = -1, bool shadow = false);
    ~UlvoLineEdit() override;

    void SetType(int type);
    int GetType() const { return m_nInputType; }
    void SetBlankAllowed(bool allowed) { m_blBlankAllowed = allowed; }
    void SetValidateOnRevert(bool on) { m_blValidateOnRevert = on; }
    void SetValidateManually(bool on) { m_blValidateManually = on; }
    void SetRange(int min, int max, bool updateToolTip);
    QPair<int, int> GetRange() const { return qMakePair(m_nMinValue, m_nMaxValue); }
    int GetMaxLength() const { return m_nMaxLength; }
    // A second text for the same code replaces the first, as the map holds one entry per key.
    void SetErrorText(int code, const QString& text) { m_customErrorTexts.insert(code, text); }
    // Replaces the whole list; names given earlier are not kept.
    void SetExistingNames(const QStringList& names) { m_existingNames = names; }
    void AddValidator(UlvoLineEditValidator* validator);
    QString GetCommittedText() const { return m_strCommittedText; }
    // The text a Revert returns to, without touching the shown text.
    void SetCommittedText(const QString& text) { m_strCommittedText = text; }
    void SetToolTipText(const QString& text);
    void SetLegal(bool legal);
    bool IsLegal() const { return m_blLegal; }
    void SetLegalWithToolTip(bool legal, const QString& toolTip, bool asLink);
    void SetClearButtonEnabled(bool on);
    UlvoBaseButton* GetClearButton() const { return m_pClearButton; }
    int Validate();
    int GetErrorCode() const { return m_nErrorCode; }
    QString GetErrorText(int code) const;
    QStringList GetConditionValues() const override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

signals:
    void SigValidated(bool blLegal, QString strToolTip);

public slots:
    // Hides the non-virtual QLineEdit::setText, so a call through a QLineEdit pointer runs the
    // base version instead of this one.
    void setText(const QString& strText);
    void SlotEmtpyText();
    void SlotUpdateBtn();
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    UlvoRelayConnection m_eventConnection;
    int RunChecks();
    int CheckEmailList();
    void SetRightTextMargin();

    bool m_blValidateManually = false;
    bool m_blValidateOnRevert = true;
    bool m_blBlankAllowed;
    bool m_blLegal = true;
    bool m_blShowClearButton = false;
    int m_nMaxLength;
    // These two starting bounds admit every int.
    int m_nMinValue = INT_MIN;
    int m_nMaxValue = INT_MAX;
    int m_nInputType = 0;
    UlvoBaseButton* m_pClearButton = nullptr;
    int m_nErrorCode = 0;
    QString m_strNormalToolTip;
    QString m_strCommittedText;
    QStringList m_existingNames;
    QMap<int, QString> m_customErrorTexts;
    // Plain pointers to objects that belong to their Qt parent; each validator has to live as long
    // as the field may run it.
    QList<UlvoLineEditValidator*> m_validators;
};
