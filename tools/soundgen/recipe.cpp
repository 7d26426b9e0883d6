/*
 * Turns recipe text into Recipe values, with times in seconds and pitches in hertz. The Parser
 * makes each row a Line; a heading opens a recipe, and the phrases after it append notes to the
 * last one. Code that reads a row takes the options it knows out of the Line, and one left over is
 * an error. Beats become seconds through the tempo of the current heading. The first mistake
 * throws, so no recipes are returned.
 */
#include "soundgen/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include "engine/core/strings.h"

namespace merivalo::soundgen {
namespace {

// Both count beats, not seconds; the second also bounds the length of a loop.
constexpr double kUsualStep = 0.1;
constexpr double kLatestTime = 256;

// One line of a recipe, taken apart into plain words and name=value options.
class Line {
 public:
  Line(int number, std::string_view text) : number_(number) {
    std::istringstream stream{std::string(text)};
    // A repeated option keeps its last value. A # opens a comment only at the start of a word, so
    // F#4 stays whole, and a lone | doesn't count as a step.
    for (std::string word; stream >> word && !word.starts_with('#');) {
      if (const size_t equals = word.find('='); equals != word.npos) {
        options_[word.substr(0, equals)] = word.substr(equals + 1);
      } else if (word != "|") {
        words.push_back(word);
      }
    }
  }

  [[noreturn]] void Fail(const std::string& reason) const { throw RecipeError(number_, reason); }

  double Number(std::string_view what, std::string_view text, double low, double high) const {
    const std::optional<double> number = ParseNumber<double>(text);
    if (!number || *number < low || *number > high) {
      Fail(fmt::format("{} must be a number from {} to {}, not '{}'", what, low, high, text));
    }
    return *number;
  }

  // Equal temperament with A4 at 440 Hz.
  double Hertz(std::string_view note) const {
    // A letter's place in this string is its semitone above C: F is at 5, A at 9. So F#4 gives 5 -
    // 9 + 0 + 1 = -3, or about 370 Hz, and Bb3 gives 11 - 9 - 12 - 1 = -11, about 233 Hz.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    // The length is tested first, so empty text fails before a character is read.
    if ((note.size() != 2 && !altered) || note[0] < 'A' || note[0] > 'G' || note.back() < '1' ||
        note.back() > '8') {
      Fail(fmt::format("'{}' is no note; notes run from C1 to B8, as in F#4 or Bb3", note));
    }
    int above_a4 = static_cast<int>(kSemitones.find(note[0])) - 9 + 12 * (note.back() - '4');
    if (altered) above_a4 += note[1] == '#' ? 1 : -1;
    return 440 * std::exp2(above_a4 / 12.0);
  }

  // Removes the option it reads, which is how RejectUntakenOptions can tell an unknown one.
  std::optional<std::string> Take(const std::string& option) {
    auto entry = options_.extract(option);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
  }

  std::optional<double> TakeNumber(const std::string& option, double low, double high) {
    const auto text = Take(option);
    return text ? std::optional(Number(option, *text, low, high)) : std::nullopt;
  }

  void RejectUntakenOptions() const {
    if (!options_.empty()) Fail(fmt::format("'{}' is no option here", options_.begin()->first));
  }

  std::vector<std::string> words;

 private:
  int number_;
  std::map<std::string, std::string> options_;
};

// Builds the recipes of a file, line by line.
class Parser {
 public:
  std::vector<Recipe> Parse(const std::string& text) {
    int number = 0;
    for (const std::string_view row : Split(text, '\n')) {
      Line line(++number, row);
      if (!line.words.empty() && line.words[0] == "sound") {
        BeginSound(line);
      } else if (!line.words.empty()) {
        AddPhrase(line);
      }
      line.RejectUntakenOptions();
    }
    EndSound();
    return std::move(recipes_);
  }

 private:
  // sound NAME [options]
  void BeginSound(Line& line) {
    EndSound();
    constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789_";
    if (line.words.size() != 2 ||
        line.words[1].find_first_not_of(kNameLetters) != std::string::npos) {
      line.Fail("a sound needs one name of small letters, digits and underscores");
    }
    Recipe recipe{.name = line.words[1]};
    if (std::ranges::count(recipes_, recipe.name, &Recipe::name) > 0) {
      line.Fail(fmt::format("there is already a sound '{}'", recipe.name));
    }
    // Beats per minute: at 120 a beat is 0.5 s, and loop=8 lasts 4 s. Without a tempo a beat is
    // one second. beat_ must be set before the loop is converted.
    beat_ = 60 / line.TakeNumber("tempo", 30, 300).value_or(60);
    recipe.level = line.TakeNumber("level", 0.05, 1.5).value_or(recipe.level);
    recipe.reverb = line.TakeNumber("reverb", 0, 1).value_or(recipe.reverb);
    if (const auto beats = line.TakeNumber("loop", 0.1, kLatestTime)) recipe.loop = *beats * beat_;
    recipes_.push_back(std::move(recipe));
    // Set after the push, so whenever heading_ has a value, recipes_ has a last element.
    heading_ = line;
  }

