#pragma once
// The zip library, loaded the first time an archive is read: every other run of the program
// (a search, most index runs) starts without it and the libraries it brings along.
#include <zip.h>

#include <cstdint>
#include <string>

#include "common/Status.h"

namespace tovl {

struct ZipLibrary {
  decltype(&zip_open) open;
  decltype(&zip_discard) discard;
  decltype(&zip_error_init_with_code) errorInitWithCode;
  decltype(&zip_error_strerror) errorStrerror;
  decltype(&zip_error_fini) errorFini;
  decltype(&zip_stat_init) statInit;
  decltype(&zip_stat) stat;
  decltype(&zip_fopen) fopen;
  decltype(&zip_fread) fread;
  decltype(&zip_fclose) fclose;
  decltype(&zip_strerror) strerror;
  decltype(&zip_file_get_error) fileGetError;
  decltype(&zip_error_code_zip) errorCodeZip;
  decltype(&zip_file_strerror) fileStrerror;
};

// Why the library cannot be had; the text tells the system's reason.
enum class ZipLibraryFailure : std::int32_t {
  kCannotLoad = -1101,       // no such library, or it cannot be loaded
  kFunctionMissing = -1102,  // it lacks a function the reader calls
};

// Points `library` at the loaded library; nullptr when it cannot be loaded.
Status LoadZipLibrary(const ZipLibrary*& library);

}  // namespace tovl
