/*
 * Turns a clip number into a finished sound by adding, filtering and scaling the primitives of
 * Sound. Small blocks such as Bell, Blip and Whoosh make the parts, larger ones such as Crash and
 * Thunder combine them, and the switch in Synthesise picks the recipe and its level in the mix.
 * The blocks draw from a random generator that Synthesise seeds first, so the order of draws is
 * part of a recipe: adding or moving one changes the noise that follows.
 */
#include "sounds/recipes.h"

#include "engine/math/random.h"

namespace sounds {
namespace {

using engine::Random;

/// Loops last two seconds, so any multiple of half a hertz fits them; they are made a little longer for the seam.
constexpr float LoopSeconds = 2, LoopStock = 2.25f;

/// Semitones from the C above middle C.
float Note(int semitones) { return 523.25f * std::pow(2.f, semitones / 12.f); }

/// The overtones of a sawtooth, falling off more steeply the softer it is.
std::vector<float> Buzz(int count, float softness) {
  std::vector<float> harmonics;
  // Overtone n gets the strength n to the power of -softness: with softness 1 the fourth has 0.25,
  // with 0.8 about 0.33.
  for (int n = 1; n <= count; ++n) harmonics.push_back(std::pow(static_cast<float>(n), -softness));
  return harmonics;
}

Sound Bell(float hertz, float seconds) {
  // The second tone, at 4.07 times the pitch, is no whole multiple of the first, which gives the
  // metallic edge. It lasts a third as long, so only the strike has it.
  return Sound::Tone(seconds, hertz, {1, 0.25f}).Struck() + Sound::Tone(seconds / 3, hertz * 4.07f).Struck() * 0.18f;
}

Sound Arpeggio(const std::vector<int>& notes, float gap, float ring) {
  Sound tune;
  // Notes start a gap apart but ring on over each other, since adding keeps the longer length.
  for (size_t i = 0; i < notes.size(); ++i) tune = tune + Bell(Note(notes[i]), ring).Delayed(gap * i);
  return tune;
}

Sound Blip(float fromHertz, float toHertz, float seconds) {
  // The pitch arrives halfway through and then holds: buttonDown climbs from 420 to 760 Hz in
  // 0.045 s of its 0.09 s.
  return Sound::Tone(seconds, Glide(fromHertz, toHertz, seconds / 2), {1, 0.2f, 0.08f}).Struck();
}

Sound Whoosh(float fromHertz, float toHertz, float seconds) {
  // The two fades together fill the whole length, so the loudness peaks at 40 percent without a
  // level stretch.
  return Sound::Noise(seconds)
      .BandPass(Glide(fromHertz, toHertz, seconds), 1.6f)
      .Faded(seconds * 0.4f, seconds * 0.6f)
      .AtPeak(1);
}

// The pitch drops to the given one from 2.2 times above, as from 121 to 55 Hz in boostStart.
Sound Thump(float hertz, float seconds) { return Blip(hertz * 2.2f, hertz, seconds).AtPeak(1); }

/// A body blow, crumpling sheet metal that rings at odd pitches, and loose bits.
Sound Crash(float weightHertz, float metalHertz, float seconds) {
  Sound metal;
  for (const float ratio : {1.f, 1.47f, 2.09f, 2.76f, 3.93f, 5.4f}) {
    // Higher partials are quieter, the one at 5.4 times having 0.19 of the first's strength.
    // Random lengths keep them from dying away together.
    metal = metal + Sound::Tone(seconds * Random::Range(0.5f, 1.f), metalHertz * ratio).Struck() * (1 / ratio);
  }
  const Sound crunch = Sound::Noise(seconds * 0.6f).LowPass(Glide(5000, 500, seconds * 0.4f)).Struck();
  const Sound bits = Sound::Crackle(seconds, Glide(260, 20, seconds)).BandPass(3200, 7).Struck(0.03f);
  // Each part is brought to a known peak before the sum, so these numbers are the true balance
  // whatever the filters did to the levels. Overdriving the sum squeezes the parts into one blow.
  return (Thump(weightHertz, seconds * 0.6f) + crunch.AtPeak(0.9f) + metal.AtPeak(0.35f) + bits.AtPeak(0.3f))
      .Overdriven(1.6f);
}

/// Firing pulses, the half-speed lope of an uneven engine, and exhaust breath.
Sound Combustion(float seconds, const Shape& hertz, float brightness) {
  const Sound firing = Sound::Tone(seconds, hertz, Buzz(18, 0.9f));
  // The zeros leave out the even overtones of the half pitch, which would fall on those of the
  // firing tone. At 66 Hz this adds 33, 99 and 165 Hz.
  const Sound lope = Sound::Tone(seconds, [&](float time) { return hertz(time) / 2; }, {0.7f, 0, 0.5f, 0, 0.25f});
  const Sound breath = Sound::Noise(seconds).BandPass(brightness * 0.6f, 1) * 0.5f;
  return (firing + lope + breath).Overdriven(2).LowPass(brightness, 1.1f).HighPass(30);
}

Sound EngineStart() {
  // Pitch and loudness swing together 14 times a second, the loudness between 0.05 and 0.45.
  const Sound starter =
      Sound::Tone(0.26f, Wobble(150, 0.25f, 14), Buzz(8, 1)).Faded(0.01f, 0.04f) * Wobble(0.25f, 0.8f, 14);
  // Starts at 42 Hz, peaks near 105 Hz after 0.28 s and sinks to about 64 Hz by the end at 0.9 s.
  const Shape revs = [](float time) { return 42 + 620 * time * std::exp(-3.6f * time); };
  return starter + Combustion(0.9f, revs, 1500).Faded(0.03f, 0.5f).Delayed(0.2f);
}

Sound Splash() {
  Sound sound = Sound::Noise(1.1f).LowPass(Glide(7000, 700, 0.8f)).Struck(0.015f).AtPeak(1) + Thump(70, 0.3f) * 0.6f;
  for (int i = 0; i < 14; ++i) {
    const float hertz = Random::Range(400.f, 1300.f);
    // Each of these short blips rises to 1.7 times its pitch, like a bubble, at a random moment
    // after the first impact.
    sound = sound + Blip(hertz, hertz * 1.7f, 0.07f).Delayed(Random::Range(0.1f, 0.9f)) * 0.12f;
  }
  return sound;
}

Sound Thunder(float seconds) {
  const Sound crack = Sound::Noise(0.4f).LowPass(Glide(4000, 300, 0.3f)).Struck();
  // Two swings at unrelated rates multiply to a gain between 0.3 and 2.1, so the rumble swells
  // unevenly.
  const Sound roll =
      (Sound::Noise(seconds) * Wobble(1, 0.5f, 3.1f) * Wobble(1, 0.4f, 1.3f)).LowPass(Glide(420, 90, seconds));
  return (crack.AtPeak(0.7f) + roll.Struck(0.05f).AtPeak(1)).Overdriven(1.8f);
}

Sound CoinShower() {
  Sound sound;
  // The random gap is multiplied by i, so the scatter grows: the last coin falls between 0.36 and
  // 0.45 s and may come before the one ahead of it in the loop.
  for (int i = 0; i < 10; ++i)
    sound = sound + Bell(Random::Range(2000.f, 3600.f), 0.22f).Delayed(i * Random::Range(0.04f, 0.05f));
  return sound;
}

// The level is set after looping because cutting and blending can change the peak.
Sound Loop(const Sound& stock, float peak) { return stock.Looped(LoopSeconds).AtPeak(peak); }

}  // namespace

Sound Synthesise(game::ClipType clip) {
  using enum game::ClipType;
  // Seeding by clip number makes a clip's noise independent of which clips were made before it.
  // Renumbering the clips changes their noise.
  Random::Seed(static_cast<int>(clip));
  // Drawn for every clip, even those without hiss. It uses up 99225 samples of noise, so moving it
  // into the loop cases would alter the other random clips.
  const Sound hiss = Sound::Noise(LoopStock);
  switch (clip) {
    case buttonDown:
      return Blip(420, 760, 0.09f).AtPeak(0.4f);
    case buttonInactive:
      return (Blip(210, 170, 0.11f) + Blip(170, 130, 0.16f).Delayed(0.1f)).Overdriven(2).AtPeak(0.3f);
    case buttonSlide:
      return Whoosh(600, 2600, 0.22f) * 0.2f;
    case pointsShow:
      return (Blip(600, 1200, 0.14f) + Bell(Note(19), 0.25f).Delayed(0.05f) * 0.5f).AtPeak(0.32f);
    case pointsHide:
      return Whoosh(2400, 700, 0.18f) * 0.16f;
    case resultPageTick:
      return Bell(Note(14), 0.06f).AtPeak(0.26f);
    case resultPageTick2:
      return Arpeggio({12, 19}, 0.03f, 0.3f).AtPeak(0.34f);
    case resultPageShow:
      return (Arpeggio({-5, 0, 4, 7}, 0.075f, 0.7f).AtPeak(1) + Whoosh(500, 3000, 0.3f) * 0.3f).AtPeak(0.42f);
    case upgrade:
      return (Arpeggio({0, 4, 7, 12, 16}, 0.045f, 0.4f).AtPeak(1) + Blip(180, 520, 0.25f) * 0.5f).AtPeak(0.45f);
    case flag:
      return (Thump(110, 0.16f) + Arpeggio({7, 12, 16, 19, 24}, 0.07f, 0.8f).AtPeak(0.9f).Delayed(0.04f)).AtPeak(0.52f);
    case pickupCoin:
      return (Bell(Note(14), 0.12f) + Bell(Note(21), 0.45f).Delayed(0.06f)).AtPeak(0.36f);
    case pickupCoinShort:
      return Bell(Note(21), 0.13f).AtPeak(0.22f);
    case crashCoins:
      return CoinShower().AtPeak(0.36f);

    case hit1:
      return Crash(62, 310, 0.5f).AtPeak(0.6f);
    case hit2:
      return Crash(80, 470, 0.38f).AtPeak(0.55f);
    case hit3:
      return Crash(48, 220, 0.75f).AtPeak(0.65f);
    case hitHorn:
      // Two notes about a major third apart. Overdriving their sum, not each alone, adds the rough
      // tones between them.
      return (Sound::Tone(0.42f, 415, Buzz(9, 0.8f)) + Sound::Tone(0.42f, 520, Buzz(9, 0.8f)))
          .Overdriven(2)
          .LowPass(2600)
          .Faded(0.012f, 0.06f)
          .AtPeak(0.28f);
    case szlabanCrack:  // A wooden barrier splintering.
      return (Sound::Crackle(0.4f, Glide(1800, 40, 0.3f)).BandPass(1300, 3).Struck().AtPeak(1) +
              Thump(150, 0.12f) * 0.7f)
          .Overdriven(2)
          .AtPeak(0.5f);
    case waterSplash:
      return Splash().AtPeak(0.55f);
    case thunderShort:
      return Thunder(1.6f).AtPeak(0.55f);
    case thunderLong:
      return Thunder(4).AtPeak(0.6f);

    case engineStart:
      return EngineStart().AtPeak(0.36f);
    case boostStart:
      return (Thump(55, 0.45f) + Sound::Noise(0.8f).LowPass(Glide(700, 5200, 0.35f), 1.5f).Struck(0.04f).AtPeak(1))
          .AtPeak(0.5f);

    case engineLoop:
      return Loop(Combustion(LoopStock, 96, 1500), 0.22f);
    case engineLoopMedium:
      return Loop(Combustion(LoopStock, 66, 1000), 0.22f);
    case enginePlaneLoop:
      // The loudness swings between 0.45 and 1.55 and makes 56 whole swings in the two seconds, so
      // it meets itself at the seam.
      return Loop(Combustion(LoopStock, 112, 2000) * Wobble(1, 0.55f, 28), 0.24f);
    case engineElectricLoop:
      // The second overtone of 166.5 Hz is 333 Hz, which beats against 330 Hz three times a
      // second. Both tones still fit the loop, with 333 and 660 turns.
      return Loop(Sound::Tone(LoopStock, 330, {1, 0.35f, 0.1f, 0.22f}) + Sound::Tone(LoopStock, 166.5f, {0.7f, 0.2f}) +
                      hiss.BandPass(2400, 3) * 0.2f,
                  0.13f);
    case boostLoop:
      return Loop(hiss.LowPass(380, 1.4f).AtPeak(1) * Wobble(1, 0.25f, 23) + hiss.BandPass(2200, 0.9f).AtPeak(0.4f),
                  0.34f);
    case flyLoop:
      // The filter makes exactly one slow sweep per loop, between 434 and 806 Hz.
      return Loop(hiss.BandPass(Wobble(620, 0.3f, 0.5f), 1.8f).AtPeak(1) + hiss.LowPass(160).AtPeak(0.5f), 0.2f);
    case skidmarksLoop:
      // Such narrow bands turn noise into two wavering squeals, the lower between 1104 and 1196
      // Hz.
      return Loop(hiss.BandPass(Wobble(1150, 0.04f, 7), 30).AtPeak(1) +
                      hiss.BandPass(Wobble(2350, 0.03f, 9), 24).AtPeak(0.4f) + hiss.LowPass(500).AtPeak(0.3f),
                  0.24f);
    case rain:
      return Loop(
          hiss.HighPass(1200).LowPass(7000).AtPeak(0.5f) + Sound::Crackle(LoopStock, 160).BandPass(2800, 4).AtPeak(1),
          0.25f);
  }
  // Reached by a value without a case above, such as a number cast to ClipType that names no clip.
  throw std::invalid_argument("No such clip");
}

}  // namespace sounds
