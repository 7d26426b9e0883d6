/*
 * Holds the timbres of the synthesiser as plain data, with two functions to list them and to look
 * one up by name. An entry states only what differs from the defaults of Instrument, so one
 * without an envelope is Struck, and one without partials, such as the shaker, is noise alone.
 * Partials placed close together beat against each other: the bell's 1.003 beside 1 lies about 3
 * Hz higher at C6, near 1047 Hz. In a Held timbre, partials without a decay, as in the pad, keep
 * their level. Fields must be given in the order in which Instrument declares them, or the table
 * does not compile.
 */
#include "soundgen/instruments.h"

#include <algorithm>

namespace merivalo::soundgen {
namespace {

using enum Envelope;

// clang-format off
const Instrument kInstruments[] = {
    // Tuned, and struck or plucked.
    {.name = "marimba", .usual_note = "C5", .attack = 0.003,
     .partials = {{1, 1, 0.2}, {4, 0.25, 0.05}, {10, 0.05, 0.015}},
     .noise = {0.04, 2, 0.005}},
    {.name = "bell", .usual_note = "C6", .level = 0.7, .attack = 0.003,
     .partials = {{1, 1, 0.45}, {1.003, 0.25, 0.4}, {2, 0.35, 0.25}, {3, 0.14, 0.14},
                  {4.2, 0.08, 0.07}, {5.4, 0.04, 0.04}}},
    {.name = "chime", .usual_note = "E6", .level = 0.7,
     .partials = {{1, 1, 0.09}, {2, 0.25, 0.06}, {3, 0.08, 0.04}, {5.4, 0.05, 0.012}}},
    {.name = "pluck", .usual_note = "C4", .attack = 0.003,
     .partials = {{1, 1, 0.32}, {2, 0.55, 0.2}, {3, 0.3, 0.13}, {4, 0.16, 0.09}, {5, 0.07, 0.06},
                  {6, 0.05, 0.04}, {7, 0.03, 0.03}}},

    // Tuned and held.
    {.name = "keys", .usual_note = "C4", .usual_length = 0.5, .level = 0.8, .envelope = Held,
     .attack = 0.005, .release = 0.25,
     .partials = {{1, 1, 1.1}, {2, 0.35, 0.6}, {3, 0.1, 0.3}, {4, 0.06, 0.15}, {7, 0.02, 0.05}}},
    {.name = "pad", .usual_note = "C4", .usual_length = 1, .level = 0.45, .envelope = Held,
     .attack = 0.35, .release = 0.7,
     .partials = {{1, 1}, {0.996, 0.3}, {1.003, 0.3}, {1.997, 0.22}, {2.004, 0.16}, {3.002, 0.08},
                  {3.995, 0.03}}},
    {.name = "bass", .usual_note = "C2", .usual_length = 0.4, .level = 0.9, .envelope = Held,
     .attack = 0.008, .release = 0.09,
     .partials = {{1, 1, 1.1}, {2, 0.55, 0.6}, {3, 0.25, 0.3}, {4, 0.1, 0.18}, {5, 0.04, 0.1}}},
    {.name = "flute", .usual_note = "C5", .level = 0.5, .envelope = Held,
     .attack = 0.05, .release = 0.12, .vibrato = 0.004,
     .partials = {{1, 1}, {2, 0.22}, {3, 0.08}, {4, 0.02}},
     .noise = {0.04, 2, 0.3, 4}},
    {.name = "brass", .usual_note = "C4", .level = 0.75, .envelope = Held,
     .attack = 0.03, .release = 0.12, .bend = 0.98, .bend_decay = 0.02, .vibrato = 0.002,
     .partials = {{1, 1, 3}, {2, 0.7, 2}, {3, 0.48, 1.2}, {4, 0.28, 0.8}, {5, 0.15, 0.5},
                  {6, 0.08, 0.35}, {7, 0.04, 0.25}}},

    // Things that are hit.
    {.name = "tick", .usual_note = "A6", .level = 0.8, .attack = 0.001,
     .partials = {{1, 1, 0.007}, {1.6, 0.4, 0.004}},
     .noise = {0.25, 1.5, 0.003}},
    {.name = "knock", .usual_note = "A4", .attack = 0.001,
     .partials = {{1, 1, 0.025}, {2.32, 0.5, 0.014}, {3.9, 0.22, 0.008}},
     .noise = {0.3, 3, 0.004}},
    {.name = "clack", .usual_note = "E6", .attack = 0.001,
     .partials = {{0.45, 0.5, 0.014}, {1, 1, 0.011}, {1.71, 0.7, 0.008}, {2.63, 0.4, 0.005}},
     .noise = {0.5, 2, 0.004}},
    {.name = "metal", .usual_note = "E6", .level = 0.9, .attack = 0.001,
     .partials = {{1, 0.8, 0.2}, {1.012, 0.4, 0.16}, {1.47, 0.7, 0.14}, {2.09, 0.7, 0.16},
                  {2.56, 0.5, 0.1}, {3.37, 0.35, 0.07}, {4.61, 0.2, 0.05}},
     .noise = {0.8, 3, 0.015}},
    {.name = "thud", .usual_note = "A2", .bend = 2, .bend_decay = 0.015,
     .partials = {{1, 1, 0.06}, {2.1, 0.35, 0.03}},
     .noise = {0.2, 4, 0.012}},
    {.name = "boom", .usual_note = "C2", .usual_length = 0.5, .attack = 0.004,
     .bend = 3, .bend_decay = 0.04,
     .partials = {{1, 1, 0.18}},
     .noise = {0.6, 4, 0.2, 0.6}},

    // Water and air.
    {.name = "pop", .usual_note = "E5", .bend = 0.45, .bend_decay = 0.014,
     .partials = {{1, 1, 0.028}, {2, 0.14, 0.014}},
     .noise = {0.06, 3, 0.003}},
    {.name = "drop", .usual_note = "G5", .usual_length = 0.1, .level = 0.8, .attack = 0.004,
     .glide = 1.7,
     .partials = {{1, 1, 0.04}, {2, 0.06, 0.02}}},
    {.name = "splash", .usual_note = "C7", .usual_length = 0.45, .attack = 0.015, .glide = 0.45,
     .noise = {1, 1, 0.13, 0.9}},
    {.name = "flick", .usual_note = "D7", .attack = 0.005, .bend = 0.5, .bend_decay = 0.015,
     .partials = {{0.11, 0.5, 0.01}},
     .noise = {1, 1, 0.018, 0.9}},
    {.name = "shaker", .usual_note = "F8", .level = 0.6, .attack = 0.012,
     .noise = {1, 1, 0.022, 1.5}},
    {.name = "whoosh", .usual_note = "A4", .envelope = Swell, .glide = 4,
     .noise = {1, 1, 0, 1.4}},
    {.name = "sweep", .usual_note = "C4", .level = 0.6, .envelope = Swell, .glide = 4,
     .vibrato = 0.006,
     .partials = {{1, 1}, {1.5, 0.2}, {2, 0.3}, {3, 0.08}},
     .noise = {0.1, 2, 0, 4}},
};
// clang-format on

}  // namespace

// The view stays valid until the program ends. The entries own vectors, so the table is built
// while the program starts up; the initialiser of a global in another source file must not rely on
// it, because it may run first.
std::span<const Instrument> Instruments() { return kInstruments; }

// Walks the table from the front, which is quick enough for so few entries. The name must match
// exactly, including its case: "bell" finds the second entry, while "Bell" and an empty name find
// nothing. If two entries shared a name, the later one could not be reached. The result points
// into the table, so the caller must not free it.
const Instrument* FindInstrument(std::string_view name) {
  // Compares the name member of each entry. As the table is a plain array, the result is a pointer
  // to the entry.
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  // A failed search ends one past the last entry, which must not be read, so it is turned into
  // null for callers to test.
  return found == std::end(kInstruments) ? nullptr : found;
}

}  // namespace merivalo::soundgen
