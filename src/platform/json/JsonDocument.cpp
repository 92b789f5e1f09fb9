#include "platform/json/JsonDocument.h"

#include <QLocale>

#include <simdjson.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>

namespace Dravik::VelantoConnect {

namespace dom = simdjson::dom;

/// Moves the parser's handles, each a document and a position in it, in and out of our opaque ones.
struct JsonAccess
{
    template <typename Handle>
    static Handle Load(const std::uintptr_t (&opaque)[2])
    {
        return std::bit_cast<Handle>(opaque);
    }

    template <typename Handle>
    static void Store(const Handle& handle, std::uintptr_t (&opaque)[2])
    {
        static_assert(sizeof(Handle) == sizeof(opaque) && std::is_trivially_copyable_v<Handle>);
        std::memcpy(opaque, &handle, sizeof(opaque));
    }

    static JsonValue Wrap(dom::element element)
    {
        JsonValue value;
        Store(element, value.m_handle);
        return value;
    }

    /// The value as a T, when it is one.
    template <typename T>
    static std::optional<T> As(const JsonValue& value)
    {
        T result;
        if (!value.m_handle[0] || Load<dom::element>(value.m_handle).get(result) != simdjson::SUCCESS)
            return std::nullopt;
        return result;
    }

    template <typename Item, typename Container>
    static JsonRange<Item> Range(const JsonValue& value)
    {
        JsonRange<Item> range;
        if (const auto container = As<Container>(value)) {
            Store(container->begin(), range.m_position);
            Store(container->end(), range.m_end);
        }
        return range;
    }
};

template <>
JsonValue JsonRange<JsonValue>::operator*() const
{
    return JsonAccess::Wrap(*JsonAccess::Load<dom::array::iterator>(m_position));
}

template <>
JsonRange<JsonValue>& JsonRange<JsonValue>::operator++()
{
    JsonAccess::Store(++JsonAccess::Load<dom::array::iterator>(m_position), m_position);
    return *this;
}

template <>
JsonMember JsonRange<JsonMember>::operator*() const
{
    const auto member = JsonAccess::Load<dom::object::iterator>(m_position);
    return {member.key(), JsonAccess::Wrap(member.value())};
}

template <>
JsonRange<JsonMember>& JsonRange<JsonMember>::operator++()
{
    JsonAccess::Store(++JsonAccess::Load<dom::object::iterator>(m_position), m_position);
    return *this;
}

JsonValue::Kind JsonValue::GetKind() const
{
    if (!m_handle[0])
        return Kind::Null;
    switch (JsonAccess::Load<dom::element>(m_handle).type()) {
    case dom::element_type::ARRAY:
        return Kind::Array;
    case dom::element_type::OBJECT:
        return Kind::Object;
    case dom::element_type::STRING:
        return Kind::String;
    case dom::element_type::BOOL:
        return Kind::Bool;
    case dom::element_type::NULL_VALUE:
        return Kind::Null;
    default:
        return Kind::Number;
    }
}

std::optional<bool> JsonValue::AsBool() const
{
    if (const auto value = JsonAccess::As<bool>(*this))
        return value;
    if (AsUtf8() == "true" || AsUtf8() == "false")
        return AsUtf8() == "true";
    if (const auto number = AsNumber())
        return *number != 0;
    return std::nullopt;
}

std::optional<std::int64_t> JsonValue::AsInteger() const
{
    if (const auto value = JsonAccess::As<std::int64_t>(*this))
        return value;
    bool isInteger = false;
    if (const qint64 value = IsString() ? AsText().toLongLong(&isInteger) : 0; isInteger)
        return value;
    if (const auto number = AsNumber(); number && std::abs(*number) < 0x1p63)
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

std::optional<double> JsonValue::AsNumber() const
{
    if (const auto value = JsonAccess::As<double>(*this))
        return value;
    bool isNumber = false;
    const double value = IsString() ? AsText().toDouble(&isNumber) : 0;
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString JsonValue::AsText() const
{
    if (IsNull())
        return {};
    if (IsString())
        return QString::fromUtf8(AsUtf8());
    // The parser would print 0.1 with seventeen digits.
    const auto element = JsonAccess::Load<dom::element>(m_handle);
    if (element.type() == dom::element_type::DOUBLE)
        return QString::number(*AsNumber(), 'g', QLocale::FloatingPointShortest);
    return QString::fromStdString(simdjson::minify(element));
}

std::string_view JsonValue::AsUtf8() const
{
    return JsonAccess::As<std::string_view>(*this).value_or("");
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    for (const JsonMember member : Members()) {
        if (member.Key == key)
            return member.Value;
    }
    return {};
}

JsonValue JsonValue::operator[](int index) const
{
    for (const JsonValue element : Elements()) {
        if (index-- == 0)
            return element;
    }
    return {};
}

std::size_t JsonValue::Size() const
{
    // The parser keeps a count of 24 bits, full for a longer container, which is then counted.
    const auto counted = [](const auto& container) {
        std::size_t count = container.size();
        if (count == simdjson::internal::JSON_COUNT_MASK)
            count = std::size_t(std::distance(container.begin(), container.end()));
        return count;
    };
    if (const auto array = JsonAccess::As<dom::array>(*this))
        return counted(*array);
    const auto object = JsonAccess::As<dom::object>(*this);
    return object ? counted(*object) : 0;
}

JsonRange<JsonValue> JsonValue::Elements() const
{
    return JsonAccess::Range<JsonValue, dom::array>(*this);
}

JsonRange<JsonMember> JsonValue::Members() const
{
    return JsonAccess::Range<JsonMember, dom::object>(*this);
}

struct JsonDocument::Storage
{
    dom::document Document;
};

JsonDocument::JsonDocument(const QByteArray& text)
    : m_storage(std::make_unique<Storage>())
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string_view json(text.constData(), static_cast<std::size_t>(text.size()));
    if (json.starts_with(ByteOrderMark))
        json.remove_prefix(ByteOrderMark.size());

    // The parser reads a little past the end, so the text is copied unless there is room for that.
    const auto spare = static_cast<std::size_t>(std::max<qsizetype>(0, text.capacity() - text.size()));
    static_assert(Padding >= simdjson::SIMDJSON_PADDING);
    simdjson::padded_string copy;
    if (spare < simdjson::SIMDJSON_PADDING) {
        copy = simdjson::padded_string(json);
        json = copy;
    }
    const auto check = [](simdjson::error_code error) {
        if (error == simdjson::MEMALLOC)
            throw JsonMemoryError(simdjson::error_message(error));
        if (error)
            throw JsonError(simdjson::error_message(error));
    };
    dom::parser parser;
    // The parser's positions are 32 bits wide.
    if (json.size() > parser.max_capacity())
        check(simdjson::CAPACITY);
    check(parser.allocate(std::max(json.size(), dom::MINIMAL_DOCUMENT_CAPACITY)));
    check(parser.implementation->stage1(reinterpret_cast<const std::uint8_t*>(json.data()), json.size(),
                                        simdjson::stage1_mode::regular));
    // The document's room follows what the text holds rather than its length alone, for which the parser
    // would reserve eight bytes of tape and more for each byte. Each token takes two words of tape at most
    // (a number), and each string five bytes beside its own (its length and its end). Strings take three
    // bytes of text at least, with their quotes and what parts them, but a lone string at the root only two:
    // hence the five more. The padding takes the last block that the parser copies beyond a string's end,
    // which is as wide as the widest registers (64 bytes).
    const std::size_t tokens = parser.implementation->n_structural_indexes;
    const std::size_t tapeWords = std::min(json.size() + 3, 2 * tokens + 2) + 64;
    const std::size_t stringBytes =
        std::min(5 * json.size() / 3 + 5, json.size() + 5 * tokens) + simdjson::SIMDJSON_PADDING;
    dom::document& document = m_storage->Document;
    document.tape.reset(new (std::nothrow) std::uint64_t[tapeWords]);
    document.string_buf.reset(new (std::nothrow) std::uint8_t[stringBytes]);
    if (!document.tape || !document.string_buf)
        check(simdjson::MEMALLOC);
    check(parser.implementation->stage2(document));
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const
{
    return JsonAccess::Wrap(m_storage->Document.root());
}

} // namespace Dravik::VelantoConnect
