#pragma once

#include <span>
#include <string>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

// What the files of the catalogue share.
namespace content::sounds {

struct Finish {
  float seconds;
  float decibels;  // of the peak
  float pitchSpread = 0;
};

// The clip of that name, which `make` produces when it is first needed.
engine::Sound Clip(const std::string& name, float seconds, std::function<engine::Samples()> make);
engine::Sound Effect(const std::string& name, Finish finish, std::function<Wave()> make);

struct CueRecipe {
  Cue cue;
  const char* name;
  Finish finish;
  Wave (*make)();
};

std::span<const CueRecipe> WeaponCues();
std::span<const CueRecipe> BodyCues();
std::span<const CueRecipe> InterfaceCues();
engine::Sound MenuMusic();
engine::Sound MatchEndMusic();

void ListWeaponSounds(std::vector<engine::Sound>& all);
void ListSurfaceSounds(std::vector<engine::Sound>& all);

// The row with that `id`, or else the first.
template <class Row, size_t kRows>
const Row& RowOf(const Row (&rows)[kRows], std::string_view id) {
  for (const Row& row : rows) {
    if (row.id == id) return row;
  }
  return rows[0];
}

// Clothes and webbing that shift.
Wave Rustle(float seconds);

}  // namespace content::sounds
