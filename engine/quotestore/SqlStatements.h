#pragma once

#include <QList>
#include <QString>

namespace vexa::store {

// One piece of an SQL script: a statement to run, or a line comment standing
// between statements (where a script writes its directives).
struct ScriptPiece {
    enum class Kind { Statement, Comment };
    Kind kind = Kind::Statement;
    // A statement's text without its closing semicolon; a comment's text after
    // "--", trimmed.
    QString text;

    friend bool operator==(const ScriptPiece&, const ScriptPiece&) = default;
};

// Splits a script into its statements and the line comments between them, in
// order. A semicolon ends a statement unless it stands in a quoted string ('...',
// '' for a quote), a quoted name ("..."), a comment (-- to the end of the line,
// /* ... */), a dollar-quoted body ($$ ... $$, $tag$ ... $tag$) or the
// BEGIN ... END body of a CREATE TRIGGER statement (with any CASE ... END or
// BEGIN ... END inside it). Text after the last semicolon is a statement of its
// own unless it holds only blanks and comments. Comments inside a statement stay
// in its text; block comments between statements are dropped.
QList<ScriptPiece> splitSqlScript(const QString& script);

} // namespace vexa::store
