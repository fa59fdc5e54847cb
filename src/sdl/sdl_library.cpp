// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl/sdl_library.h"

#include <dlfcn.h>

namespace tavik {
namespace {

// Points `function` at the symbol `name` of the library; false when the
// library has no such symbol.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) return false;
  function = reinterpret_cast<Function>(symbol);
  return true;
}

}  // namespace

std::unique_ptr<const SdlAudioApi> LoadSdlAudio(const char* library_name) {
  if (library_name == nullptr) return nullptr;
  // Local: the game itself never sees SDL's symbols, nor do later libraries.
  void* library = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  auto api = std::make_unique<SdlAudioApi>();
  const bool complete = Resolve(library, "SDL_SetHint", api->SetHint) &&
                        Resolve(library, "SDL_InitSubSystem", api->InitSubSystem) &&
                        Resolve(library, "SDL_QuitSubSystem", api->QuitSubSystem) &&
                        Resolve(library, "SDL_OpenAudioDevice", api->OpenAudioDevice) &&
                        Resolve(library, "SDL_CloseAudioDevice", api->CloseAudioDevice) &&
                        Resolve(library, "SDL_PauseAudioDevice", api->PauseAudioDevice) &&
                        Resolve(library, "SDL_LockAudioDevice", api->LockAudioDevice) &&
                        Resolve(library, "SDL_UnlockAudioDevice", api->UnlockAudioDevice) &&
                        Resolve(library, "SDL_RWFromFile", api->RWFromFile) &&
                        Resolve(library, "SDL_LoadWAV_RW", api->LoadWAV_RW) &&
                        Resolve(library, "SDL_FreeWAV", api->FreeWAV) &&
                        Resolve(library, "SDL_BuildAudioCVT", api->BuildAudioCVT) &&
                        Resolve(library, "SDL_ConvertAudio", api->ConvertAudio);
  if (!complete) {
    // Nothing of it has run: a library that is not the one expected can go.
    dlclose(library);
    return nullptr;
  }
  return api;
}

const SdlAudioApi* SystemSdlAudio() {
  static const std::unique_ptr<const SdlAudioApi> api = LoadSdlAudio(kSdlLibraryName);
  return api.get();
}

}  // namespace tavik
