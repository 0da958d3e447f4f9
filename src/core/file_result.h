#pragma once
// The outcome of reading or writing a file.

#include <string>

namespace brambleton::core {

struct FileResult {
    bool ok = true;
    std::string error;  // the failure text when !ok (no message-box prefix or suffix)
};

}  // namespace brambleton::core
