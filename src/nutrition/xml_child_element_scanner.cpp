#include "nutrition/xml_child_element_scanner.h"

#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr char Bom[] = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameEnd(char c)
{
    return isBlank(c) || c == '>' || c == '/';
}

// Where the bytes first occur in [data, data + size); null when nowhere. Sixteen places are looked
// at in one step, by the first and the last byte of what is sought, which together are rare in a
// document: a quick scan of a large one spends most of its time here.
const char *findBytes(const char *data, std::size_t size, const char *bytes, std::size_t length)
{
    std::size_t at = 0;
#if defined(__SSE2__)
    if (length >= 2) {
        const __m128i first = _mm_set1_epi8(bytes[0]);
        const __m128i last = _mm_set1_epi8(bytes[length - 1]);
        for (; at + 15 + length <= size; at += 16) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + length - 1));
            auto candidates =
                unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
            for (; candidates != 0; candidates &= candidates - 1) {
                const char *candidate = data + at + unsigned(__builtin_ctz(candidates));
                if (std::memcmp(candidate + 1, bytes + 1, length - 2) == 0)
                    return candidate;
            }
        }
    }
#endif
    return at < size ? static_cast<const char *>(memmem(data + at, size - at, bytes, length)) : nullptr;
}

// The encoding a declaration at the start of the text names; empty when it names none.
QByteArray declaredEncoding(const QByteArray &text, qsizetype from)
{
    if (!text.mid(from, 5).startsWith("<?xml"))
        return {};
    const qsizetype end = text.indexOf("?>", from);
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match =
        encoding.match(QString::fromLatin1(text.mid(from, end < 0 ? 200 : end - from)));
    return match.hasMatch() ? match.captured(1).toLatin1().toUpper() : QByteArray();
}

// The parser's message when a parse of the whole text fails; empty when it parses.
QString wholeParseError(const QByteArray &text)
{
    XmlDocument document;
    return document.loadText(text) ? QString() : document.errorMessage();
}
} // namespace

XmlChildElementScanner::XmlChildElementScanner(QByteArray &text, Mode mode, Feed feed)
    : m_text(text), m_data(text.data()), m_mode(mode), m_size(text.size()), m_last(feed == Feed::Whole)
{
    if (m_last)
        (void)knowsEncoding();
}

bool XmlChildElementScanner::knowsEncoding()
{
    if (m_encodingKnown)
        return true;
    if (!m_last) {
        // The byte-order mark and the whole declaration, when there is one, must be at hand.
        const qsizetype from = m_text.startsWith(Bom) ? 3 : 0;
        if (m_size < from + 5 || (m_text.mid(from, 5) == "<?xml" && m_text.indexOf("?>", from) < 0))
            return needMore();
    }
    m_encodingKnown = true;
    if (m_text.startsWith(Bom))
        m_pos = m_callStart = m_prologStart = 3;
    else if (m_text.startsWith("\xFF\xFE") || m_text.startsWith("\xFE\xFF"))
        m_canScan = false;
    const QByteArray encoding = declaredEncoding(m_text, m_pos);
    if (!encoding.isEmpty() && encoding != "UTF-8" && encoding != "UTF8")
        m_canScan = false;
    return true;
}

void XmlChildElementScanner::continueWith(qsizetype from, bool last)
{
    const qsizetype resumeAt = m_base + m_pos;
    m_base = from;
    m_data = m_text.data();
    m_size = m_text.size();
    m_pos = m_callStart = resumeAt - from;
    m_last = last;
    m_needsMore = false;
}

bool XmlChildElementScanner::fail(const QString &message, qsizetype at)
{
    if (m_error.isEmpty())
        m_error = TranslateKey("XmlFaultAtOffsetTxt").arg(message, QString::number(m_base + at));
    m_done = true;
    return false;
}

void XmlChildElementScanner::beginCall()
{
    m_callStart = m_pos;
    m_needsMore = false;
}

bool XmlChildElementScanner::needMore()
{
    m_pos = m_callStart;
    m_needsMore = true;
    return false;
}

bool XmlChildElementScanner::endReached(qsizetype at)
{
    return m_last ? fail(TranslateKey("XmlUnexpectedEndOfFileTxt"), at) : needMore();
}

void XmlChildElementScanner::skipBlanks()
{
    while (m_pos < m_size && isBlank(m_data[m_pos]))
        ++m_pos;
}

bool XmlChildElementScanner::skipPast(const char *terminator)
{
    const qsizetype found = m_text.indexOf(terminator, m_pos);
    if (found < 0)
        return endReached(m_size);
    m_pos = found + qsizetype(std::strlen(terminator));
    return true;
}

