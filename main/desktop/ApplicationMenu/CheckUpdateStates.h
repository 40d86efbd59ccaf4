#pragma once
#include <QList>
#include <QObject>
#include <QString>

class CheckUpdateController;
class QWidget;
class UpdateQuerier;

// One state of the update check: its message and its bottom buttons (bar ids: 0
// Cancel, 7 OK). OK and Cancel close the dialog unless a state says otherwise.
class CheckUpdateStateBase : public QObject
{
    Q_OBJECT
public:
    explicit CheckUpdateStateBase(CheckUpdateController* controller);

    virtual QWidget* CreateContent(QWidget* parent) = 0;
    virtual void OnEnter();
    virtual QList<int> GetBottomButtons() = 0;

    void AddBottomButtons();
    void RemoveBottomButtons();
    // The message widget every state shows: a word-wrapped label over a stretch.
    static QWidget* CreateMessageContent(QWidget* parent, const QString& text);

public slots:
    virtual void SlotOk();
    virtual void SlotCancel();

protected:
    CheckUpdateController* m_pController;
};

// 0: asks the update service one second after it is entered.
class QueryingState : public CheckUpdateStateBase
{
    Q_OBJECT
public:
    explicit QueryingState(CheckUpdateController* controller);
    QWidget* CreateContent(QWidget* parent) override;
    void OnEnter() override;
    QList<int> GetBottomButtons() override { return {0}; }
    UpdateQuerier* GetQuerier() const { return m_pQuerier; }

public slots:
    void SlotSendQuery();
    void SlotGetQueryResultAndContinue();
    void SlotShowError(QString strErrMsg);

private:
    UpdateQuerier* m_pQuerier;
};

// 1: a newer build is offered; OK opens the update dialog with it.
class HasNewVersionState : public CheckUpdateStateBase
{
    Q_OBJECT
public:
    using CheckUpdateStateBase::CheckUpdateStateBase;
    QWidget* CreateContent(QWidget* parent) override;
    QList<int> GetBottomButtons() override { return {0, 7}; }

public slots:
    void SlotOk() override;
};

// 2: this build is the newest (or the offer is older).
class NoNewVersionState : public CheckUpdateStateBase
{
    Q_OBJECT
public:
    using CheckUpdateStateBase::CheckUpdateStateBase;
    QWidget* CreateContent(QWidget* parent) override;
    QList<int> GetBottomButtons() override { return {7}; }
};

// 3: the query failed; shows the querier's message.
class QueryFailedState : public CheckUpdateStateBase
{
    Q_OBJECT
public:
    using CheckUpdateStateBase::CheckUpdateStateBase;
    QWidget* CreateContent(QWidget* parent) override;
    QList<int> GetBottomButtons() override { return {7}; }
};
