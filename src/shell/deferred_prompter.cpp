#include "shell/deferred_prompter.h"

#include "foundation/message_runs.h"

void DeferredPrompter::showMessage(const QString &text)
{
    if (m_deferring)
        m_held.push_back({QString(), text});
    else
        m_target.showMessage(text);
}

void DeferredPrompter::showMessageOfKind(const QString &kind, const QString &text)
{
    if (m_deferring)
        m_held.push_back({kind, text});
    else
        m_target.showMessageOfKind(kind, text);
}

void DeferredPrompter::Flush()
{
    m_deferring = false;
    const std::vector<HeldMessage> held = std::exchange(m_held, {});
    for (const QString &text : MessagesWithRunsBundled(held))
        m_target.showMessage(text);
}
