#pragma once

#include <type_traits>

namespace slime {

// One process-wide service that a front end installs (not owned; it must outlive its use).
// Until one is installed, and after null is installed, `Fallback` serves where there is one:
// an object of the process that resetFallback() makes new, so that nothing one game or test
// put there reaches the next. Without a fallback (void), installed() is null until then.
template <class Service, class Fallback = void>
class InstalledService {
public:
    static constexpr bool hasFallback = !std::is_void_v<Fallback>;

    static Service* installed() { return installed_; }
    static void install(Service* service) { installed_ = service; }

    static Service& current() requires hasFallback {
        return installed_ != nullptr ? *installed_ : fallback();
    }
    static void resetFallback() requires hasFallback { fallback() = Fallback(); }

private:
    static inline Service* installed_ = nullptr;

    // Made at its first use, so that no static initialisation order can reach it unmade.
    static auto& fallback() requires hasFallback {
        static Fallback service;
        return service;
    }
};

}  // namespace slime
