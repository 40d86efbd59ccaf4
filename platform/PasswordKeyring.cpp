#include "platform/PasswordKeyring.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <qt5keychain/keychain.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {
const char kService[] = "Tarnwatch Client";
const char kKeyName[] = "password-protection-key";
constexpr int kAnswerMs = 5000;

// The thread the keyring's jobs run on, with an event loop of its own: the caller waits for
// the answer without running any event of its own thread, so nothing that a signal or a
// posted event would do (deleting the caller's caller, say) happens under a reader of a
// setting. Started on first use, ended with the application.
QThread* KeyringThread()
{
    static QThread* thread = [] {
        auto* made = new QThread;
        made->setObjectName(QStringLiteral("Keyring"));
        made->start();
        QObject::connect(
            QCoreApplication::instance(), &QObject::destroyed, made,
            [made] {
                made->quit();
                made->wait(kAnswerMs);
            },
            Qt::DirectConnection);
        return made;
    }();
    return thread;
}

// What one job reports: filled on the keyring thread, read by the waiting caller.
struct JobAnswer
{
    QSemaphore done;
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

// Runs a job made by `make` on the keyring thread and waits for its end, bounded in time.
// False when the keyring did not answer in time (the job then ends on its own, unheard).
bool RunJob(std::function<QKeychain::Job*()> make, std::shared_ptr<JobAnswer> answer)
{
    QObject* context = new QObject;
    context->moveToThread(KeyringThread());
    QMetaObject::invokeMethod(context, [context, make, answer] {
        QKeychain::Job* job = make();
        job->setAutoDelete(true);
        QObject::connect(job, &QKeychain::Job::finished, context, [context, job, answer] {
            answer->error = job->error();
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
                answer->data = read->binaryData();
            answer->done.release();
            context->deleteLater();
        });
        job->start();
    });
    return answer->done.tryAcquire(1, kAnswerMs);
}

class DesktopKeyring : public PasswordKeyring
{
public:
    Result Read(QByteArray* key) override
    {
        key->clear();
        // A desktop without a keyring stays without one for the life of the process:
        // asked once, not at every password.
        if (m_unavailable.load() || !QCoreApplication::instance())
            return Result::Unavailable;
        const auto answer = std::make_shared<JobAnswer>();
        const bool answered = RunJob(
            [] {
                auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
                job->setKey(QString::fromLatin1(kKeyName));
                return job;
            },
            answer);
        if (!answered) {
            m_unavailable.store(true);
            return Result::Unavailable;
        }
        *key = answer->data;
        if (answer->error == QKeychain::NoError)
            return Result::Found;
        if (answer->error == QKeychain::EntryNotFound)
            return Result::NotFound;
        m_unavailable.store(true);
        return Result::Unavailable;
    }

    bool Write(const QByteArray& key) override
    {
        if (m_unavailable.load() || !QCoreApplication::instance())
            return false;
        const auto answer = std::make_shared<JobAnswer>();
        const bool answered = RunJob(
            [key] {
                auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
                job->setKey(QString::fromLatin1(kKeyName));
                job->setBinaryData(key);
                return job;
            },
            answer);
        return answered && answer->error == QKeychain::NoError;
    }

private:
    std::atomic<bool> m_unavailable{false};
};

// The keyring it stands for, asked once: its first answer is kept, and a key written replaces
// it. A reader that comes while another asks waits for that answer instead of asking again.
// Any thread; m_mutex guards the state, the answer and the key.
class RememberingKeyring : public PasswordKeyring
{
public:
    explicit RememberingKeyring(std::shared_ptr<PasswordKeyring> inner) : m_inner(std::move(inner)) {}

    Result Read(QByteArray* key) override
    {
        key->clear();
        QMutexLocker lock(&m_mutex);
        while (m_state == State::Asking) {
            // The one asking has an answer within the keyring's own limit; a keyring that
            // keeps it past that counts as unavailable for this read.
            if (!m_answered.wait(&m_mutex, kAnswerMs + 1000))
                return Result::Unavailable;
        }
        if (m_state == State::NotAsked) {
            m_state = State::Asking;
            lock.unlock();
            QByteArray read;
            const Result result = m_inner->Read(&read);
            lock.relock();
            // A key written meanwhile is newer than the one read.
            if (m_state == State::Asking) {
                m_result = result;
                m_key = read;
                m_state = State::Answered;
            }
            m_answered.wakeAll();
        }
        *key = m_key;
        return m_result;
    }

    bool Write(const QByteArray& key) override
    {
        if (!m_inner->Write(key))
            return false;
        QMutexLocker lock(&m_mutex);
        m_result = Result::Found;
        m_key = key;
        m_state = State::Answered;
        m_answered.wakeAll();
        return true;
    }

    bool IsAnswered()
    {
        QMutexLocker lock(&m_mutex);
        return m_state == State::Answered;
    }

private:
    enum class State { NotAsked, Asking, Answered };

    const std::shared_ptr<PasswordKeyring> m_inner;
    QMutex m_mutex;
    QWaitCondition m_answered;
    State m_state = State::NotAsked;
    Result m_result = Result::Unavailable;
    QByteArray m_key;
};

// Where later asks wait for the keyring: one thread, so that a second ask finds the answer
// of the first. Never deleted: a keyring still asked at the end is left to it.
QThreadPool* AskingPool()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(1);
        return made;
    }();
    return pool;
}

QMutex g_keyringMutex;
std::shared_ptr<RememberingKeyring> g_keyring;
} // namespace

PasswordKeyring::~PasswordKeyring() = default;

namespace {
std::shared_ptr<RememberingKeyring> CurrentKeyring()
{
    QMutexLocker lock(&g_keyringMutex);
    if (!g_keyring)
        g_keyring = std::make_shared<RememberingKeyring>(std::make_shared<DesktopKeyring>());
    return g_keyring;
}
} // namespace

std::shared_ptr<PasswordKeyring> GetPasswordKeyring()
{
    return CurrentKeyring();
}

void SetPasswordKeyring(std::shared_ptr<PasswordKeyring> keyring)
{
    QMutexLocker lock(&g_keyringMutex);
    g_keyring = keyring ? std::make_shared<RememberingKeyring>(std::move(keyring)) : nullptr;
}

bool IsPasswordKeyringAnswered()
{
    return CurrentKeyring()->IsAnswered();
}

void AskPasswordKeyringLater(QObject* context, std::function<void()> answered)
{
    const std::shared_ptr<RememberingKeyring> keyring = CurrentKeyring();
    // Checked on the context's thread, where it is deleted, when the answer is delivered.
    const QPointer<QObject> guard(context);
    QThread* const thread = context ? context->thread() : nullptr;
    AskingPool()->start([keyring, guard, thread, answered] {
        QByteArray key;
        keyring->Read(&key);
        QCoreApplication* app = QCoreApplication::instance();
        if (!thread || !answered || !app || app->thread() != thread)
            return;
        QMetaObject::invokeMethod(
            app,
            [guard, answered] {
                if (guard)
                    answered();
            },
            Qt::QueuedConnection);
    });
}
