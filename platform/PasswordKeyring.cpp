#include "platform/PasswordKeyring.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <qt5keychain/keychain.h>

#include <atomic>

namespace {
const char kService[] = "Tarnwatch Client";
const char kKeyName[] = "password-protection-key";
constexpr int kAnswerMs = 5000;

// Runs one job to its end on the calling thread, bounded in time. False when the
// keyring did not answer in time (the job is then left to finish on its own).
bool RunJob(QKeychain::Job* job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kAnswerMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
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
        auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
        job->setAutoDelete(false);
        job->setKey(QString::fromLatin1(kKeyName));
        if (!RunJob(job)) {
            job->setAutoDelete(true);
            m_unavailable.store(true);
            return Result::Unavailable;
        }
        const QKeychain::Error error = job->error();
        *key = job->binaryData();
        delete job;
        if (error == QKeychain::NoError)
            return Result::Found;
        if (error == QKeychain::EntryNotFound)
            return Result::NotFound;
        m_unavailable.store(true);
        return Result::Unavailable;
    }

    bool Write(const QByteArray& key) override
    {
        if (m_unavailable.load() || !QCoreApplication::instance())
            return false;
        auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
        job->setAutoDelete(false);
        job->setKey(QString::fromLatin1(kKeyName));
        job->setBinaryData(key);
        if (!RunJob(job)) {
            job->setAutoDelete(true);
            return false;
        }
        const bool ok = job->error() == QKeychain::NoError;
        delete job;
        return ok;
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
