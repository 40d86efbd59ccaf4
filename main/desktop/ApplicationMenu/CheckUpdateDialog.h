#pragma once
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QVariant>

class CheckUpdateStateBase;
class CheckUpdateDialog;
class QVBoxLayout;
class UlvoBottomBar;

// The states of the update check and the fields they share; it swaps the dialog's
// content and bottom buttons on each change of state. Child of the dialog; GUI thread.
class CheckUpdateController : public QObject
{
    Q_OBJECT
public:
    enum { STATE_QUERYING = 0, STATE_HAS_NEW = 1, STATE_NO_NEW = 2, STATE_FAILED = 3 };

    explicit CheckUpdateController(CheckUpdateDialog* dialog);

    void ChangeState(int id);
    QVariant GetField(const QString& name);
    void SetField(const QString& name, const QVariant& value) { m_fields.insert(name, value); }
    CheckUpdateDialog* GetDialog() const { return m_pDialog; }
    CheckUpdateStateBase* GetState(int id) const { return m_states.value(id); }
    CheckUpdateStateBase* GetCurrentState() const { return m_pCurrent; }
    int GetCurrentStateId() const { return m_states.key(m_pCurrent, -1); }

private:
    QHash<int, CheckUpdateStateBase*> m_states;
    QHash<QString, QVariant> m_fields;
    CheckUpdateDialog* m_pDialog;
    CheckUpdateStateBase* m_pCurrent = nullptr;
};

// "Check Updates": asks the update service (at the address the client settings hold)
// whether a newer client exists and offers to download it. Each showing starts a new
// check. Application-modal, deleted on close; GUI thread.
class CheckUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CheckUpdateDialog(QWidget* parent);

    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    QWidget* GetContentArea() const { return m_pContentArea; }
    CheckUpdateController* GetController() const { return m_pController; }
    // Replaces the shown content (the old one is deleted later).
    void SetContent(QWidget* content);
    QWidget* GetContent() const { return m_pContent; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CheckUpdateController* m_pController;
    QWidget* m_pContentArea;
    QVBoxLayout* m_pContentLayout;
    UlvoBottomBar* m_pBottomBar;
    QPointer<QWidget> m_pContent;
};
