/*
 * Builds the core library's generic type names by wrapping each argument in its own qualified
 * bracket, and reduces such names to a form that can be compared. For the second job a small
 * recursive parser copies a name piece by piece and leaves out the library part of each argument.
 * Its two methods call each other and share one read position. Text outside the grammar makes the
 * parse fail, and the caller then gets the name back as it was.
 */
#include "foundation/nrbf/system_type_names.h"

#include <optional>

namespace nrbf {

std::string QualifiedArgument(std::string_view typeName) {
    std::string out = "[";
    out += typeName;
    out += ", ";
    out += kCoreLibrary;
    out += "]";
    return out;
}

std::string ListTypeName(std::string_view elementType) {
    return "System.Collections.Generic.List`1[" + QualifiedArgument(elementType) + "]";
}

std::string DictionaryTypeName(std::string_view keyType, std::string_view valueType) {
    // No space follows the comma between arguments, while the one before the library name has a
    // space; the text goes on the wire, so both must stay exact.
    return "System.Collections.Generic.Dictionary`2[" + QualifiedArgument(keyType) + "," +
           QualifiedArgument(valueType) + "]";
}

std::string KeyValuePairTypeName(std::string_view keyType, std::string_view valueType) {
    return "System.Collections.Generic.KeyValuePair`2[" + QualifiedArgument(keyType) + "," +
           QualifiedArgument(valueType) + "]";
}

std::string EqualityComparerTypeName(std::string_view keyType) {
    return "System.Collections.Generic.GenericEqualityComparer`1[" + QualifiedArgument(keyType) +
           "]";
}

namespace {

// Recursive descent over: name [ '[' arg (',' arg)* ']' ] ( '[]' )*
// where arg is '[' name [',' qualifier] ']'.
class TypeNameParser {
  public:
    explicit TypeNameParser(std::string_view text) : _text(text) {}

    std::optional<std::string> Parse() {
        std::string out;
        // Text left over is a failure too: "A[,]" stops at the bracket after "A", so it gives no
        // result instead of a shortened name.
        if (!Name(out, 0) || _at != _text.size()) {
            return std::nullopt;
        }
        return out;
    }

  private:
    // The outermost name is depth 0, so arguments nested eight deep still parse and a ninth level
    // fails, which bounds the recursion.
    static constexpr int kMaxDepth = 8;

    // At the end of the text the slice is empty and matches nothing, so callers need no bounds
    // check of their own.
    bool Peek(std::string_view what) const { return _text.substr(_at, what.size()) == what; }

    bool Name(std::string& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        std::size_t start = _at;
        while (_at < _text.size() && _text[_at] != '[' && _text[_at] != ']' && _text[_at] != ',') {
            ++_at;
        }
        if (_at == start) {
            return false;
        }
        out += _text.substr(start, _at - start);
        // Two brackets open an argument list, while "[]" marks an array. Only the outer bracket is
        // consumed here, because Arguments expects to find each argument's own "[".
        if (Peek("[[")) {
            ++_at;
            out += '[';
            if (!Arguments(out, depth)) {
                return false;
            }
        }
        while (Peek("[]")) {
            _at += 2;
            out += "[]";
        }
        return true;
    }

    bool Arguments(std::string& out, int depth) {
        // Traced on "D[[A, x],[B, y]]": the first round emits "[A]", the comma starts a second
        // that emits "[B]", and the closing bracket ends the list, giving "D[[A],[B]]".
        for (bool first = true;; first = false) {
            if (!first) {
                if (!Peek(",")) {
                    break;
                }
                ++_at;
                out += ',';
            }
            if (!Peek("[")) {
                return false;
            }
            ++_at;
            out += '[';
            if (!Name(out, depth + 1)) {
                return false;
            }
            if (Peek(",")) {  // the argument's library qualifier: dropped
                while (_at < _text.size() && _text[_at] != ']' && _text[_at] != '[') {
                    ++_at;
                }
            }
            if (!Peek("]")) {
                return false;
            }
            ++_at;
            out += ']';
        }
        if (!Peek("]")) {
            return false;
        }
        ++_at;
        out += ']';
        return true;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace

std::string ComparableTypeName(std::string_view typeName) {
    if (typeName.find('[') == std::string_view::npos) {
        return std::string(typeName);
    }
    return TypeNameParser(typeName).Parse().value_or(std::string(typeName));
}

}  // namespace nrbf
