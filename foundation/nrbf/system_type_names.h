#pragma once
// The names the runtime's core library gives its collection types on the wire, and the
// comparison form of a type name (generic arguments without their library qualifiers), so
// that a reader matches a list of ints however the writer qualified its arguments.

#include <string>
#include <string_view>

namespace nrbf {

// The core library's qualifier, as it appears inside generic arguments.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// "System.Int32" -> "[System.Int32, mscorlib, ...]": one qualified generic argument.
std::string QualifiedArgument(std::string_view typeName);

std::string ListTypeName(std::string_view elementType);
std::string DictionaryTypeName(std::string_view keyType, std::string_view valueType);
std::string KeyValuePairTypeName(std::string_view keyType, std::string_view valueType);
std::string EqualityComparerTypeName(std::string_view keyType);

// Strips the library qualifiers of generic arguments, at any depth:
// "List`1[[System.Int32, mscorlib, ...]]" -> "List`1[[System.Int32]]". A name that does
// not parse comes back unchanged.
std::string ComparableTypeName(std::string_view typeName);

}  // namespace nrbf
