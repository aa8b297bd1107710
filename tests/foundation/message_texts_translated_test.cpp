// Every text the program shows its user comes from the translation. The program's code may name a
// sentence of its own only where no user reads it: a log line, a name matched against a file's
// content, the command line's help. This test reads the program's source and lists every sentence
// in a string literal elsewhere, so that a message written in fixed English is caught.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct SourceLiteral {
    QString text;
    int line = 0;
    QString statement; // the code from the start of the statement up to the literal
};

// The texts of the string literals of a C++ source, adjacent literals joined as the compiler joins them.
class LiteralReader
{
public:
    explicit LiteralReader(const QString &code) : m_code(code) {}

    QList<SourceLiteral> Read()
    {
        while (m_pos < m_code.size()) {
            const QChar c = m_code[m_pos];
            if (startsWith(u"//"))
                skipTo(u"\n");
            else if (startsWith(u"/*"))
                skipTo(u"*/");
            else if (c == u'\'')
                skipQuoted(u'\'');
            else if (c == u'"')
                readLiteral();
            else {
                if (c == u';' || c == u'{' || c == u'}' || c == u'#')
                    m_statementStart = m_pos + 1;
                if (!c.isSpace())
                    m_lastWasLiteral = false;
                ++m_pos;
            }
        }
        return m_literals;
    }

private:
    bool startsWith(QStringView text) const { return QStringView(m_code).mid(m_pos).startsWith(text); }

    void skipTo(QStringView end)
    {
        const qsizetype at = m_code.indexOf(end, m_pos + end.size());
        m_pos = at < 0 ? m_code.size() : at + end.size();
    }

    void skipQuoted(QChar quote)
    {
        for (++m_pos; m_pos < m_code.size() && m_code[m_pos] != quote; ++m_pos)
            if (m_code[m_pos] == u'\\')
                ++m_pos;
        ++m_pos;
        m_lastWasLiteral = false;
    }

    void readLiteral()
    {
        const bool raw = m_pos > 0 && m_code[m_pos - 1] == u'R';
        const qsizetype start = m_pos;
        QString text;
        if (raw) {
            const qsizetype open = m_code.indexOf(u'(', m_pos);
            const QString end = u')' + m_code.mid(m_pos + 1, open - m_pos - 1) + u'"';
            const qsizetype close = m_code.indexOf(end, open);
            text = m_code.mid(open + 1, close - open - 1);
            m_pos = close + end.size();
        } else {
            for (++m_pos; m_pos < m_code.size() && m_code[m_pos] != u'"'; ++m_pos) {
                if (m_code[m_pos] == u'\\') {
                    ++m_pos;
                    const QChar escaped = m_code[m_pos];
                    text += escaped == u'n' || escaped == u'r' || escaped == u't' ? QChar(u' ') : escaped;
                } else
                    text += m_code[m_pos];
            }
            ++m_pos;
        }
        if (m_lastWasLiteral && !m_literals.isEmpty())
            m_literals.last().text += text;
        else
            m_literals.append({text, int(m_code.left(start).count(u'\n')) + 1,
                               m_code.mid(m_statementStart, start - m_statementStart)});
        m_lastWasLiteral = true;
    }

    const QString &m_code;
    qsizetype m_pos = 0;
    qsizetype m_statementStart = 0;
    bool m_lastWasLiteral = false;
    QList<SourceLiteral> m_literals;
};

// Words in a row as a sentence has them: a word, a blank and a word in lower case. The markup of a
// report is no text: its tags with their attributes (a tag may begin or end in another literal), its
// style rules and style declarations.
bool IsSentence(QString text)
{
    static const QRegularExpression markup(
        QStringLiteral("<[^>]*(>|$)|^[^<>]*>|[^{}<>;]*\\{[^}]*(\\}|$)|[a-z-]+:[^:;]*;"));
    static const QRegularExpression words(QStringLiteral("[A-Za-z][a-z]+[,:;.!?]? [a-z]{2,}"));
    return words.match(text.remove(markup)).hasMatch();
}

// A line for the log, or a text for the compiler: no user reads it.
bool IsLogStatement(const QString &statement)
{
    static const QRegularExpression log(
        QStringLiteral("\\bq(C?)(Debug|Info|Warning|Critical)\\b|\\bstatic_assert\\b|\\bQ_ASSERT_X\\b"));
    return log.match(statement).hasMatch();
}

struct KeptSentence {
    const char *file;   // relative to src/
    const char *prefix; // the literal's beginning
    const char *why;
};

