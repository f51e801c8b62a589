/*
 * Builds a failure from a system error number, using EIO in place of 0 so that the result is never
 * ok.
 */
#include "common/Status.h"

#include <cerrno>
#include <cstring>

namespace tovl {

Status Status::FromErrorNumber(int errorNumber) {
  if (errorNumber == 0) errorNumber = EIO;
  return Status(errorNumber, std::strerror(errorNumber));
}

}  // namespace tovl
