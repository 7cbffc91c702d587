#pragma once

#include <map>
#include <memory>
#include <queue>
#include <stack>
#include <vector>

// Create-or-clear for collections kept in optional fields: a present collection is emptied and returned,
// an absent one is made empty. Callers write the result back into their field.
class Extention {
  public:
    template <class T>
    static std::shared_ptr<std::vector<T>> Init(std::shared_ptr<std::vector<T>> list) {
        return Reuse(std::move(list));
    }
    template <class K, class V, class C>
    static std::shared_ptr<std::map<K, V, C>> Init(std::shared_ptr<std::map<K, V, C>> map) {
        return Reuse(std::move(map));
    }
    template <class T>
    static std::shared_ptr<std::queue<T>> Init(std::shared_ptr<std::queue<T>> queue) {
        if (!queue) return std::make_shared<std::queue<T>>();
        *queue = {};
        return queue;
    }
    template <class T>
    static std::shared_ptr<std::stack<T>> Init(std::shared_ptr<std::stack<T>> stack) {
        if (!stack) return std::make_shared<std::stack<T>>();
        *stack = {};
        return stack;
    }

  private:
    template <class C>
    static std::shared_ptr<C> Reuse(std::shared_ptr<C> collection) {
        if (!collection) return std::make_shared<C>();
        collection->clear();
        return collection;
    }
};
