#include "foundation/file_keeping.h"

#include "foundation/clock.h"
#include "foundation/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path NativePathOfKeptFile(const QString &fileName)
{
    return std::filesystem::path(QFile::encodeName(fileName).constData());
}

bool KeptFileNameTaken(const QString &fileName)
{
    const QFileInfo file(fileName);
    return file.exists() || file.isSymLink();
}

OperationResult KeptFileFailure(const QString &fileName, const QString &newName, const QString &cause)
{
    return OperationResult::failure(QDir::toNativeSeparators(fileName) + QStringLiteral(" -> ")
                                    + QDir::toNativeSeparators(newName) + QStringLiteral(": ") + cause);
}

OperationResult KeptFileTakenFailure(const QString &fileName, const QString &newName)
{
    return KeptFileFailure(fileName, newName,
                           QString::fromStdString(std::make_error_code(std::errc::file_exists).message()));
}

} // namespace

QString DatedFreeFileName(const QString &fileName, const QString &tag)
{
    const QString dated =
        fileName + tag + QLatin1Char('_') + Clock::now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString candidate = dated;
    for (int number = 2; KeptFileNameTaken(candidate); ++number)
        candidate = dated + QLatin1Char('_') + QString::number(number);
    return candidate;
}

OperationResult MoveFileAside(const QString &fileName, const QString &newName)
{
    if (KeptFileNameTaken(newName))
        return KeptFileTakenFailure(fileName, newName);
    return MoveFileOver(fileName, newName);
}

OperationResult MoveFileOver(const QString &fileName, const QString &target)
{
    if (const OperationResult fault = CheckFileStep(TFileStep::Rename, target); !fault)
        return KeptFileFailure(fileName, target, fault.message);
    const std::filesystem::path from = NativePathOfKeptFile(fileName);
    const std::filesystem::path to = NativePathOfKeptFile(target);
    std::error_code error;
    // A rename between two names of one file leaves both names.
    if (std::filesystem::equivalent(from, to, error)) {
        std::filesystem::remove(from, error);
    } else {
        error.clear();
        std::filesystem::rename(from, to, error);
    }
    if (error)
        return KeptFileFailure(fileName, target, QString::fromStdString(error.message()));
    return OperationResult::success();
}

OperationResult KeepFileCopy(const QString &fileName, const QString &newName)
{
    if (KeptFileNameTaken(newName))
        return KeptFileTakenFailure(fileName, newName);
    if (const OperationResult fault = CheckFileStep(TFileStep::Write, newName); !fault)
        return KeptFileFailure(fileName, newName, fault.message);
    std::error_code error;
    std::filesystem::create_hard_link(NativePathOfKeptFile(fileName), NativePathOfKeptFile(newName), error);
    if (!error)
        return OperationResult::success();
    QString why;
    const std::optional<QByteArray> bytes = LoadFileBytes(fileName, &why);
    if (!bytes)
        return OperationResult::failure(why);
    return SaveBytesToFile(newName, *bytes);
}

OperationResult RemoveFile(const QString &fileName)
{
    if (!KeptFileNameTaken(fileName))
        return OperationResult::success();
    if (const OperationResult fault = CheckFileStep(TFileStep::Remove, fileName); !fault)
        return OperationResult::failure(QDir::toNativeSeparators(fileName) + QStringLiteral(": ") + fault.message);
    std::error_code error;
    std::filesystem::remove(NativePathOfKeptFile(fileName), error);
    if (error)
        return OperationResult::failure(QDir::toNativeSeparators(fileName) + QStringLiteral(": ")
                                        + QString::fromStdString(error.message()));
    return OperationResult::success();
}

OperationResult PutSecondName(const QString &fileName, const QString &target)
{
    const QString working = target + QStringLiteral(".tmp");
    if (const OperationResult removed = RemoveFile(working); !removed)
        return removed;
    if (const OperationResult kept = KeepFileCopy(fileName, working); !kept)
        return kept;
    return MoveFileOver(working, target);
}
