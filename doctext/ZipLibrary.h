#pragma once
// The zip library, loaded the first time an archive is read: every other run of the program
// (a search, most index runs) starts without it and the libraries it brings along.
#include <zip.h>

#include <string>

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

// The loaded library, or nullptr with the reason in `error` when it cannot be loaded.
const ZipLibrary* LoadZipLibrary(std::string& error);

}  // namespace tovl
