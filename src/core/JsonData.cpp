#include "core/JsonData.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tallgrass {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Builds an ordered_json from the parser's events, appending each member to its
// object and finding repeated keys through an index of each open object.
class OrderedJsonBuilder {
public:
    using number_integer_t = OrderedJson::number_integer_t;
    using number_unsigned_t = OrderedJson::number_unsigned_t;
    using number_float_t = OrderedJson::number_float_t;
    using string_t = OrderedJson::string_t;
    using binary_t = OrderedJson::binary_t;

    OrderedJson Result() { return std::move(root); }

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(number_integer_t value) { return Value(value); }
    bool number_unsigned(number_unsigned_t value) { return Value(value); }
    bool number_float(number_float_t value, const string_t&) { return Value(value); }
    bool string(string_t& value) { return Value(std::move(value)); }
    bool binary(binary_t& value) { return Value(OrderedJson::binary(std::move(value))); }

    bool start_object(std::size_t) {
        Value(OrderedJson::object());
        open.push_back(last);
        keys.emplace_back();
        return true;
    }
    bool key(string_t& name) {
        auto& members = static_cast<OrderedJson::object_t::Container&>(open.back()->get_ref<OrderedJson::object_t&>());
        auto [at, added] = keys.back().try_emplace(name, members.size());
        if (added) members.emplace_back(std::move(name), nullptr);
        member = &members[at->second].second;
        return true;
    }
    bool end_object() {
        open.pop_back();
        keys.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Value(OrderedJson::array());
        open.push_back(last);
        keys.emplace_back();
        return true;
    }
    bool end_array() { return end_object(); }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        if (const auto* syntax = dynamic_cast<const OrderedJson::parse_error*>(&error)) throw *syntax;
        if (const auto* range = dynamic_cast<const OrderedJson::out_of_range*>(&error)) throw *range;
        if (const auto* type = dynamic_cast<const OrderedJson::type_error*>(&error)) throw *type;
        if (const auto* other = dynamic_cast<const OrderedJson::other_error*>(&error)) throw *other;
        throw *static_cast<const OrderedJson::invalid_iterator*>(&error);
    }

private:
    // Puts the value where the parser stands: the root, the end of the open array, or
    // the member whose key came last.
    bool Value(OrderedJson value) {
        if (open.empty()) {
            root = std::move(value);
            last = &root;
        } else if (open.back()->is_array()) {
            auto& items = open.back()->get_ref<OrderedJson::array_t&>();
            items.push_back(std::move(value));
            last = &items.back();
        } else {
            *member = std::move(value);
            last = member;
        }
        return true;
    }

    OrderedJson root;
    OrderedJson* last = nullptr;
    OrderedJson* member = nullptr;
    // The open containers, innermost last; an object's members move only when a member
    // is added to it, which cannot happen while one of them is open.
    std::vector<OrderedJson*> open;
    std::vector<std::unordered_map<std::string, std::size_t>> keys;  // of each open object
};

}  // namespace

OrderedJson ParseOrderedJson(std::string_view text) {
    OrderedJsonBuilder builder;
    OrderedJson::sax_parse(text, &builder);
    return builder.Result();
}

TextPlace PlaceInText(std::string_view text, std::size_t offset) {
    TextPlace place;
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

TextPlaces::TextPlaces(std::string_view text) : size(text.size()), lineStarts{0} {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts.push_back(i + 1);
}

TextPlace TextPlaces::At(std::size_t offset) const {
    offset = std::min(offset, size);
    const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const std::size_t line = static_cast<std::size_t>(next - lineStarts.begin());
    return {static_cast<int>(line), static_cast<int>(offset - lineStarts[line - 1] + 1)};
}

namespace {

// Walks the top level of a JSON text that the parser has accepted, without reading it
// again: `onTop` hears every string and every other value that starts at depth 1,
// with where it starts and ends (a container's end is its start).
template <typename OnTop>
void WalkTopLevel(std::string_view text, OnTop&& onTop) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (depth == 1) onTop(start, std::min(i + 1, text.size()));
        } else if (c == '[' || c == '{') {
            if (depth == 1) onTop(i, i);
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (depth == 1 && c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ',' && c != ':') {
            const std::size_t start = i;
            while (i + 1 < text.size() && std::string_view(" \t\r\n,:]}").find(text[i + 1]) == std::string_view::npos) ++i;
            onTop(start, i + 1);
        }
    }
}

// Where the root value starts; a byte-order mark before it is no part of it.
std::size_t RootStart(std::string_view text) {
    const std::size_t bom = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    return text.find_first_not_of(" \t\r\n", bom);
}

}  // namespace

std::vector<std::size_t> ElementOffsets(std::string_view text) {
    std::vector<std::size_t> offsets;
    const std::size_t root = RootStart(text);
    if (root == std::string_view::npos || text[root] != '[') return offsets;
    WalkTopLevel(text, [&](std::size_t start, std::size_t) { offsets.push_back(start); });
    return offsets;
}

std::unordered_map<std::string, std::size_t> MemberOffsets(std::string_view text) {
    std::unordered_map<std::string, std::size_t> offsets;
    const std::size_t root = RootStart(text);
    if (root == std::string_view::npos || text[root] != '{') return offsets;
    bool key = true;  // members alternate: a key, then its value
    WalkTopLevel(text, [&](std::size_t start, std::size_t end) {
        const bool isKey = key;
        key = !key;
        if (!isKey || text[start] != '"') return;
        const std::string_view token = text.substr(start, end - start);
        std::string name;
        if (token.find('\\') == std::string_view::npos) {
            if (token.size() < 2) return;
            name = std::string(token.substr(1, token.size() - 2));
        } else {
            const auto decoded = nlohmann::json::parse(token, nullptr, false);
            if (!decoded.is_string()) return;
            name = decoded.get<std::string>();
        }
        offsets.try_emplace(std::move(name), start);
    });
    return offsets;
}

TextPlace MemberPlaces::Of(const std::string& key) {
    if (!offsets) {
        offsets.emplace(MemberOffsets(text));
        places.emplace(text);
    }
    const auto found = offsets->find(key);
    return places->At(found == offsets->end() ? 0 : found->second);
}

void Detail::ThrowJsonDataError(std::string_view text, const std::string& fileName,
                                const nlohmann::json::exception& error) {
    std::size_t at = 0;
    if (const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        // The library counts the byte after the fault; the place is the byte itself.
        at = syntax->byte > 0 ? syntax->byte - 1 : 0;
    } else {
        // A number out of range carries no position, only its text: "... parsing '1e999'".
        const std::string message = error.what();
        const auto open = message.rfind(" '");
        const auto close = message.rfind('\'');
        if (open != std::string::npos && close != std::string::npos && close > open + 2) {
            const auto found = text.find(message.substr(open + 2, close - open - 2));
            if (found != std::string_view::npos) at = found;
        }
    }
    const TextPlace place = PlaceInText(text, at);
    const std::string value(text.substr(std::min(at, text.size()), at < text.size() ? 1 : 0));
    throw DataError(fileName, place.line, place.column, value, std::string("is not valid JSON: ") + error.what());
}

}  // namespace Tallgrass
