// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL sound player: how soon after "Play" the first sample reaches the
// device, and what a synchronous wait for a sound costs in processor time.
// Runs on SDL's silent "dummy" driver unless SDL_AUDIODRIVER names another.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "sound_test_util.h"
#include "sdl/sdl_sound_player.h"

namespace tavik {
namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A player that has opened a tone file of its own (see WriteToneWav); when
// no audio device opens, `open` is false and the benchmark is skipped.
struct TonePlayer {
  TonePlayer(benchmark::State& state, int milliseconds, int rate = 22050, int channels = 1,
             int bits = 16) {
    test::WriteToneWav(path, milliseconds, rate, channels, bits);
    player.SetFileName(path);
    player.Command("Open");
    open = player.Mode() != SoundPlayer::kModeNotOpen;
    if (!open) state.SkipWithError("no audio device");
  }

  test::TempDir dir;
  const std::string path = dir.File("tone.wav");
  SdlSoundPlayer player;
  bool open = false;
};

// Latency from "Play" to the callback that hands the first sample to the
// device (manual time: the figure is that latency, not the loop around it).
void BM_PlayToFirstSample(benchmark::State& state) {
  TonePlayer tone(state, 100);
  if (!tone.open) return;
  SdlSoundPlayer& player = tone.player;
  double total_ms = 0;
  int phase_ms = 0;
  for (auto _ : state) {
    player.Command("Prev");
    // "Play" comes at any moment of the device's cycle, not right after a
    // hand-over as it would in a tight loop.
    SleepMilliseconds(phase_ms);
    phase_ms = (phase_ms + 7) % 23;
    player.Command("Play");
    std::optional<SdlSoundPlayer::Clock::duration> latency;
    while (!(latency = player.PlayToFirstSample())) SleepMilliseconds(1);
    const double seconds = std::chrono::duration<double>(*latency).count();
    total_ms += 1000 * seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["latency_ms"] = total_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayToFirstSample)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A one-second sound waited for as the game does, sleeping the given step
// between two readings of the mode: processor milliseconds per second waited,
// SDL's audio thread included.
void BM_SynchronousWaitCpu(benchmark::State& state) {
  const int step_ms = static_cast<int>(state.range(0));
  TonePlayer tone(state, 1000, 44100, 2, 16);
  if (!tone.open) return;
  SdlSoundPlayer& player = tone.player;
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    player.Command("Prev");
    const double cpu_before = CpuSeconds();
    const auto start = SdlSoundPlayer::Clock::now();
    player.Command("Play");
    while (player.Mode() == SoundPlayer::kModePlaying) SleepMilliseconds(step_ms);
    wall += std::chrono::duration<double>(SdlSoundPlayer::Clock::now() - start).count();
    cpu += CpuSeconds() - cpu_before;
  }
  state.counters["cpu_ms_per_s"] = 1000 * cpu / wall;
  state.counters["wait_s"] = wall / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SynchronousWaitCpu)->Arg(10)->Arg(20)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
