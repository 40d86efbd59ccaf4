#pragma once
// The list window a list test function opens: a new window of its type, shown at a size
// with its model watched by a QAbstractItemModelTester that fails the test, held until the
// function's cleanup closes it (and runs the deferred deletions it left). Beside it the
// session those tests run under, an administrator's, so that every command of a list is offered.
//
//   ListWindowTest::ListWindow<FooList> List;
//   void TestX::init() { QVERIFY(ListWindowTest::ResetAsAdministrator()); ... }
//   FooList* TestX::OpenList() { ...; return List.Open(QSize(900, 600), &FooList::GetModel, [this] { ... }); }
//   void TestX::cleanup() { CloseBoxes(); List.Close(); }
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>
#include <QSize>
#include <functional>
#include <memory>
#include <utility>

namespace ListWindowTest {

// The session is an administrator's and the test server holds no routes of an earlier
// function; false when the server did not answer.
inline bool ResetAsAdministrator()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    return StoreTest::Server().Reset();
}

template <class Window>
class ListWindow
{
public:
    // A new window in place of the one before (which goes first, with its tester), shown at
    // `size` with the model that `model` gives watched; `afterShow` runs once it is shown (a
    // first refresh). Answers the window once `ready` holds, null when it did not in time.
    template <class ModelOf>
    Window* Open(const QSize& size, ModelOf model, const std::function<bool()>& ready,
                 const std::function<void(Window*)>& afterShow = {})
    {
        reset(new Window(nullptr));
        m_tester.reset(new QAbstractItemModelTester(std::invoke(model, m_window.get()),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest));
        m_window->resize(size);
        m_window->show();
        if (afterShow)
            afterShow(m_window.get());
        if (!StoreTest::WaitFor(ready))
            return nullptr;
        return m_window.get();
    }

    // A window of its own (one a test builds itself, unwatched) in place of the one before.
    void reset(Window* window = nullptr)
    {
        m_tester.reset();
        m_window.reset(window);
    }

    // The window and its tester go, and the deletions they posted run before this returns.
    void Close()
    {
        reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Window* get() const { return m_window.get(); }
    Window* operator->() const { return m_window.get(); }
    explicit operator bool() const { return m_window != nullptr; }

private:
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<Window> m_window;
};

} // namespace ListWindowTest
