/*
 * Reads steps as lines of text, runs them against the app and reports one result for each. Script
 * splits a line into words, RunStep picks the action by the verb and the number of words after it,
 * and the helpers turn words into numbers, points, keys and stored values. Some steps add their
 * answer to the result line that Script passes in. A step that gets stuck is reported with its
 * error, and the next one still runs, on whatever screen was left.
 */
#include <fmt/core.h>

#include <iomanip>
#include <map>
#include <sstream>

#include "driver/commands/commands.h"
#include "engine/core/camera.h"
#include "engine/core/strings.h"
#include "engine/core/unicode.h"
#include "engine/prefs/prefs.h"
#include "engine/render/draw_order.h"
#include "engine/render/label.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"

namespace merivalo::commands {
namespace {

using Words = std::vector<std::string>;

constexpr float kLongestWait = 24 * 60 * 60;
// Long enough for a window to open.
constexpr float kTapPatience = 5;

template <class Number>
Number Read(const std::string& word) {
  const std::optional<Number> number = ParseNumber<Number>(word);
  Require(number.has_value(), fmt::format("\"{}\" is not a number", word));
  return *number;
}

// A script's points are those of a screenshot: pixels from the top left corner.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, Camera::ScreenSize().y - pixel.y}; }

// On a screen 1920 pixels high, a y of 100 becomes 1820, since the screen's own y counts from the
// bottom.
Vec2 ReadPoint(const std::string& x, const std::string& y) {
  return Camera::ScreenToWorld(FlipY({Read<float>(x), Read<float>(y)}));
}

Key ReadKey(const std::string& word) {
  static const std::map<std::string, Key> kNamed = {
      {"BACK", Key::Back},    {"ESC", Key::Back},           {"ESCAPE", Key::Back},
      {"LEFT", Key::Left},    {"RIGHT", Key::Right},        {"UP", Key::Up},
      {"DOWN", Key::Down},    {"SPACE", Key::Space},        {"ENTER", Key::Enter},
      {"RETURN", Key::Enter}, {"BACKSPACE", Key::Backspace}};
  const std::string name = Unicode::ToUpper(word);
  if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
  // A longer word becomes a space, which lies in neither range below and so ends in the error. A
  // letter of several bytes counts as longer, too.
  const char symbol = name.size() == 1 ? name[0] : ' ';

  // "c" has become 'C' by now and gives the key 2 after Key::A.
  if (symbol >= 'A' && symbol <= 'Z') return KeyAfter(Key::A, symbol - 'A');
  if (symbol >= '0' && symbol <= '9') return KeyAfter(Key::Digit0, symbol - '0');
  throw Stuck(fmt::format("there is no key \"{}\"", word));
}

ResultLine VisibleObjects() {
  ResultLine objects = ResultLine::array();
  for (const Placed& placed : DrawOrder()) {
    const Rect rect = placed.WorldRect();
    // Left out are objects that are fully transparent, flattened to nothing or outside their clip.
    // One that is merely covered by another stays in the list.
    if (placed.alpha <= 0 || placed.to_world.Determinant() == 0 ||
        !rect.Overlaps(placed.clip->bounds)) {
      continue;
    }
    ResultLine entry{{"name", placed.object->name}};
    if (const auto* label = placed.object->Get<Label>()) entry["text"] = label->Text();
    // The corner is in the same pixels that ReadPoint takes, so a script can tap at a place worked
    // out from this rect.
    const Vec2 corner = FlipY(Camera::WorldToScreen(rect.At(anchor::kTopLeft)));
    const Vec2 size = rect.Size() * Camera::PixelsPerDp();
    entry["rect"] = {RoundToEven(corner.x), RoundToEven(corner.y), RoundToEven(size.x),
                     RoundToEven(size.y)};
    objects.push_back(std::move(entry));
  }
  return objects;
}

// A value of another type reads as the fallback, so two fallbacks tell the type.
ResultLine StoredValue(const PrefsStore& store, const std::string& key) {
  if (!store.HasKey(key)) return nullptr;
  // A stored 7 reads as 7 both times. A text reads as 0 and then 1, fails this test and the next,
  // and is returned as a string.
  if (store.GetInt(key, 0) == store.GetInt(key, 1)) return store.GetInt(key);
  if (store.GetFloat(key, 0) == store.GetFloat(key, 1)) return store.GetFloat(key);
  return store.GetString(key);
}

void Store(const std::string& key, const std::string& value) {
  // The whole number is tried first because "5" would parse as a float as well, and StoredValue
  // would then find another type.
  if (const auto whole = ParseNumber<int>(value)) {
    Prefs().SetInt(key, *whole);
  } else if (const auto real = ParseNumber<float>(value)) {
    Prefs().SetFloat(key, *real);
  } else {
    Prefs().SetString(key, value);
  }
  Prefs().Save();
}

// Needs a word at `from`, which the callers ensure by their counts. Several spaces between
// unquoted words come back as one.
std::string Joined(const Words& words, size_t from) {
  std::string text = words[from];
  for (size_t i = from + 1; i < words.size(); ++i) text += ' ' + words[i];
  return text;
}

void RunStep(Session& session, const Words& words, ResultLine& line) {
  const std::string& verb = words[0];
  // The verb is not counted. A known verb with the wrong number of words matches no branch and is
  // reported as not being a step.
  const size_t count = words.size() - 1;
  if (verb == "open" && count == 1) {
    Require(session.Open(words[1]), fmt::format("cannot open \"{}\"", words[1]));
  } else if (verb == "wait" && count == 1) {
    const float seconds = Read<float>(words[1]);
    Require(seconds >= 0 && seconds <= kLongestWait, "a wait is between 0 seconds and a day");
    session.Wait(seconds);
  } else if (verb == "tap" && count == 2 && ParseNumber<float>(words[1])) {
    // A number first and two words in all make a point, so "tap 100 200" lands here. A name such
    // as "3 Players" has to be quoted to count as one word and reach the next branch.
    session.Tap(ReadPoint(words[1], words[2]));
  } else if (verb == "tap" && count >= 1) {
    const std::string name = Joined(words, 1);
    Require(session.TapWhenReady(name, kTapPatience), fmt::format("cannot tap \"{}\"", name));
  } else if (verb == "drag" && count == 4) {
    session.Drag(ReadPoint(words[1], words[2]), ReadPoint(words[3], words[4]));
  } else if (verb == "key" && count == 1) {
    session.Key(ReadKey(words[1]));
  } else if (verb == "shot" && count >= 1) {
    Require(session.Shot(Joined(words, 1)), "cannot write the picture");
  } else if (verb == "tree" && count == 0) {
    line["objects"] = VisibleObjects();
  } else if (verb == "get" && count == 1) {
    line["value"] = StoredValue(Prefs(), words[1]);
  } else if (verb == "set" && count >= 2) {
    Store(words[1], Joined(words, 2));
  } else if (verb == "crowns" && count <= 1) {
    // The root opens the encrypted store.
    Require(session.DismissUntil([] { return bool(GameManager::Instance); }), "the app is not up");
    if (count == 1) {
      SecurePrefs().SaveInt(GameManager::PP_CROWNNUMBER, Read<int>(words[1]));
    }
    // Read after the write, so the answer is what the app now holds; without a number the step
    // only reads.
    line["value"] = CrownsHeld();
  } else {
    throw Stuck(fmt::format("\"{}\" is not a step", Joined(words, 0)));
  }
}

// Quotes keep a word with spaces together.
Words WordsOf(const std::string& text) {
  std::istringstream stream(text);
  Words words;
  // Without quotes, tap New Game is three words; with them around the name it is two.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

}  // namespace

void Script(Driver& driver, std::istream& steps) {
  Session& session = driver.App();
  session.Step();
  for (std::string text; std::getline(steps, text);) {
    const Words words = WordsOf(text);
    // Blank lines and comments get no result, so results are matched to steps and not to lines of
    // the script.
    if (words.empty() || words[0].starts_with('#')) continue;
    ResultLine line{{"ok", true}};
    try {
      RunStep(session, words, line);
    } catch (const Stuck& stuck) {
      // Replaces the whole line, so anything the step had already added is dropped. The scene is
      // added afterwards and is there in both cases.
      line = {{"ok", false}, {"error", stuck.what()}};
    }
    line["scene"] = Scenes::ActiveName();
    driver.Report(line);
  }
}

}  // namespace merivalo::commands
