#pragma once
// The outcome of reading or writing a file.

#include <string>

namespace brambleton::core {

struct FileResult {
    bool ok = true;
    std::string error;    // the failure text when !ok (no message-box prefix or suffix)
    int golfersRead = 0;  // reads: the golfers read whole, from slot 1 on (all of them when ok)
};

}  // namespace brambleton::core
