/*
 * Runs named clips as tweens, one at a time. Trigger kills the running tween and marks the new
 * clip as pending; PlayCurrent builds it at once if the animator is running, otherwise OnEnable
 * does so later. A finished clip may trigger its successor.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace merivalo {

Animator& Animator::Define(std::string name, Clip clip, std::string next) {
  // Defining a name again replaces the old clip; one already playing goes on, because PlayCurrent
  // works from a copy.
  std::erase_if(clips_, [&](const Entry& entry) { return entry.name == name; });
  clips_.push_back({std::move(name), std::move(clip), std::move(next)});
  return *this;
}

Animator& Animator::SetDefault(std::string name) {
  default_ = std::move(name);
  if (Running() && !Playing()) Reset();
  return *this;
}

Action Animator::Raise(std::string event) {
  return {this, [this, event = std::move(event)] { OnEvent(event); }};
}

void Animator::Trigger(std::string_view name) {
  if (!Find(name)) return LogWarning("The animator of {} has no clip \"{}\"", object().name, name);
  tween_.Kill();
  current_ = name;
  pending_ = true;
  if (Running()) PlayCurrent();
}

void Animator::Stop() {
  tween_.Kill();
  current_.clear();
  pending_ = false;
}

void Animator::Reset() {
  Stop();
  if (!default_.empty()) Trigger(default_);
}

Wait Animator::AsWait() const {
  // The weak reference also ends the wait when the animator is destroyed.
  return Until([self = Ref<const Animator>(this)] { return !self || !self->Playing(); });
}

void Animator::OnEnable() {
  if (pending_) {
    PlayCurrent();
  } else if (Playing()) {
    tween_.Play();
  } else if (current_.empty()) {
    // A clip that has finished leaves its name in current_, so merely enabling the component again
    // does not replay the default.
    Reset();
  }
}

// Stop clears current_, so reactivating the object starts the default clip afresh, while a paused
// clip resumes.
void Animator::OnDisable() { object().Active() ? tween_.Pause() : Stop(); }
void Animator::OnDestroy() { Stop(); }

const Animator::Entry* Animator::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &Entry::name);
  return found == clips_.end() ? nullptr : &*found;
}

// The clip is wrapped in a sequence, so that it keeps its own completion callback.
void Animator::PlayCurrent() {
  pending_ = false;
  const Entry entry = *Find(current_);
  const Tween wrapper = tween::Sequence(*this).RealTime(real_time_);
  tween_ = wrapper;
  const Tween clip = entry.clip();
  // Building the clip may itself stop or retrigger this animator, which kills the wrapper; the
  // clip just built is then dropped.
  if (!wrapper.Active()) return clip.Kill();
  wrapper.Append(clip).OnComplete({this, [this, name = entry.name, next = entry.next] {
                                     // The successor starts first, so a listener of OnFinished
                                     // sees it in Current() and can still replace it.
                                     if (!next.empty()) Trigger(next);
                                     OnFinished(name);
                                   }});
}

void PlayWhenActive(Object& object, Animator::Clip clip, bool real_time) {
  object.Add<Animator>(real_time).Define("Shown", std::move(clip)).SetDefault("Shown");
}

}  // namespace merivalo
