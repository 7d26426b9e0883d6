#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace merivalo {

// A function tied to the life of an owner. Calling one that is empty, or whose owner is gone, does
// nothing.
//
//   Action start{this, &Controller::StartMatch};
//   Action pause{this, [this] { running_ = false; }};
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Fn>
  Callback(Owner* owner, Fn function) : owner_(owner), owned_(true) {
    if constexpr (std::is_member_function_pointer_v<Fn>) {
      function_ = [owner, function](Args... args) { (owner->*function)(args...); };
    } else {
      function_ = std::move(function);
    }
  }

  // A function that captures nothing cannot dangle, so it needs no owner.
  template <class Fn>
    requires std::is_invocable_v<Fn, Args...> && (std::is_empty_v<Fn> || std::is_pointer_v<Fn>)
  Callback(Fn function) : function_(function) {}

  // For a function that captures only values, Refs and things that outlive the callback.
  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback.function_ = std::move(function);
    return callback;
  }

  explicit operator bool() const { return function_ && (!owned_ || owner_); }
  bool OwnedBy(const Tracked* owner) const { return owned_ && owner_ == owner; }

  // Runs a copy, so the function may replace or clear this callback.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = function_;
    function(args...);
  }

 private:
  std::function<void(Args...)> function_;
  Ref<const Tracked> owner_;
  bool owned_ = false;
};

using Action = Callback<>;

// Runs its subscribers in subscription order over a snapshot, so they may subscribe, unsubscribe
// and raise it again. A subscriber whose owner is gone is dropped.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> callback) {
    std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber; });
    subscribers_.push_back(std::move(callback));
  }
  template <class Owner, class Fn>
  void Add(Owner* owner, Fn function) {
    Add({owner, std::move(function)});
  }

  // Removes every subscription of `owner`.
  void Remove(const Tracked* owner) {
    std::erase_if(subscribers_,
                  [owner](const auto& subscriber) { return subscriber.OwnedBy(owner); });
  }
  void Clear() { subscribers_.clear(); }

  bool HasSubscribers() const {
    for (const auto& subscriber : subscribers_) {
      if (subscriber) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    const auto snapshot = subscribers_;
    for (const auto& subscriber : snapshot) subscriber(args...);
  }

 private:
  std::vector<Callback<Args...>> subscribers_;
};

}  // namespace merivalo
