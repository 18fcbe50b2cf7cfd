#pragma once

#include <memory>

namespace slime {

// Lets the pointer keep hold of a pressed element across frames without owning it: the
// watch expires when the component holding the token is freed. A copy (a template
// instance) is a new element with a life of its own.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    ~LifeToken() = default;

    std::weak_ptr<const int> watch() const { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace slime
