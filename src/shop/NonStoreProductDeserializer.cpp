/*
 * Reads the JSON product catalog into records and reports each fault with its place in the text.
 * Deserialize loads the resource and hands its text to Parse, which runs a new CatalogReader over
 * it. The reader walks the array once, and ReadProduct gathers id, payment, payouts, frequency and
 * expiry, adding faults to the shared DataErrors as it goes. The overloads without a DataErrors
 * throw the gathered faults instead of returning partial results.
 */
#include "shop/NonStoreProductDeserializer.h"

#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "core/DataErrors.h"
#include "core/JsonData.h"
#include "core/KeptReading.h"
#include "core/Quote.h"
#include "core/Extensions.h"
#include "core/ResourceLoader.h"
#include "shop/GemPayment.h"
#include "shop/PayoutDataCheck.h"

namespace Tallgrass::Models::Shop {
namespace {

using nlohmann::json;

// Reads on past a broken product, and past a broken part of one, so every fault of the
// catalog is reported; only a product without a fault becomes a record.
class CatalogReader {
public:
    // Keeps a view of the text and a reference to the errors, so both must outlive the reader.
    CatalogReader(std::string_view catalogText, std::string file, DataErrors& found)
        : text(catalogText), fileName(std::move(file)), errors(found) {}

    std::vector<NonStoreProductData> Read() {
        const auto root = errors.Collect([&] { return ParseJsonData(text, fileName); });
        if (!root) return {};
        if (!root->is_array()) {
            // No element offsets exist yet, so Add falls back to offset 0, the start of the text.
            Add(0, "", "the catalog must be an array of products");
            return {};
        }
        // Entry i is the offset of product i, which lets a fault found in the parsed JSON be
        // placed in the source text.
        offsets = ElementOffsets(text);
        places.emplace(text);
        std::vector<NonStoreProductData> records;
        for (std::size_t i = 0; i < root->size(); ++i)
            if (auto record = ReadProduct((*root)[i], i)) records.push_back(std::move(*record));
        return records;
    }

private:
    void Add(std::size_t index, const std::string& value, const std::string& problem) {
        const std::size_t offset = index < offsets.size() ? offsets[index] : 0;
        const TextPlace place = places ? places->At(offset) : PlaceInText(text, offset);
        errors.Add(DataError(fileName, place.line, place.column, value, problem));
    }

    std::optional<NonStoreProductData> ReadProduct(const json& element, std::size_t index) {
        // Counted from 1 for the reader of the message: index 0 becomes "#1". It stands in for the
        // id until one has been read.
        const std::string label = "#" + std::to_string(index + 1);
        if (!element.is_object()) {
            Add(index, label, "product must be an object");
            return std::nullopt;
        }
        auto id = element.find("Id");
        if (id == element.end() || !id->is_string()) {
            Add(index, label, "product has no text \"Id\"");
            return std::nullopt;
        }
        // Taken before the duplicate check, so a repeated id also keeps this product out of the
        // records.
        const std::size_t faultsBefore = errors.Count();
        const std::string productId = id->get<std::string>();
        // An id is entered even if its product later proves faulty, so a second product using it
        // is still reported.
        if (!ids.insert(productId).second) Add(index, productId, "is the id of an earlier product too; ids must be unique");

        NonStoreProductData record;
        record.SetId(productId);
        record.SetPaymentMethod(ReadPayment(element, index, productId));
        record.SetPayouts(ReadPayouts(element, index, productId));
        if (auto frequency = element.find("UpdateFrequency"); frequency != element.end()) {
            // The integer test precedes the conversions, so 1.5 or "1" is refused here, and the
            // range test keeps the enum cast within 0 to 2.
            if (!frequency->is_number_integer() || frequency->get<long long>() < 0 || frequency->get<long long>() > 2)
                Add(index, productId, "has an \"UpdateFrequency\" that is not 0, 1 or 2");
            else
                record.SetUpdateFrequency(static_cast<ProductUpdateFrequency>(frequency->get<int>()));
        }
        if (auto expire = element.find("ExpireDate"); expire != element.end()) {
            if (!expire->is_string() || !Helpers::Extensions::TryParseDateWithCultureInfo(expire->get<std::string>()))
                Add(index, productId, "has an \"ExpireDate\" that is not \"dd.MM.yyyy HH:mm:ss\"");
            else
                record.SetExpireDate(expire->get<std::string>());
        }
        // The helpers return null or a shortened list on a fault; comparing the counts here keeps
        // such a half-filled record from being returned.
        if (errors.Count() != faultsBefore) return std::nullopt;
        return record;
    }

