#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

template <class Signature>
class KindFactory;

// Makes numbered kinds by their id ("TowerTalent1001", "HeroSkill1001", "EnemySkill1001"): each kind's
// maker is registered under its id, and Create makes the kind of an id. `Product` is what a maker gives
// (a std::unique_ptr of the kinds' base, or the component a maker adds to an object); a value-initialised
// Product is none. An unknown id is logged ("<factory name>: no kind <id>") and gives none.
// A factory is filled by its layer's registration code and read on the main thread.
template <class Product, class... Args>
class KindFactory<Product(Args...)> {
  public:
    using Maker = std::function<Product(Args...)>;

    explicit KindFactory(std::string name) : name_(std::move(name)) {}

    // Registers the maker of `id`; a second registration of an id replaces the first and is logged.
    void Register(std::string id, Maker maker) {
        if (makers_.count(id)) lf::Debug::LogWarning(name_ + ": kind " + id + " registered again");
        makers_[std::move(id)] = std::move(maker);
    }

    bool Has(std::string_view id) const { return makers_.find(id) != makers_.end(); }

    // The kind of `id` made from `args`; none (logged) for an id without a maker.
    Product Create(std::string_view id, Args... args) const {
        auto it = makers_.find(id);
        if (it == makers_.end()) {
            lf::Debug::LogWarning(name_ + ": no kind " + std::string(id));
            return Product{};
        }
        return it->second(std::forward<Args>(args)...);
    }

    // The registered ids in ascending order.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        ids.reserve(makers_.size());
        for (const auto& [id, maker] : makers_)
            ids.push_back(id);
        return ids;
    }

  private:
    std::string name_;
    std::map<std::string, Maker, std::less<>> makers_;
};