bool XmlChildElementScanner::skipDocumentType()
{
    // Quoted literals and the comments and processing instructions of the internal subset may hold
    // "]" and ">"; nothing in it is read, so no entity is ever expanded.
    int subsetDepth = 0;
    m_pos += 9; // "<!DOCTYPE"
    while (m_pos < m_size) {
        const QByteArrayView rest(m_data + m_pos, m_size - m_pos);
        const char c = m_data[m_pos];
        if (c == '"' || c == '\'') {
            const void *close = std::memchr(m_data + m_pos + 1, c, size_t(m_size - m_pos - 1));
            if (!close)
                break;
            m_pos = static_cast<const char *>(close) - m_data + 1;
        } else if (subsetDepth > 0 && rest.startsWith("<!--")) {
            m_pos += 4;
            if (!skipPast("-->"))
                return false;
        } else if (subsetDepth > 0 && rest.startsWith("<?")) {
            m_pos += 2;
            if (!skipPast("?>"))
                return false;
        } else {
            ++m_pos;
            if (c == '[')
                ++subsetDepth;
            else if (c == ']')
                --subsetDepth;
            else if (c == '>' && subsetDepth <= 0)
                return true;
        }
    }
    return endReached(m_size);
}

bool XmlChildElementScanner::findTagStart()
{
    const void *found = m_pos < m_size ? std::memchr(m_data + m_pos, '<', size_t(m_size - m_pos)) : nullptr;
    m_pos = found ? static_cast<const char *>(found) - m_data : m_size;
    return found != nullptr;
}

bool XmlChildElementScanner::readMarkup(Markup &kind, QByteArrayView &name)
{
    const qsizetype start = m_pos;
    if (m_pos + 1 >= m_size)
        return endReached(m_size);
    // Whatever markup begins here is told by its first nine bytes at most ("<![CDATA["), and fewer
    // bytes than that in a piece that is not the last must not be taken for an unknown one.
    if (shortOfLookahead(9))
        return needMore();
    const QByteArrayView rest(m_data + m_pos, m_size - m_pos);
    const char next = m_data[m_pos + 1];
    kind = Markup::Other;
    if (next == '!') {
        if (rest.startsWith("<!--")) {
            m_pos += 4;
            return skipPast("-->");
        }
        if (rest.startsWith("<![CDATA[")) {
            kind = Markup::CData;
            m_pos += 9;
            return skipPast("]]>");
        }
        return fail(TranslateKey("XmlDocumentTypeDeclarationNotReadTxt"), start);
    }
    if (next == '?') {
        kind = Markup::Instruction;
        m_pos += 2;
        return skipPast("?>");
    }
    const bool endTag = next == '/';
    m_pos += endTag ? 2 : 1;
    const qsizetype nameStart = m_pos;
    while (m_pos < m_size && !isNameEnd(m_data[m_pos]))
        ++m_pos;
    name = QByteArrayView(m_data + nameStart, m_pos - nameStart);
    if (name.isEmpty())
        return fail(TranslateKey("XmlStartTagMalformedTxt"), start);
    if (endTag) {
        skipBlanks();
        if (m_pos >= m_size)
            return endReached(m_size);
        if (m_data[m_pos] != '>')
            return fail(TranslateKey("XmlEndTagMalformedTxt"), m_pos);
        kind = Markup::EndTag;
        ++m_pos;
        return true;
    }
    // The rest of the tag up to ">", stepping over quoted attribute values whole.
    static const auto special = [] {
        std::array<bool, 256> table{};
        for (unsigned char c : {'"', '\'', '<', '>'})
            table[c] = true;
        return table;
    }();
    for (;;) {
        while (m_pos < m_size && !special[static_cast<unsigned char>(m_data[m_pos])])
            ++m_pos;
        if (m_pos >= m_size)
            return endReached(m_size);
        const char c = m_data[m_pos];
        if (c == '"' || c == '\'') {
            const void *close = std::memchr(m_data + m_pos + 1, c, size_t(m_size - m_pos - 1));
            if (!close)
                return endReached(m_size);
            m_pos = static_cast<const char *>(close) - m_data + 1;
            continue;
        }
        if (c == '<')
            return fail(TranslateKey("XmlStartTagMalformedTxt"), m_pos);
        kind = m_data[m_pos - 1] == '/' ? Markup::EmptyTag : Markup::StartTag;
        ++m_pos;
        return true;
    }
}

