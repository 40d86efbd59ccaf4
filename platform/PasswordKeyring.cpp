#include "platform/PasswordKeyring.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>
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

QMutex g_keyringMutex;
std::shared_ptr<PasswordKeyring> g_keyring;
} // namespace

PasswordKeyring::~PasswordKeyring() = default;

std::shared_ptr<PasswordKeyring> GetPasswordKeyring()
{
    QMutexLocker lock(&g_keyringMutex);
    if (!g_keyring)
        g_keyring = std::make_shared<DesktopKeyring>();
    return g_keyring;
}

void SetPasswordKeyring(std::shared_ptr<PasswordKeyring> keyring)
{
    QMutexLocker lock(&g_keyringMutex);
    g_keyring = std::move(keyring);
}
