/*
 * Runs scripts in a Qt JavaScript engine under a time limit and turns failures into empty results
 * and log lines. The constructor builds the host functions, publishes them as globals and then
 * loads the shim. LoadJs and CallFunction pass their work to Run, which wraps it in a RunScope and
 * lets Settle decide the outcome from the state the scope leaves behind. The JSON helpers go
 * through CallFunction, so the same limit and error handling apply to them.
 */
#include "main/app/Camera/Rules/UlvoFakeExtEngine.h"

#include "main/app/Camera/Rules/ScriptUtils.h"
#include "main/app/Camera/Rules/ScriptWatchdog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "resources/Camera/UlvoCameraResources.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>

#define ENGINE_LOG(level, ...) ULVO_LOG(DebugLogger::GENERAL, level, __VA_ARGS__)

namespace {
// What the scripts call on the host. Reached only through the closures made at start-up,
// never by a global name of its own.
class EngineHost : public QObject
{
    Q_OBJECT
public:
    explicit EngineHost(UlvoFakeExtEngine* engine) : QObject(engine), m_engine(engine) {}

    Q_INVOKABLE void CreateGlobalNamespace(const QString& name) { m_engine->CreateGlobalNamespace(name); }
    Q_INVOKABLE void Print(const QString& text)
    {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN, "%s", qUtf8Printable(text));
    }
    Q_INVOKABLE bool CheckRuleText(const QString& text)
    {
        const bool safe = IsRuleTextSafe(text);
        if (!safe)
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Rule text refused: '%s'", qUtf8Printable(text));
        return safe;
    }

private:
    UlvoFakeExtEngine* m_engine;
};

// The host functions as closures over the host object, and the call trampoline that tells
// a thrown value from a returned one.
const char kHostBridge[] = R"JS(
(function (host) {
    return {
        ns: function (name) { host.CreateGlobalNamespace(String(name)); },
        print: function () { host.Print(Array.prototype.slice.call(arguments).join(" ")); },
        check: function (text) { return host.CheckRuleText(String(text)); },
        call: function (fn, self, args) {
            try {
                return { ok: true, value: fn.apply(self, args) };
            } catch (e) {
                return { ok: false, value: e };
            }
        }
    };
})
)JS";
} // namespace

// Arms the watchdog for the outermost run of the engine and disarms it afterwards.
class UlvoFakeExtEngine::RunScope
{
public:
    explicit RunScope(UlvoFakeExtEngine* engine) : m_engine(engine)
    {
        // Nested runs only raise the depth, so they share the outermost run's limit instead of
        // starting a fresh one.
        if (m_engine->m_runDepth++ == 0) {
            m_engine->m_interrupted = false;
            ScriptWatchdog::Instance().Arm(m_engine, m_engine->m_runLimitMs);
        }
    }
    ~RunScope()
    {
        // The decrement comes first, and && skips Disarm while an outer run is still active. The
        // entry must be gone before the interrupt is cleared, or the watchdog could set it again;
        // left set, it would stop the next run too. m_interrupted keeps the fact for Settle.
        if (--m_engine->m_runDepth == 0 && ScriptWatchdog::Instance().Disarm(m_engine)) {
            m_engine->setInterrupted(false);
            m_engine->m_interrupted = true;
        }
    }

private:
    UlvoFakeExtEngine* m_engine;
};

UlvoFakeExtEngine::UlvoFakeExtEngine(QObject* parent) : QJSEngine(parent)
{
    // The shim and the rule scripts come with the camera bundle.
    InitCameraResources();
    auto* host = new EngineHost(this);
    // The engine is the host's parent and deletes it; this keeps the script garbage collector from
    // doing so as well.
    QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);
    const QJSValue bridge = evaluate(QString::fromLatin1(kHostBridge)).call({newQObject(host)});
    QJSValue global = globalObject();
    global.setProperty(QStringLiteral("CreateGlobalNamespace"), bridge.property(QStringLiteral("ns")));
    global.setProperty(QStringLiteral("print"), bridge.property(QStringLiteral("print")));
    global.setProperty(QStringLiteral("CheckRuleText"), bridge.property(QStringLiteral("check")));
    m_call = bridge.property(QStringLiteral("call"));
    LoadJs(QStringLiteral(":/Camera/js/FakeExt.js"));
}

UlvoFakeExtEngine::~UlvoFakeExtEngine()
{
    // The watchdog keys its table by engine pointer, so no entry may outlive the engine. With
    // nothing armed this call does nothing.
    ScriptWatchdog::Instance().Disarm(this);
}

template <typename Fn>
std::optional<QJSValue> UlvoFakeExtEngine::Run(Fn&& fn)
{
    QJSValue result;
    bool threw = false;
    {
        // fn stores its value in result and returns true on failure. The inner block matters: the
        // scope's destructor lowers m_runDepth and may set m_interrupted, and Settle reads both.
        // Inside the block the depth would still be 1, and an outermost run would be taken for a
        // nested one.
        RunScope scope(this);
        threw = fn(result);
    }
    if (!Settle(result, threw))
        return std::nullopt;
    return result;
}

