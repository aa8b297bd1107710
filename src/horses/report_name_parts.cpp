#include "horses/report_name_parts.h"

#include "foundation/preferences.h"
#include "horses/horse_report_files.h"
#include "horses/stable.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The names' earlier and present name components, and which earlier components belong to one
// name alone: no other name has them as its earlier or present component.
class ReportNamePartsOfNames
{
public:
    explicit ReportNamePartsOfNames(const QStringList &names)
    {
        for (const QString &name : names) {
            m_earlier << TStable::EarlierNameComponent(name);
            m_present << TStable::NameComponent(name);
            ++m_earlierCount[m_earlier.back()];
        }
        m_presentSet = QSet<QString>(m_present.begin(), m_present.end());
    }
    const QString &Earlier(qsizetype i) const { return m_earlier.at(i); }
    const QString &Present(qsizetype i) const { return m_present.at(i); }
    // The name's files of the earlier form are its own, and they are named otherwise now.
    bool ToBeRenamed(qsizetype i) const
    {
        return m_earlier.at(i) != m_present.at(i) && m_earlierCount.value(m_earlier.at(i)) == 1
            && !m_presentSet.contains(m_earlier.at(i));
    }

private:
    QStringList m_earlier;
    QStringList m_present;
    QHash<QString, int> m_earlierCount;
    QSet<QString> m_presentSet;
};

void GiveHorseReportsDistinctNameParts(const QString &reports, const TStable &stable, QStringList &failures)
{
    const QString folder = reports + stable.StableNameComponent() + QLatin1Char('/');
    // The folder is listed once: a horse whose earlier part no file name holds is passed over.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (files.isEmpty())
        return;
    const QStringList names = stable.HorseNames();
    const ReportNamePartsOfNames parts(names);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!parts.ToBeRenamed(i))
            continue;
        const QString tag = QLatin1Char('_') + parts.Earlier(i) + QLatin1Char('_');
        if (std::none_of(files.begin(), files.end(), [&](const QString &file) { return file.contains(tag); }))
            continue;
        const OperationResult renamed = RenameHorseReportNamePart(folder, parts.Earlier(i), parts.Present(i));
        if (!renamed)
            failures << names.at(i) + QStringLiteral(": ") + renamed.message;
    }
}

} // namespace

QStringList GiveReportsDistinctNameParts(const std::vector<TStable *> &stables)
{
    QStringList failures;
    QStringList stableNames;
    for (const TStable *stable : stables)
        stableNames << stable->StableName();
    const ReportNamePartsOfNames parts(stableNames);
    // The reports folder is listed once: most stables have no folder of reports.
    const QString reports = TPreferences::UserReportsFolder();
    const QStringList folderList = QDir(reports).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    const QSet<QString> folders(folderList.begin(), folderList.end());
    for (size_t i = 0; i < stables.size(); ++i) {
        bool taken = false;
        if (parts.ToBeRenamed(qsizetype(i)) && folders.contains(parts.Earlier(qsizetype(i)))) {
            stables[i]->TakeReportsFiledUnder(parts.Earlier(qsizetype(i)));
            taken = true;
        }
        if (taken || folders.contains(stables[i]->StableNameComponent()))
            GiveHorseReportsDistinctNameParts(reports, *stables[i], failures);
    }
    return failures;
}
