/*
 * Searches a class's own handlers first and then its bases, so a derived handler hides a base one
 * of the same name.
 */
#include "engine/core/Message.h"

namespace engine {

MessageTable::MessageTable(const MessageTable* base, std::initializer_list<MessageHandler> handlers)
    : base_(base) {
    // A repeated name keeps its last handler.
    for (const auto& h : handlers) handlers_.insert_or_assign(h.name, h);
}

const MessageHandler* MessageTable::Find(std::string_view name) const {
    for (const MessageTable* t = this; t; t = t->base_) {
        auto it = t->handlers_.find(name);
        if (it != t->handlers_.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine
