#include "foundation/app_context.h"
#include "foundation/shell_windows.h"

#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/language_organizer.h" // complete types for the unique_ptr members
#include "foundation/user_preferences.h"

namespace {
AppContext *currentContext = nullptr;
thread_local Prompter *threadPrompter = nullptr;
} // namespace

AppContext::AppContext() : m_previous(currentContext)
{
    currentContext = this;
}

AppContext::~AppContext()
{
    if (currentContext == this)
        currentContext = m_previous;
}

AppContext *AppContext::current()
{
    return currentContext;
}

void AppContext::SetUserProxyParams(std::unique_ptr<TProxyParams> params)
{
    const std::lock_guard lock(m_proxyMutex);
    GUserProxyParams = std::move(params);
}

TProxyParams AppContext::ProxyParamsInForce() const
{
    const std::lock_guard lock(m_proxyMutex);
    return GUserProxyParams ? *GUserProxyParams : GProxyParams;
}

TProxyParams ProxyParamsInForce()
{
    const AppContext *context = AppContext::current();
    return context ? context->ProxyParamsInForce() : TProxyParams();
}

Prompter &UserPrompter()
{
    static LogPrompter fallback;
    if (threadPrompter)
        return *threadPrompter;
    AppContext *context = AppContext::current();
    return context && context->prompter ? *context->prompter : fallback;
}

ThreadPrompterScope::ThreadPrompterScope(Prompter &prompter) : m_previous(threadPrompter)
{
    threadPrompter = &prompter;
}

ThreadPrompterScope::~ThreadPrompterScope()
{
    threadPrompter = m_previous;
}

ShellWindows *CurrentShellWindows()
{
    AppContext *context = AppContext::current();
    return context ? context->windows : nullptr;
}
