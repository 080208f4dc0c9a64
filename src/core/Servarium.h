#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IService.h"
#include "core/TypeName.h"

namespace Tallgrass {

namespace Detail {
void RegisterServiceTypeReset(std::function<void()> reset);
void ResetAllServiceTypes();
}  // namespace Detail

template <typename T>
concept ServiceType = std::is_base_of_v<IService, T>;

// The per-type store behind Servarium: one list per key type, reached without any
// lookup by name. The registry never owns a service.
template <ServiceType T>
class ServariumInternal {
public:
    class RegistrationException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static int ServicesCount() { return static_cast<int>(Services().size()); }

    static void Register(T* service) {
        auto& list = Services();
        if (std::find(list.begin(), list.end(), service) != list.end()) {
            throw RegistrationException("[Servarium]: Service instance: `" + FullTypeName(typeid(*service)) +
                                        "` has already registered!");
        }
        list.push_back(service);
    }

    static void Unregister(T* service) {
        auto& list = Services();
        auto it = std::find(list.begin(), list.end(), service);
        if (it != list.end()) list.erase(it);
    }

    static T* RequestAt(int index) {
        AssertNotEmpty();
        return Services().at(static_cast<std::size_t>(index));
    }

    static void UnregisterAll() { Services().clear(); }

    static std::vector<T*>& RequestAll() { return Services(); }

    static std::vector<T*> RequestMany(int n) {
        AssertNotEmpty();
        auto& list = Services();
        if (static_cast<int>(list.size()) < n) {
            throw std::logic_error("There's only " + std::to_string(list.size()) + " services of type " +
                                   ShortTypeName(typeid(T)) + ", yet requesting " + std::to_string(n));
        }
        return std::vector<T*>(list.begin(), list.begin() + n);
    }

    static bool HasRegistered(const T* service) {
        auto& list = Services();
        return std::find(list.begin(), list.end(), service) != list.end();
    }

private:
    static std::vector<T*>& Services() {
        static std::vector<T*>& list = Create();
        return list;
    }
    static std::vector<T*>& Create() {
        static std::vector<T*> list;
        Detail::RegisterServiceTypeReset([] { list.clear(); });
        return list;
    }
    static void AssertNotEmpty() {
        if (Services().empty())
            throw std::logic_error("No registered services of type `" + ShortTypeName(typeid(T)) + "`");
    }
};

// The process-wide, type-keyed registry through which long-lived objects find each
// other. The key is the static type named, not the object's run-time class.
class Servarium {
public:
    template <ServiceType T>
    static void Register(T* service) { ServariumInternal<T>::Register(service); }
    template <ServiceType T>
    static void Unregister(T* service) { ServariumInternal<T>::Unregister(service); }
    template <ServiceType T>
    static void RemoveServiceType() { ServariumInternal<T>::UnregisterAll(); }
    template <ServiceType T>
    static T* RequestAt(int index) { return ServariumInternal<T>::RequestAt(index); }
    template <ServiceType T>
    static T* Request() { return ServariumInternal<T>::RequestAt(0); }
    template <ServiceType T>
    static std::vector<T*>& RequestAll() { return ServariumInternal<T>::RequestAll(); }
    template <ServiceType T>
    static std::vector<T*> RequestMany(int n) { return ServariumInternal<T>::RequestMany(n); }
    template <ServiceType T>
    static bool HasRegistered(const T* service) { return ServariumInternal<T>::HasRegistered(service); }
    template <ServiceType T>
    static int GetServicesCount() { return ServariumInternal<T>::ServicesCount(); }
    // The earliest registered instance, or null when none is: for callers that may run
    // without the service (a headless tool, a test).
    template <ServiceType T>
    static T* RequestIfRegistered() { return GetServicesCount<T>() > 0 ? Request<T>() : nullptr; }

    // Makes a service without registering it. Scene components are made by the
    // scene instead; nothing in the game calls this.
    template <ServiceType T>
        requires std::is_default_constructible_v<T>
    static std::unique_ptr<T> CreateService() { return std::make_unique<T>(); }
};

}  // namespace Tallgrass
