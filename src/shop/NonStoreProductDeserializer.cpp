#include "shop/NonStoreProductDeserializer.h"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/JsonData.h"
#include "core/Extensions.h"
#include "core/ResourceLoader.h"
#include "shop/GemPayment.h"
#include "shop/PayoutDataCheck.h"

namespace Tallgrass::Models::Shop {
namespace {

using nlohmann::json;

// Where each element of the root array starts, so an error can point at its product.
std::vector<std::size_t> ElementOffsets(std::string_view text) {
    std::vector<std::size_t> offsets;
    int depth = 0;
    bool inString = false;
    bool expectElement = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (expectElement && c != ']') {
            offsets.push_back(i);
            expectElement = false;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            ++depth;
            if (depth == 1 && c == '[') expectElement = true;
        } else if (c == ']' || c == '}') {
            --depth;
            expectElement = false;
        } else if (c == ',' && depth == 1) {
            expectElement = true;
        }
    }
    return offsets;
}

class CatalogReader {
public:
    CatalogReader(std::string_view catalogText, std::string file) : text(catalogText), fileName(std::move(file)) {}

    std::vector<NonStoreProductData> Read() {
        const json root = ParseJsonData(text, fileName);
        if (!root.is_array()) Fail(0, "", "the catalog must be an array of products");
        offsets = ElementOffsets(text);
        std::vector<NonStoreProductData> records;
        std::set<std::string> ids;
        for (std::size_t i = 0; i < root.size(); ++i) {
            records.push_back(ReadProduct(root[i], i));
            if (!ids.insert(records.back().Id()).second)
                Fail(i, records.back().Id(), "is the id of an earlier product too; ids must be unique");
        }
        return records;
    }

private:
    [[noreturn]] void Fail(std::size_t index, const std::string& value, const std::string& problem) const {
        const std::size_t offset = index < offsets.size() ? offsets[index] : 0;
        const TextPlace place = PlaceInText(text, offset);
        throw DataError(fileName, place.line, place.column, value, problem);
    }

    NonStoreProductData ReadProduct(const json& element, std::size_t index) const {
        const std::string label = "#" + std::to_string(index + 1);
        if (!element.is_object()) Fail(index, label, "product must be an object");
        auto id = element.find("Id");
        if (id == element.end() || !id->is_string()) Fail(index, label, "product has no text \"Id\"");
        const std::string productId = id->get<std::string>();

        NonStoreProductData record;
        record.SetId(productId);
        record.SetPaymentMethod(ReadPayment(element, index, productId));
        record.SetPayouts(ReadPayouts(element, index, productId));
        if (auto frequency = element.find("UpdateFrequency"); frequency != element.end()) {
            if (!frequency->is_number_integer() || frequency->get<long long>() < 0 || frequency->get<long long>() > 2)
                Fail(index, productId, "has an \"UpdateFrequency\" that is not 0, 1 or 2");
            record.SetUpdateFrequency(static_cast<ProductUpdateFrequency>(frequency->get<int>()));
        }
        if (auto expire = element.find("ExpireDate"); expire != element.end()) {
            if (!expire->is_string() || !Helpers::Extensions::TryParseDateWithCultureInfo(expire->get<std::string>()))
                Fail(index, productId, "has an \"ExpireDate\" that is not \"dd.MM.yyyy HH:mm:ss\"");
            record.SetExpireDate(expire->get<std::string>());
        }
        return record;
    }

    std::shared_ptr<IPayment> ReadPayment(const json& element, std::size_t index, const std::string& productId) const {
        auto payment = element.find("PaymentMethod");
        if (payment == element.end() || !payment->is_object()) Fail(index, productId, "has no object \"PaymentMethod\"");
        auto amount = payment->find("Amount");
        if (amount == payment->end() || !amount->is_number_integer())
            Fail(index, productId, "has a \"PaymentMethod\" without an integer \"Amount\"");
        const bool fits = amount->is_number_unsigned()
                              ? amount->get<unsigned long long>() <= std::numeric_limits<std::int32_t>::max()
                              : amount->get<long long>() >= std::numeric_limits<std::int32_t>::min();
        if (!fits) Fail(index, productId, "has an \"Amount\" outside the 32-bit range");
        return std::make_shared<GemPayment>(amount->get<std::int32_t>());
    }

    std::vector<PayoutData> ReadPayouts(const json& element, std::size_t index, const std::string& productId) const {
        auto payouts = element.find("Payouts");
        if (payouts == element.end() || !payouts->is_array()) Fail(index, productId, "has no array \"Payouts\"");
        std::vector<PayoutData> result;
        for (std::size_t p = 0; p < payouts->size(); ++p) {
            const json& payout = (*payouts)[p];
            const std::string which = "payout " + std::to_string(p + 1);
            if (!payout.is_object()) Fail(index, productId, "has a " + which + " that is not an object");
            auto type = payout.find("Type");
            auto data = payout.find("Data");
            if (type == payout.end() || !type->is_string() || data == payout.end() || !data->is_string())
                Fail(index, productId, "has a " + which + " without text \"Type\" and \"Data\"");
            PayoutData payoutData{type->get<std::string>(), data->get<std::string>()};
            if (auto problem = PayoutDataProblem(payoutData))
                Fail(index, productId,
                     "has a " + which + " (\"" + payoutData.Type + "\") whose \"Data\" \"" + payoutData.Data + "\" " +
                         *problem);
            result.push_back(std::move(payoutData));
        }
        return result;
    }

    std::string_view text;
    std::string fileName;
    std::vector<std::size_t> offsets;
};

}  // namespace

std::vector<NonStoreProductData> NonStoreProductDeserializer::Deserialize(const std::string& path) {
    const TextResource resource = ResourceLoader::Registered().LoadText(path);
    return Parse(resource.text, resource.fileName);
}

std::vector<NonStoreProductData> NonStoreProductDeserializer::Parse(std::string_view text, const std::string& fileName) {
    return CatalogReader(text, fileName).Read();
}

}  // namespace Tallgrass::Models::Shop
