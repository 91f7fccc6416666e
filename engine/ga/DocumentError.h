#pragma once

#include "engine/common/EngineError.h"

#include <string>

namespace vexa::ga {

// What the document layer throws, one of the engine's errors (number 0). Every
// failure of a template, a bookmark or the output folder comes as this type; its
// text is a whole sentence that a window can show as it is, and the kind lets a
// caller skip what it may skip (a missing bookmark in a drawing) and stop on the rest.
class DocumentError : public EngineError {
public:
    enum class Kind {
        TemplateMissing, // the template file does not exist or cannot be opened
        TemplateInvalid, // not a zip archive, or not a word-processing document inside
        BookmarkMissing, // no bookmark of that name in the document
        OutputFolder,    // the output folder cannot be created or written
        SaveFailed,      // writing the document failed (disk full, I/O error)
        AppendFailed,    // the appended document refers to parts that cannot be carried over
    };

    DocumentError(Kind kind, const std::string& message) : EngineError(message, 0), m_kind(kind) {}

    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

} // namespace vexa::ga
