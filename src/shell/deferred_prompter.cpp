#include "shell/deferred_prompter.h"

void DeferredPrompter::showMessage(const QString &text)
{
    if (m_deferring)
        m_held << text;
    else
        m_target.showMessage(text);
}

void DeferredPrompter::Flush()
{
    m_deferring = false;
    const QStringList held = std::exchange(m_held, {});
    for (const QString &text : held)
        m_target.showMessage(text);
}
