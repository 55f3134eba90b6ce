#pragma once

#include <string>
#include <string_view>

// The names that a header needs to declare a component's Describe, a codec of its own types or a value kept as JSON,
// without the whole of Fields.h: only the .cpp that fills the fields, or that keeps a record of its own, includes that.
namespace engine {

class Fields;
class FieldSource;
class Json;

// How one type is read from JSON, written to it, and re-pointed in a clone; Fields.h tells which types it covers.
template <class T>
struct FieldCodec;

// For saved data and plain files: any type that a field may have, except references.
template <class T>
Json ToJson(const T& value);
// Throws a ContentError that starts with `place`; the value may then be half read.
template <class T>
void FromJson(T& value, const Json& json, std::string_view place);

// The plain values that saves keep most are converted by Fields.cpp alone, so that what keeps one needs no more
// than this header.
extern template Json ToJson(const bool&);
extern template Json ToJson(const int&);
extern template Json ToJson(const float&);
extern template Json ToJson(const std::string&);
extern template void FromJson(bool&, const Json&, std::string_view);
extern template void FromJson(int&, const Json&, std::string_view);
extern template void FromJson(float&, const Json&, std::string_view);
extern template void FromJson(std::string&, const Json&, std::string_view);

}  // namespace engine
