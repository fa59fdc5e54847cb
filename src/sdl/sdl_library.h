// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's audio functions, taken from the SDL library at run time. The game
// links no SDL library: the dynamic linker would map it and the thirty-odd
// libraries it pulls in at every start, long before the first sound. The
// library is opened when a sound is first opened instead; without it the
// game has no sound, like a machine without a sound device.
#pragma once

#include <SDL.h>

#include <memory>

namespace tavik {

// The handful of SDL functions the sound player calls.
struct SdlAudioApi {
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
  decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;
  decltype(&SDL_RWFromFile) RWFromFile = nullptr;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&SDL_FreeWAV) FreeWAV = nullptr;
  decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
  decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
};

// The SDL 2 library of the system.
inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";

// Opens the named library and resolves every function of SdlAudioApi in it;
// nothing when the library cannot be opened or lacks one of them. A library
// once opened stays loaded for the rest of the program (SDL's audio thread
// may still run code of it), so nothing here ever closes it.
std::unique_ptr<const SdlAudioApi> LoadSdlAudio(const char* library_name);

// The functions of the system's SDL library, opened at the first call and
// kept; nullptr, at every call, when it is missing. Safe from any thread.
const SdlAudioApi* SystemSdlAudio();

}  // namespace tavik
