#pragma once
// Putting a completed index run's two files in place of the earlier ones, as one set.
#include <chrono>
#include <string>

#include "common/Status.h"
#include "index/ProjectFiles.h"

namespace tovl {

class StagedFile;

// Gives the finished data file and index file their names: the data file first, so that an
// index file is never beside a data file of a later run. Runs of one project do this one at a
// time, each holding the project's lock from the first change in the output folder to the last,
// waiting up to `wait` for another run to finish; a run that cannot have the lock places
// nothing (code EWOULDBLOCK). When the index file cannot take its name, the new data file goes
// again, and the earlier index file stays beside no data file, which the search makes again.
// A failure of the lock is the system's, one of a file's renaming the StagedFile's; the text of
// either is the system's description.
Status PlaceIndexFiles(StagedFile& data, StagedFile& index, const ProjectFiles& files,
                       std::chrono::milliseconds wait);

}  // namespace tovl
