#pragma once

#include <memory>
#include <utility>

namespace engine {

/// A strong handle: the tree, an action or a caller keeps the object alive through it.
template <class T>
using Ref = std::shared_ptr<T>;
/// A weak handle, for whatever may outlive the object: a UI slot, a scene pointer, a queued message.
template <class T>
using Weak = std::weak_ptr<T>;

/// Gives a class its static factory. `Factory<Self, Base>` stands between the class and its base:
///     class Hover : public engine::Factory<Hover, engine::Node> { bool init(std::string_view text); ... };
///     auto hover = Hover::create("12");   // null when init returns false
/// `create` constructs the object, runs its `init` with the arguments and hands it out as a strong handle.
template <class Self, class Base>
class Factory : public Base {
public:
    using Base::Base;

    template <class... Args>
    static Ref<Self> create(Args&&... args) {
        auto made = std::make_shared<Self>();
        if (!made->init(std::forward<Args>(args)...))
            return nullptr;
        return made;
    }
};

} // namespace engine
