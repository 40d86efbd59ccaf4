#pragma once
#include <QJSEngine>
#include <QJSValue>
#include <QString>
#include <optional>

// The script engine of the camera rule scripts: a QJSEngine with the host functions the
// scripts expect (CreateGlobalNamespace, print, CheckRuleText) and the framework shim
// ":/Camera/js/FakeExt.js" loaded. Every run (a script, a call, a conversion) is bounded:
// a watchdog interrupts it once it has spent the run limit of its thread's processor time,
// and the run then fails like a script error. A failure is a log line and an empty result;
// nothing throws. Owned by its parent (a camera selector); GUI thread, as every value it
// hands out.
class UlvoFakeExtEngine : public QJSEngine
{
    Q_OBJECT
public:
    // The default bound of one run.
    static constexpr int kDefaultRunLimitMs = 500;

    explicit UlvoFakeExtEngine(QObject* parent = nullptr);
    ~UlvoFakeExtEngine() override;

    // The value of a script file (a resource path or a file), or nothing.
    std::optional<QJSValue> LoadJs(const QString& path);
    // Strict JSON text (what our writer wrote) as a script value, or nothing.
    std::optional<QJSValue> RawJsonToScriptValue(const QString& text);
    // The object, or the function, at a dotted path from the global object.
    std::optional<QJSValue> GetScriptValue(const QString& path);
    std::optional<QJSValue> GetFunction(const QString& path);
    // Calls a function with `this`; nothing when it threw or was stopped.
    std::optional<QJSValue> CallFunction(const QJSValue& function, const QJSValue& thisObject,
                                         const QJSValueList& arguments);
    // JSON text of a value, as a string value.
    std::optional<QJSValue> Stringify(const QJSValue& value);
    // 0 when the last run ended normally, -1 when it threw or was stopped (logged).
    int HandleLastException();

    void SetRunLimitMs(int ms) { m_runLimitMs = ms; }
    int GetRunLimitMs() const { return m_runLimitMs; }
    // The error value of the last failed run (an Error object with its lineNumber).
    QJSValue GetLastError() const { return m_lastError; }

    // The native behind the scripts' CreateGlobalNamespace: the nested objects of a dotted
    // name from the global object, reusing those that exist.
    void CreateGlobalNamespace(const QString& name);

private:
    class RunScope;
    // Runs fn under the watchdog and records how the run ended.
    template <typename Fn>
    std::optional<QJSValue> Run(Fn&& fn);
    bool Settle(const QJSValue& result, bool threw);

    QJSValue m_call;
    QJSValue m_lastError;
    bool m_lastFailed = false;
    bool m_interrupted = false;
    int m_runDepth = 0;
    int m_runLimitMs = kDefaultRunLimitMs;
};
