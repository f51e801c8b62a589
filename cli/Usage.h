#pragma once

namespace tovl {

inline constexpr const char* kUsage =
    "Usage: tovl COMMAND [OPTIONS]\n"
    "       tovl    (without a command) opens the program's windows; they need a desktop\n"
    "               session\n"
    "\n"
    "  tovl index --project NAME --title TEXT --top DIR --out DIR\n"
    "             [--include SUBDIR]... [--include-subfolders] [--exclude-top-files]\n"
    "             [--exclude-file RELPATH]... [--exclude-paths \"FRAG,FRAG,...\"]\n"
    "             [--min-size BYTES] [--max-size-kb KB] [--yes]\n"
    "      Build NAME_index.tovl and NAME_data.tovl in DIR from the files under the top\n"
    "      folder. Sizes default to 400 bytes and 4000 KB; 0 means no limit. --yes\n"
    "      overwrites an existing index.\n"
    "  tovl list-files [the selection options of index]\n"
    "      List the files an index run would read.\n"
    "  tovl expand INDEX_FILE OUT_FILE\n"
    "      Write the uncompressed text of an index file into a new or plain file, or into a\n"
    "      pipe or a terminal (/dev/stdout).\n"
    "  tovl search --index FILE --top DIR [--type any|all|phrase] [--single FILE] [--sort]\n"
    "              [--report none|text|html] [--max-extracts N] [--extract-size 1..9]\n"
    "              [--no-descriptions] [--paths] [--open] WORDS...\n"
    "      Search an index: the files found, then the report when asked for. A word ending\n"
    "      in * stands for every indexed word that begins with it (with --type any).\n"
    "  tovl list --index FILE [--by-folder]\n"
    "      List the files an index holds, alphabetically or in the order they were indexed.\n"
    "  tovl install-desktop\n"
    "      Add the program to the desktop's menu: writes tovl.desktop and the program's\n"
    "      icon under $XDG_DATA_HOME (else ~/.local/share).\n"
    "  tovl help\n"
    "      Show this text.\n";

}  // namespace tovl
