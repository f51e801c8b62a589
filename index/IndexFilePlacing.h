#pragma once
// Putting a completed index run's files in place of the earlier ones, as one set.
#include <chrono>
#include <string>

#include "common/Status.h"
#include "index/ProjectFiles.h"

namespace tovl {

class StagedFile;

// Gives the finished data file, search file and index file their names: the index file last,
// so that an index file is never beside a data file or search file of a later run. Runs of one
// project do this one at a time, each holding the project's lock from the first change in the
// output folder to the last, waiting up to `wait` for another run to finish; a run that cannot have
// the lock places nothing (code EWOULDBLOCK). When the index file cannot take its name, the new
// data file goes again, as does the new search file, and the earlier index file stays beside
// neither, which the search makes again. A failure of the lock is the system's, one of a file's
// renaming the StagedFile's; the text of either is the system's description.
Status PlaceIndexFiles(StagedFile& data, StagedFile& search, StagedFile& index,
                       const ProjectFiles& files, std::chrono::milliseconds wait);

}  // namespace tovl