bool XmlChildElementScanner::readRoot()
{
    beginCall();
    if (!knowsEncoding())
        return false;
    if (!m_canScan)
        return fail(TranslateKey("XmlNotUtf8DocumentTxt"), 0);
    for (;;) {
        skipBlanks();
        if (m_pos >= m_size)
            return m_last ? fail(TranslateKey("XmlNoDocumentElementFoundTxt"), m_pos) : needMore();
        if (m_data[m_pos] != '<')
            return fail(TranslateKey("XmlNoDocumentElementFoundTxt"), m_pos);
        if (QByteArrayView(m_data + m_pos, m_size - m_pos).startsWith("<!DOCTYPE")) {
            if (!skipDocumentType())
                return false;
            continue;
        }
        Markup kind;
        QByteArrayView name;
        if (!readMarkup(kind, name))
            return false;
        if (kind == Markup::StartTag || kind == Markup::EmptyTag) {
            m_rootName = name.toByteArray();
            m_rootEmpty = kind == Markup::EmptyTag;
            return checkPrologAndRootTag();
        }
        if (kind == Markup::EndTag || kind == Markup::CData)
            return fail(TranslateKey("XmlNoDocumentElementFoundTxt"), m_pos);
    }
}

bool XmlChildElementScanner::checkPrologAndRootTag()
{
    // Everything up to the document element's start tag, with that tag closed at once, parses as
    // the whole document would: the declaration, comments, processing instructions, the document
    // type and the tag's attributes are checked by the parser itself.
    const qsizetype prologStart = m_prologStart - m_base;
    QByteArray prolog = m_text.mid(prologStart, m_pos - prologStart);
    if (!m_rootEmpty)
        prolog.insert(prolog.size() - 1, '/');
    if (const QString error = wholeParseError(prolog); !error.isEmpty())
        return fail(error, prologStart);
    return true;
}

bool XmlChildElementScanner::checkInstruction(qsizetype start)
{
    const QString error = wholeParseError("<r>" + m_text.mid(start, m_pos - start) + "</r>");
    return error.isEmpty() || fail(error, start);
}

bool XmlChildElementScanner::readEpilogue()
{
    const qsizetype start = m_pos;
    for (;;) {
        skipBlanks();
        if (m_pos >= m_size)
            break;
        Markup kind;
        QByteArrayView name;
        if (m_data[m_pos] != '<')
            return fail(TranslateKey("XmlContentAfterDocumentElementTxt"), m_pos);
        if (!readMarkup(kind, name))
            return m_needsMore ? false : fail(TranslateKey("XmlContentAfterDocumentElementTxt"), m_pos);
        if (kind != Markup::Other && kind != Markup::Instruction)
            return fail(TranslateKey("XmlContentAfterDocumentElementTxt"), m_pos);
    }
    // What follows the document element is checked as a whole.
    if (!m_last)
        return needMore();
    m_done = true;
    if (const QString error = wholeParseError("<r/>" + m_text.mid(start)); !error.isEmpty())
        return fail(error, start);
    return false;
}

qsizetype XmlChildElementScanner::likelyElementEnd(QByteArrayView name) const
{
    qsizetype resumeFrom = 0;
    return likelyElementEnd(name, resumeFrom);
}

qsizetype XmlChildElementScanner::likelyElementEnd(QByteArrayView name, qsizetype &resumeFrom) const
{
    const QByteArray endTag = "</" + name.toByteArray();
    auto find = [&](qsizetype from) -> qsizetype {
        if (from >= m_size)
            return -1;
        const char *found = findBytes(m_data + from, size_t(m_size - from), endTag.constData(), size_t(endTag.size()));
        return found ? found - m_data : -1;
    };
    // An end tag cut off by the end of the text is found again from here.
    resumeFrom = std::max(m_pos, m_size - endTag.size() + 1);
    for (qsizetype at = find(m_pos); at >= 0; at = find(at + 1)) {
        qsizetype after = at + endTag.size();
        while (after < m_size && isBlank(m_data[after]))
            ++after;
        if (after < m_size && m_data[after] == '>')
            return after + 1;
        if (after == m_size) {
            resumeFrom = std::min(resumeFrom, at);
            break;
        }
    }
    return -1;
}

void XmlChildElementScanner::notePendingNull(qsizetype from, qsizetype to)
{
    if (m_pending.firstNull >= 0 || from >= to)
        return;
    if (const void *null = std::memchr(m_data + from, 0, size_t(to - from)))
        m_pending.firstNull = m_base + (static_cast<const char *>(null) - m_data);
}