    // Null, with the fault added, when the payment cannot be used.
    std::shared_ptr<IPayment> ReadPayment(const json& element, std::size_t index, const std::string& productId) {
        auto payment = element.find("PaymentMethod");
        if (payment == element.end() || !payment->is_object()) {
            Add(index, productId, "has no object \"PaymentMethod\"");
            return nullptr;
        }
        auto amount = payment->find("Amount");
        if (amount == payment->end() || !amount->is_number_integer()) {
            Add(index, productId, "has a \"PaymentMethod\" without an integer \"Amount\"");
            return nullptr;
        }
        // The JSON library stores non-negative integers it parses as unsigned and negative ones as
        // signed, so each branch needs only one bound. 3000000000 is unsigned and exceeds
        // 2147483647, so it does not fit.
        const bool fits = amount->is_number_unsigned()
                              ? amount->get<unsigned long long>() <= std::numeric_limits<std::int32_t>::max()
                              : amount->get<long long>() >= std::numeric_limits<std::int32_t>::min();
        if (!fits) {
            Add(index, productId, "has an \"Amount\" outside the 32-bit range");
            return nullptr;
        }
        // A free product pays out again and again, and a negative price pays the buyer.
        if (amount->get<long long>() <= 0) {
            Add(index, productId, "has an \"Amount\" that is not a positive number of gems");
            return nullptr;
        }
        // The amount is now between 1 and 2147483647, so the narrowing loses nothing.
        return std::make_shared<GemPayment>(amount->get<std::int32_t>());
    }

    // The usable payouts; each that is not is added as a fault.
    std::vector<PayoutData> ReadPayouts(const json& element, std::size_t index, const std::string& productId) {
        auto payouts = element.find("Payouts");
        if (payouts == element.end() || !payouts->is_array()) {
            Add(index, productId, "has no array \"Payouts\"");
            return {};
        }
        std::vector<PayoutData> result;
        for (std::size_t p = 0; p < payouts->size(); ++p) {
            const json& payout = (*payouts)[p];
            const std::string which = "payout " + std::to_string(p + 1);
            if (!payout.is_object()) {
                Add(index, productId, "has a " + which + " that is not an object");
                // Skips only this payout, so the ones after it are still checked.
                continue;
            }
            auto type = payout.find("Type");
            auto data = payout.find("Data");
            if (type == payout.end() || !type->is_string() || data == payout.end() || !data->is_string()) {
                Add(index, productId, "has a " + which + " without text \"Type\" and \"Data\"");
                continue;
            }
            PayoutData payoutData{type->get<std::string>(), data->get<std::string>()};
            // Checks the data against its kind while reading, before a payout can be bought; the
            // message needs both strings, so the move into the result comes afterwards.
            if (auto problem = PayoutDataProblem(payoutData)) {
                Add(index, productId,
                    "has a " + which + " (" + Quoted(payoutData.Type) + ") whose \"Data\" " + Quoted(payoutData.Data) + " " +
                        *problem);
                continue;
            }
            result.push_back(std::move(payoutData));
        }
        return result;
    }

    std::string_view text;
    std::string fileName;
    DataErrors& errors;
    std::vector<std::size_t> offsets;
    // Empty until the text is known to be a JSON array; Add searches the text directly while it
    // is.
    std::optional<TextPlaces> places;
    // Ids seen so far in this catalog; each reading starts with an empty set.
    std::set<std::string> ids;
};

}  // namespace

std::vector<NonStoreProductData> NonStoreProductDeserializer::Deserialize(const std::string& path) {
    ResourceLoader::Registered().LoadText(path);  // a resource that does not load throws as it is
    DataErrors errors;
    auto records = Deserialize(path, errors);
    errors.ThrowIfAny();
    return records;
}

std::vector<NonStoreProductData> NonStoreProductDeserializer::Parse(std::string_view text, const std::string& fileName) {
    DataErrors errors;
    auto records = Parse(text, fileName, errors);
    errors.ThrowIfAny();
    return records;
}

std::vector<NonStoreProductData> NonStoreProductDeserializer::Deserialize(const std::string& path, DataErrors& errors) {
    // The data check and the shop parse the catalog once between them.
    const ResourceLoader& loader = ResourceLoader::Registered();
    return KeptReading<std::vector<NonStoreProductData>>(loader, path, errors, [&](DataErrors& faults) {
        // A failed load becomes a fault and yields an empty list, so this overload reports it
        // instead of throwing.
        const auto resource = faults.Collect([&] { return loader.LoadText(path); });
        if (!resource) return std::vector<NonStoreProductData>{};
        return Parse(resource->text, resource->fileName, faults);
    });
}

std::vector<NonStoreProductData> NonStoreProductDeserializer::Parse(std::string_view text, const std::string& fileName,
                                                                    DataErrors& errors) {
    // The reader is a temporary, and the records it returns own their strings, so they do not
    // depend on `text` afterwards.
    return CatalogReader(text, fileName, errors).Read();
}

}  // namespace Tallgrass::Models::Shop
