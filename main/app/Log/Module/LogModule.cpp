/*
 * Registers the Log window as an app module and, while it is installed, lets the log list ask
 * whether the server is in non-recording mode.
 */
#include "main/app/Log/Module/LogModule.h"

#include "main/app/Log/LogListWidget.h"
#include "main/app/Log/LogWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"

namespace {
class LogAppModule final : public WindowAppModule<LogWidget>
{
public:
    LogAppModule() : WindowAppModule<LogWidget>(PW_LOG, "Log") {}
    void Install(const AppModuleContext& context) const override
    {
        // A server that records nothing hides the log list behind its notice.
        const NonRecordingState* state = context.nonRecState;
        // The state is asked on each call, so a later change shows; without a state the answer is
        // false.
        SetLogNonRecModeSource([state] { return state && state->IsNonRecMode(); });
    }
    // Drops the function that holds the context's state pointer.
    void Remove() const override { SetLogNonRecModeSource(nullptr); }
};
} // namespace

const AppModule& LogModule()
{
    static const LogAppModule module;
    return module;
}
