#pragma once

#include <concepts>
#include <memory>

namespace merivalo {

// Base of everything that a Ref may point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() { Expire(); }
  // Makes every Ref read as absent, ahead of the destructor.
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void AbsentRefUsed();

// A weak handle: it reads as absent once its target is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target), alive_(target ? target->Tracked::alive_ : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target_(other.Get()), alive_(other.alive_) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // It had a target, which is gone: not the same as never having had one.
  bool Expired() const { return alive_ && !*alive_; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) AbsentRefUsed();
    return *target_;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace merivalo