bool UlvoFakeExtEngine::Settle(const QJSValue& result, bool threw)
{
    // Only the outermost run decides; a nested one reports through it.
    if (m_runDepth > 0)
        return !threw;
    // An interrupted run fails even if fn produced a value, as when the limit is hit just as the
    // script ends.
    m_lastFailed = threw || m_interrupted;
    m_lastError = m_lastFailed ? result : QJSValue();
    if (HandleLastException() < 0)
        return false;
    return true;
}

// Returns 0 when the last outermost run succeeded and -1 after logging its failure. It changes no
// state, so a second call logs the same failure again.
int UlvoFakeExtEngine::HandleLastException()
{
    if (!m_lastFailed)
        return 0;
    if (m_interrupted) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "JsRuntime: run stopped after %d ms", m_runLimitMs);
        return -1;
    }
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "JsRuntime: Error at line '%d'",
             m_lastError.property(QStringLiteral("lineNumber")).toInt());
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "%s", qUtf8Printable(m_lastError.toString()));
    return -1;
}

std::optional<QJSValue> UlvoFakeExtEngine::LoadJs(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: js file '%s' not exist", qUtf8Printable(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: js file '%s' cannot be opend", qUtf8Printable(path));
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "  msg: %s", qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    const QString program = QString::fromUtf8(file.readAll());
    file.close();
    // Counting lines from 1 makes the logged number match the file. A program whose final value is
    // an Error object also counts as failed here.
    return Run([&](QJSValue& result) {
        result = evaluate(program, QString(), 1);
        return result.isError();
    });
}

std::optional<QJSValue> UlvoFakeExtEngine::RawJsonToScriptValue(const QString& text)
{
    const std::optional<QJSValue> parse = GetFunction(QStringLiteral("JSON.parse"));
    const std::optional<QJSValue> json = GetScriptValue(QStringLiteral("JSON"));
    std::optional<QJSValue> value;
    if (parse && json)
        value = CallFunction(*parse, *json, {QJSValue(text)});
    if (!value)
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: json cannnot be converted to script value");
    return value;
}

std::optional<QJSValue> UlvoFakeExtEngine::GetScriptValue(const QString& path)
{
    const std::optional<QJSValue> value = GetValueByPath(globalObject(), path);
    // Arrays and functions pass as objects; numbers, strings and null do not.
    if (!value || !value->isObject()) {
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: the object at path '%s' is not a object", qUtf8Printable(path));
        return std::nullopt;
    }
    return value;
}

// The function comes back without its owner, so a caller that needs a this object fetches it
// separately.
std::optional<QJSValue> UlvoFakeExtEngine::GetFunction(const QString& path)
{
    const std::optional<QJSValue> value = GetValueByPath(globalObject(), path);
    if (!value || !value->isCallable()) {
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: the object at path '%s' is not a function", qUtf8Printable(path));
        return std::nullopt;
    }
    return value;
}

std::optional<QJSValue> UlvoFakeExtEngine::CallFunction(const QJSValue& function, const QJSValue& thisObject,
                                                        const QJSValueList& arguments)
{
    if (!function.isCallable()) {
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: Function is not a function object");
        return std::nullopt;
    }
    if (!thisObject.isObject()) {
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: This is not an object");
        return std::nullopt;
    }
    // The trampoline passes the arguments to apply, which takes them as one array.
    QJSValue args = newArray(uint(arguments.size()));
    for (int i = 0; i < arguments.size(); ++i)
        args.setProperty(quint32(i), arguments.at(i));
    return Run([&](QJSValue& result) {
        const QJSValue outcome = m_call.call({function, thisObject, args});
        if (outcome.isError()) {
            // The trampoline itself was stopped.
            result = outcome;
            return true;
        }
        // The ok flag tells the two cases apart: a function that returns an Error object succeeds,
        // while throw 1 fails. On failure the value is what was thrown, and Settle keeps it for
        // the log.
        result = outcome.property(QStringLiteral("value"));
        return !outcome.property(QStringLiteral("ok")).toBool();
    });
}

// JSON.stringify returns undefined for undefined or a function without throwing, so the result can
// be present and still not be a string.
std::optional<QJSValue> UlvoFakeExtEngine::Stringify(const QJSValue& value)
{
    const std::optional<QJSValue> stringify = GetFunction(QStringLiteral("JSON.stringify"));
    const std::optional<QJSValue> json = GetScriptValue(QStringLiteral("JSON"));
    std::optional<QJSValue> text;
    if (stringify && json)
        text = CallFunction(*stringify, *json, {value});
    if (!text)
        ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: error occur when stringifying");
    return text;
}

void UlvoFakeExtEngine::CreateGlobalNamespace(const QString& name)
{
    QJSValue current = globalObject();
    for (const QString& part : name.split(QLatin1Char('.'))) {
        // Existing parts are reused, so "A.B" and then "A.C" share one A.
        if (!current.hasProperty(part))
            current.setProperty(part, newObject());
        current = current.property(part);
        // A part that already holds a plain value is left as it is, and the parts created before
        // it stay.
        if (!current.isObject()) {
            ENGINE_LOG(DebugLogger::LOG_DEBUG3, "ERROR: error when creating namespace '%s', at '%s'",
                       qUtf8Printable(name), qUtf8Printable(part));
            return;
        }
    }
}

#include "UlvoFakeExtEngine.moc"
