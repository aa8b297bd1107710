/*
 * Queues messages in m_held while m_deferring is set, and passes them straight to the target
 * afterwards.
 */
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

QStringList DeferredPrompter::Release()
{
    // Cleared before Flush shows the first text, so a message raised meanwhile goes straight out
    // and not into the emptied queue.
    m_deferring = false;
    return MessagesWithRunsBundled(std::exchange(m_held, {}));
}

void DeferredPrompter::Flush()
{
    for (const QString &text : Release())
        m_target.showMessage(text);
}