// Sentences the user never reads as a message of this program.
const KeptSentence KeptSentences[] = {
    {"app/program_command_line.cpp", "", "the command line's help and refusals, written before any translation loads"},
    {"foundation/countries.cpp", "", "each country's own name and feed label, written in its language"},
    {"foundation/http_client.h", "Host %1 not found", "Qt's own text of an unfound host, in Qt's translation as the network's other errors"},
    {"foundation/web_service_urls.cpp", "Request %1 not implemented", "a path for a request without one, sent, never shown"},
    {"network/network_http_client.cpp", "form-data; name=", "the header of a part of a form, sent to the server"},
    {"nutrition/laboratory_file_converters.cpp", "Crude ", "an analysis name as the laboratory's files spell it"},
    {"nutrition/laboratory_file_converters.cpp", "Dry matter", "an analysis name as the laboratory's files spell it"},
    {"nutrition/laboratory_file_converters.cpp", "Digestible protein", "an analysis name as the laboratory's files spell it"},
    {"nutrition/laboratory_file_converters.cpp", "Generated by Blgg", "the mark a laboratory writes into its files"},
    {"nutrition/laboratory_analysis.cpp", "Crude ", "an analysis name as the laboratory's files spell it"},
    {"nutrition/laboratory_analysis.cpp", "Digestible protein", "an analysis name as the laboratory's files spell it"},
    {"nutrition/feed_analysis_import.cpp", "Dry matter", "an analysis name as the laboratory's files spell it"},
    {"nutrition/requirement_file.cpp", "No document element", "the XML reader's own text, compared"},
    {"nutrition/feed_analysis_import.cpp", "No document element", "the XML reader's own text, compared"},
    {"shell/boot.cpp", "Translation file not found", "told when no translation can be read, so none can give it"},
    {"shell/boot.cpp", "Error loading", "told when the translation could not be loaded, so none can give it"},
    {"shell/local_translations.cpp", ": the file holds no translations", "a line of the start-up log"},
    {"shell/single_instance.cpp", "You have tried to start a second instance",
     "told before the program has read any translation"},
    {"nutrition/feed_web_record.cpp", "Feed description missing", "the web service's mark of a feed without a description, compared"},
    {"nutrition/country_ep_selection.cpp", "Default requirement = ", "a listing of the selection for checking it, shown in no window"},
    {"nutrition/feed_list_feed_selection.cpp", "FeedList count = ", "a listing of the feed list for checking it, shown in no window"},
    {"horses/breeds.cpp", "Breed names: UK", "the breed list the translators correct by, never shown by the program"},
    {"horses/breeds.cpp", "TBreeds report", "the breed statistics the translators check, never shown by the program"},
};

bool IsKept(const QString &file, const QString &text)
{
    for (const KeptSentence &kept : KeptSentences)
        if (file == QLatin1String(kept.file) && text.startsWith(QLatin1String(kept.prefix)))
            return true;
    return false;
}

QStringList UntranslatedSentences()
{
    const QDir sourceDir(QDir::cleanPath(QStringLiteral(VANDREL_RESOURCES_DIR "/../src")));
    QStringList found;
    QDirIterator files(sourceDir.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found << QStringLiteral("cannot read ") + path;
            continue;
        }
        const QString code = QString::fromUtf8(file.readAll());
        const QString name = sourceDir.relativeFilePath(path);
        for (const SourceLiteral &literal : LiteralReader(code).Read())
            if (IsSentence(literal.text) && !IsLogStatement(literal.statement) && !IsKept(name, literal.text))
                found << QStringLiteral("%1:%2: %3").arg(name, QString::number(literal.line), literal.text.left(90));
    }
    found.sort();
    return found;
}

TEST(MessageTextsTranslated, TheReaderFindsSentencesButNotLogLinesOrComments)
{
    const QString code = QStringLiteral(
        "// \"a comment is not read\"\n"
        "qCWarning(log) << \"a line for the log\";\n"
        "Show(QStringLiteral(\"Could not \" \"load the file\"), 'x');\n"
        "Show(u\"Key\"_s, \"OKTxt\");\n");
    const QList<SourceLiteral> literals = LiteralReader(code).Read();
    QStringList sentences;
    for (const SourceLiteral &literal : literals)
        if (IsSentence(literal.text) && !IsLogStatement(literal.statement))
            sentences << QStringLiteral("%1: %2").arg(literal.line).arg(literal.text);
    EXPECT_EQ(sentences, QStringList{QStringLiteral("3: Could not load the file")});
}

TEST(MessageTextsTranslated, NoSentenceIsWrittenInTheCodeOutsideTheTranslation)
{
    const QStringList sentences = UntranslatedSentences();
    EXPECT_TRUE(sentences.isEmpty()) << sentences.size() << " sentences outside the translation:\n"
                                     << sentences.join(u'\n').toStdString();
}

} // namespace
