#pragma once
// Everything that lives for the whole run, owned by one object made at
// start-up so that each test can have a fresh one.

#include "link/StoredFiles.h"
#include "link/LinkState.h"
#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "measure/inspection/CurrentInspection.h"

namespace quorvel {

struct RunState {
    CurrentGroup currentGroup;
    LinkState link;
    StoredFiles storedFiles;
    Limits limits;
    CurrentInspection inspection;   // the current group's inspection record
};

} // namespace quorvel
