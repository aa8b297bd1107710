#include "shell/menu_mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {
// The caption as the user reads it: "&&" is a literal "&", an "&" before a letter or digit marks
// the mnemonic, and any other "&" (as in a translated "Cut & paste") is a literal one.
QString plainMenuCaption(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()
            && (caption.at(i + 1) == u'&' || caption.at(i + 1).isLetterOrNumber()))
            ++i;
        plain += caption.at(i);
    }
    return plain;
}

// The position of the caption's mnemonic among the characters not yet used: a word's first
// letter first, else any letter or digit; -1 when none is free.
qsizetype freeMnemonicPosition(const QString &plain, const QSet<QChar> &used)
{
    const auto isFree = [&](qsizetype i) {
        return plain.at(i).isLetterOrNumber() && !used.contains(plain.at(i).toLower());
    };
    for (qsizetype i = 0; i < plain.size(); ++i)
        if ((i == 0 || !plain.at(i - 1).isLetterOrNumber()) && isFree(i))
            return i;
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (isFree(i))
            return i;
    return -1;
}

void assignMnemonicsOf(const QList<QAction *> &entries)
{
    QStringList captions;
    QList<QAction *> named;
    for (QAction *entry : entries) {
        if (entry->isSeparator() || entry->text().isEmpty())
            continue;
        named << entry;
        captions << entry->text();
        if (QMenu *submenu = entry->menu())
            assignMnemonicsOf(submenu->actions());
    }
    const QStringList marked = CaptionsWithMnemonics(captions);
    for (qsizetype i = 0; i < named.size(); ++i)
        named.at(i)->setText(marked.at(i));
}
} // namespace

QStringList CaptionsWithMnemonics(const QStringList &captions)
{
    QSet<QChar> used;
    QStringList marked;
    for (const QString &caption : captions) {
        const QString plain = plainMenuCaption(caption);
        const qsizetype position = freeMnemonicPosition(plain, used);
        QString result;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (i == position)
                result += u'&';
            result += plain.at(i);
            if (plain.at(i) == u'&')
                result += u'&';
        }
        if (position >= 0)
            used.insert(plain.at(position).toLower());
        marked << result;
    }
    return marked;
}

void AssignMenuMnemonics(QMenuBar &bar)
{
    assignMnemonicsOf(bar.actions());
}
