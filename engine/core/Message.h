#pragma once
// Calls by name. A component class declares, once, which of its methods answer which message
// names; SendMessage, Invoke and friends look the name up in that table.
//
//   class HealthScript : public engine::Component {
//   public:
//       void Damage(float amount);
//       VASK_MESSAGES(engine::Component, engine::Msg("Damage", &HealthScript::Damage))
//   };
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;
class GameObject;

/// The one optional argument of a named message.
using MessageArg = std::variant<std::monostate, float, int, std::string, GameObject*>;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

enum class CallResult { Called, WrongArgument };

struct MessageHandler {
    std::string name;
    std::function<CallResult(Component&, const MessageArg&)> call;
    bool takesArgument = false;
};

namespace detail {
template <class P>
bool ConvertArg(const MessageArg& arg, P& out) {
    using T = std::decay_t<P>;
    if (auto* v = std::get_if<T>(&arg)) {
        out = *v;
        return true;
    }
    if constexpr (std::is_same_v<T, float>) {  // an int is accepted where a float is wanted
        if (auto* i = std::get_if<int>(&arg)) {
            out = static_cast<float>(*i);
            return true;
        }
    }
    return false;
}
}  // namespace detail

/// Bind a message name to a member function taking nothing or one of the MessageArg types.
template <class C, class R>
MessageHandler Msg(std::string name, R (C::*method)()) {
    return {std::move(name),
            [method](Component& c, const MessageArg&) {
                (static_cast<C&>(c).*method)();
                return CallResult::Called;
            },
            false};
}

template <class C, class R, class A>
MessageHandler Msg(std::string name, R (C::*method)(A)) {
    return {std::move(name),
            [method](Component& c, const MessageArg& arg) {
                std::decay_t<A> value{};
                if (!detail::ConvertArg(arg, value)) return CallResult::WrongArgument;
                (static_cast<C&>(c).*method)(value);
                return CallResult::Called;
            },
            true};
}

/// Hash that lets string-keyed maps be searched with a string_view without allocating.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// A class's handlers plus its base class's table.
class MessageTable {
public:
    MessageTable() = default;
    MessageTable(const MessageTable* base, std::initializer_list<MessageHandler> handlers);
    const MessageHandler* Find(std::string_view name) const;

private:
    const MessageTable* base_ = nullptr;
    std::unordered_map<std::string, MessageHandler, StringHash, std::equal_to<>> handlers_;
};

}  // namespace engine

/// Declare the message table of a component class; `Base` is its direct base class.
#define VASK_MESSAGES(Base, ...)                                                        \
    const ::engine::MessageTable& Messages() const override {                           \
        static const ::engine::MessageTable table(&this->Base::Messages(), {__VA_ARGS__}); \
        return table;                                                                   \
    }
