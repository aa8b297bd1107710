#include "foundation/message_runs.h"

#include "foundation/line_end.h"

namespace {

// The one message for the run of messages [first, end), all of one kind.
QString BundledRun(std::vector<HeldMessage>::const_iterator first, std::vector<HeldMessage>::const_iterator end)
{
    const qsizetype count = end - first;
    QStringList shown;
    for (auto message = first; message != end && shown.size() < MessagesShownOfARun; ++message)
        shown << message->text;
    if (count > shown.size())
        shown << QStringLiteral("...");
    return first->kind + QStringLiteral(": ") + QString::number(count) + CRLF + CRLF + shown.join(CRLF + CRLF);
}

} // namespace

QStringList MessagesWithRunsBundled(const std::vector<HeldMessage> &messages)
{
    QStringList shown;
    for (auto first = messages.begin(); first != messages.end();) {
        auto end = std::next(first);
        if (!first->kind.isEmpty())
            while (end != messages.end() && end->kind == first->kind)
                ++end;
        shown << (end - first > 1 ? BundledRun(first, end) : first->text);
        first = end;
    }
    return shown;
}
