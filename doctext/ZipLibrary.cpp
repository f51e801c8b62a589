#include "doctext/ZipLibrary.h"

#include <dlfcn.h>

namespace tovl {

namespace {

struct Loaded {
  ZipLibrary library{};
  std::string error;
  bool ok = false;
};

template <typename Function>
bool Take(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  void* handle = ::dlopen(TOVL_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.error = std::string("the zip library cannot be loaded: ") + ::dlerror();
    return loaded;
  }
  ZipLibrary& z = loaded.library;
  loaded.ok = Take(handle, "zip_open", z.open) && Take(handle, "zip_discard", z.discard) &&
              Take(handle, "zip_error_init_with_code", z.errorInitWithCode) &&
              Take(handle, "zip_error_strerror", z.errorStrerror) &&
              Take(handle, "zip_error_fini", z.errorFini) &&
              Take(handle, "zip_stat_init", z.statInit) && Take(handle, "zip_stat", z.stat) &&
              Take(handle, "zip_fopen", z.fopen) && Take(handle, "zip_fread", z.fread) &&
              Take(handle, "zip_fclose", z.fclose) && Take(handle, "zip_strerror", z.strerror) &&
              Take(handle, "zip_file_get_error", z.fileGetError) &&
              Take(handle, "zip_error_code_zip", z.errorCodeZip) &&
              Take(handle, "zip_file_strerror", z.fileStrerror);
  if (!loaded.ok) loaded.error = std::string("the zip library lacks a function: ") + ::dlerror();
  return loaded;
}

}  // namespace

const ZipLibrary* LoadZipLibrary(std::string& error) {
  static const Loaded loaded = Load();
  if (!loaded.ok) error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace tovl
