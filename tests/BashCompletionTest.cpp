// The completion bash reads, run by bash over a small tree: what a Tab offers after each
// command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunProgram.h"
#include "TempFolder.h"
#include "cli/BashCompletion.h"

namespace tovl {
namespace {

TEST(BashCompletion, OffersCommandsOptionsValuesFilesAndFolders) {
  TempFolder folder;
  folder.Write("tovl.bash", BashCompletion());
  folder.Write("work/docs_index.tovl", "");
  folder.Write("work/notes.txt", "");
  folder.Write("work/docs.usri", "");
  folder.Write("work/top/letters/1998.txt", "");
  folder.Write("work/top/lists/todo.txt", "");
  folder.MakeFolder("work/my docs");
  struct Case {
    std::string line;  // the words before the cursor; the last one is being completed
    std::string offered;
  };
  const std::vector<Case> cases = {
      {"tovl l", "list list-files"},
      {"tovl --v", "--version"},
      {"tovl help ex", "expand"},
      {"tovl --help li", "list list-files"},
      {"tovl search --ty", "--type"},
      {"tovl search --type ''", "all any phrase"},
      {"tovl search --type = p", "phrase"},
      {"tovl search --type =", "all any phrase"},
      {"tovl search --extract-size 9", "9"},
      {"tovl search --index ''", "docs_index.tovl my\\ docs top"},
      {"tovl search --index docs_index.tovl garden --o", "--open"},
      {"tovl list --index docs_index.tovl ''", "--by-folder --help --index"},
      {"tovl index --top ''", "my\\ docs top"},
      {"tovl index --top top --include l", "letters lists"},
      {"tovl index --top = top --exclude-file letters/", "letters/1998.txt"},
      {"tovl search --top top --single /nowhere/", ""},
      {"tovl index --project ''", ""},
      {"tovl index --settings ''", "docs.usri my\\ docs top"},
      {"tovl expand ''", "docs_index.tovl my\\ docs top"},
      {"tovl expand docs_index.tovl n", "notes.txt"},
      {"tovl install-desktop ''", "docs.usri my\\ docs top"},
      {"tovl install-desktop --", "--help --no-watch --watch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The words as bash hands them to a completion function; what it offers, sorted and
    // quoted as they would be typed.
    const std::string run =
        "cd '" + folder.Path() + "work' && bash -c 'source ../tovl.bash; COMP_WORDS=(" + "\"$@\"" +
        "); COMP_CWORD=$(($# - 1)); _tovl; printf \"%q\\n\" \"${COMPREPLY[@]}\" | sort | "
        "paste -sd \" \"' completion " +
        c.line;
    const Finished finished = RunProgram(folder, run);
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(finished.out, (c.offered.empty() ? "''" : c.offered) + "\n");
  }
}

}  // namespace
}  // namespace tovl
