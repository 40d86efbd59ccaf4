#pragma once
#include <QPushButton>
#include <QStringList>

// One applied filter condition on the condition bar: its text and a small close button
// that drops the condition. When the bar runs out of room it shortens the text step by
// step (Elide); the tool tip keeps the full text. Widget owned by its Qt parent; GUI thread.
class UlvoConditionButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool CloseButtonVisible READ IsCloseButtonVisible WRITE SetCloseButtonVisible)
public:
    explicit UlvoConditionButton(QWidget* parent);

    void SetConditionText(const QString& text);
    bool IsCloseButtonVisible() const;
    void SetCloseButtonVisible(bool visible);
    QPushButton* GetCloseButton() { return &m_closeButton; }

    virtual void Elide();
    virtual bool CanElide() const;
    // 16 while the close button is hidden, else 34.
    virtual int GetCloseButtonWidth() const;
    // The current text's width in the button's font plus GetCloseButtonWidth.
    virtual int GetFullWidth() const;
    virtual QString GetFullText() const;

signals:
    void SigConditionButtonClosed(UlvoConditionButton* pThis);
    void SigConditionKeyValueChanged();

public slots:
    void OnCloseButtonPressed();
    void SlotUpdateToolTip();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton m_closeButton;
    QString m_strFullText;
    bool m_blElided = false;
};

// A condition with a name and a list of values; it shortens by dropping values from the
// end ("..." marks the dropped ones).
class UlvoKeyMultiConditionButton : public UlvoConditionButton
{
    Q_OBJECT
public:
    explicit UlvoKeyMultiConditionButton(QWidget* parent);

    void SetName(const QString& name);
    const QString& GetName() const { return m_strName; }
    void AddKey(const QString& key);
    // Adds many keys with one renewal of the text and the tool tip.
    void AddKeys(const QStringList& keys);
    const QStringList& GetKeys() const { return m_keys; }
    int GetShownKeyCount() const { return m_nShownKeyCount; }

    void Elide() override;
    bool CanElide() const override;
    // All values, one a line.
    QString GetFullText() const override;
    virtual QString GetShownKeysText() const;
    virtual QString GetAllKeysText() const;

public slots:
    void SlotUpdateButtonText();

private:
    QString Assemble(const QString& values) const;

    QString m_strName;
    QStringList m_keys;
    int m_nShownKeyCount = 0;
};
