#pragma once

#include <any>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"

// Reads one boxed argument of a bus message as a T. A missing or mistyped argument answers none and logs
// the message and the index, unless the argument is optional.
class MsgArgs {
  public:
    template <class T>
    static const T* Get(const QMsgDispatcher::ParamList& params, std::size_t index, MsgName msg,
                        bool optional = false) {
        const T* value = index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
        if (!value && !optional)
            lf::Debug::LogWarning(std::string(MsgNameText(msg)) + ": argument " + std::to_string(index) +
                                  (index < params.size() ? " has another type" : " is missing"));
        return value;
    }
};