  void EndSound() const {
    if (heading_ && recipes_.back().notes.empty()) heading_->Fail("this sound has no notes");
  }

  // TIME[,TIME...] INSTRUMENT [steps] [options]
  void AddPhrase(Line& line) {
    if (!heading_) line.Fail("expected 'sound NAME' first");
    if (line.words.size() < 2) line.Fail("expected a time and an instrument");
    const Note model = ReadModel(line);
    const double step = line.TakeNumber("step", 0.005, 32).value_or(kUsualStep) * beat_;
    const double strum = line.TakeNumber("strum", 0, 1).value_or(0) * beat_;
    const double fade = line.TakeNumber("fade", 0.1, 2).value_or(1);
    const auto steps = ReadSteps(line);

    for (const std::string_view time : Split(line.words[0], ',')) {
      const double start = line.Number("the time", time, 0, kLatestTime) * beat_;
      // A fresh copy for each start time, so that a fade begins again from the line's own gain.
      Note note = model;
      for (size_t i = 0; i < steps.size(); ++i) {
        // Rests and holds take up time, since i counts them, but they don't apply the fade: with
        // fade=0.5, C4 . E4 plays at gains 1 and 0.5.
        if (steps[i] == "." || steps[i] == "-") continue;
        note.start = start + static_cast<double>(i) * step;
        // A sustained note lasts through the holds after it: with step=0.5, C4 - - E4 gives C4
        // three steps, or 1.5 beats. Struck notes ring by their own decay, a single step gets the
        // instrument's usual length, and an explicit length overrides both.
        const bool fills_steps = steps.size() > 1 && model.instrument->envelope != Envelope::Struck;
        if (!model.length && fills_steps) note.length = StepsHeld(steps, i) * step;
        AddChord(line, steps[i], note, strum);
        note.gain *= fade;
      }
    }
  }

  // What all notes of a line have in common.
  Note ReadModel(Line& line) const {
    Note model{.instrument = FindInstrument(line.words[1])};
    if (!model.instrument) {
      std::string names;
      for (const Instrument& known : Instruments()) names += fmt::format(" {}", known.name);
      line.Fail(fmt::format("'{}' is no instrument; there are:{}", line.words[1], names));
    }
    model.gain = line.TakeNumber("gain", 0.01, 4).value_or(model.gain);
    model.pan = line.TakeNumber("pan", -1, 1).value_or(model.pan);
    if (const auto beats = line.TakeNumber("length", 0.01, 32)) model.length = *beats * beat_;
    if (const auto target = line.Take("to")) model.glide_to_hertz = line.Hertz(*target);
    return model;
  }

  static std::vector<std::string> ReadSteps(Line& line) {
    std::vector<std::string> pattern(line.words.begin() + 2, line.words.end());
    if (pattern.empty()) pattern = {"x"};
    std::vector<std::string> steps;
    // Only whole copies are made: repeat=2.5 gives two. They form one list, so a hold that opens
    // the pattern extends the note that ends the copy before.
    for (double left = line.TakeNumber("repeat", 1, 256).value_or(1); left >= 1; --left) {
      steps.insert(steps.end(), pattern.begin(), pattern.end());
    }
    return steps;
  }

  static int StepsHeld(const std::vector<std::string>& steps, size_t first) {
    int count = 1;
    while (first + count < steps.size() && steps[first + count] == "-") ++count;
    return count;
  }

  // Takes the note by value, so that the chord's gain and strum don't carry over to the next step.
  void AddChord(const Line& line, const std::string& chord, Note note, double strum) {
    Recipe& recipe = recipes_.back();
    if (recipe.loop && note.start >= *recipe.loop) line.Fail("a note starts after the loop's end");
    const auto names = Split(chord, '+');
    // A chord is about as loud as a single note.
    note.gain /= std::sqrt(names.size());
    for (const std::string_view name : names) {
      note.hertz = line.Hertz(name == "x" ? note.instrument->usual_note : name);
      recipe.notes.push_back(note);
      // With a beat of 0.5 s and strum=0.1, the notes of C4+E4+G4 start 0, 0.05 and 0.1 s after
      // the step.
      note.start += strum;
    }
  }

  std::vector<Recipe> recipes_;
  // Of the sound being read: its first line, and the seconds in a beat.
  std::optional<Line> heading_;
  double beat_ = 1;
};

}  // namespace

std::vector<Recipe> ParseRecipes(const std::string& text) { return Parser().Parse(text); }

}  // namespace merivalo::soundgen
