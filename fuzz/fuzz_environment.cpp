/*
 * Builds the surroundings a harness runs in and puts its input bytes into files below a temporary
 * root. The constructor silences Qt and fixes the locale before the application object exists,
 * then points the context's folders into the root, so the root has to be valid by then. A failed
 * set-up or write aborts, since a harness that went on would test something other than its input.
 */
#include "fuzz_environment.h"

#include "foundation/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cstdlib>

namespace {

// The log prompter's answers (every question closed, no text, no pick, no date) without its log.
class QuietPrompter : public LogPrompter
{
public:
    void showMessage(const QString &) override {}
    void showStrings(const QString &, const QStringList &) override {}
};

// A fatal message still ends in an abort, so the fuzzer sees it as a crash; all other types
// vanish.
void DropQtMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

// The context is given only this object's address, so it has static storage and outlives the
// constructor that hands it over.
QuietPrompter Quiet;

} // namespace

FuzzEnvironment &FuzzEnvironment::Get()
{
    static FuzzEnvironment environment;
    return environment;
}

FuzzEnvironment::FuzzEnvironment()
{
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
    // static and not locals of the constructor.
    static int argc = 1;
    static char name[] = "vandrel_fuzz";
    static char *argv[] = {name, nullptr};
    qInstallMessageHandler(DropQtMessages);
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    // A harness whose reader needs widgets makes its own QApplication before it asks for this.
    if (!QCoreApplication::instance())
        m_application = std::make_unique<QCoreApplication>(argc, argv);
    if (!m_root.isValid())
        std::abort();

    m_context = std::make_unique<AppContext>();
    m_context->prompter = &Quiet;
    m_context->folders.DocumentsFolder = FilePath(QStringLiteral("My Documents"));
    m_context->folders.CommonDocumentsFolder = FilePath(QStringLiteral("Common Documents"));
    m_context->folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
}

QString FuzzEnvironment::FilePath(const QString &relative) const
{
    return m_root.filePath(relative);
}

QString FuzzEnvironment::Write(const QString &relative, const uint8_t *data, size_t size) const
{
    const QString path = FilePath(relative);
    WriteAt(path, data, size);
    return path;
}

void FuzzEnvironment::WriteAt(const QString &path, const uint8_t *data, size_t size) const
{
    // The slash is part of the prefix so that a sibling folder does not match: with the root
    // /tmp/a, the path /tmp/ab/x.xml is refused.
    if (!path.startsWith(m_root.path() + QLatin1Char('/')))
        std::abort();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, because harnesses later compare the file with the
    // whole input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
}

QString FuzzEnvironment::ResourcePath(const QString &fileName)
{
    return QDir(QStringLiteral(VANDREL_RESOURCES_DIR)).filePath(fileName);
}
