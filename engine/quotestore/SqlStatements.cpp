#include "engine/quotestore/SqlStatements.h"

#include <QStringList>

#include <algorithm>

namespace vexa::store {

namespace {

bool startsWord(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// PostgreSQL allows '$' inside a name (not first): "a$b" is one word, not a
// dollar quote.
bool continuesWord(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

class Scanner {
public:
    explicit Scanner(const QString& script) : m_text(script) {}

    QList<ScriptPiece> pieces()
    {
        while (m_at < m_text.size()) {
            step();
        }
        if (m_start >= 0) {
            endStatement(m_text.size());
        }
        return m_pieces;
    }

private:
    QChar at(qsizetype index) const { return index < m_text.size() ? m_text.at(index) : QChar(); }

    // One token: a blank, a comment, a quoted text, a word or one character.
    void step()
    {
        const QChar c = m_text.at(m_at);
        if (c.isSpace()) {
            ++m_at;
        } else if (c == QLatin1Char('-') && at(m_at + 1) == QLatin1Char('-')) {
            lineComment();
        } else if (c == QLatin1Char('/') && at(m_at + 1) == QLatin1Char('*')) {
            const qsizetype end = m_text.indexOf(QLatin1String("*/"), m_at + 2);
            m_at = end < 0 ? m_text.size() : end + 2;
        } else {
            if (m_start < 0) {
                m_start = m_at;
            }
            significant(c);
        }
    }

    void lineComment()
    {
        qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_at);
        if (end < 0) {
            end = m_text.size();
        }
        if (m_start < 0) {
            m_pieces.append({ScriptPiece::Kind::Comment, m_text.mid(m_at + 2, end - m_at - 2).trimmed()});
        }
        m_at = end;
    }

    void significant(QChar c)
    {
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quoted(c);
        } else if (c == QLatin1Char('$')) {
            dollarQuoted();
        } else if (startsWord(c) || c.isDigit()) {
            word();
        } else if (c == QLatin1Char(';') && m_depth == 0) {
            endStatement(m_at);
            ++m_at;
        } else {
            ++m_at;
        }
    }

    // A quote doubled inside the text stands for itself.
    void quoted(QChar quote)
    {
        qsizetype index = m_at + 1;
        while (index < m_text.size()) {
            if (m_text.at(index) == quote) {
                if (at(index + 1) != quote) {
                    break;
                }
                ++index;
            }
            ++index;
        }
        m_at = std::min(index + 1, m_text.size());
    }

    // $$ or $tag$ opens a body that the same tag closes; "$1" is a parameter.
    void dollarQuoted()
    {
        qsizetype index = m_at + 1;
        if (startsWord(at(index))) {
            while (index < m_text.size() && (startsWord(m_text.at(index)) || m_text.at(index).isDigit())) {
                ++index;
            }
        }
        if (at(index) != QLatin1Char('$')) {
            m_at = index;
            return;
        }
        const QString tag = m_text.mid(m_at, index + 1 - m_at);
        const qsizetype end = m_text.indexOf(tag, index + 1);
        m_at = end < 0 ? m_text.size() : end + tag.size();
    }

    // The first words tell a CREATE [TEMP] TRIGGER statement, whose body's
    // semicolons end nothing until the END that closes its BEGIN.
    void word()
    {
        qsizetype end = m_at + 1;
        while (end < m_text.size() && continuesWord(m_text.at(end))) {
            ++end;
        }
        const QString upper = m_text.mid(m_at, end - m_at).toUpper();
        m_at = end;
        if (m_leadingWords.size() < 3) {
            m_leadingWords.append(upper);
            if (upper == QLatin1String("TRIGGER") && m_leadingWords.first() == QLatin1String("CREATE") &&
                (m_leadingWords.size() == 2 || m_leadingWords.at(1) == QLatin1String("TEMP") ||
                 m_leadingWords.at(1) == QLatin1String("TEMPORARY"))) {
                m_trigger = true;
            }
        }
        if (!m_trigger) {
            return;
        }
        if (upper == QLatin1String("BEGIN") || upper == QLatin1String("CASE")) {
            ++m_depth;
        } else if (upper == QLatin1String("END") && m_depth > 0) {
            --m_depth;
        }
    }

    void endStatement(qsizetype end)
    {
        m_pieces.append({ScriptPiece::Kind::Statement, m_text.mid(m_start, end - m_start).trimmed()});
        m_start = -1;
        m_leadingWords.clear();
        m_trigger = false;
        m_depth = 0;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    // Where the statement being read starts (-1 between statements).
    qsizetype m_start = -1;
    QStringList m_leadingWords;
    bool m_trigger = false;
    // Open BEGIN and CASE words of a trigger statement.
    int m_depth = 0;
    QList<ScriptPiece> m_pieces;
};

} // namespace

QList<ScriptPiece> splitSqlScript(const QString& script)
{
    return Scanner(script).pieces();
}

} // namespace vexa::store
