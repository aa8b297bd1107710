#include "foundation/file_keeping.h"

#include "foundation/clock.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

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

QString NumberedFreeFileName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int number = 2; KeptFileNameTaken(candidate); ++number)
        candidate = dir.filePath(info.completeBaseName() + QStringLiteral(" (%1)").arg(number) + suffix);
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

OperationResult MoveFilesAside(const QStringList &files, const std::function<QString(const QString &file)> &newNameOf)
{
    std::vector<std::pair<QString, QString>> moved;
    for (const QString &file : files) {
        const QString newName = newNameOf(file);
        OperationResult step = newName.isEmpty()
            ? OperationResult::failure(TranslateKey("FileHasNoPlaceToMoveToTxt").arg(QDir::toNativeSeparators(file)))
            : MoveFileAside(file, newName);
        if (step) {
            moved.emplace_back(file, newName);
            continue;
        }
        QStringList failures{step.message};
        for (auto back = moved.crbegin(); back != moved.crend(); ++back)
            if (const OperationResult undone = MoveFileAside(back->second, back->first); !undone)
                failures << undone.message;
        return OperationResult::failure(failures.join(QStringLiteral("\r\n")));
    }
    return OperationResult::success();
}

OperationResult CopyFileAside(const QString &fileName, const QString &newName)
{
    if (KeptFileNameTaken(newName))
        return KeptFileTakenFailure(fileName, newName);
    return CopyFileOver(fileName, newName);
}

OperationResult CopyFileOver(const QString &fileName, const QString &target)
{
    QFile source(fileName);
    // Unbuffered: each piece is read straight into the buffer below.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return OperationResult::failure(QDir::toNativeSeparators(fileName) + QStringLiteral(": ")
                                        + source.errorString());
    return SaveProducedBytesToFile(target, [&source, &fileName](const TFileBytesSink &write) {
        // One buffer for every piece: a large file costs no memory of its size.
        QByteArray piece(qsizetype(1) << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 read = source.read(piece.data(), piece.size());
            if (read < 0)
                return OperationResult::failure(QDir::toNativeSeparators(fileName) + QStringLiteral(": ")
                                                + source.errorString());
            if (read == 0 || !write(QByteArrayView(piece.constData(), qsizetype(read))))
                return OperationResult::success();
        }
    });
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
    return CopyFileAside(fileName, newName);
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
    const OperationResult moved = MoveFileOver(working, target);
    // The working name goes with the failed attempt, as a save's temporary file does: left, the next
    // start would take it for what a kill left.
    if (!moved)
        (void)RemoveFile(working);
    return moved;
}
