// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl/sdl_sound_player.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "text/file_io.h"

namespace tavik {
namespace {

// The device plays 16-bit stereo at 44.1 kHz; SDL converts to whatever the
// hardware takes. 1024 frames (23 ms) per buffer.
constexpr int kDeviceRate = 44100;
constexpr Uint16 kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 2;
constexpr Uint16 kDeviceFrames = 1024;

SdlSoundPlayer::Clock::duration FramesToDuration(size_t frames, int rate) {
  return std::chrono::duration_cast<SdlSoundPlayer::Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(frames) / rate));
}

// The samples of a WAV file converted to the device's format, or nothing
// when SDL cannot read or convert it or it holds no sample.
std::optional<std::vector<Uint8>> LoadConverted(const SdlAudioApi& sdl, const std::string& path,
                                                const SDL_AudioSpec& device) {
  if (path.empty()) return std::nullopt;
  SDL_RWops* file = sdl.RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (sdl.LoadWAV_RW(file, 1, &wav, &buffer, &length) == nullptr) return std::nullopt;
  if (length == 0) {  // a file without samples opens as little as an unreadable one
    sdl.FreeWAV(buffer);
    return std::nullopt;
  }

  SDL_AudioCVT cvt{};
  const int built = sdl.BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, device.format,
                                      device.channels, device.freq);
  std::optional<std::vector<Uint8>> result;
  if (built == 0) {
    result.emplace(buffer, buffer + length);
  } else if (built > 0) {
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (sdl.ConvertAudio(&cvt) == 0) {
      work.resize(static_cast<size_t>(cvt.len_cvt));
      result = std::move(work);
    }
  }
  sdl.FreeWAV(buffer);
  return result;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::SdlSoundPlayer(const SdlAudioApi* sdl) : sdl_(sdl), sdl_given_(true) {}

SdlSoundPlayer::~SdlSoundPlayer() {
  if (device_ != 0) sdl_->CloseAudioDevice(device_);  // stops the audio thread first
  if (subsystem_started_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::EnsureDevice() {
  if (device_tried_) return device_ != 0;
  device_tried_ = true;
  if (!sdl_given_) sdl_ = SystemSdlAudio();  // the library's first use
  if (sdl_ == nullptr) return false;
  // SDL would catch SIGINT and SIGTERM for an event queue the game never
  // reads, and the game would no longer end on them: the game handles them.
  if (sdl_->SetHint != nullptr) sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_started_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = kDeviceFormat;
  wanted.channels = kDeviceChannels;
  wanted.samples = kDeviceFrames;
  wanted.callback = &SdlSoundPlayer::Feed;
  wanted.userdata = this;
  // No change allowed: SDL converts to the hardware's format itself, so the
  // device takes exactly what was asked for.
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
  if (device_ == 0) return false;
  // The device runs for the whole life of the player, handing out silence
  // while nothing plays.
  sdl_->PauseAudioDevice(device_, 0);
  return true;
}

// Runs on SDL's audio thread, which holds the device lock meanwhile.
void SDLCALL SdlSoundPlayer::Feed(void* self, Uint8* stream, int length) {
  auto& player = *static_cast<SdlSoundPlayer*>(self);
  std::memset(stream, player.spec_.silence, static_cast<size_t>(length));
  if (!player.playing_ || player.position_ >= player.samples_.size()) return;
  const Clock::time_point now = Clock::now();
  if (!player.first_handed_at_) player.first_handed_at_ = now;
  const size_t count =
      std::min(static_cast<size_t>(length), player.samples_.size() - player.position_);
  std::memcpy(stream, player.samples_.data() + player.position_, count);
  player.position_ += count;
  if (player.position_ == player.samples_.size()) player.last_handed_at_ = now;
}

// When a sound ends. Its last sample has been heard once it has been handed
// to the device and the device has played that buffer: one buffer's time
// after the last hand-over. A device whose clock runs fast (the silent test
// drivers sleep whole milliseconds per buffer) could take the samples faster
// than they last, so the end is never before the first hand-over plus the
// sound's own length, plus the same buffer's time.
bool SdlSoundPlayer::PlayingAt(Clock::time_point now) const {
  if (!playing_) return false;
  if (!last_handed_at_) return true;
  const size_t frame_bytes =
      static_cast<size_t>(spec_.channels) * SDL_AUDIO_BITSIZE(spec_.format) / 8;
  const Clock::time_point by_length =
      *first_handed_at_ +
      FramesToDuration((samples_.size() - played_from_) / frame_bytes, spec_.freq);
  const Clock::time_point end =
      std::max(*last_handed_at_, by_length) + FramesToDuration(spec_.samples, spec_.freq);
  return now < end;
}

int SdlSoundPlayer::Mode() const {
  if (!open_) return kModeNotOpen;
  sdl_->LockAudioDevice(device_);
  const bool playing = PlayingAt(Clock::now());
  sdl_->UnlockAudioDevice(device_);
  return playing ? kModePlaying : kModeStopped;
}

void SdlSoundPlayer::SetFileName(const std::string& path) {
  file_name_ = path;
}

void SdlSoundPlayer::Command(std::string_view command) {
  if (command == "Close") {
    Close();
  } else if (command == "Open") {
    Open();
  } else if (command == "Prev") {
    Rewind();
  } else if (command == "Play") {
    Play();
  }
}

void SdlSoundPlayer::Close() {
  if (!open_) return;
  std::vector<Uint8> released;
  sdl_->LockAudioDevice(device_);
  open_ = false;
  playing_ = false;
  released.swap(samples_);  // freed outside the lock
  position_ = 0;
  sdl_->UnlockAudioDevice(device_);
}

// Opening a file closes the one open before, whether or not the new one
// opens: a failed "Open" leaves no file open.
void SdlSoundPlayer::Open() {
  Close();
  // SDL is not even started for a file that is not there.
  if (!FileExists(file_name_) || !EnsureDevice()) return;
  std::optional<std::vector<Uint8>> loaded = LoadConverted(*sdl_, file_name_, spec_);
  if (!loaded) return;
  sdl_->LockAudioDevice(device_);
  samples_.swap(*loaded);
  position_ = 0;
  playing_ = false;
  open_ = true;
  sdl_->UnlockAudioDevice(device_);
}

// Back to the start of the open file; a sound that was playing stops.
void SdlSoundPlayer::Rewind() {
  if (!open_) return;
  sdl_->LockAudioDevice(device_);
  playing_ = false;
  position_ = 0;
  sdl_->UnlockAudioDevice(device_);
}

// Plays from where the file stands: a file played to its end plays nothing
// more until "Prev" takes it back to its start. Playing twice does not
// restart the sound.
void SdlSoundPlayer::Play() {
  if (!open_) return;
  sdl_->LockAudioDevice(device_);
  const Clock::time_point now = Clock::now();
  if (!PlayingAt(now)) {
    playing_ = position_ < samples_.size();
    played_from_ = position_;
    play_at_ = now;
    first_handed_at_.reset();
    last_handed_at_.reset();
  }
  sdl_->UnlockAudioDevice(device_);
}

std::optional<SdlSoundPlayer::Clock::duration> SdlSoundPlayer::PlayToFirstSample() const {
  if (device_ == 0) return std::nullopt;
  sdl_->LockAudioDevice(device_);
  std::optional<Clock::duration> latency;
  if (first_handed_at_) latency = *first_handed_at_ - play_at_;
  sdl_->UnlockAudioDevice(device_);
  return latency;
}

void SleepMilliseconds(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace tavik