bool XmlChildElementScanner::awaitChildEnd(qsizetype start, QByteArrayView name)
{
    qsizetype resumeFrom = 0;
    (void)likelyElementEnd(name, resumeFrom);
    m_pending = {m_base + start, name.toByteArray(), -1};
    // The null characters are looked for where a whole text would look, once the end is found.
    notePendingNull(start, resumeFrom);
    m_pos = m_callStart = resumeFrom;
    return needMore();
}

bool XmlChildElementScanner::finishPendingChild(qsizetype &start, qsizetype &end)
{
    qsizetype resumeFrom = 0;
    const qsizetype likelyEnd = likelyElementEnd(m_pending.name, resumeFrom);
    if (likelyEnd < 0) {
        if (m_last)
            return endReached(m_size);
        notePendingNull(m_pos, resumeFrom);
        m_pos = m_callStart = resumeFrom;
        return needMore();
    }
    notePendingNull(m_pos, likelyEnd);
    start = m_pending.start - m_base;
    const qsizetype firstNull = m_pending.firstNull;
    m_pending = {};
    if (firstNull >= 0)
        return fail(TranslateKey("XmlNullCharacterInDocumentTxt"), firstNull - m_base);
    m_pos = end = likelyEnd;
    return true;
}

bool XmlChildElementScanner::skipElementContent()
{
    int depth = 1;
    while (depth > 0) {
        if (!findTagStart())
            return endReached(m_size);
        Markup inner;
        QByteArrayView innerName;
        if (!readMarkup(inner, innerName))
            return false;
        if (inner == Markup::StartTag)
            ++depth;
        else if (inner == Markup::EndTag)
            --depth;
    }
    return true;
}

bool XmlChildElementScanner::refuseNullCharacter(qsizetype from)
{
    // The parser takes a null character for the end of the text: in a part parsed on its own it
    // may end the part early where it would end the whole document (an end tag "</name\0>" passes),
    // so the part could parse although the document does not.
    const void *null = from < m_pos ? std::memchr(m_data + from, 0, size_t(m_pos - from)) : nullptr;
    return !null || fail(TranslateKey("XmlNullCharacterInDocumentTxt"), static_cast<const char *>(null) - m_data);
}

bool XmlChildElementScanner::parseChild(qsizetype start, qsizetype end, pugi::xml_parse_result &result)
{
    result = m_child.load_buffer_inplace(m_data + start, size_t(end - start), pugi::parse_default, pugi::encoding_utf8);
    return bool(result);
}

bool XmlChildElementScanner::nextChild(pugi::xml_node &element)
{
    qsizetype start = 0;
    qsizetype end = 0;
    beginCall();
    if (!findChildPart(start, end))
        return false;
    pugi::xml_parse_result result;
    if (!parseChild(start, end, result))
        return fail(QString::fromUtf8(result.description()), start + qsizetype(result.offset));
    element = m_child.document_element();
    return true;
}

bool XmlChildElementScanner::nextChildPart(qsizetype &start, qsizetype &end)
{
    beginCall();
    const QScopedValueRollback findingPart(m_findingPart, true);
    if (!findChildPart(start, end))
        return false;
    start += m_base;
    end += m_base;
    return true;
}

bool XmlChildElementScanner::findChildPart(qsizetype &start, qsizetype &end)
{
    if (m_done)
        return false;
    if (m_rootEmpty)
        return readEpilogue();
    if (m_pending.start >= 0)
        return finishPendingChild(start, end);
    for (;;) {
        const qsizetype textStart = m_pos;
        if (!findTagStart())
            return endReached(textStart);
        start = m_pos;
        Markup kind;
        QByteArrayView name;
        if (!readMarkup(kind, name))
            return false;
        if (!refuseNullCharacter(textStart))
            return false;
        if (kind == Markup::EndTag) {
            if (name != m_rootName)
                return fail(TranslateKey("XmlStartEndTagsMismatchTxt"), start);
            return readEpilogue();
        }
        if (kind == Markup::Instruction && !checkInstruction(start))
            return false;
        if (kind == Markup::Other || kind == Markup::CData || kind == Markup::Instruction)
            continue;
        if (kind == Markup::StartTag && m_mode == Mode::Quick) {
            // When the part up to the first end tag of the name parses, the element ends there: an
            // end tag inside a comment, a CDATA section, a quoted value or a nested element of the
            // same name would leave the part unfinished, and it would not parse.
            const qsizetype likelyEnd = likelyElementEnd(name);
            if (likelyEnd < 0)
                return m_findingPart && !m_last ? awaitChildEnd(start, name) : endReached(m_size);
            m_pos = likelyEnd;
        } else if (kind == Markup::StartTag && !skipElementContent()) {
            return false;
        }
        if (!refuseNullCharacter(start))
            return false;
        end = m_pos;
        return true;
    }
}
