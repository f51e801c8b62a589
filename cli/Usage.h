#pragma once

namespace tovl {

inline constexpr const char* kUsage =
    "Usage: tovl COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  index       build the index file and data file of a project\n"
    "  list-files  list the files an index run would read\n"
    "  expand      write the uncompressed text of an index file\n"
    "  search      search an index and report the files found\n"
    "  list        list the files of an index\n"
    "  help        show this text\n";

}  // namespace tovl
