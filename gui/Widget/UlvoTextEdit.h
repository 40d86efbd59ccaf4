/*
 * Declares a multi-line field that keeps the last committed text beside the shown one, so its
 * owner can detect, undo or accept edits, and get the check result as a code.
 */
#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QTextEdit>

// The multi-line plain-text field with blank, URL (check type 1) and length checks.
class UlvoTextEdit : public QTextEdit, public UlvoRevertable
{
    Q_OBJECT
    Q_PROPERTY(bool Legal READ IsLegal WRITE SetLegal)
public:
    UlvoTextEdit(QWidget* parent, int maxLength = 0, int checkType = 0, bool blankAllowed = true);

    int Validate();
    QString GetErrorText(int code) const;
    void SetLegal(bool legal);
    bool IsLegal() const { return m_blLegal; }
    void SetToolTipText(const QString& text) { m_strNormalToolTip = text; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

public slots:
    // Hides the non-virtual QTextEdit::setText; a call through the base pointer may read the text
    // as rich text.
    void setText(const QString& strText);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MoveCursorToStart();

    bool m_blBlankAllowed;
    bool m_blLegal = true;
    int m_nMaxLength;
    int m_nCheckType;
    int m_nErrorCode = 0;
    QString m_strNormalToolTip;
    QString m_strCommittedText;
};
