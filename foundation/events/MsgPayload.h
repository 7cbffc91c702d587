#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/BoxedField.h"
#include "foundation/events/MsgName.h"

// The parameters of one bus message (the bus's ParamList): values in the order the message defines (see
// MsgName), each boxed with its own type, read back by position through Get<T>, which checks the type and
// logs the message's name and the field's index on a mismatch. "No parameters" is an empty payload.
//
//     QMsgDispatcher::SendGlobalMsg(this, MsgName::WhenGoldChanged, {gold});
//     void OnGold(const QMsgDispatcher::ParamList& p) { if (auto gold = p.Get<int>(0)) Show(*gold); }
class MsgPayload {
  public:
    MsgPayload() = default;
    MsgPayload(std::initializer_list<std::any> fields) : fields_(fields) {}

    std::size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }

    // The message this payload was sent as; none before it is sent.
    std::optional<MsgName> Name() const { return name_; }

    // Field `index` as a T; none, with the error "<message>: field <index> holds <type>, read as <T>" (or
    // "... is missing"), when it is absent or of another type.
    template <class T>
    std::optional<T> Get(std::size_t index) const {
        return BoxedField::Read<T>(fields_, index, Where(), "field");
    }
    // Whether field `index` is present and holds a T, without a log line: for a trailing field that only
    // some senders add.
    template <class T>
    bool Holds(std::size_t index) const {
        return BoxedField::Holds<T>(fields_, index);
    }

  private:
    friend class QMsgDispatcher;
    std::string Where() const;

    std::vector<std::any> fields_;
    std::optional<MsgName> name_;
};
