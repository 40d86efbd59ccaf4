#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Tools/PinnableWindow.h"

#include <QList>
#include <QPointer>

// How the window manager builds, pools and recycles the windows of one app type.
// One factory per type lives in the manager's table; nothing else calls it. GUI thread.
class AppFactoryBase
{
public:
    virtual ~AppFactoryBase() = default;
    // The window to open: the last pooled one (without loading again), else a new one
    // that has loaded its data. Never null.
    virtual UlvoAppWindow* Create(const Json::Value& launchParam) = 0;
    virtual UlvoAppWindow* TakeFromPool() = 0;
    // A closed window goes back into the pool while there is room, else it is closed
    // (app windows delete themselves on close).
    virtual void Recycle(UlvoAppWindow* window) = 0;
    virtual int MaxInstances() const = 0;
    // Replaces the pool by `count` new hidden windows (built with a null parameter) and
    // makes `count` the pool's capacity.
    virtual void Preallocate(int count) = 0;
    // Empties the pool and makes `count` its capacity without building a window: the
    // first window of the type is built when it is first opened and goes back into the
    // pool when closed.
    virtual void ReservePool(int count) = 0;
    // Lets every pooled window load its data (after a login); returns the pool size.
    virtual int ReinitPool() = 0;
    virtual QList<UlvoAppWindow*> GetPool() const = 0;
    virtual int PoolSize() const = 0;
};

// The factory of the app window class T (derived from UlvoAppWindow, constructed from
// its launch parameter). maxInstances is the type's limit of open windows.
template <class T>
class AppFactory : public AppFactoryBase
{
public:
    explicit AppFactory(int maxInstances) : m_maxInstances(maxInstances) {}

    UlvoAppWindow* Create(const Json::Value& launchParam) override
    {
        Prune();
        if (!m_pool.isEmpty())
            return TakeFromPool();
        T* window = new T(launchParam);
        window->PreloadData();
        return window;
    }

    UlvoAppWindow* TakeFromPool() override
    {
        Prune();
        return m_pool.isEmpty() ? nullptr : m_pool.takeLast().data();
    }

    void Recycle(UlvoAppWindow* window) override
    {
        if (!window)
            return;
        Prune();
        T* typed = qobject_cast<T*>(window);
        if (typed && m_capacity > 0 && m_pool.size() < m_capacity) {
            window->hide();
            window->Deactivate();
            window->ResetState();
            m_pool.append(typed);
        } else {
            window->close();
        }
    }

    int MaxInstances() const override { return m_maxInstances; }

    void Preallocate(int count) override
    {
        ReservePool(count);
        m_pool.reserve(count);
        for (int i = 0; i < count; ++i) {
            T* window = new T(Json::Value());
            window->hide();
            m_pool.append(window);
        }
    }

    void ReservePool(int count) override
    {
        for (const QPointer<T>& window : m_pool)
            delete window.data();
        m_pool.clear();
        m_capacity = count;
    }

    int ReinitPool() override
    {
        Prune();
        for (const QPointer<T>& window : m_pool)
            window->PreloadData();
        return m_pool.size();
    }

    QList<UlvoAppWindow*> GetPool() const override
    {
        QList<UlvoAppWindow*> pool;
        for (const QPointer<T>& window : m_pool)
            if (window)
                pool.append(window.data());
        return pool;
    }

    int PoolSize() const override { return GetPool().size(); }

private:
    // Pooled windows are Qt children of the desktop area, which may delete them first.
    void Prune() { m_pool.removeAll(QPointer<T>()); }

    int m_maxInstances;
    int m_capacity = 0;
    QList<QPointer<T>> m_pool;
};
