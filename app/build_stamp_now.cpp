// Compiled on every build (see CMakeLists.txt), so the stamp is the time of the build. The compiler
// takes the time from SOURCE_DATE_EPOCH when it is set, which makes builds reproducible.
#include "build_stamp.h"

BuildStamp programBuildStamp() { return parseBuildStamp(__DATE__, __TIME__); }
