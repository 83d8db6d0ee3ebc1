#pragma once

#include "app/shunt-tool/toolkit/ToolCommand.h"

// What `catalogue --check` prints, shared by the commands that offer it: the
// tables of the resource root ($SHUNT_RESOURCE_ROOT, else Assets/Resources)
// and the level files of its Levels folder checked as shipped content
// (CatalogueChecker), one line per problem on standard output. Exit status 1
// when there is a problem, 2 when the tables do not load.
int RunCatalogueCheck(ToolIO& io);
