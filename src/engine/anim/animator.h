#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"

namespace merivalo {

// Plays one of its named clips at a time. Disabling it pauses the clip; deactivating its object
// ends it. A trigger that finds it not running is kept until it runs.
//
//   Animator& anim = window.Add<Animator>();
//   anim.Define("In", [&window] { return tween::Scale(window.Scaled(0), 1, 0.3f); });
//   anim.Trigger("In");
class Animator : public Component {
 public:
  // Makes the clip's tween, usually a sequence, anew for each play. It may set a starting pose, and
  // one that only does that returns `Tween()`.
  using Clip = std::function<Tween()>;

  explicit Animator(bool real_time = false) : real_time_(real_time) {}

  // With the name that a clip passed to Raise.
  Event<std::string_view> OnEvent;
  // With the name of a clip that has played to its end.
  Event<std::string_view> OnFinished;

  // `next` names the clip that follows when this one has finished.
  Animator& Define(std::string name, Clip clip, std::string next = {});
  // The clip that plays whenever the object becomes active; also now, if no clip is playing.
  Animator& SetDefault(std::string name);
  // An event for a clip's sequence: `.InsertCallback(0.4f, anim.Raise("Step"))`.
  Action Raise(std::string event);

  // Replaces the running clip. An unknown name is logged and ignored.
  void Trigger(std::string_view name);
  // Ends the clip where it stands.
  void Stop();
  // Stops, and plays the default clip if there is one.
  void Reset();

  bool Playing() const { return tween_.Active(); }
  // The clip that was triggered last; empty after Stop.
  const std::string& Current() const { return current_; }
  // `co_await anim` waits until no clip is playing.
  Wait AsWait() const;

 private:
  struct Entry {
    std::string name;
    Clip clip;
    std::string next;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const Entry* Find(std::string_view name) const;
  void PlayCurrent();

  bool real_time_;
  std::vector<Entry> clips_;
  std::string default_;
  std::string current_;
  bool pending_ = false;
  Tween tween_;
};

// Gives `object` an animator whose only clip plays each time that the object becomes active.
void PlayWhenActive(Object& object, Animator::Clip clip, bool real_time = false);

}  // namespace merivalo
