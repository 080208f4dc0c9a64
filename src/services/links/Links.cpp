/*
 * Turns the JSON text of the links into a Links value, gathering faults along the way so that one
 * run can report several. The throwing Read calls the collecting one, which loads the resource and
 * hands its text to Parse, where a LinksReader checks the members one by one. A result is returned
 * only when the reader added no fault; otherwise the caller gets nullopt and finds the reasons in
 * the shared DataErrors.
 */
#include "services/links/Links.h"

#include <nlohmann/json.hpp>

#include "core/JsonData.h"
#include "core/ResourceLoader.h"

namespace Tallgrass::Services::Links {
namespace {

using nlohmann::json;

// Reads the members of the file, adding a fault at the key's place for each that
// cannot be used, and going on to the next.
class LinksReader {
public:
    // The text and the error list are not copied, so both must outlive the reader; Parse uses it
    // as a temporary within one expression.
    LinksReader(std::string_view linksText, std::string file, DataErrors& found)
        : text(linksText), fileName(std::move(file)), errors(found) {}

    std::optional<Links> Read() {
        const auto root = errors.Collect([&] { return ParseJsonData(text, fileName); });
        if (!root) return std::nullopt;
        if (!root->is_object()) {
            errors.Add(DataError(fileName, "must be one JSON object of links"));
            return std::nullopt;
        }
        // The caller's list may already hold faults from elsewhere, so only growth from this count
        // on marks these links as unusable.
        const std::size_t faultsBefore = errors.Count();
        Links links;
        links.storePagePrefix = Address(*root, "storePagePrefix");
        links.appId = Address(*root, "appId");
        links.community = Address(*root, "community");
        links.credits = Credits(*root);
        if (errors.Count() != faultsBefore) return std::nullopt;
        return links;
    }

private:
    void Add(const std::string& key, const std::string& problem) {
        // Dumping the key as JSON adds its quotes, so appId is searched for as "appId" and does
        // not match inside a longer word. The first match gives the place; with no match the place
        // is the start of the text.
        const std::size_t at = text.find(json(key).dump());
        const TextPlace place = PlaceInText(text, at == std::string_view::npos ? 0 : at);
        errors.Add(DataError(fileName, place.line, place.column, key, problem));
    }

    std::string Address(const json& root, const std::string& key) {
        auto member = root.find(key);
        if (member == root.end()) {
            errors.Add(DataError(fileName, "has no \"" + key + "\" (an empty text when there is none)"));
            return {};
        }
        if (!member->is_string()) {
            Add(key, "must hold a text, not " + std::string(member->type_name()));
            return {};
        }
        // An empty text passes here without a fault, as it is the way to say there is no such
        // address.
        return member->get<std::string>();
    }

    std::vector<CreditLink> Credits(const json& root) {
        auto credits = root.find("credits");
        if (credits == root.end() || !credits->is_array()) {
            if (credits == root.end())
                errors.Add(DataError(fileName, "has no \"credits\" (a list of name and address)"));
            else
                Add("credits", "must hold a list of name and address, not " + std::string(credits->type_name()));
            return {};
        }
        std::vector<CreditLink> result;
        for (std::size_t i = 0; i < credits->size(); ++i) {
            const json& entry = (*credits)[i];
            // For an entry that is not an object both iterators are mere placeholders; the test
            // below checks is_object first and so never dereferences them.
            auto name = entry.is_object() ? entry.find("name") : entry.end();
            auto address = entry.is_object() ? entry.find("address") : entry.end();
            const bool usable = entry.is_object() && name != entry.end() && name->is_string() &&
                                !name->get<std::string>().empty() && address != entry.end() && address->is_string();
            if (!usable) {
                // The place is that of the "credits" key, so the message carries the entry's
                // number, counted from 1. Later entries are still checked, though this fault
                // already makes Read return nullopt.
                Add("credits", "has an entry (#" + std::to_string(i + 1) + ") without a text \"name\" and \"address\"");
                continue;
            }
            result.push_back({name->get<std::string>(), address->get<std::string>()});
        }
        return result;
    }

    std::string_view text;
    std::string fileName;
    DataErrors& errors;
};

}  // namespace

std::string Links::StorePage() const { return storePagePrefix.empty() || appId.empty() ? "" : storePagePrefix + appId; }

Links Links::Read() {
    DataErrors errors;
    auto links = Read(errors);
    errors.ThrowIfAny();
    // The dereference relies on every nullopt having come with a recorded fault, which ThrowIfAny
    // has then thrown.
    return std::move(*links);
}

std::optional<Links> Links::Read(DataErrors& errors) {
    const auto resource = errors.Collect([] { return ResourceLoader::Registered().LoadText(Resource); });
    if (!resource) return std::nullopt;
    return Parse(resource->text, resource->fileName, errors);
}

std::optional<Links> Links::Parse(std::string_view text, const std::string& fileName, DataErrors& errors) {
    return LinksReader(text, fileName, errors).Read();
}

}  // namespace Tallgrass::Services::Links
