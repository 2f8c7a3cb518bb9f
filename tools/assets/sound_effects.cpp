#include "sound_effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/asset_names.hpp"
#include "noise.hpp"
#include "synth.hpp"

namespace sound_effects {
namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;
constexpr double target_rms = 0.16;  // every effect is brought to this loudness
constexpr double peak_limit = 0.9;
constexpr double fade_in_seconds = 0.003, fade_out_seconds = 0.012;

const std::filesystem::path folder = asset_names::effect_folder;

std::vector<float> silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * synth::sample_rate), 0.0f);
}

double seconds_at(std::size_t frame) { return static_cast<double>(frame) / synth::sample_rate; }

double white(std::size_t frame, std::uint32_t seed) { return noise::unit(static_cast<int>(frame), 1, seed) * 2 - 1; }

// A bright upward chirp: a square wave sweeping up, with a soft triangle an octave below.
std::vector<float> jump() {
  auto out = silence(0.22);
  double phase = 0, low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = seconds_at(i);
    const double frequency = 280.0 * std::pow(2.6, t / 0.16);
    phase += frequency / synth::sample_rate;
    low += frequency * 0.5 / synth::sample_rate;
    const double square = (phase - std::floor(phase)) < 0.35 ? 0.5 : -0.5;
    const double triangle = 4 * std::abs(low - std::floor(low) - 0.5) - 1;
    out[i] = static_cast<float>((0.45 * square + 0.55 * triangle) * std::exp(-t * 9.0));
  }
  return out;
}

// A thud: a sine whose pitch drops from base + sweep to base, under a brush of low-passed
// noise. Footsteps and landings are both thuds, the landing lower, longer and dustier.
struct Thud {
  double seconds, base_hz, sweep_hz, sweep_rate, tone_decay;
  double noise_smoothing, noise_level, noise_decay;
  std::uint32_t seed;
};

std::vector<float> thud(const Thud& shape) {
  auto out = silence(shape.seconds);
  double phase = 0, brush = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = seconds_at(i);
    phase += (shape.base_hz + shape.sweep_hz * std::exp(-t * shape.sweep_rate)) / synth::sample_rate;
    brush += shape.noise_smoothing * (white(i, shape.seed) - brush);
    out[i] = static_cast<float>(std::sin(two_pi * phase) * std::exp(-t * shape.tone_decay) +
                                shape.noise_level * brush * std::exp(-t * shape.noise_decay));
  }
  return out;
}

// A soft padded step.
const Thud footstep{0.09, 95, 60, 60, 45, 0.25, 0.6, 70, 5};
// Landing: heavier and lower, with a little dust.
const Thud landing{0.22, 55, 130, 30, 18, 0.12, 0.9, 35, 9};

// The crash: a glitchy falling arpeggio that breaks up into noise.
std::vector<float> death() {
  auto out = silence(0.85);
  constexpr int notes[] = {76, 72, 67, 63, 60, 55};
  constexpr double note_length = 0.09;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = seconds_at(i);
    const int index = std::min(static_cast<int>(t / note_length), 5);
    const double within = t - index * note_length;
    const double bend = index == 5 ? std::pow(0.5, (t - 5 * note_length) / 0.25) : 1.0;
    phase += synth::note_frequency(notes[index]) * bend / synth::sample_rate;
    const double cycle = phase - std::floor(phase);
    const double square = cycle < 0.5 ? 0.6 : -0.6;
    // Each note is chopped into a stutter, the "glitch" of a crashing program.
    const double stutter = std::fmod(within, 0.03) < 0.022 ? 1.0 : 0.25;
    const double crackle = noise::unit(static_cast<int>(i / 40), 3, 13) < 0.15 ? white(i, 17) * 0.5 : 0.0;
    out[i] = static_cast<float>((square * stutter + crackle * std::min(1.0, t * 2)) * std::exp(-t * 2.2));
  }
  return out;
}

void finish(std::vector<float>& sound) {
  const double gain = target_rms / std::max(active_rms(sound), 1e-9);
  float peak = 0;
  for (float sample : sound) peak = std::max(peak, std::abs(sample));
  const double scale = std::min(gain, peak_limit / std::max(peak, 1e-9f));
  const std::size_t fade_in = static_cast<std::size_t>(fade_in_seconds * synth::sample_rate);
  const std::size_t fade_out = static_cast<std::size_t>(fade_out_seconds * synth::sample_rate);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    double level = scale;
    if (i < fade_in) level *= static_cast<double>(i) / fade_in;
    if (i + fade_out > sound.size()) level *= static_cast<double>(sound.size() - 1 - i) / fade_out;
    sound[i] = static_cast<float>(sound[i] * level);
  }
}

}  // namespace

double active_rms(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  double sum = 0;
  std::size_t counted = 0;
  for (float sample : samples) {
    if (std::abs(sample) < peak * 0.01f) continue;
    sum += static_cast<double>(sample) * sample;
    ++counted;
  }
  return counted == 0 ? 0.0 : std::sqrt(sum / counted);
}

std::vector<Effect> make() {
  std::vector<Effect> effects{{folder / asset_names::effect::jump, jump()},
                              {folder / asset_names::effect::walk, thud(footstep)},
                              {folder / asset_names::effect::fall, thud(landing)},
                              {folder / asset_names::effect::death, death()}};
  for (Effect& effect : effects) finish(effect.samples);
  return effects;
}

}  // namespace sound_effects
