/*
 * Opens the zip shared library with dlopen once per process and fills a ZipLibrary table with its
 * functions, looked up by name. The outcome, loaded or failed, is kept in a function-local static,
 * so later calls neither retry nor reload.
 */
#include "doctext/ZipLibrary.h"

#include <dlfcn.h>

namespace tovl {

namespace {

struct Loaded {
  // Value-initialised, so each pointer that has not been found yet is null.
  ZipLibrary library{};
  Status status;
};

template <typename Function>
bool Take(void* handle, const char* name, Function& function) {
  // dlsym returns void*, and the cast gives it the function-pointer type of the field.
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // RTLD_NOW resolves all the library's symbols here, so a broken library fails now and not at a
  // later call; RTLD_LOCAL keeps its symbols from resolving other libraries' references.
  void* handle = ::dlopen(TOVL_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.status = Status(ZipLibraryFailure::kCannotLoad,
                           std::string("the zip library cannot be loaded: ") + ::dlerror());
    return loaded;
  }
  ZipLibrary& z = loaded.library;
  // The && chain stops at the first name that is not found, so dlerror still holds that lookup's
  // reason.
  const bool complete =
      Take(handle, "zip_open", z.open) && Take(handle, "zip_discard", z.discard) &&
      Take(handle, "zip_error_init_with_code", z.errorInitWithCode) &&
      Take(handle, "zip_error_strerror", z.errorStrerror) &&
      Take(handle, "zip_error_fini", z.errorFini) && Take(handle, "zip_stat_init", z.statInit) &&
      Take(handle, "zip_stat", z.stat) && Take(handle, "zip_fopen", z.fopen) &&
      Take(handle, "zip_fread", z.fread) && Take(handle, "zip_fclose", z.fclose) &&
      Take(handle, "zip_strerror", z.strerror) &&
      Take(handle, "zip_file_get_error", z.fileGetError) &&
      Take(handle, "zip_error_code_zip", z.errorCodeZip) &&
      Take(handle, "zip_file_strerror", z.fileStrerror);
  if (!complete) {
    loaded.status = Status(ZipLibraryFailure::kFunctionMissing,
                           std::string("the zip library lacks a function: ") + ::dlerror());
  }
  return loaded;
}

}  // namespace

Status LoadZipLibrary(const ZipLibrary*& library) {
  // A static local is initialised once, even when several threads call at the same time.
  static const Loaded loaded = Load();
  library = loaded.status.Ok() ? &loaded.library : nullptr;
  return loaded.status;
}

}  // namespace tovl
