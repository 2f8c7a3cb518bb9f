// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.hpp"

namespace synth {
namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

double envelope(const Instrument& in, double t, double held) {
  const double attack = std::max(in.attack, 0.003);  // never a click at the start
  double level;
  if (t < attack) level = t / attack;
  else if (t < attack + in.decay) level = 1.0 - (1.0 - in.sustain) * (t - attack) / std::max(in.decay, 1e-6);
  else level = in.sustain;
  if (t > held) {
    // The level reached at release time, then a straight fall to silence.
    const double at_release = envelope(in, held, held + 1.0);
    const double release = std::max(in.release, 0.005);
    level = at_release * std::max(0.0, 1.0 - (t - held) / release);
  }
  return level;
}

// The PolyBLEP correction that rounds off a jump of a naive wave at cycle position 0, for a
// phase step of `step` per sample: it keeps square and saw waves free of aliasing whistles.
double blep(double cycle, double step) {
  if (cycle < step) {
    const double t = cycle / step;
    return t + t - t * t - 1.0;
  }
  if (cycle > 1.0 - step) {
    const double t = (cycle - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double oscillator(Wave wave, double phase, double step, double pulse_width) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(two_pi * cycle);
    case Wave::Triangle: return 4.0 * std::abs(cycle - 0.5) - 1.0;
    case Wave::Square: {
      const double falling = cycle - pulse_width + (cycle < pulse_width ? 1.0 : 0.0);
      const double naive = cycle < pulse_width ? 1.0 : -1.0;
      return 0.8 * (naive + blep(cycle, step) - blep(falling, step));
    }
    case Wave::Saw: return 2.0 * cycle - 1.0 - blep(cycle, step);
    default: return 0.0;
  }
}

// Drum voices: their own pitch and noise shapes over time t.
double drum(Wave wave, double t, double& phase, std::uint32_t seed, std::size_t frame) {
  const double white = noise::unit(static_cast<int>(frame), 0, seed) * 2.0 - 1.0;
  switch (wave) {
    case Wave::Kick: {
      const double frequency = 45.0 + 110.0 * std::exp(-t * 28.0);
      phase += frequency / sample_rate;
      return std::sin(two_pi * phase) * std::exp(-t * 9.0) + white * 0.1 * std::exp(-t * 120.0);
    }
    case Wave::Snare: {
      phase += 190.0 / sample_rate;
      return 0.5 * std::sin(two_pi * phase) * std::exp(-t * 25.0) + 0.7 * white * std::exp(-t * 14.0);
    }
    case Wave::Hat: return white * std::exp(-t * 45.0);
    case Wave::Noise: return white;
    default: return 0.0;
  }
}

}  // namespace

double note_frequency(int midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

void add_note(Stereo& dry, Stereo& echo, const Instrument& in, int midi_note, std::size_t start,
              double held_seconds, std::uint32_t seed) {
  const std::size_t frames = dry.frames();
  const bool is_drum = in.wave == Wave::Kick || in.wave == Wave::Snare || in.wave == Wave::Hat || in.wave == Wave::Noise;
  const double length = held_seconds + std::max(in.release, 0.005);
  const auto total = static_cast<std::size_t>(length * sample_rate);
  const double base = note_frequency(midi_note);
  const double left_gain = std::cos((in.pan + 1.0) * std::numbers::pi / 4.0) * std::numbers::sqrt2;
  const double right_gain = std::sin((in.pan + 1.0) * std::numbers::pi / 4.0) * std::numbers::sqrt2;
  // The one-pole low-pass: the same coefficient for the whole note.
  const double smoothing = in.cutoff > 0 ? 1.0 - std::exp(-two_pi * in.cutoff / sample_rate) : 1.0;
  double phase = 0.0, phase2 = 0.25, filtered = 0.0;
  for (std::size_t i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    double value;
    if (is_drum) {
      value = drum(in.wave, t, phase, seed, i);
    } else {
      const double wobble = in.vibrato > 0 ? std::pow(2.0, in.vibrato * std::sin(two_pi * in.vibrato_rate * t) / 12.0) : 1.0;
      const double frequency = base * wobble;
      const double step = frequency / sample_rate;
      phase += step;
      value = oscillator(in.wave, phase, step, in.pulse_width);
      if (in.detune != 0.0) {
        const double step2 = step * std::pow(2.0, in.detune / 1200.0);
        phase2 += step2;
        value = 0.5 * (value + oscillator(in.wave, phase2, step2, in.pulse_width));
      }
    }
    filtered += smoothing * (value - filtered);
    const double sample = filtered * envelope(in, t, held_seconds) * in.volume;
    const std::size_t frame = (start + i) % frames;
    dry.left[frame] += static_cast<float>(sample * left_gain);
    dry.right[frame] += static_cast<float>(sample * right_gain);
    if (in.echo_send > 0) {
      echo.left[frame] += static_cast<float>(sample * left_gain * in.echo_send);
      echo.right[frame] += static_cast<float>(sample * right_gain * in.echo_send);
    }
  }
}

void loop_echo(Stereo& signal, double delay_seconds, double feedback) {
  const std::size_t frames = signal.frames();
  if (frames == 0) return;
  const auto delay = static_cast<std::size_t>(delay_seconds * sample_rate) % frames;
  if (delay == 0) return;
  for (std::vector<float>* channel : {&signal.left, &signal.right}) {
    const std::vector<float> input = *channel;
    std::vector<float>& output = *channel;
    // Enough passes round the loop for the feedback to fade below hearing.
    const int passes = 2 + static_cast<int>(std::ceil(std::log(1e-4) / std::log(std::max(feedback, 1e-3)) *
                                                       delay / static_cast<double>(frames)));
    for (int pass = 0; pass < passes; ++pass)
      for (std::size_t n = 0; n < frames; ++n)
        output[n] = input[n] + static_cast<float>(feedback) * output[(n + frames - delay) % frames];
    // Only the repeats are heard from the echo, the first one a delay after the note.
    std::rotate(output.begin(), output.end() - static_cast<std::ptrdiff_t>(delay), output.end());
  }
}

void mix_in(Stereo& dry, const Stereo& echo, double wet) {
  for (std::size_t n = 0; n < dry.frames(); ++n) {
    dry.left[n] += static_cast<float>(echo.right[n] * wet);
    dry.right[n] += static_cast<float>(echo.left[n] * wet);
  }
}

void normalise_peak(Stereo& signal, double peak) {
  float loudest = 0.0f;
  for (const auto* channel : {&signal.left, &signal.right})
    for (float sample : *channel) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0.0f) return;
  const auto gain = static_cast<float>(peak / loudest);
  for (auto* channel : {&signal.left, &signal.right})
    for (float& sample : *channel) sample *= gain;
}

}  // namespace synth
