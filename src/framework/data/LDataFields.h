#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "framework/data/LValue.h"

namespace LFramework {

/// A saved record lists its fields once, by name, in a member template:
///
///     template <class V> void Fields(V& field) { field("coins", _coins); field("skins", _skins); }
///
/// The same list drives writing and reading, so a field cannot be saved under one name and read
/// under another. Names are the file's keys: renaming one loses that value in old files.
/// Thrown by a codec when the file holds a value of another kind than the field: the whole file is
/// then treated as damaged, rather than loading a block that is half old and half default.
struct FieldTypeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How one kind of field becomes a document value and back. Reading is strict: an int field does
/// not take a string, a float or a value outside its range.
template <class T, class = void>
struct FieldCodec;

namespace detail {

[[noreturn]] inline void WrongKind(const char* expected, const nlohmann::json& value) {
    throw FieldTypeError(std::string("expected ") + expected + ", found " + value.type_name());
}

template <class Vec, int N>
struct Tuple {
    static nlohmann::json Write(const Vec& v) {
        nlohmann::json out = nlohmann::json::array();
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
    static void Read(const nlohmann::json& in, Vec& v) {
        if (!in.is_array() || in.size() != N) WrongKind("a tuple", in);
        Vec read{};
        for (int i = 0; i < N; ++i) FieldCodec<std::remove_cvref_t<decltype(v[i])>>::Read(in[i], read[i]);
        v = read;
    }
};

}  // namespace detail

template <>
struct FieldCodec<bool> {
    static nlohmann::json Write(bool v) { return v; }
    static void Read(const nlohmann::json& in, bool& v) {
        if (!in.is_boolean()) detail::WrongKind("a boolean", in);
        v = in.get<bool>();
    }
};

template <std::integral T>
struct FieldCodec<T, std::enable_if_t<!std::is_same_v<T, bool>>> {
    static nlohmann::json Write(T v) { return v; }
    static void Read(const nlohmann::json& in, T& v) {
        if (in.is_number_unsigned()) {
            const auto u = in.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                detail::WrongKind("a smaller integer", in);
            v = static_cast<T>(u);
        } else if (in.is_number_integer()) {
            const auto s = in.get<std::int64_t>();
            if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                detail::WrongKind("a smaller integer", in);
            v = static_cast<T>(s);
        } else {
            detail::WrongKind("an integer", in);
        }
    }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static nlohmann::json Write(T v) { return v; }
    // A float written whole (2.0) may come back as an integer from another writer; both are numbers.
    static void Read(const nlohmann::json& in, T& v) {
        if (!in.is_number()) detail::WrongKind("a number", in);
        v = in.get<T>();
    }
};

template <>
struct FieldCodec<std::string> {
    static nlohmann::json Write(const std::string& v) { return v; }
    static void Read(const nlohmann::json& in, std::string& v) {
        if (!in.is_string()) detail::WrongKind("a string", in);
        v = in.get<std::string>();
    }
};

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static nlohmann::json Write(T v) { return static_cast<Underlying>(v); }
    static void Read(const nlohmann::json& in, T& v) {
        Underlying raw{};
        FieldCodec<Underlying>::Read(in, raw);
        v = static_cast<T>(raw);
    }
};

template <>
struct FieldCodec<engine::Vector2> : detail::Tuple<engine::Vector2, 2> {};
template <>
struct FieldCodec<engine::Vector3> : detail::Tuple<engine::Vector3, 3> {};
template <>
struct FieldCodec<engine::Vector2Int> : detail::Tuple<engine::Vector2Int, 2> {};
template <>
struct FieldCodec<engine::Vector3Int> : detail::Tuple<engine::Vector3Int, 3> {};

/// Rotations are kept as (w, x, y, z), the order the quaternion is built in.
template <>
struct FieldCodec<engine::Quaternion> {
    static nlohmann::json Write(const engine::Quaternion& q) { return {q.w, q.x, q.y, q.z}; }
    static void Read(const nlohmann::json& in, engine::Quaternion& q) {
        engine::Vector4 wxyz;
        detail::Tuple<engine::Vector4, 4>::Read(in, wxyz);
        q = engine::Quaternion(wxyz[0], wxyz[1], wxyz[2], wxyz[3]);
    }
};

/// A cell saves only its value; its listeners belong to the run.
template <class T>
struct FieldCodec<LValue<T>> {
    static nlohmann::json Write(const LValue<T>& cell) { return FieldCodec<T>::Write(cell.value()); }
    static void Read(const nlohmann::json& in, LValue<T>& cell) {
        T value = cell.value();
        FieldCodec<T>::Read(in, value);
        cell.SetValue(std::move(value));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static nlohmann::json Write(const std::vector<T>& items) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& item : items) out.push_back(FieldCodec<T>::Write(item));
        return out;
    }
    static void Read(const nlohmann::json& in, std::vector<T>& items) {
        if (!in.is_array()) detail::WrongKind("an array", in);
        std::vector<T> read(in.size());
        for (std::size_t i = 0; i < read.size(); ++i) FieldCodec<T>::Read(in[i], read[i]);
        items = std::move(read);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static nlohmann::json Write(const std::map<std::string, T>& items) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : items) out[key] = FieldCodec<T>::Write(item);
        return out;
    }
    static void Read(const nlohmann::json& in, std::map<std::string, T>& items) {
        if (!in.is_object()) detail::WrongKind("a map", in);
        std::map<std::string, T> read;
        for (const auto& [key, item] : in.items()) FieldCodec<T>::Read(item, read[key]);
        items = std::move(read);
    }
};

/// Writes each listed field under its name.
class FieldWriter {
public:
    template <class T>
    void operator()(const char* name, const T& field) {
        document[name] = FieldCodec<T>::Write(field);
    }
    nlohmann::json document = nlohmann::json::object();
};

/// Reads each listed field that the document holds; a field it lacks keeps the value the record
/// had, which is how a file from an older version loads with the newer field's default.
class FieldReader {
public:
    explicit FieldReader(const nlohmann::json& document) : _document(document) {}
    template <class T>
    void operator()(const char* name, T& field) {
        if (auto it = _document.find(name); it != _document.end()) FieldCodec<T>::Read(*it, field);
    }

private:
    const nlohmann::json& _document;
};

/// Any record that lists its fields is a map of them, so records nest.
template <class T>
struct FieldCodec<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<FieldWriter&>()))>> {
    static nlohmann::json Write(const T& record) {
        FieldWriter writer;
        const_cast<T&>(record).Fields(writer);  // the writer only reads the fields
        return std::move(writer.document);
    }
    static void Read(const nlohmann::json& in, T& record) {
        if (!in.is_object()) detail::WrongKind("a record", in);
        FieldReader reader(in);
        record.Fields(reader);
    }
};

}  // namespace LFramework
